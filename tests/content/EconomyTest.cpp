/*
 * Checks the formulas and tables behind prices, rewards, eggs and the store. Formula templates are
 * first held to the number of arguments that callers supply, then evaluated at each level up to
 * the highest to see that their curves behave. The other tests compare rows with each other or
 * with constants in the code, such as the order of currencies and the fixed number of rows in the
 * menus.
 */
#include <cmath>

#include "content/RowCheck.h"
#include "runtime/state/Constants.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

constexpr std::array kTemplatedGoals{1, 2, 3, 4, 5, 11, 12, 13, 14, 15, 17, 18};
// Tasks 6, 7 and 19 have a templated reward but no templated goal, which is why the two lists
// differ.
constexpr std::array kTemplatedRewards{1, 2, 3, 4, 5, 6, 7, 11, 12, 13, 14, 15, 17, 18, 19};

// Strict curves have to rise at every level; steady ones may stay level but not fall.
enum class Growth { strict, steady };

/// With the level in every slot, the template gives whole numbers from 1 up that never fall.
void expectCurve(const std::string& id, Growth growth) {
    const FormulaRow& row = retConfData<FormulaRow>().at(id);
    double last = 0;
    for (int level = 1; level <= MAX_LEVEL; ++level) {
        // Every slot gets the same level, so a template with three slots is evaluated at level 7
        // with (7, 7, 7). The list is sized by the template, whatever its number of slots.
        const double value = row.exe.evaluate(std::vector<double>(row.exe.slots(), level));
        const bool grows = growth == Growth::strict ? value > last : value >= last;
        // The first value is compared with 0, so at level 1 the lower bound of 1 is the stricter
        // rule. Comparing with floor() rejects fractions.
        RowCheck(row).that(value >= 1 && value == std::floor(value) && grows, "exe",
                           fmt::format("gives {} at level {}, after {}", value, level, last));
        last = value;
    }
}

TEST(Economy, TemplatesTakeTheArgumentsThatTheirCallersPass) {
    // The number is an upper limit: a template may leave arguments unused, but a slot beyond them
    // would have no value. The ID groups are split only by that limit, so 5 may appear twice.
    std::vector<std::pair<std::size_t, std::vector<std::string>>> bySlots{
        {1, {"soulLimit", "totalGift"}},
        {2, {"castleSkDam_3", "castleHp_2", "castleDef_2", "drop", "eggGetExp", "expUp"}},
        {3, {"foodLimit", "castleSkDam_1", "itemDam", "myAttr", "itemSkillBag", "unitUpCost"}},
        {4, {"armyHp_2", "armyAtk_2", "armyDef_2", "bossHp_2", "bossAtk_2", "bossDef_2"}},
        {5, {"armyHp_1", "armyAtk_1", "armyDef_1", "bossHp_1", "bossAtk_1", "bossDef_1"}},
        {5, {"castleSkDam_2", "castleHp_1", "castleDef_1", "goldRewardWin"}},
    };
    for (const int task : kTemplatedGoals) bySlots.push_back({2, {fmt::format("wanted_need_{}", task)}});
    for (const int task : kTemplatedRewards) bySlots.push_back({1, {fmt::format("wanted_reward_{}", task)}});
    for (const auto& [slots, ids] : bySlots)
        for (const std::string& id : ids) {
            const FormulaRow& row = retConfData<FormulaRow>().at(id);
            RowCheck(row).that(row.exe.slots() <= slots, "exe", fmt::format("has more than {} slots", slots));
        }
}

TEST(Economy, CurvesRiseInWholeNumbers) {
    for (const char* id : {"expUp", "unitUpCost", "eggGetExp"}) expectCurve(id, Growth::strict);
    for (const char* id : {"totalGift", "itemSkillBag", "drop"}) expectCurve(id, Growth::steady);
    for (const int task : kTemplatedGoals) expectCurve(fmt::format("wanted_need_{}", task), Growth::strict);
    for (const int task : kTemplatedRewards) expectCurve(fmt::format("wanted_reward_{}", task), Growth::steady);
}

TEST(Economy, AFewWinsPayForAFirstHugeSoldier) {
    constexpr int kFewStages = 3;
    double gold = 0;
    // Adds up the win rewards of stages 1 to 3 and nothing else, so the price has to be met
    // without drops or gifts.
    for (int stage = 1; stage <= kFewStages; ++stage) gold += ArithmaticFromConfig("goldRewardWin", 0, 0, stage, 1, 1);
    const SoldierRow& first = soldierRow(401);
    RowCheck(first).that(first.comsume_type == Currency::gold && first.unlock <= gold, "unlock", "is too dear");
    // Allows level 4 at most, one more than the number of stages won.
    RowCheck(first).that(first.unlock_lv <= kFewStages + 1, "unlock_lv", "comes too late");
}

TEST(Economy, EggsHoldRealUnitsAndComeInOrder) {
    std::vector<Currency> order;
    int lastRewardLevel = 0;
    for (const EggRow& egg : retConfData<EggRow>()) {
        const RowCheck check(egg);
        for (const int id : egg.army) check.refersTo<SoldierRow>("army", id);
        for (const int id : egg.castle) check.refersTo<CastleRow>("castle", id);
        for (const int id : egg.skill) check.refersTo<ItemSkillRow>("skill", id);
        // Has to rise strictly from 0, so the first egg needs a level of at least 1 and no two
        // eggs can share one.
        check.that(egg.reward_lv > lastRewardLevel, "reward_lv", "does not rise");
        lastRewardLevel = egg.reward_lv;
        order.push_back(egg.currency);
    }
    // Compares length as well as order, so a missing or additional egg fails too.
    EXPECT_TRUE(std::ranges::equal(order, WANTED_TYPE)) << "table task_egg, column ID: out of order";
}

TEST(Economy, StoreCardsShowWhatTheirProductPays) {
    expectIds<ShopRow>(1, 12);
    // The underscore belongs to the comparison: a value of 60 fits a name ending in _60 but not
    // one ending in _160.
    for (const ShopRow& product : retConfData<ShopRow>())
        RowCheck(product).that(product.name.ends_with(fmt::format("_{}", product.value)), "value", "differs from name");
}

TEST(Economy, TheMenusHaveAllTheirRows) {
    constexpr int kAssistCells = 9;
    expectIds<TaskRow>(1, 19);
    expectIds<LanguageRow>(1, 13);
    expectIds<AdsRow>(1, 4);
    // Each slot up to the castle's has nine cells, with keys such as 1_1 and 1_9.
    for (int slot = 1; slot <= kCastleSlot; ++slot)
        for (int cell = 1; cell <= kAssistCells; ++cell) expectRow<AssistRow>(fmt::format("{}_{}", slot, cell));
    EXPECT_EQ(retConfData<AudioRow>().size(), 36U);
    EXPECT_EQ(retConfData<bgAnimLayer>().size(), 76U);
    EXPECT_EQ(retConfData<compositeLayer>().size(), 16U);
}

}  // namespace
}  // namespace game
