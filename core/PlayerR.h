#pragma once
// The one player profile of the process: coins and defence (masked in memory), health, the
// weapons in hand and in the two slots, level, per-mode statistics and the server identity.

#include <cstdint>
#include <memory>
#include <string>

#include "core/Mask.h"

class PlayerRManager;
namespace eng {
class GameObject;
}

class PlayerR {
public:
    /// Loads the profile from the store.
    PlayerR();
    ~PlayerR();
    PlayerR(const PlayerR&) = delete;
    PlayerR& operator=(const PlayerR&) = delete;

    /// Replaces the stored fields with the store's values (the mission HUD calls it on wake).
    void initPlayer();

    // Coins and defence. The properties change memory only; the setters also store and save.
    int coins() const { return coinssj ^ coinsjm; }
    void coins(int value) { coinssj = value ^ coinsjm; }
    int getCoins() const { return coins(); }
    void setCoins(int value);
    float defense() const { return Mask::ShowFloat(defensetmp); }
    void defense(float value) { defensetmp = Mask::HideFloat(value); }
    float getDefense() const { return defense(); }
    void setDefense(float value);

    // Weapons in hand and in the slots. An index outside the catalogue is refused with a log line.
    int getCurSelectedGun() const { return curSelectedGun; }
    int getCurSelectedMainGun() const { return curSelectedMainGun; }
    int getCurSelectedSubGun() const { return curSelectedSubGun; }
    /// Stores the choice only when the weapon is owned; otherwise it holds for this process only.
    void setCurSelectedGun(int index);
    void setCurSelectedMainGun(int index);
    void setCurSelectedSubGun(int index);

    // Level and counters (each stores and saves)
    void setLevel(int value);
    void setLevelUpgrade(float value);
    void AddKillCount(int kc);
    void AddRateCount();

    // Per-mode statistics (C competitive per map, E elite, S sniper, K knife)
    void setCWin(int v);
    void setCLost(int v);
    void setCKills(int v);
    void setCHeadShots(int v);
    void setEWin(int v);
    void setELost(int v);
    void setEKills(int v);
    void setEHeadShots(int v);
    void setSWin(int v);
    void setSLost(int v);
    void setSKills(int v);
    void setSHeadShots(int v);
    void setKWin(int v);
    void setKLost(int v);
    void setKKills(int v);
    void setKHeadShots(int v);
    /// Adds a competitive result to the current map's statistics.
    void setCTJ(bool bWin, int kills, int headShots);
    /// Loads the competitive statistics of map number `mapIndex` (1-based) into the C fields.
    void getCTJ(int mapIndex);
    void setSTJ(bool bWin, int kills, int headShots);
    void setKTJ(bool bWin, int kills, int headShots);
    /// Keeps the best elite kill count; win, loss and head shots are not recorded.
    void setETJ(bool bWin, int kills, int headShots);

    // Health (memory only)
    float getBlood() const { return blood; }
    void setBlood(float value) { blood = value; }
    float ReduceBlood(float r) { return blood -= r; }
    void AddBlood(float a) { blood += a; }

    // Identity from the game server (each stores and saves)
    void setHead(int value);
    void setName(const std::string& value);
    void setPid(const std::string& value);
    void setDevn(const std::string& value);
    void setData(bool value);
    /// A login's four identity fields in one save, so a login is stored whole or not at all.
    void setLoginIdentity(const std::string& newPid, const std::string& newName, int newHead, bool newData);

    void SetPlayerManager(std::unique_ptr<PlayerRManager> pm);

    int32_t coinssj = 0;                          // coin balance, masked with coinsjm
    uint32_t defensetmp = Mask::HideFloat(0.0f);  // defence points, masked bits
    bool data = true;
    float blood = 100.0f;
    int curSelectedGun = 0;
    int curSelectedMainGun = 0;
    int curSelectedSubGun = 0;
    int shootCount = 0;  // shots in the running mission
    int shoothited = 0;  // hits in the running mission
    float moveSpeed = 0.0f;
    int level = 0;
    float levelUpgrade = 0.0f;  // 0..1
    int head = 0;
    std::string name;
    std::string pid;
    std::string devn;
    int32_t coinsjm = Mask::kInt;
    int allKillCount = 0;
    int CWin = 0, CLost = 0, CKills = 0, CHeadShots = 0;
    int rateCount = 0;
    int EWin = 0, ELost = 0, EKills = 0, EHeadShots = 0;
    int SWin = 0, SLost = 0, SKills = 0, SHeadShots = 0;
    int KWin = 0, KLost = 0, KKills = 0, KHeadShots = 0;
    eng::GameObject* playerController = nullptr;  // set by the simple player setup; not owned
    std::unique_ptr<PlayerRManager> playerManager;

    inline static constexpr int kStartCoins = 15000;

private:
    int ValidGunFromStore(const std::string& key) const;
    bool IsCatalogueGun(int index, const char* what) const;
};
