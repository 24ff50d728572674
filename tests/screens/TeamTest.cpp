/*
 * Checks the way from a stage to its battle: the portraits, the stage entry, the tower's floor
 * spinner, the team screen with its slots, energy and candidate list, and the rules in
 * teamReadiness that decide whether a fight may start. The fixture enters worldScene, tests change
 * player() and the unit records, and open() lays a screen over the hall. Changes made after a
 * screen is open reach it through EventManageSystem, so those tests send the event themselves. A
 * battle counts as started once the running scene is no longer worldScene.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "driver/Driver.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "runtime/rules/Team.h"
#include "runtime/rules/gameFormula.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/Portraits.h"
#include "screens/hub/worldScene.h"
#include "screens/team/Readiness.h"
#include "screens/team/enterStageLayer.h"

namespace game {
namespace {

using testing::ElementsAre;

constexpr UnitRef kSquire{cardType::army, 101};
constexpr int kFirstItemSlot = 8;

/// The first unit for that slot that spends energy.
UnitRef hungryUnitFor(int slot) {
    const std::vector<UnitRef> units = candidatesFor(slot);
    // Relies on the slot having at least one unit with an energy price, as the result of the
    // search is used directly.
    return *std::ranges::find_if(units, [](UnitRef unit) { return termsOf(unit).energy_price > 0; });
}

// The unit is granted before it joins the team, so the slot never holds one that the player does
// not own. An energy of 0 makes a fighter that has to stay behind.
void field(int slot, UnitRef unit, int energy) {
    grantUnit(unit).energy = energy;
    putInTeam(slot, unit.ID);
}

class TeamTest : public testing::Test {
protected:
    TeamTest() {
        player().g_enter_again = true;
        game.enterScene("worldScene");
    }

    void open(const std::string& screen, LayerArg arg = {}) {
        dynamic_cast<worldScene&>(*director().runningScene()).addLayer(screen, false, arg);
    }

    /// The item skill in the first item slot, which every starting team has.
    static UnitRef firstItem() {
        const std::optional<UnitRef> item = unitInSlot(kFirstItemSlot);
        // Throws instead of returning an empty reference, so that a changed starting team shows up
        // here and not as an odd failure further on.
        if (!item) throw std::logic_error("the team has no item skill in its first item slot");
        return *item;
    }

    // Returns as soon as the scene changes. Where no battle is expected, the whole waiting time
    // has to pass before the answer is false.
    bool battleStarts() {
        return game.waitUntil([this] { return game.scene() != "worldScene"; }, 1);
    }

    std::vector<std::string> texts(std::string_view path) const {
        std::vector<std::string> found;
        // The cast is unchecked, so the path must lead to labels only. The texts keep the order in
        // which the widgets are found.
        for (Node* label : game.widgets(path)) found.push_back(static_cast<Label*>(label)->text());
        return found;
    }

    /// Which of the marks of its owner's state a card shows.
    std::string marksOn(const PortraitArgs& args) {
        const std::unique_ptr<Widget> card = loadLayout("gui/node_head");
        applyPortraitScript(*card, args);
        std::string marks;
        // The marks are joined in this fixed order with single spaces, such as "lv energy status",
        // whatever order the card holds them in. A card with none gives an empty string.
        for (const std::string mark : {"lock", "warn", "lv", "energy", "status", "power"})
            if (card->get(mark).isVisible()) marks += (marks.empty() ? "" : " ") + mark;
        return marks;
    }

    Driver game;
};

TEST_F(TeamTest, APortraitShowsOnlyTheStateThatItsCallerAsksFor) {
    const UnitRef stranger{cardType::army, 102};
    const UnitRef item = firstItem();
    // The last candidate for the slot is one that the starting team does not own, hence the lock
    // below.
    const UnitRef strangeItem = candidatesFor(kFirstItemSlot).back();
    EXPECT_EQ(marksOn({.unit = kSquire, .index = 1}), "lv status");
    EXPECT_EQ(marksOn({.unit = kSquire, .addEnergy = 3, .isFigure = true}), "power");
    EXPECT_EQ(marksOn({.unit = item}), "lv energy status");
    EXPECT_EQ(marksOn({.unit = strangeItem}), "lock");
    EXPECT_EQ(marksOn({.unit = strangeItem, .isFigure = true}), "");
    EXPECT_EQ(marksOn({.unit = stranger, .lv = 4, .isFigure = true, .isEnemy = true}), "lv");

    // The gold suffices but the level does not, so there is a lock without a badge. Once the level
    // is reached too, the badge joins it, though not on a card that is a mere figure.
    player().g_gold = termsOf(stranger).unlock;
    EXPECT_EQ(marksOn({.unit = stranger, .index = 1}), "lock");
    player().g_lv = termsOf(stranger).unlock_lv;
    EXPECT_EQ(marksOn({.unit = stranger, .index = 1}), "lock warn");
    EXPECT_EQ(marksOn({.unit = stranger, .isFigure = true}), "lock");
}

TEST_F(TeamTest, APortraitThatIsFilledAgainForgetsItsLockAndItsTint) {
    const std::unique_ptr<Widget> card = loadLayout("gui/node_head");
    const UnitRef unit{cardType::army, 102};
    applyPortraitScript(*card, {.unit = unit, .index = 1});
    grantUnit(unit).lv = soldierRow(unit.ID).wake_lv;
    // The same card is filled a second time on purpose: what the first filling switched on has to
    // be switched off, not just left alone.
    applyPortraitScript(*card, {.unit = unit, .index = 1});
    EXPECT_FALSE(card->get("lock").isVisible());
    EXPECT_EQ(card->get("btn/head").color(), ARMY_COLOR_STYLE.OUR_WAKE);

    // The card still wears the waking tint from the soldier before, so the default colour must be
    // set again.
    applyPortraitScript(*card, {.unit = {cardType::army, 501}, .isFigure = true});
    EXPECT_EQ(card->get("btn/head").color(), ARMY_COLOR_STYLE.DEFAULT);
}

TEST_F(TeamTest, EveryStageEntryHoldsItsPictureItsTextsAndAllItsEnemies) {
    for (int stage = 1; stage <= kStagesPerWorld; ++stage) {
        SCOPED_TRACE(stage);
        open("enterStageLayer", stage);
        const std::vector<std::string> names = texts("gui/node_head/name");
        // One card for each enemy and one for their castle, which comes last.
        ASSERT_EQ(names.size(), getEnemyList(stage).size() + 1);
        EXPECT_EQ(names.back(), unitName({cardType::castle, stageRow(stage).castleID}));
        for (Node* node : game.widgets())
            if (const auto* label = dynamic_cast<Label*>(node)) {
                EXPECT_FALSE(label->isClipped()) << label->text();
            }
        // Closes this stage's screen before the next opens; otherwise the names of both would be
        // collected.
        game.tap("right_top/close");
    }
}

TEST_F(TeamTest, ALaterWorldsStageReadsTheFirstWorldsRowsButKeepsItsOwnResult) {
    // Stage 150 shares the texts and missions of stage 50, but their results differ in the middle
    // digit. That digit belongs to misson2, so its mark is hidden for 101; taking the result of
    // stage 50 would show it.
    player().g_stage_data = {{50, 111}, {150, 101}};
    open("enterStageLayer", 150);
    EXPECT_EQ(game.text("stage_name"), "Stage 150");
    EXPECT_EQ(game.text("center/des"), getLanguageText("stage_50_des"));
    EXPECT_EQ(game.text("misson2/text"), fmt::format("Defeat any soldiers  {}", missionRow(50).m2));
    EXPECT_TRUE(game.shows("misson1/status"));
    EXPECT_FALSE(game.shows("misson2/status"));

    // The first tap opens the team screen, and closing it leads back to the stage entry. Of the
    // next two taps, one opens the team again and the other starts the battle.
    game.tap("center/fight");
    game.tap("right_top/close");
    EXPECT_FALSE(game.shows("teamLayer"));
    game.tap("center/fight");
    game.tap("center/fight");
    EXPECT_TRUE(battleStarts());
    EXPECT_EQ(player().g_cur_stage, 150);
}

TEST_F(TeamTest, TheTowerSpinnerStepsOnATapRepeatsWhileHeldAndStaysInRange) {
    // With floor 5 as the record, the highest choice is floor 6. The spinner starts there, so it
    // has no button to go higher.
    player().g_challenge_record = 5;
    player().g_cur_stage = 9;
    open("endlessLayer");
    EXPECT_EQ(game.text("choose_value"), "6");
    EXPECT_FALSE(game.shows("btn_right"));
    const Vec2 minus = game.widget("btn_left").screenBox().center();
    const auto touch = [&](const char* phase, Vec2 at) {
        game.command(fmt::format("touch {} {} {}", phase, at.x, at.y));
    };

    game.tap(minus);
    // The tap before went from 6 to 5. This touch begins on the button but slides off it, so it
    // must not count as another step, nor leave the spinner repeating.
    game.drag(minus, minus + Vec2{0, 200});
    game.wait(1);
    EXPECT_EQ(game.text("choose_value"), "5");

    touch("began", minus);
    // The waits add up while the finger stays down: still 5 after 0.45, 4 after 0.55, 3 after
    // 0.85. The long last wait would pass far below 1 if the spinner did not stop there.
    for (const auto& [seconds, floor] : {std::pair{0.45, "5"}, {0.1, "4"}, {0.3, "3"}, {3.0, "1"}}) {
        game.wait(seconds);
        EXPECT_EQ(game.text("choose_value"), floor);
    }
    touch("ended", minus);
    EXPECT_FALSE(game.shows("btn_left"));

    // From floor 1 up to floor 2, which is the floor that the tower battle must receive. The
    // story's stage 9 stays as it was.
    game.tap("btn_right");
    game.tap("center/fight");
    game.tap("center/fight");
    EXPECT_TRUE(battleStarts());
    EXPECT_EQ(player().g_gameMode, GameMode::tower);
    EXPECT_EQ(player().g_stage_data_challenge, 2);
    EXPECT_EQ(player().g_cur_stage, 9);
}

TEST_F(TeamTest, ReadinessFollowsWhoHasEnergy) {
    recordOf(kSquire)->energy = 0;
    EXPECT_EQ(teamReadiness(), Readiness::ready) << "a squire needs none";
    field(5, hungryUnitFor(5), 0);
    // The squires can still fight, so the team may go, but without the unit in slot 5.
    EXPECT_EQ(teamReadiness(), Readiness::someLeftOut);
    for (int slot = 1; slot <= kSoldierSizes; ++slot) player().g_team_list[slot] = kNoUnit;
    EXPECT_EQ(teamReadiness(), Readiness::noFighters);
    // A single unit with a single point of energy is enough; the other soldier slots are still
    // empty.
    field(5, hungryUnitFor(5), 1);
    EXPECT_EQ(teamReadiness(), Readiness::ready);
    // The fighter from the step before is still ready, so it is the castle alone that changes the
    // answer.
    field(kCastleSlot, hungryUnitFor(kCastleSlot), 0);
    EXPECT_EQ(teamReadiness(), Readiness::noCastle);
}

TEST_F(TeamTest, AnEmptyCastleSlotRefusesTheFight) {
    player().g_team_list[kCastleSlot] = kNoUnit;
    open("teamLayer");
    game.tap("center/fight");
    // An empty slot gets the same message as a castle without energy.
    EXPECT_TRUE(game.showsText(getLanguageText("castle_energy_empty")));
    EXPECT_FALSE(battleStarts());
}

TEST_F(TeamTest, LeavingSomeoneBehindTakesAConfirmationAndPlaysTheNewestStage) {
    // Stages 1 and 2 are won, if without any extra mission, so the newest stage is 3.
    player().g_stage_data = {{1, 0}, {2, 0}};
    recordOf(firstItem())->energy = 0;
    open("teamLayer");
    // A copy, to compare with after the battle has started: the item that stays behind must keep
    // its slot in the saved line-up.
    const auto team = player().g_team_list;
    game.tap("center/fight");
    EXPECT_FALSE(battleStarts());
    game.tap("center/ok");
    EXPECT_TRUE(battleStarts());
    EXPECT_EQ(player().g_cur_stage, 3);
    EXPECT_EQ(player().g_team_list, team);
}

TEST_F(TeamTest, EnergyIsPaidOnceHoweverOftenItIsTappedAndNeverOnCredit) {
    const UnitRef item = firstItem();
    const int price = termsOf(item).energy_price;
    recordOf(item)->energy = 0;
    // Enough for one refill with price - 1 left over, so the second is refused for want of a
    // single coin.
    player().g_gold = 2 * price - 1;
    open("teamLayer");
    const Node& count = game.widget("slot_8/bg/energy/value");
    EXPECT_EQ(count.color(), ARMY_COLOR_STYLE.ENERGY_EMPTY);

    for (const bool affordable : {true, false}) {
        game.tap("slot_8/bg/energy");
        // The second tap must not open a second confirmation, or the refill could be paid for
        // twice.
        game.tap("slot_8/bg/energy");
        ASSERT_EQ(game.widgets("center/ok").size(), 1);
        game.tap("center/ok");
        EXPECT_EQ(game.showsText(getLanguageText("notEnough")), !affordable);
        // Holds in both passes: the first pays the price once, and the refused one takes nothing
        // and leaves the energy at 30.
        EXPECT_EQ(player().g_gold, price - 1);
        EXPECT_EQ(game.text("slot_8/bg/energy/value"), "30");
    }
    // The same node is read as before the refill, so its colour must change in place.
    EXPECT_EQ(count.color(), ARMY_COLOR_STYLE.ENERGY_FULL);
}

TEST_F(TeamTest, SlotsOpenWithTheLevelAndShareOneMenu) {
    player().g_lv = 7;
    open("teamLayer");
    // At level 7 a single slot is still locked, and it names the level that it waits for.
    EXPECT_THAT(texts("lab_lock_lv"), ElementsAre("lv.10"));

    game.tap("slot_1/bg/card/btn");
    EXPECT_TRUE(game.shows("slot_1/bg/show"));
    game.tap("slot_6/bg/btn");
    EXPECT_TRUE(game.shows("slot_6/bg/show"));
    EXPECT_FALSE(game.shows("slot_1/bg/show"));
    // A tap on the slot whose menu is open closes it. Slot 9 is the locked one, so tapping it
    // opens neither a menu nor the list.
    game.tap("slot_6/bg/btn");
    game.tap("slot_9/bg/btn");
    EXPECT_FALSE(game.shows("bg/show"));
    EXPECT_FALSE(game.shows("teamListLayer"));

    // An item slot goes straight to the list of candidates, without a menu in between.
    game.tap("slot_8/bg/card/btn");
    game.tap("center/fight");
    EXPECT_FALSE(battleStarts()) << "the list keeps touches from the screen beneath";
    EXPECT_TRUE(game.shows("teamListLayer"));
}

TEST_F(TeamTest, CandidatesComeFighterFirstThenOwnedAndAreSortedAgainInPlace) {
    grantUnit({cardType::army, 110});
    field(1, {cardType::army, 103}, 1);
    open("teamLayer");
    game.tap("slot_1/bg/card/btn");
    game.tap("show/cz");
    const auto order = [this] {
        // Gives the cards time to arrive before their IDs are read from the names: "card_" has
        // five characters, so the number starts at index 5.
        game.wait(0.5);
        std::vector<int> ids;
        for (Node* node : game.widgets())
            if (node->name().starts_with("card_")) ids.push_back(std::stoi(node->name().substr(5)));
        return ids;
    };
    // 103 stands in the slot and comes first. 101 and 110 are owned, and the rest follow; within
    // each group the IDs rise.
    EXPECT_THAT(order(), ElementsAre(103, 101, 110, 102, 104, 105, 106, 107, 108, 109, 111, 112));

    grantUnit({cardType::army, 112});
    // The same event comes twice in one batch. The list must still hold each card once, with 112
    // moved up behind the owned 110.
    EventManageSystem::sendEvent({RefreshEvent::unitActivate, RefreshEvent::unitActivate});
    EXPECT_THAT(order(), ElementsAre(103, 101, 110, 112, 102, 104, 105, 106, 107, 108, 109, 111));
    EXPECT_EQ(dynamic_cast<PageView&>(game.widget("pv")).pageCount(), 2);
}

TEST_F(TeamTest, TheFirstUnitGuideLeadsFromTheSlotToItsCandidate) {
    const UnitRef giant = candidatesFor(4).front();
    grantUnit(giant);
    open("teamLayer");
    // The arrow first points at the slot, and opening the slot's menu moves it up to the menu.
    const double atSlot = game.widget("slot_4/bg/guide_arrow").y();
    game.tap("slot_4/bg/btn");
    EXPECT_GT(game.widget("slot_4/bg/guide_arrow").y(), atSlot);
    game.tap("show/cz");
    EXPECT_TRUE(game.shows(fmt::format("card_{}/guide_arrow", giant.ID)));
    // The arrow bobs over the card's foot, and the name is drawn over it.
    const std::vector<Node*> drawn = game.widgets();
    // The widgets come in drawing order, so finding the name after the arrow means that it is
    // painted on top.
    const auto arrow = std::ranges::find(drawn, &game.widget(fmt::format("card_{}/guide_arrow", giant.ID)));
    EXPECT_NE(std::find(arrow, drawn.end(), &game.widget(fmt::format("card_{}/name", giant.ID))), drawn.end());

    // Slot 4 is noted as guided and filled directly in the state, as the list would do it. The
    // event then makes the open screen drop the arrow, show the card and count the team's power
    // anew.
    player().g_team_guide_list.insert(4);
    putInTeam(4, giant.ID);
    EventManageSystem::sendEvent({RefreshEvent::updateData, RefreshEvent::unitActivate});
    EXPECT_FALSE(game.shows("guide_arrow"));
    EXPECT_TRUE(game.shows("slot_4/bg/card"));
    EXPECT_EQ(game.text("center/power/value"), std::to_string(countGeneralFightValue()));
}

TEST_F(TeamTest, EverySuggestedLineUpIsListedWithItsNineCards) {
    open("teamLayer");
    game.tap("btn_recommend");
    // The blocks of cards are not all there at once, so the count has to wait.
    game.wait(3);
    EXPECT_EQ(game.widgets("block_recommend/gui/node_head").size(),
              retConfData<TeamRow>().size() * TEAM_PANEL_ATTR.size());
}

}  // namespace
}  // namespace game
