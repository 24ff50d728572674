/*
 * Tests the unit cards, the assist grid and the team slots by tapping through them as a player
 * would. Each test starts at the highest player level with team formation open, sets an exact
 * balance with hold(), acts, and compares the screen with the stored state. Double taps check that
 * nothing is paid for twice, and restarts check that a change was saved. Two tests go beyond that:
 * one carries the gains into a battle, the other looks for clipped labels on every card.
 */
#include <gmock/gmock.h>

#include "battle/unit/fightUnit.h"
#include "driver/Battle.h"
#include "engine/ui/Label.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/Language.h"
#include "runtime/ui/EventManageSystem.h"
#include "screens/units/UnitCards.h"

namespace game {
namespace {

constexpr UnitRef army(int id) {
    return {cardType::army, id};
}

class UnitCardsTest : public testing::Test {
protected:
    UnitCardsTest() {
        player().g_lv = MAX_LEVEL;
        openTeam();
    }

    void openTeam() {
        game.enterScene("worldScene");
        game.tap("down/team");
    }

    /// Straight over team formation, whatever page of the list the unit is on.
    void openCard(int slot, int id) { openUnitCard(game.widget("teamLayer"), {.index = slot, .ID = id, .flag = true}); }

    void openGrid(int slot) {
        game.tap(game.widget(fmt::format("slot_{}", slot)).screenBox().center());
        game.tap("show/zz");
    }

    void close() { game.tap("center/close"); }

    // Lends a unit to a cell of the open grid. The button must go dead once the unit is placed,
    // and the two closes take away the card and then the list, which leaves the grid on top.
    void assistWith(int cell, int id) {
        game.tap(game.widget(fmt::format("cell_{}", cell)).screenBox().center());
        game.tap(fmt::format("card_{}/btn", id));
        game.tap("center/fight");
        EXPECT_FALSE(game.isEnabled("center/fight"));
        close();
        close();
    }

    // The point is worked out once, before the first tap. That tap may cover or remove the widget,
    // and the second must still land on the same spot, as a hasty finger would.
    void doubleTap(std::string_view path) {
        const Vec2 point = game.widget(path).screenBox().center();
        game.tap(point);
        game.tap(point);
    }

    // Makes the balance exactly the given amount by spending everything and earning it anew: with
    // 4 keys in hand, hold({Currency::key, 3}) leaves 3. The events let layers that are already
    // open catch up, so their buttons reflect the new balance.
    static void hold(Price price) {
        ASSERT_TRUE(spend({price.currency, balance(price.currency)}));
        earn(price.currency, price.amount);
        EventManageSystem::sendEvent({RefreshEvent::updateAttr, RefreshEvent::updateData});
    }

    // Counts the confirm buttons on screen, so a double tap that opened two tips would show up as
    // 2.
    std::size_t openTips() const { return game.widgets("center/ok").size(); }
    bool refuses() const { return game.showsText(getLanguageText("notEnough")); }

    Driver game;
};

// Each unit is bought twice: the first payment unlocks it at level 1, the second raises it to
// level 2. At a price of 500, for instance, 499 must leave the button disabled, while 500 must buy
// one level and leave 0. Gold pays at once; other currencies ask first with a single tip.
TEST_F(UnitCardsTest, ADoubleTapPaysForOneLevelInEveryCurrency) {
    for (const auto& [slot, id] : {std::pair{1, 102}, {1, 110}, {4, 410}, {5, 501}, {7, 2}, {8, 5}, {8, 6}}) {
        const UnitRef unit = unitForSlot(slot, id);
        openCard(slot, id);
        for (const int lv : {1, 2}) {
            SCOPED_TRACE(fmt::format("{} to level {}", unitName(unit), lv));
            const Price price = nextLevelOf(unit).price;
            // The record exists only after the unlocking round, and level 2 asks for experience as
            // well as money.
            if (lv > 1) recordOf(unit)->exp = 1'000'000;
            hold({price.currency, price.amount - 1});
            EXPECT_FALSE(game.isEnabled("center/buy"));

            hold(price);
            doubleTap("center/buy");
            ASSERT_EQ(openTips(), price.currency == Currency::gold ? 0 : 1);
            if (openTips() > 0) doubleTap("center/ok");
            EXPECT_EQ(balance(price.currency), 0);
            EXPECT_EQ(levelOf(unit), lv);
        }
        // Experience is a condition for the level and is not used up by it.
        EXPECT_EQ(recordOf(unit)->exp, 1'000'000);
        EXPECT_TRUE(game.waitUntil([this] { return game.shows("eff_up"); }, 1));
        close();
    }
}

TEST_F(UnitCardsTest, AConfirmationThatCanNoLongerBePaidChangesNothing) {
    const Price price = nextLevelOf(army(110)).price;
    hold(price);
    openCard(1, 110);
    game.tap("center/buy");
    // The balance drops while the tip is open, so the payment has to be checked again on
    // confirmation and not just when the tip was opened.
    hold({price.currency, 1});
    game.tap("center/ok");
    EXPECT_TRUE(refuses());
    EXPECT_FALSE(isOwned(army(110)));
    EXPECT_EQ(balance(price.currency), 1);
    close();

    hold({Currency::key, 4});
    openGrid(1);
    game.tap("cell_2/btn");
    hold({Currency::key, 3});
    game.tap("center/ok");
    EXPECT_TRUE(refuses());
    EXPECT_TRUE(assistCell(1, 1, 2)->isLocked());
    EXPECT_EQ(player().g_key, 3);
}

TEST_F(UnitCardsTest, ACellAsksOnceAndOpensForItsKeys) {
    hold({Currency::key, 3});
    openGrid(1);
    game.tap("cell_2/btn");
    EXPECT_TRUE(refuses());
    EXPECT_FALSE(game.shows("cell_2/guide_arrow"));

    hold({Currency::key, 4});
    EXPECT_TRUE(game.shows("cell_2/guide_arrow"));
    doubleTap("cell_2/btn");
    ASSERT_EQ(openTips(), 1);
    EXPECT_TRUE(game.showsText(getLanguageText("unlockAssist", {4, 4})));
    game.tap("center/ok");
    EXPECT_FALSE(game.shows("cell_2/btn/key"));
    EXPECT_EQ(game.text("cell_2/btn/add"), "20%");

    close();
    // After the restart the cell equals a default AssistCell, which means unlocked and empty, so
    // both the payment and the opening were saved.
    game.restart();
    EXPECT_EQ(player().g_key, 0);
    EXPECT_EQ(*assistCell(1, 1, 2), AssistCell{});
}

TEST_F(UnitCardsTest, AnUpgradeAndAnAssistSurviveARestartAndCountInBattle) {
    // Deploys one unit in an empty battle and returns its values as a copy, because the reference
    // to the unit is of no use once the battle is gone.
    const auto deployedSquire = [this] {
        MainScene& scene = startEmptyBattle(game);
        game.tap("pt_1");
        const fightUnit& squire = *scene.all_army_list[Clan::player].back();
        return Stats{squire.maxhp, squire.atk, squire.def};
    };
    const Stats before = deployedSquire();

    openTeam();
    recordOf(army(101))->exp = 1000;
    grantUnit(army(102));
    hold({Currency::gold, 1000});
    openCard(1, 101);
    // The gain is taken from the texts on the card, so the battle is measured against what the
    // player was promised.
    const double atkGain = std::stod(game.text("center/atk_next")) - std::stod(game.text("center/atk"));
    const double hpGain = std::stod(game.text("center/hp_next")) - std::stod(game.text("center/hp"));
    ASSERT_GT(atkGain, 0);
    game.tap("center/buy");
    close();
    game.restart();

    openTeam();
    openGrid(1);
    assistWith(1, 102);
    // A tenth of the lender's hit points, cut to a whole number: 255 would lend 25.
    const int lent = soldierRow(102).hp / 10;
    EXPECT_EQ(game.text("row_1/value"), std::to_string(lent));
    close();
    game.restart();

    const Stats after = deployedSquire();
    const double castleTalent = 1 + castleRow(1).talent.percent / 100;
    // The castle's talent multiplies hit points, so it applies to the gain and the loan too: a
    // talent of 10 percent turns 50 extra points into 55. The tolerance of 1 absorbs rounding.
    // Attack must match exactly, as this cell lends none.
    EXPECT_NEAR(after.hp - before.hp, (hpGain + lent) * castleTalent, 1);
    EXPECT_EQ(after.atk - before.atk, atkGain);
}

TEST_F(UnitCardsTest, AUnitStandsInOnePlaceAtATime) {
    grantUnit(army(501));
    for (const int slot : {5, 6}) {
        openCard(slot, 501);
        game.tap("center/fight");
        close();
    }
    EXPECT_EQ(player().g_team_list[5], kNoUnit);
    EXPECT_EQ(player().g_team_list[6], 501);

    // A default cell is unlocked and empty, so cells 1 and 9 can be filled without paying keys.
    player().g_assist_list[5][1] = player().g_assist_list[5][9] = {};
    openGrid(5);
    assistWith(1, 501);
    assistWith(9, 501);
    // Lending took the unit out of slot 6, and lending it again from cell 9 cleared cell 1
    // together with its bonus.
    EXPECT_EQ(player().g_team_list[6], kNoUnit);
    EXPECT_FALSE(game.shows("cell_1/card"));
    EXPECT_EQ(game.text("row_1/value"), "0");
    game.tap("cell_9/card/btn");
    EXPECT_TRUE(game.shows("teamListLayer"));
}

TEST_F(UnitCardsTest, TheCastlesGridHasNoAttackRowAndNoPower) {
    openGrid(kCastleSlot);
    EXPECT_EQ(game.widgets("btn/add").size(), 6);
    EXPECT_FALSE(game.isEnabled("cell_5/btn"));
    EXPECT_FALSE(game.shows("cell_5/btn/key"));
    for (const int middle : {4, 5, 6}) {
        // Nothing there could be bought: no padlock, no invitation.
        EXPECT_FALSE(game.shows(fmt::format("cell_{}/btn/lock", middle)));
        EXPECT_FALSE(game.shows(fmt::format("cell_{}/btn/plus", middle)));
    }
    EXPECT_FALSE(game.shows("center/fightValue"));
}

TEST_F(UnitCardsTest, TheFirstUnitGuideLeadsFromUnlockingToFielding) {
    const auto pointsAt = [this](std::string_view path) {
        return game.widget("center/guide_arrow").screenPosition().x == game.widget(path).screenPosition().x;
    };
    hold(nextLevelOf(army(401)).price);
    openCard(4, 401);
    game.wait(0.2);
    EXPECT_TRUE(pointsAt("center/buy"));
    game.tap("center/buy");
    EXPECT_TRUE(pointsAt("center/fight"));
    game.tap("center/fight");
    EXPECT_FALSE(game.shows("guide_arrow"));
    EXPECT_FALSE(judgeTeamIsGuide(4));
}

TEST_F(UnitCardsTest, EnergyIsBoughtWhileTheGoldLasts) {
    const UnitRecord& record = grantUnit(army(202));
    // Covers two purchases exactly, so the third round must be refused. Amount{2} makes the
    // multiplication run in the wide type.
    hold({Currency::gold, Amount{2} * soldierRow(202).energy_price});
    openCard(2, 202);
    for (int purchase = 0; purchase < 3; ++purchase) {
        doubleTap("center/buy_energy");
        doubleTap("center/ok");
    }
    EXPECT_TRUE(refuses());
    EXPECT_EQ(record.energy, 80);
    EXPECT_EQ(game.text("head/energy/value"), "80");
    EXPECT_EQ(player().g_gold, 0);
}

TEST_F(UnitCardsTest, ACastleSkillRisesNoHigherThanItsCastle) {
    hold({Currency::gold, 100'000});
    openCard(kCastleSlot, 2);
    EXPECT_FALSE(game.isEnabled("skill/btn"));
    game.tap("center/buy");
    EXPECT_FALSE(game.shows("skill/warn"));

    player().g_castle_list[2].exp = 1'000'000;
    hold({Currency::gold, 100'000});
    game.tap("center/buy");
    EXPECT_TRUE(game.shows("skill/warn"));

    // Worked out before buying, with the cost of one step from skill level 1. The castle is at
    // level 2, so the second tap must neither raise the skill to 3 nor take more gold.
    const Amount left = player().g_gold - getCastleSkillUpCost(castleRow(2).skill, 1);
    game.tap("skill/btn");
    doubleTap("center/buy");
    EXPECT_EQ(game.text("center/lv/value"), "2");
    close();
    EXPECT_FALSE(game.shows("skill/warn"));
    close();
    game.restart();
    EXPECT_EQ(player().g_castle_list[2].skillLv, 2);
    EXPECT_EQ(player().g_gold, left);
}

TEST_F(UnitCardsTest, WhatDealsNoDamageShowsAPercentageAndNoNextValue) {
    for (const auto& [slot, id, shown] : {std::tuple{2, 204, "25%"}, {8, 4, "100%"}}) {
        grantUnit(unitForSlot(slot, id)).lv = 3;
        openCard(slot, id);
        EXPECT_EQ(game.text("center/atk"), shown);
        EXPECT_FALSE(game.shows("center/atk_next"));
        close();
    }
}

TEST_F(UnitCardsTest, EveryCardOfAVeteranFitsItsTexts) {
    const auto expectAllFits = [this] {
        for (const Node* node : game.widgets()) {
            // The cast gives null for anything but a label, and such nodes pass.
            const auto* label = dynamic_cast<const Label*>(node);
            EXPECT_FALSE(label && label->isClipped()) << node->path();
        }
    };
    player().g_gold = player().g_diamond = player().g_key = 9'999'999'999;
    for (const int slot : {1, 2, 3, 4, 5, 7, 8}) {
        for (const UnitRef unit : candidatesFor(slot)) {
            grantUnit(unit) = {.energy = 999, .exp = 999'999'999, .lv = MAX_LEVEL, .skillLv = MAX_LEVEL};
            openCard(slot, unit.ID);
            if (game.shows("skill/btn")) game.tap("skill/btn");
            expectAllFits();
            // Castles have a skill panel on top of the card, so they need one close more than
            // other units.
            if (game.shows("castleSkill")) close();
            close();
        }
    }
}

}  // namespace
}  // namespace game
