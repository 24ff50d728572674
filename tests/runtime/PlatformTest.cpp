/*
 * Plays through purchases, score reports, sound, sharing and free draws on a Stage set up as a
 * given platform. Results are read from the player state, the widgets on show and the log of
 * native calls. Where a test restarts the stage before reading the player, it checks what was
 * saved and not just what was in memory.
 */
#include "runtime/Stage.h"
#include "runtime/platform/GameOS.h"
#include "runtime/platform/Purchases.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/FreeDraws.h"
#include "runtime/state/Constants.h"
#include "runtime/ui/shareEx.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Answer = DesktopNative::StoreAnswer;

TEST(Purchases, EveryOutcomeLiftsTheSpinnerAndOnlyPaymentCredits) {
    // One row for each platform and store answer: waits tells whether the spinner and the screen
    // listener are up right after the request, gold what is credited in the end.
    struct Case {
        Platform platform;
        Answer answer;
        bool waits;
        Amount gold;
    };
    for (const auto [platform, answer, waits, gold] : {Case{Platform::win, Answer::pay, true, 48000},
                                                       {Platform::ios, Answer::pay, true, 48000},
                                                       {Platform::ios, Answer::cancel, true, 0},
                                                       {Platform::ios, Answer::failHandOver, false, 0},
                                                       {Platform::android, Answer::pay, true, 48000},
                                                       {Platform::android, Answer::refuse, true, 0},
                                                       {Platform::other, Answer::pay, false, 0}}) {
        // Names the row in a failure message, since the loop shares its checks among all rows.
        SCOPED_TRACE(testing::Message() << static_cast<int>(platform) << " " << static_cast<int>(answer));
        Stage stage({.platform = platform});
        PlatformBridge::current().native.setStoreAnswer(answer);
        GAME_OS::Iap("karnvolt_gold_48000", stage.root());
        EXPECT_EQ(stage.shows("spinner"), waits);
        EXPECT_EQ(player().g_screenListener != 0, waits);

        // Long enough for the store's answer to arrive. By then spinner and listener are gone
        // whatever the outcome, so a refused payment does not leave the screen blocked.
        stage.wait(1.2);
        EXPECT_FALSE(stage.shows("spinner"));
        EXPECT_EQ(player().g_screenListener, 0);
        EXPECT_EQ(stage.showsText(getLanguageText("money_gold") + " +48000"), gold > 0);
        // The notice has to be looked for before this. The gold is then read back from the save,
        // so an amount credited but not saved would fail here.
        stage.restart();
        EXPECT_EQ(player().g_gold, gold);
    }
}

TEST(Purchases, TheIdentifierDecidesWhatIsCredited) {
    Stage stage;
    // The first two are credited. The rest lack a number or carry one that is negative or
    // unreadable, and change nothing: the gift total stays at 1 and the gold at 0.
    for (const char* product : {"karnvolt_gift_1", "karnvolt_voucher_7", "", "karnvolt_gift", "karnvolt_gold_many",
                                "karnvolt_gold_-5", "karnvolt_gold_nan"})
        GAME_OS::PurchaseSuccess(product);
    EXPECT_EQ(player().g_gift_save.total, 1);
    EXPECT_EQ(player().g_swap_ticket, 7);
    EXPECT_EQ(player().g_gold, 0);

    // The fraction is cut off, and balance and notice agree on 12.
    GAME_OS::PurchaseSuccess("karnvolt_diamond_12.7");
    stage.wait(0.2);
    EXPECT_EQ(player().g_diamond, 12);
    EXPECT_TRUE(stage.showsText(getLanguageText("money_diamond") + " +12"));
}

TEST(Platform, OnlyIosReportsScoresAndSavesInTheBackground) {
    for (const Platform platform : {Platform::ios, Platform::android}) {
        Stage stage({.platform = platform});
        GAME_OS::updateScore(-1, em_game_center.lv);
        GAME_OS::updateScore(12, em_game_center.lv);
        // Two scores go in, and on iOS one line comes out.
        EXPECT_EQ(stage.log().size(), platform == Platform::ios ? 1u : 0u);
        player().g_key = 3;
        // Nothing else saves the key before the restart, so it survives just where going to the
        // background saves.
        Engine::current().onBackground();
        stage.restart();
        EXPECT_EQ(player().g_key, platform == Platform::ios ? 3 : 0);
    }
}

TEST(Sound, ObeysTheSwitchesAndResumesTheLastMusic) {
    Stage stage({.platform = Platform::android});
    GAME_OS::preLoadEffct();
    GAME_OS::playBGM("bgm1");
    player().g_AudioFlag = player().g_bgmFlag = Switch::OFF;
    GAME_OS::playSFXByConf("tip");
    // Silent while the music is off, but remembered: the later call without a name starts bgm2,
    // not bgm1.
    GAME_OS::playBGM("bgm2");
    player().g_bgmFlag = Switch::ON;
    GAME_OS::playBGM();
    // Neither the preloading nor the effect played with the switch off leaves an entry.
    EXPECT_THAT(stage.log(), ElementsAre("music res/audio/bgm/bgm1.m4a", "music off", "music res/audio/bgm/bgm2.m4a"));
}

TEST(Share, SendsTheScreenshotAndPaysOnce) {
    Stage stage({.platform = Platform::ios, .size = {1136, 640}});
    captureScreen(stage.root());
    player().g_share_reward = true;
    stage.wait(1);
    const Bitmap picture = Bitmap::load(stage.home() / "screenshot.jpg");
    EXPECT_EQ(picture.size.width, 960);
    // The width is brought to 960 and the height follows: 640 * 960 / 1136 = 540.8, rounded to
    // 541.
    EXPECT_EQ(picture.size.height, 541);
    EXPECT_NE(picture.pixels.back(), 0xffffffff) << "the flash is in the picture";
    EXPECT_EQ(stage.root().scale(), (Vec2{1, 1}));

    Node& place = stage.root().add();
    place.setPosition(screenCenter());
    // Dismounted at once, so the next extend at the same place leaves a single widget.
    shareEx::extend(place, ShareKind::floor, 3).disMount();
    EXPECT_FALSE(stage.shows("gui/share"));
    shareEx::extend(place, ShareKind::stage, 17);
    EXPECT_EQ(stage.widgets("gui/share").size(), 1u);
    for (int shares = 0; shares < 2; ++shares) {
        // Empties the log, so that the check below sees the entry of this tap alone.
        stage.log();
        stage.tap("btn");
        EXPECT_THAT(stage.log(), ElementsAre(HasSubstr(getLanguageText("share_2", {17}) + " -")));
        stage.wait(1);
        // Still 5 after the second share, which is sent like the first but not paid.
        EXPECT_EQ(player().g_diamond, 5);
        EXPECT_FALSE(stage.shows("reward"));
    }
}

TEST(FreeDraws, CountEachLevelOnceAndAreSaved) {
    Stage stage;
    EXPECT_EQ(curCaptureTip()->key, "egg_mf_1");
    EXPECT_EQ(curCaptureTip()->lv, 2);
    // The restart in each round shows that both the draws and the level already counted are kept:
    // the second 18 adds nothing to the 3.
    for (const auto& [lv, draws] : {std::pair{1, 0}, {2, 1}, {9, 1}, {18, 3}, {18, 3}}) {
        player().g_lv = lv;
        countCaptureReward();
        stage.restart();
        EXPECT_EQ(player().g_capture_save.at(Currency::gold).num, draws);
        EXPECT_EQ(CaptureWithoutPay(), draws > 0);
    }
    EXPECT_EQ(curCaptureTip()->lv, 20);
}

TEST(FreeDraws, NoneIsAnnouncedBeyondTheLevelCap) {
    const Stage stage;
    // The level before the cap is the last to be announced; from there on the tip is empty.
    for (const auto& [lv, next] : {std::pair{MAX_LEVEL - 2, std::optional(MAX_LEVEL - 1)},
                                   {MAX_LEVEL - 1, std::nullopt},
                                   {MAX_LEVEL, std::nullopt}}) {
        player().g_lv = lv;
        const auto tip = curCaptureTip();
        EXPECT_EQ(tip ? std::optional(tip->lv) : std::nullopt, next) << lv;
    }
}

}  // namespace
}  // namespace game
