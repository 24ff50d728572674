/*
 * Drives the settings, help and credits screens through a fresh Driver in each test, then checks
 * the widgets, player() and the log. Reading the log also empties it, so a check of log() covers
 * what came since the last read. A restart comes before the check where a change must outlive the
 * run.
 */
#include <gmock/gmock.h>

#include "driver/Battle.h"
#include "engine/ui/ScrollView.h"
#include "runtime/state/PlayerState.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/ui/HelpPage.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

void openSettings(Driver& game) {
    game.enterScene("worldScene");
    game.tap("right_top/voice");
    game.log();
}

// All four switches start on and each stays off once tapped, so the expectation builds up: after
// btn_sfx it is {false, false, true, true}.
TEST(SettingsTest, EachSwitchFlipsOnlyItsOwnSettingAndSurvivesARestart) {
    const auto positions = [] {
        // This flag is true when the arrow is switched off, so it is negated to line up with the
        // others.
        return std::array{player().g_bgmFlag == Switch::ON, player().g_AudioFlag == Switch::ON,
                          !player().g_warning_arrow_close_flag, player().g_missionFlag == Switch::ON};
    };
    Driver game;
    std::array expected{true, true, true, true};
    std::size_t index = 0;
    for (const char* button : {"btn_bgm", "btn_sfx", "btn_warn", "btn_mission"}) {
        openSettings(game);
        game.tap(button);
        expected[index++] = false;
        game.restart();
        EXPECT_EQ(positions(), expected) << button;
    }
}

TEST(SettingsTest, TheMusicFollowsItsSwitchAtOnceEvenInARunThatBeganSilent) {
    Driver game;
    openSettings(game);
    game.tap("btn_bgm");
    EXPECT_THAT(game.log(), ElementsAre("music off"));

    game.restart();
    openSettings(game);
    game.tap("btn_bgm");
    EXPECT_THAT(game.log(), ElementsAre(HasSubstr("bgm100")));

    // With the effects off too, closing one screen and opening another must log nothing, not even
    // a restart of the music.
    game.tap("btn_sfx");
    game.tap("center/close");
    game.tap("down/help");
    EXPECT_TRUE(game.shows("helpLayer"));
    EXPECT_THAT(game.log(), IsEmpty());
}

TEST(SettingsTest, TheEnemyCastleWarnsWithAnArrowOnlyWhileItsSwitchIsOn) {
    constexpr int kStageWithCastleSkill = 5;
    Driver game;
    // The switch starts on and each pass taps it once, so the first pass runs with it off and the
    // second with it on.
    for (const bool on : {false, true}) {
        openSettings(game);
        game.tap("btn_warn");
        const MainScene& battle = startEmptyBattle(game, kStageWithCastleSkill);
        const auto soundsAlarm = [&] {
            return testing::Value(game.log(), Contains(HasSubstr(audioRow("castle_skill_warning").name)));
        };
        // The alarm sounds in both cases and marks the moment at which the arrow is either there
        // or not.
        ASSERT_TRUE(game.waitUntil(soundsAlarm, 60));
        EXPECT_EQ(static_cast<bool>(battle.warningArrow), on);
        EXPECT_TRUE(game.waitUntil([&] { return !battle.warningArrow; }, 10));
    }
}

TEST(HelpTest, TheViewerLeafsToItsLastPageAndClearsTheHallsBadgeForGood) {
    Driver game;
    game.enterScene("worldScene");
    EXPECT_TRUE(game.shows("down/help/warn"));
    game.tap("down/help");
    // From the first page, one swipe fewer would reach the last; the extra one must not move past
    // it.
    for (int swipe = 0; swipe < kHelpPages; ++swipe) {
        game.drag({850, 320}, {100, 320});
        game.wait(1);
    }
    EXPECT_NEAR(game.widget("help161").screenBox().center().x, screenCenter().x, 1);

    game.tap("right_top/close");
    EXPECT_TRUE(game.shows("down/help"));
    EXPECT_FALSE(game.shows("down/help/warn"));
    SaveData();
    game.restart();
    EXPECT_TRUE(player().g_help_warning);
}

TEST(HelpTest, EveryPageHasALabelForEachOfItsLinesAndNoneToSpare) {
    Driver game;
    for (int page = 1; page <= kHelpPages; ++page) {
        const std::unique_ptr<Widget> gui = createHelpPage(page);
        for (int line = 1; line <= 6; ++line) {
            const std::string key = fmt::format("help{}{}", page, line);
            const auto* label = dynamic_cast<const Label*>(gui->find(key));
            // A missing label counts as kMissingText, so it passes only where the language table
            // has no such line either.
            EXPECT_EQ(label ? label->text() : kMissingText, getLanguageText(key));
        }
    }
}

TEST(CreditsTest, TheyCoverTheTitleUntilTheyAreClosed) {
    Driver game;
    player().g_lan_guide = true;
    game.enterScene("billScene");
    game.tap("left_down/credit");
    game.tap("left_down/credit");
    EXPECT_EQ(game.widgets("creditLayer").size(), 1);
    EXPECT_FALSE(game.showsText(kMissingText));
    game.tap("right_top/close");
    EXPECT_FALSE(game.shows("creditLayer"));
}

}  // namespace
}  // namespace game
