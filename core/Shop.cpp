/*
 * Spends the player's coins on as many items as the balance covers, then refreshes the common bar
 * if one exists.
 */
#include "core/Shop.h"

#include <cstdint>

#include "core/GameStringR.h"
#include "core/PlayerR.h"
#include "player/PlayerRManager.h"
#include "screens/CommonUI.h"
#include "screens/ShowMessage.h"

int Shop::Buy(int count, int price) { return Spend(count, price, true); }
int Shop::Buy2(int count, int price) { return Spend(count, price, false); }

int Shop::Spend(int count, int price, bool showSuccess) {
    if (price <= 0 || count <= 0) return 0;
    PlayerR& player = *PlayerRManager::GetPlayer();
    // 64-bit so that a huge count times a price can never wrap into an affordable total.
    const int64_t balance = player.coins();
    int64_t bought = count;
    if (balance < bought * price) {
        // Integer division rounds down: with 250 coins, price 100 and count 5, bought becomes 2,
        // 200 is spent and 50 remains.
        bought = balance / price;
        if (bought <= 0) {
            // The refusal names the total for the full count asked, not the price of one item.
            ShowMessage::showMsg(GameStringR::Fill(GameStringR::noCoins, "$", int64_t{count} * price));
            return 0;
        }
    }
    const int64_t spent = bought * price;
    player.setCoins(static_cast<int>(balance - spent));
    if (showSuccess) ShowMessage::showMsg(GameStringR::Fill(GameStringR::buySuccess, "$", spent));
    if (CommonUI* bar = CommonUI::commonUIScript.Get()) bar->UpdateCommon();
    return static_cast<int>(bought);
}
