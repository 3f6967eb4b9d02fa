// Coin spending: as many items as the balance allows, the toasts, and the refusals.

#include <climits>

#include "CoreTestSupport.h"
#include "core/PlayerR.h"
#include "core/Shop.h"
#include "engine/store/KeyValueStore.h"
#include "player/PlayerRManager.h"
#include "screens/ShowMessage.h"

namespace {
using coretest::CoreTest;

// These tests check how the shop turns a balance, a wanted count and a price into a purchase. Each
// buy goes through the player's coin balance, which is mirrored in the store under "P.coins", and
// reports itself through the static ShowMessage::lastShown. Since that text outlives a call, a
// test clears it just before the buy it wants to observe.
class ShopTest : public CoreTest {
protected:
    static PlayerR& Player() { return *PlayerRManager::GetPlayer(); }
};

struct BuyCase {
    int balance;
    int count;
    int price;
    int bought;
    int balanceAfter;
    const char* toast;  // "" = nothing shown
};

class ShopBuyTest : public ShopTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(ShopBuyTest, BuysWhatTheBalanceAllows) {
    const BuyCase c = GetParam();
    Player().setCoins(c.balance);
    // Without this, a case that expects no toast would see the text left by an earlier message.
    ShowMessage::lastShown.clear();
    EXPECT_EQ(Shop::Buy(c.count, c.price), c.bought);
    EXPECT_EQ(Player().coins(), c.balanceAfter);
    EXPECT_EQ(eng::Store().GetInt("P.coins"), c.balanceAfter);
    EXPECT_EQ(ShowMessage::lastShown, c.toast);
}

// The count bought is the smaller of the wanted count and balance / price, rounded down: 250 / 100
// gives 2 of 3, so 200 is spent and 50 stays. A price of 0 or below buys nothing and stays silent.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopBuyTest,
    ::testing::Values(BuyCase{250, 3, 100, 2, 50, "Buy Success, Spend 200 Coins."},
                      BuyCase{1000, 3, 100, 3, 700, "Buy Success, Spend 300 Coins."},
                      BuyCase{300, 3, 100, 3, 0, "Buy Success, Spend 300 Coins."},
                      BuyCase{99, 3, 100, 0, 99, "Not Enough Coins."},
                      BuyCase{0, 1, 1, 0, 0, "Not Enough Coins."}, BuyCase{100, 1, 0, 0, 100, ""},
                      BuyCase{100, 1, -5, 0, 100, ""},
                      // 65536 x 65536 wraps to 0 in 32 bits; it must still be unaffordable.
                      BuyCase{15000, 65536, 65536, 0, 15000, "Not Enough Coins."},
                      BuyCase{15000, INT_MAX, INT_MAX, 0, 15000, "Not Enough Coins."},
                      BuyCase{15000, INT_MAX, 2, 7500, 0, "Buy Success, Spend 15000 Coins."},
                      BuyCase{INT_MAX, INT_MAX, 1, INT_MAX, 0, "Buy Success, Spend 2147483647 Coins."}));

TEST_F(ShopTest, NoCountBuysNothingShowsNothingWritesNothing) {
    for (const int count : {0, -1, INT_MIN}) {
        SCOPED_TRACE(count);
        eng::Store().DeleteAll();
        // Saving after the wipe makes the store count as unchanged, so IsDirty below can only
        // report a write made by the two buys.
        eng::Store().Save();
        ShowMessage::lastShown.clear();
        EXPECT_EQ(Shop::Buy(count, 100), 0);
        EXPECT_EQ(Shop::Buy2(count, 100), 0);
        EXPECT_EQ(ShowMessage::lastShown, "");
        EXPECT_FALSE(eng::Store().HasKey("P.coins"));
        EXPECT_FALSE(eng::Store().IsDirty());
        EXPECT_EQ(Player().coins(), 15000);
    }
}

TEST_F(ShopTest, Buy2SpendsWithoutTheSuccessToast) {
    Player().setCoins(250);
    ShowMessage::lastShown.clear();
    EXPECT_EQ(Shop::Buy2(3, 100), 2);
    EXPECT_EQ(Player().coins(), 50);
    EXPECT_EQ(ShowMessage::lastShown, "");
    // The 50 coins left cannot pay for one item at 100. Buy2 drops only the success toast; the
    // refusal is still shown.
    EXPECT_EQ(Shop::Buy2(1, 100), 0);
    EXPECT_EQ(ShowMessage::lastShown, "Not Enough Coins.");
}

}  // namespace
