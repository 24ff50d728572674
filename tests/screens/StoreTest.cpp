/*
 * Plays through purchases in the shop and gift screens and through the advert, and compares the
 * player's balances before and after. The simulated store answers after a delay, so each purchase
 * is followed by a wait before its result is read. Double taps and restarts are used to show that
 * goods are credited once and are saved. On Android the screens open only after the channel's SDK
 * has started, which openFromHall takes care of.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "runtime/platform/PlatformBridge.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/Table.h"
#include "runtime/ui/Layers.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Answer = DesktopNative::StoreAnswer;

// On Android the first tap only starts the SDK and must leave the player in the hall; after a
// wait, the second tap opens the screen. A failed ASSERT ends this helper but not the test that
// called it.
void openFromHall(Driver& game, const std::string& button, Platform platform = Platform::win) {
    game.enterScene("worldScene");
    if (platform == Platform::android) {
        game.tap(button);
        ASSERT_TRUE(game.shows(button)) << "the channel's SDK is not ready yet";
        ASSERT_FALSE(game.shows("shopLayer") || game.shows("giftLayer"));
        game.wait(1);
    }
    game.tap(button);
    game.wait(1);
}

void doubleTap(Driver& game, const Node& widget) {
    // The point is taken before the first tap, since that tap may hide or remove the widget. The
    // second tap then hits whatever lies there by now.
    const Vec2 point = widget.screenBox().center();
    game.tap(point);
    game.step(2);
    game.tap(point);
}

void showAdvert(Driver& game) {
    director().runningScene()->addChild(createLayer("adsLayer"), 100);
    // The advert must not offer its close button at once. Other screens have a button at the same
    // path, so it counts only if it lies inside the advert.
    EXPECT_FALSE(game.shows("right_top/close") && game.widget("right_top/close").isInside(game.widget("adsLayer")));
    game.wait(0.6);
}

TEST(StoreTest, ADoubleTapBuysOnceOnEveryPlatform) {
    for (const auto& [platform, price] : {std::pair{Platform::win, "$ 0.99"}, std::pair{Platform::ios, "$ 0.99"},
                                          std::pair{Platform::android, "US$ 0.99"}}) {
        Driver game({.platform = platform});
        openFromHall(game, "right_top/shop", platform);
        const Node& buy = *game.widgets("bg/buy/value").at(0);
        EXPECT_TRUE(game.showsText(price));
        // Read before the taps. After the restart the gold must be exactly 48000 more: 96000 would
        // mean two purchases, and no change would mean that the credit was not saved.
        const Amount before = player().g_gold;
        doubleTap(game, buy);
        EXPECT_TRUE(game.shows("spinner"));
        game.wait(3);
        EXPECT_FALSE(game.shows("spinner"));
        game.restart();
        EXPECT_EQ(player().g_gold, before + 48000);
    }
}

TEST(StoreTest, EachCardOnBothPagesSellsItsRow) {
    Driver game;
    openFromHall(game, "right_top/shop");
    for (const ShopRow& row : retConfData<ShopRow>()) {
        // Eight cards fit on the first page, so the list is swiped when the ninth row comes up.
        // This needs the rows to come in the order of their IDs.
        if (row.ID == 9) {
            game.drag({800, 480}, {100, 480});
            game.wait(1);
        }
        const Amount before = balance(row.type);
        // IDs count from 1 and the widgets from 0, so row 9 is the card at index 8.
        game.tap(game.widgets("bg/buy").at(row.ID - 1)->screenBox().center());
        game.wait(1.5);
        EXPECT_EQ(balance(row.type), before + row.value) << row.name;
    }
}

TEST(StoreTest, AnUnpaidPurchaseCreditsNothingAndFreesTheScreen) {
    for (const auto& [platform, answer] :
         {std::pair{Platform::ios, Answer::refuse}, std::pair{Platform::ios, Answer::cancel},
          std::pair{Platform::ios, Answer::failHandOver}, std::pair{Platform::android, Answer::refuse},
          std::pair{Platform::android, Answer::cancel}}) {
        Driver game({.platform = platform});
        openFromHall(game, "right_top/shop", platform);
        // The answer is set on the current bridge, so it must follow the creation of this pass's
        // Driver and come before the tap.
        PlatformBridge::current().native.setStoreAnswer(answer);
        const Amount before = player().g_gold;
        game.tap(game.widgets("bg/buy").at(0)->screenBox().center());
        game.wait(2);
        // Proves that the store was really asked; without it, a tap that missed the button would
        // pass the check of the gold as well.
        EXPECT_THAT(game.log(), Contains(HasSubstr("karnvolt_gold_48000")));
        EXPECT_EQ(player().g_gold, before);
        EXPECT_FALSE(game.shows("spinner"));
        // The close button must react again, which it could not do beneath a layer that still held
        // the touches.
        game.tap("right_top/close");
        EXPECT_FALSE(game.shows("shopLayer"));
    }
}

TEST(GiftTest, APackIsBoughtOnceAndOpenedOnce) {
    Driver game({.platform = Platform::android});
    openFromHall(game, "right_top/gift", Platform::android);
    EXPECT_EQ(game.text("btn_buy/value"), "US$ 4.99");
    EXPECT_FALSE(game.shows("btn_use"));
    EXPECT_TRUE(game.shows("use_off"));  // Its place looks like a disabled button, not a hole.
    EXPECT_FALSE(game.shows("buy_off"));
    doubleTap(game, game.widget("btn_buy"));
    game.wait(4);
    EXPECT_FALSE(game.shows("btn_buy"));
    EXPECT_TRUE(game.shows("buy_off"));
    EXPECT_FALSE(game.shows("use_off"));
    EXPECT_EQ(game.text("value_buyGift"), "0");
    EXPECT_EQ(game.text("value_gift"), "1");

    // A copy of the whole state, taken after the purchase, so the differences below come from
    // opening the pack alone. A pack opened twice by the double tap would double them.
    const PlayerState before = player();
    doubleTap(game, game.widget("btn_use"));
    EXPECT_TRUE(game.showsText("Gold +100000"));
    // The rewards are announced one after another: the gold at once, the tickets not yet after 1.3
    // but by 1.6.
    game.wait(1.3);
    EXPECT_FALSE(game.showsText("Tickets +30"));
    game.wait(0.3);
    EXPECT_TRUE(game.showsText("Tickets +30"));

    game.restart();
    EXPECT_EQ(player().g_gift_save.open, 1);
    EXPECT_EQ(player().g_gold - before.g_gold, 100000);
    EXPECT_EQ(player().g_diamond - before.g_diamond, 500);
    EXPECT_EQ(player().g_key - before.g_key, 100);
    EXPECT_EQ(player().g_swap_ticket - before.g_swap_ticket, 30);
}

TEST(AdvertTest, RotatesAndPaysItsRewardOnce) {
    Driver game({.platform = Platform::ios});
    game.enterScene("worldScene");
    const Amount before = player().g_diamond;
    // The adverts go round: after row 4 comes row 2 again. The balance is 20 above the start after
    // each pass, so only the first one pays.
    for (const int row : {2, 3, 4, 2}) {
        showAdvert(game);
        // Empties the log, so that the count of one address below covers this double tap alone.
        game.log();
        doubleTap(game, game.widget("download"));
        EXPECT_THAT(game.log(), Contains(HasSubstr(retConfData<AdsRow>().at(row).url)).Times(1));
        game.wait(0.6);
        EXPECT_FALSE(game.shows("adsLayer"));
        EXPECT_EQ(player().g_diamond, before + 20);
    }
    game.restart();
    EXPECT_TRUE(player().g_ads_reward_flag);
    EXPECT_EQ(player().g_diamond, before + 20);
}

TEST(AdvertTest, IsSwitchedOffOnlyForItsFullPrice) {
    Driver game({.platform = Platform::ios});
    game.enterScene("worldScene");
    showAdvert(game);
    // The price is 900, so this is one diamond short: the confirmation changes nothing.
    player().g_diamond = 899;
    game.tap("right_buttom/buy");
    game.tap("tip/center/ok");
    game.wait(1);
    EXPECT_EQ(player().g_diamond, 899);
    EXPECT_FALSE(player().g_ads_hide_flag);

    // Exactly two prices, so that a second charge would go through and leave 0 instead of 900.
    player().g_diamond = 1800;
    game.tap("right_buttom/buy");
    game.tap("tip/center/ok");
    // The advert is on its way out, and a further tap must not bring the confirmation back.
    game.tap("right_buttom/buy");
    EXPECT_FALSE(game.shows("tip/center/ok"));
    game.wait(0.6);
    EXPECT_FALSE(game.shows("adsLayer"));
    game.restart();
    EXPECT_EQ(player().g_diamond, 900);
    EXPECT_TRUE(player().g_ads_hide_flag);
}

}  // namespace
}  // namespace game
