/*
 * Checks the rules of play as plain function calls, without a stage. Geometry, chance and damage
 * need no player; the RulesTest cases prepare the shared player state, call a rule and read the
 * state back. Many expectations rest on what earlier lines of the same test left behind, so the
 * order of statements matters.
 */
#include <gmock/gmock.h>

#include "runtime/rules/Assists.h"
#include "runtime/rules/Bounties.h"
#include "runtime/rules/Chance.h"
#include "runtime/rules/Geometry.h"
#include "runtime/rules/Stages.h"
#include "runtime/rules/Team.h"
#include "runtime/state/Settle.h"
#include "runtime/state/Wallet.h"
#include "runtime/tables/CombatRows.h"

namespace game {
namespace {

using testing::ElementsAre;

// player() is one object shared by all tests, so each test starts by resetting it and settling it
// as a load would. The state reference is bound before the constructor body uses it.
class RulesTest : public testing::Test {
protected:
    RulesTest() {
        state = {};
        settleLoadedState(20);
    }

    // Gives the needs after 0, 1, 2 and 3 claims. The task is left at lv 3, which the reward
    // checks in CurvesGiveTheirNumbers build on.
    std::vector<Amount> firstNeeds(int task) {
        std::vector<Amount> needs;
        for (int claimed = 0; claimed < 4; ++claimed) {
            state.g_task_list[task].lv = claimed;
            needs.push_back(getWantedNeed(task));
        }
        return needs;
    }

    PlayerState& state = player();
};

TEST(Geometry, BoxesMeetOnlyAtACorner) {
    // These two bars cross, yet neither has a corner inside the other, so they do not count as
    // meeting. Touching at a single corner does count, and so does lying wholly inside.
    EXPECT_FALSE(rectWithRect({0, 4, 10, 2}, {4, 0, 2, 10}));
    EXPECT_TRUE(rectWithRect({0, 0, 10, 10}, {10, 10, 5, 5}));
    EXPECT_TRUE(rectWithRect({0, 0, 10, 10}, {2, 2, 3, 3}));
    // The smaller box shares the left edge, and that is enough not to be contained.
    EXPECT_FALSE(rectContainRect({0, 0, 10, 10}, {0, 2, 3, 3}));
}

TEST(Geometry, AnglesStayInTheirRanges) {
    EXPECT_DOUBLE_EQ(VecToAngle({0, 1}), 90);
    EXPECT_DOUBLE_EQ(VecToAngle({-1, 0}), 180);
    EXPECT_DOUBLE_EQ(VecToAngle({1, -1}), 315);
    // The second argument is added before wrapping: 315 + 60 = 375, which becomes 15.
    EXPECT_DOUBLE_EQ(VecToAngle({1, -1}, 60), 15);
    // Negating {0, 1} gives an x of minus zero, for which std::atan2 would yield -180; the answer
    // has to be 180.
    EXPECT_DOUBLE_EQ(getAngleByVec1(-Vec2{0, 1}), 180);
    EXPECT_DOUBLE_EQ(getAngleByVec1({-1, -1}), -135);
}

TEST(Chance, PicksFollowTheWeights) {
    std::array<int, 4> picks{};
    // Weights of zero or less take no part, which leaves 1 and 3: a quarter of 4000 picks is 1000.
    // The standard deviation is about 27, so a margin of 150 hardly ever fails by chance. A pick
    // of -1 would make at() throw.
    for (int i = 0; i < 4000; ++i) ++picks.at(static_cast<std::size_t>(weightedPick(std::array{0, 1, -5, 3})));
    EXPECT_EQ(picks[0] + picks[2], 0);
    EXPECT_NEAR(picks[1], 1000, 150);
    EXPECT_EQ(weightedPick(std::array{0, 0}), -1);
}

TEST(Damage, WeighsTypeSizeAndBonus) {
    const damSource squire{.ID = 101, .atkType = 1, .atk = 20, .accuracy = 20};
    const damTarget guard{.ID = 102, .atkType = 2, .def = 6, .duck = 64};
    EXPECT_EQ(countDamValue(squire, guard), 10);
    // However high the defence, a hit takes at least 1.
    EXPECT_EQ(countDamValue(squire, {.ID = 102, .def = 500}), 1);
    EXPECT_EQ(countDamValue({.ID = 501, .atkType = 3, .atk = 100}, {.ID = 1, .def = 10}), 100);

    // The attacker holds a pointer to the rule, so the rule has to outlive the call.
    const AttackRule doubled{.dam_bonus = 2};
    EXPECT_EQ(countDamValue({.ID = 101, .atkType = 1, .atk = 20, .accuracy = 20, .atkLogic = &doubled}, guard), 20);
}

TEST_F(RulesTest, CurvesGiveTheirNumbers) {
    // The totals are cumulative: level 3 takes 105 and then 240 more, 345 in all.
    for (const auto& [lv, total] : {std::pair{1, 0}, {2, 105}, {3, 345}, {4, 750}})
        EXPECT_EQ(unitExpUp(lv, 75, 1), total);
    EXPECT_EQ(countFightValue(3, 20), 260);
    EXPECT_EQ(getCastleSkillCD(castleSkillRow(1).cd, 11), 30);
    EXPECT_EQ(getCastleSkillCD(castleSkillRow(1).cd, 200), 21);

    EXPECT_THAT(firstNeeds(kBountyBestScore), ElementsAre(1000, 3000, 6000, 10000));
    EXPECT_THAT(firstNeeds(kBountyTotalScore), ElementsAre(2000, 2800, 4000, 5600));
    EXPECT_THAT(firstNeeds(kBountyArmyLevels), ElementsAre(3, 9, 17, 27));
    EXPECT_THAT(firstNeeds(kBountyPlayerLevel), ElementsAre(3, 9, 17, 27));
    EXPECT_EQ(getWantedReward(kBountyArmyLevels), 11);
    EXPECT_EQ(getWantedReward(kBountyPlayerLevel), 14);
}

TEST_F(RulesTest, ABountyPaysOnce) {
    state.g_task_list[kBountyBestScore].record = 1000;
    // Brings the records up to date from the player state; the army levels claimed below get their
    // 3 from it.
    countTaskRecord();
    for (const int task : {kBountyBestScore, kBountyArmyLevels}) {
        EXPECT_TRUE(claimBounty(task));
        // The second claim fails for different reasons: the best score is back at 0, while the
        // army levels keep their 3 but now need 9.
        EXPECT_FALSE(claimBounty(task));
    }
    EXPECT_EQ(state.g_task_list[kBountyBestScore].record, 0);
    EXPECT_EQ(state.g_task_list[kBountyArmyLevels].record, 3);
    EXPECT_EQ(countAllTypeTaskTotal().at(Currency::diamond), 2);
}

TEST_F(RulesTest, StagesAndLevels) {
    setStageDataByTable(1, {true, false, true});
    // Each digit is one star, 1 for won. Stages 3 and 4 have entries, but the newest stage is the
    // first gap, 2.
    state.g_stage_data.insert({{3, 111}, {4, 0}});
    EXPECT_EQ(state.g_stage_data.at(1), 101);
    EXPECT_EQ(getNewestStage(), 2);
    EXPECT_EQ(countAllStarData().stars, 6);
    EXPECT_EQ(countAllStarData().threeStarStages, 1);

    // Exactly the needed experience does not raise the level yet; one point more does, and that
    // point is carried over.
    EXPECT_EQ(getLvAndExpByAddExp(expNeededAt(1)).lv, 1);
    const PlayerLevel risen = getLvAndExpByAddExp(expNeededAt(1) + expNeededAt(2) + 1);
    EXPECT_EQ(risen.lv, 3);
    EXPECT_EQ(risen.exp, 1);
}

TEST_F(RulesTest, EachGateHoldsAnUpgradeBack) {
    const UnitRef squire{cardType::army, 101};
    // Sets up everything an upgrade depends on and then tries it. spare is the gold beyond the
    // price, so -1 is one short. The price is read before the upgrade, since it belongs to the
    // next level.
    const auto upgradesWith = [&](int lv, Amount exp, Amount spare) {
        state.g_lv = lv;
        recordOf(squire)->exp = exp;
        state.g_gold = nextLevelOf(squire).price.amount + spare;
        return unlockOrUpgrade(squire);
    };
    // Each of the first three calls misses one condition: the player level, one point of
    // experience, one gold. Experience is a threshold and is not spent; the gold is.
    EXPECT_FALSE(upgradesWith(1, 105, 0));
    EXPECT_FALSE(upgradesWith(2, 104, 0));
    EXPECT_FALSE(upgradesWith(2, 105, -1));
    EXPECT_TRUE(upgradesWith(2, 105, 0));
    EXPECT_EQ(*recordOf(squire), (UnitRecord{.exp = 105, .lv = 2}));
    EXPECT_EQ(state.g_gold, 0);
    EXPECT_FALSE(buyEnergy(squire));
}

TEST_F(RulesTest, ACastleSkillNeedsItsCastleOwnedAndAhead) {
    earn(Currency::gold, 350);
    // The gold suffices throughout. First the castle is missing, then it is owned but not ahead of
    // its skill, and at level 2 the upgrade goes through and uses up all 350.
    EXPECT_FALSE(judgeCastleItemCalBuy(2));
    UnitRecord& castle = grantUnit({cardType::castle, 2});
    EXPECT_FALSE(judgeCastleItemCalBuy(2));
    castle.lv = 2;
    EXPECT_TRUE(upgradeCastleSkill(2));
    EXPECT_EQ(castle.skillLv, 2);
    EXPECT_EQ(state.g_gold, 0);
}

TEST_F(RulesTest, AssistsLendAShareByRowAndColumn) {
    for (const int id : {102, 103, 204}) grantUnit({cardType::army, id});
    putInAssistCell(1, 2, 2, 103);
    putInAssistCell(1, 3, 1, 102);
    EXPECT_DOUBLE_EQ(countAssistExtraData(1).atk, 9.8);
    EXPECT_DOUBLE_EQ(countAssistExtraData(1).def, 0.6);
    putInAssistCell(2, 2, 3, 204);
    EXPECT_DOUBLE_EQ(countAssistExtraData(2).atk, 7.5);

    const Amount power = countGeneralFightValue();
    // An empty castle slot leaves the total as it was, so the castle has no share in it.
    state.g_team_list[kCastleSlot] = kNoUnit;
    EXPECT_EQ(countGeneralFightValue(), power);
}

TEST_F(RulesTest, ABossStandsInOnePlaceOnly) {
    grantUnit({cardType::army, 501});
    putInAssistCell(6, 1, 1, 501);
    // Asked on behalf of slot 5, it finds the unit in the grid of slot 6.
    EXPECT_TRUE(UnitIsAssisting(501, 5));
    putInTeam(5, 501);
    // Moving the unit into the team of slot 6 takes it out of that slot's grid and out of slot 5
    // as well.
    putInTeam(6, 501);
    EXPECT_FALSE(UnitIsAssisting(501, 6));
    EXPECT_FALSE(unitInSlot(5));
}

TEST_F(RulesTest, BadgesOpenSlotsAndPointAtFreeCells) {
    EXPECT_FALSE(judgeAllUnitCanActivateInTeam());
    EXPECT_FALSE(state.g_team_list.contains(6));
    state.g_lv = 7;
    // Called for its effect: once the level suffices, this check itself adds the slot, still
    // without a unit.
    judgeUnitCanActivateInTeam(6);
    EXPECT_EQ(state.g_team_list.at(6), kNoUnit);

    EXPECT_FALSE(judgeCellAssistGuide(1, 1, 1));
    grantUnit({cardType::army, 102});
    EXPECT_TRUE(judgeCellAssistGuide(1, 1, 1));
    state.g_key = 1;
    EXPECT_TRUE(judgeCellAssistGuide(1, 2, 1));
    EXPECT_FALSE(judgeCellAssistGuide(1, 1, 2));
}

}  // namespace
}  // namespace game
