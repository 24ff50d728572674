/*
 * Drives the title screen with simulated taps and checks the guide arrow, the language list, the
 * first-start story and the exit button. The fixture starts the game and waits 0.2 seconds, so the
 * arrow is up before a test looks for it; one test starts its own driver in order to enter sooner
 * than that. Restarts separate what was saved from what merely lived in memory.
 */
#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "runtime/state/PlayerState.h"
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

using testing::Contains;

class TitleTest : public testing::Test {
protected:
    TitleTest() { game.wait(0.2); }

    // Language ids count from 1 and list entries from 0, so pick(9) taps entry 8. The list has to
    // be closed beforehand, because a tap on btn_lan while it is open shuts it.
    void pick(int languageId) {
        game.tap("btn_lan");
        game.tap(game.widgets("node_lan/lan").at(languageId - 1)->screenBox().center());
    }
    /// The arrow bobs up and down, so its x tells what it points at.
    bool arrowPointsAt(std::string_view path) const {
        return game.widget("guide_arrow").x() == game.widget(path).screenPosition().x;
    }

    Driver game;
};

TEST_F(TitleTest, TheArrowLeadsThroughTheListToTheEnterButtonAndThenStaysAway) {
    EXPECT_TRUE(arrowPointsAt("btn_lan"));
    game.tap("btn_lan");
    EXPECT_TRUE(arrowPointsAt("guide_pt"));
    game.tap("btn_lan");
    EXPECT_FALSE(game.shows("center/lan"));
    EXPECT_TRUE(arrowPointsAt("btn_lan"));
    pick(1);
    EXPECT_TRUE(arrowPointsAt("btn_enter"));

    // With this flag set, entering leads to worldScene; without it the story comes first, as in
    // the next test.
    player().g_enter_again = true;
    game.tap("btn_enter");
    game.wait(1);
    EXPECT_EQ(game.scene(), "worldScene");
    game.restart();
    game.wait(0.2);
    EXPECT_FALSE(game.shows("guide_arrow"));
}

TEST_F(TitleTest, AFirstStartWithoutAPickTellsTheStoryAndBringsTheArrowBackNextTime) {
    game.tap("btn_enter");
    EXPECT_TRUE(game.shows("guideDesLayer"));
    EXPECT_FALSE(game.shows("guide_arrow"));
    game.restart();
    game.wait(0.2);
    EXPECT_TRUE(game.shows("guide_arrow"));
}

TEST(TitleEntryTest, EnteringBeforeTheArrowComesUpKeepsItOffTheStory) {
    Driver game;
    game.tap("btn_enter");
    game.wait(1);
    EXPECT_TRUE(game.shows("guideDesLayer"));
    EXPECT_FALSE(game.shows("guide_arrow"));
}

TEST_F(TitleTest, EveryLanguageShowsAtOnceButOnlyEnteringSavesIt) {
    for (const LanguageRow& language : retConfData<LanguageRow>()) {
        pick(language.ID);
        EXPECT_EQ(player().game_language, language.mark);
        EXPECT_EQ(game.text("lan/name"), language.name);
        EXPECT_EQ(game.shows("right_down/warning"), language.mark == "cn");
    }
    // Nothing has been confirmed with btn_enter so far, so the restart forgets the last pick and
    // comes back in English.
    game.restart();
    game.wait(0.2);
    EXPECT_EQ(player().game_language, "en");

    pick(9);
    game.tap("btn_enter");
    game.restart();
    game.wait(0.2);
    EXPECT_EQ(player().game_language, "ger");
}

TEST(TitlePlatformTest, TheChannelsExitButtonIsEverywhereButOnIos) {
    for (const Platform platform : {Platform::win, Platform::android, Platform::ios}) {
        Driver game({.platform = platform});
        game.wait(0.2);
        ASSERT_EQ(game.shows("right_top/close"), platform != Platform::ios);
        if (platform == Platform::ios) continue;
        game.tap("right_top/close");
        EXPECT_THAT(game.log(), Contains("GameSDK.exitToAdvertise"));
    }
}

}  // namespace
}  // namespace game
