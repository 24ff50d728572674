/*
 * Tests the eggs from the odds of a draw to the shared picture, and the lists that show their
 * contents. Some tests call the lottery or the payment directly; the others play through the world
 * scene by choosing an egg, capturing, and waiting for the hatch. Payment and prize must be
 * settled at the capture and not when the animation ends, which several tests prove by restarting
 * the game. Balances and rosters live in the shared player state, which the tests prepare before
 * they open the screen.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "driver/Driver.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/UnitRows.h"
#include "runtime/ui/arrowEffect.h"
#include "screens/eggs/Lottery.h"
#include "screens/eggs/figureListLayer.h"

namespace game {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;

// Long enough for a hatch to finish, so that checks after it see the final screen.
constexpr double kHatchSeconds = 2.5;

void openEggs(Driver& game) {
    game.enterScene("worldScene");
    game.tap("down/egg");
}

// The first tap chooses the egg and the second draws from it, so the egg screen must be open and
// idle.
void draw(Driver& game, const std::string& egg) {
    game.tap("egg_" + egg + "/btn");
    game.tap("center/capture");
}

// Counts all three rosters, so a new unit of whichever kind raises the sum by one and a duplicate
// leaves it alone.
std::size_t unitsOwned() {
    return player().g_army_list.size() + player().g_castle_list.size() + player().g_skill_list.size();
}

// Makes the next draw from this egg certain to give a unit that the player doesn't own.
void ownNothingOf(const EggRow& egg) {
    for (const UnitRef unit : contentsOf(egg)) rosterOf(unit.type).erase(unit.ID);
}

/// The names on the open list's cards, page by page.
std::vector<std::string> listedNames(const Driver& game) {
    std::vector<std::string> names;
    auto& view = dynamic_cast<PageView&>(game.widget("center/pv"));
    for (int page = 0; page < view.pageCount(); ++page)
        for (const auto& card : view.page(page).children())
            if (card->find("btn")) names.push_back(card->get<Label>("name").text());
    return names;
}

TEST(EggsTest, OddsFollowTheWeightsAndLeaveOutOwnedItemSkills) {
    constexpr int kDraws = 40000;
    const Driver game;
    for (const EggRow& egg : retConfData<EggRow>()) {
        // One skill and one army unit of the egg are owned. Only the skill may lose its chance;
        // the army unit keeps its full weight, because a duplicate of it is a valid prize.
        const UnitRef ownedSkill{cardType::skill, egg.skill.front()};
        grantUnit(ownedSkill);
        grantUnit({cardType::army, egg.army.front()});
        const auto weight = [](UnitRef unit) {
            return unit.type == cardType::skill && isOwned(unit) ? 0 : termsOf(unit).egg;
        };
        double total = 0;
        for (const UnitRef unit : contentsOf(egg)) total += weight(unit);

        std::map<std::pair<cardType, int>, int> drawn;
        for (int i = 0; i < kDraws; ++i) {
            const UnitRef unit = lottery(egg).unit;
            ++drawn[{unit.type, unit.ID}];
        }
        for (const UnitRef unit : contentsOf(egg)) {
            const double expected = kDraws * weight(unit) / total;
            // The spread of such a count is at most the square root of its expected value, so 4.5
            // times that rarely fails by chance: 400 expected draws may be off by 90. A weight of
            // 0 leaves no tolerance at all, so an owned skill must not be drawn once.
            EXPECT_NEAR((drawn[{unit.type, unit.ID}]), expected, 4.5 * std::sqrt(expected)) << egg.ID << unit.ID;
        }
    }
}

TEST(EggsTest, FreeDrawsGoFirstAndADrawThatCannotBePaidTakesNothing) {
    Driver game;
    player().g_lv = 10;
    // One less than the price of 9999 shown below, so only free draws can succeed.
    player().g_gold = 9998;
    const auto isGuided = [&] { return game.widget("gui/capture/down").firstChild<arrowEffect>() != nullptr; };
    openEggs(game);
    game.wait(0.2);
    EXPECT_TRUE(isGuided());
    // No egg has been chosen yet. The tap must not use up a draw, as the loop still starts with
    // two.
    game.tap("center/capture");

    // The label is read before each draw, so it counts down from 2 to 1 and is gone after the
    // second. While free draws remain, the button shows a price of 0.
    for (const char* left : {"Free: 2", "Free: 1"}) {
        EXPECT_EQ(game.text("egg_gold/tip"), left);
        EXPECT_EQ(game.text("egg_gold/btn/value"), "0");
        draw(game, "gold");
        game.wait(kHatchSeconds);
        EXPECT_FALSE(game.shows("gui/share"));
    }
    EXPECT_FALSE(game.shows("egg_gold/tip"));
    EXPECT_EQ(game.text("egg_gold/btn/value"), "9999");

    // A copy of the whole state, to show that the refused draw left the rosters as they were.
    const PlayerState before = player();
    draw(game, "gold");
    EXPECT_TRUE(game.showsText("You cannot afford that."));
    EXPECT_TRUE(game.shows("egg_idle"));
    EXPECT_EQ(player().g_gold, 9998);
    EXPECT_EQ(player().g_army_list, before.g_army_list);
    EXPECT_EQ(player().g_castle_list, before.g_castle_list);

    game.restart();
    // The higher level brings one more free draw, but the guide arrow belongs to a player's first
    // draws and must not return.
    player().g_lv = 18;
    openEggs(game);
    game.wait(0.2);
    EXPECT_EQ(game.text("egg_gold/tip"), "Free: 1");
    EXPECT_FALSE(isGuided());
}

TEST(EggsTest, TheNextFreeDrawIsAnnouncedOnlyWhileItCanBeReached) {
    Driver game;
    // Two levels below the maximum there is still a level that brings a free draw; at the maximum
    // there is none to announce. Both are checked again after a draw, when the text could be
    // refreshed wrongly.
    for (const int lv : {MAX_LEVEL - 2, MAX_LEVEL}) {
        player().g_lv = lv;
        openEggs(game);
        game.wait(0.2);
        EXPECT_EQ(game.shows("top/des"), lv < MAX_LEVEL) << lv;
        game.tap("egg_gold/btn");
        game.tap("center/capture");
        game.wait(kHatchSeconds);
        EXPECT_EQ(game.shows("top/des"), lv < MAX_LEVEL) << lv << ", after a free draw";
        game.restart();
    }
}

TEST(EggsTest, AnEggWithNothingLeftToGiveTakesNeitherAFreeDrawNorThePrice) {
    const Driver game;
    // Works on a copy, so the shipped row stays whole. With armies and castles removed and all its
    // skills owned, nothing in the egg has any weight left.
    EggRow egg = eggRow(Currency::key);
    egg.army.clear();
    egg.castle.clear();
    for (const int id : egg.skill) grantUnit({cardType::skill, id});
    player().g_key = egg.cost;
    // The first pass could be paid with a free draw and the second with a balance of exactly the
    // price; neither may be touched.
    for (const int freeDraws : {1, 0}) {
        player().g_capture_save[egg.currency].num = freeDraws;
        EXPECT_EQ(payFor(egg), EggPayment::nothingLeft);
        EXPECT_EQ(player().g_capture_save[egg.currency].num, freeDraws);
        EXPECT_EQ(balance(egg.currency), egg.cost);
    }
}

TEST(EggsTest, ADoubleTapPaysOnceAndAKillDuringTheHatchKeepsPaymentAndPrize) {
    for (const EggRow& egg : retConfData<EggRow>()) {
        SCOPED_TRACE(egg.ID);
        Driver game;
        // Enough for three draws, so a second payment would succeed and show up in the balance
        // instead of failing for lack of money.
        earn(egg.currency, 3 * egg.cost);
        const Amount left = balance(egg.currency) - egg.cost;
        const std::size_t owned = unitsOwned();
        openEggs(game);
        game.tap("egg_" + egg.ID + "/btn");
        game.tap("egg_" + egg.ID + "/btn");
        game.tap("center/capture");
        game.tap("center/capture");
        EXPECT_FALSE(game.shows("egg_" + egg.ID));
        // The balance on screen must already be reduced right after the capture, while the egg is
        // still hatching.
        EXPECT_EQ(game.text("left_top/" + egg.ID + "/value"), std::to_string(left));
        // The prize's label tells the outcome before the restart: experience means a duplicate,
        // and the number of units must then stay the same.
        const bool isNew = !game.text("typeIcon/name").starts_with("exp:+");

        // No time passes between the capture and the restart, so whatever is found afterwards was
        // saved before the hatch ended.
        game.restart();
        EXPECT_EQ(balance(egg.currency), left);
        EXPECT_EQ(unitsOwned(), owned + (isNew ? 1 : 0));
    }
}

TEST(EggsTest, ADuplicateGivesTheExperienceShownAndNothingToShare) {
    Driver game({.platform = Platform::ios});
    const EggRow& egg = eggRow(Currency::key);
    // Everything in the egg is owned, so the draw has to be a duplicate. Level 3 is a marker that
    // must come through unchanged.
    for (const UnitRef unit : contentsOf(egg)) grantUnit(unit).lv = 3;
    earn(egg.currency, egg.cost);
    openEggs(game);
    draw(game, egg.ID);
    const std::string shown = game.text("typeIcon/name");
    game.wait(kHatchSeconds);
    EXPECT_FALSE(game.shows("gui/share"));

    game.restart();
    Amount gained = 0;
    for (const UnitRef unit : contentsOf(egg)) {
        // The test doesn't know which unit was drawn, so it adds up the experience of them all and
        // compares the sum with the amount shown.
        gained += recordOf(unit)->exp;
        EXPECT_EQ(levelOf(unit), 3);
    }
    EXPECT_GT(gained, 0);
    EXPECT_EQ(shown, fmt::format("exp:+{}", gained));
}

TEST(EggsTest, OnIosANewUnitIsSharedWithARealScreenshotAndPaysOnce) {
    Driver game({.platform = Platform::ios});
    const EggRow& egg = eggRow(Currency::ticket);
    ownNothingOf(egg);
    earn(egg.currency, egg.cost);
    openEggs(game);
    draw(game, egg.ID);
    game.wait(kHatchSeconds);

    const Bitmap picture = Bitmap::load(game.home() / "screenshot.jpg");
    EXPECT_EQ(picture.size.width, 960);
    // A blank or single-coloured picture would hold few different pixel values; a drawn scene
    // holds more than a thousand.
    EXPECT_GT(std::set(picture.pixels.begin(), picture.pixels.end()).size(), 1000u) << "the picture is blank";

    const Amount diamonds = player().g_diamond;
    // Sharing works a second time, but both rounds expect the same balance, so the 5 diamonds are
    // paid only for the first.
    for (int shares = 0; shares < 2; ++shares) {
        game.tap("gui/share/btn");
        game.wait(2);
        EXPECT_THAT(game.log(), Contains(HasSubstr("I hatched " + game.text("typeIcon/name"))));
        EXPECT_EQ(game.text("left_top/diamond/value"), std::to_string(diamonds + 5));
    }
    // Choosing another egg must clear the prize and its share button.
    game.tap("egg_gold/btn");
    EXPECT_FALSE(game.shows("gui/share"));
    EXPECT_FALSE(game.shows("typeIcon"));
}

TEST(EggsTest, AnEggListsItsContentsInOrderAndDropsItsBadge) {
    Driver game;
    openEggs(game);
    // Both taps together must open one list, since closing once is expected to remove it.
    game.tap("egg_gold/list");
    game.tap("egg_gold/list");
    game.wait(1);
    EXPECT_EQ(game.text("center/eggname"), "Gold Egg");
    const std::vector<std::string> names = listedNames(game);
    // The list runs through armies, castles and skills in that order: indices 0 to 25 are armies,
    // the first castle is at 26, and the last skill closes the list at 42.
    ASSERT_EQ(names.size(), 43u);
    EXPECT_EQ(names[0], unitName({cardType::army, 101}));
    EXPECT_EQ(names[26], unitName({cardType::castle, 1}));
    EXPECT_EQ(names[42], unitName({cardType::skill, 5}));

    game.tap("center/close");
    EXPECT_FALSE(game.shows("figureListLayer"));
    // Only the egg whose list was opened loses its mark.
    EXPECT_FALSE(game.shows("egg_gold/list/warn"));
    EXPECT_TRUE(game.shows("egg_key/list/warn"));
}

TEST(FiguresTest, TheNineCellsHoldEveryUnitOnceAndOpeningThemClearsTheHallsMark) {
    Driver game;
    game.enterScene("worldScene");
    game.tap("down/Figure");
    // Names are joined in table order for each cell, so comparing the strings also catches a unit
    // that is missing, listed twice, out of order or in the wrong cell.
    std::map<std::string, std::string> expected, listed;
    for (const SoldierRow& row : retConfData<SoldierRow>())
        expected[fmt::format("cell_{}_{}", row.race, row.type)] += unitName({cardType::army, row.ID});
    for (const CastleRow& row : retConfData<CastleRow>())
        expected[fmt::format("cell_{}_{}", row.race, row.type)] += unitName({cardType::castle, row.ID});
    for (const auto& [cell, names] : expected) {
        game.tap(cell + "/btn");
        game.wait(0.5);
        for (const std::string& name : listedNames(game)) listed[cell] += name;
        game.tap("center/close");
    }
    EXPECT_EQ(listed, expected);

    // An empty selection must still open and close normally, without cards or a heading.
    openFigureList(game.widget("figureLayer"), {});
    EXPECT_THAT(listedNames(game), IsEmpty());
    EXPECT_FALSE(game.shows("center/eggname"));
    game.tap("center/close");
    game.tap("right_top/close");
    // By now the loop has opened each cell that holds a unit, which is what removes the mark in
    // the hall.
    EXPECT_FALSE(game.shows("down/Figure/warn"));
}

}  // namespace
}  // namespace game
