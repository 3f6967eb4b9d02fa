#pragma once
// The fixed English texts the game shows in toasts and labels. "$" (and in one text "c")
// stand for a number that the caller fills in with Fill.

#include <string>

class GameStringR {
public:
    inline static const std::string gCooling = "Grenade Is Cooling...";
    inline static const std::string eCooling = "Decoy Is Cooling...";
    inline static const std::string needKill = "Need Kill $ Zombies.";
    inline static const std::string buySuccess = "Buy Success, Spend $ Coins.";
    inline static const std::string noCoins = "Not Enough Coins.";
    inline static const std::string upgradeLv = "Upgrade To LV$";
    inline static const std::string upgradeSuccess = "Successfully Upgraded To $ Level.";
    inline static const std::string upgradeLevelNeedCoins = "Upgrade To $ Level Need c Coins";
    inline static const std::string QTY = "QTY:";
    inline static const std::string TJResult = "1";
    inline static const std::string TJBestResult = "1:";
    inline static const std::string noBullets = "No Bullets, Click Red Icon To Buy";
    inline static const std::string noBombs = "No Grenades, Click Red Icon To Buy";
    inline static const std::string cantBuyBullet = "Weapons Not Yet Unlocked Can't Buy Bullets";
    inline static const std::string maxedLevel = "LV Maxed, Can't Upgrade";
    inline static const std::string coins = "Coins";
    inline static const std::string task1 = "Kill Zombies:$";
    inline static const std::string task2 = "Kill Medium Bosses:$";
    inline static const std::string task3 = "Kill Ultimate Bosses:$";
    inline static const std::string tjUpgradeTo = "Please:Upgrade Defense To LV";

    /// Replaces every occurrence of `placeholder` in `text` with `number` in decimal.
    static std::string Fill(const std::string& text, const std::string& placeholder, long long number);
};
