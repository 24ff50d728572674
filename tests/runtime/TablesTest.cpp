#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "runtime/state/PlayerState.h"
#include "runtime/tables/CombatRows.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/Formula.h"
#include "runtime/tables/Language.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

template <class... Rows>
bool allHaveRows() {
    return ((retConfData<Rows>().size() > 0) && ...);
}

TEST(Tables, EveryShippedTableLoads) {
    EXPECT_TRUE((allHaveRows<SoldierRow, CastleRow, ItemSkillRow, CastleSkillRow, SizeRow, AttackRule, BuffRow,
                             StageRow, WaveRow, MissionRow, TowerRow, BattleNodeRow, armaConfLayer, bgAnimLayer,
                             compositeLayer, AnimRow, AvatarRow, AudioRow, AssistRow, TaskRow, EggRow, LanguageRow,
                             ShopRow, TeamRow, AdsRow, FormulaRow>()));
}

TEST(Tables, PackedCellsComeApart) {
    EXPECT_EQ(soldierRow(103).affect_line.up, 2);
    EXPECT_EQ(soldierRow(103).affect_line.down, 1);
    EXPECT_EQ(soldierRow(101).sfx.hurt, "pug_3021");
    EXPECT_EQ(attackRule(102).param.back, 5);
    EXPECT_EQ(attackRule(103).param.arcHigh, 40);
    EXPECT_EQ(attackRule(101).scale, 1);
    EXPECT_EQ(waveRow(0, 2).kinds.size(), 4u);
    EXPECT_THAT(towerRow(2).sz_num[1], ElementsAre(5));
    EXPECT_EQ(animRow("102_atk").seq.size(), 2u);

    const keyframeStep& step = effectLayers("103tx0").at(0)->steps.at(0);
    EXPECT_EQ(step.scale, (Vec2{-1.2, 1.2}));
    EXPECT_FALSE(step.pos || step.rot || step.opa);
}

TEST(Tables, FaultsNameTheirPlace) {
    const nlohmann::json mission{{"ID", 7}, {"m1", "101|many"}, {"m2", 3}};
    EXPECT_THAT(
        [&] {
            MissionRow::read({"task_fight", 1, mission});
        },
        ThrowsMessage<Fault>(HasSubstr("table task_fight, row 7, column m1")));
    const nlohmann::json formula{{"ID", "drop"}, {"exe", "1+*2"}};
    EXPECT_THAT([&] { FormulaRow::read({"formular_conf", 1, formula}); }, ThrowsMessage<Fault>(HasSubstr("row drop")));
    EXPECT_THAT([] { soldierRow(199); }, ThrowsMessage<Fault>(HasSubstr("config_soldier has no row 199")));
}

TEST(Text, SplitKeepsEmptyPiecesButTheLast) {
    EXPECT_THAT(Split("", "|"), ElementsAre());
    EXPECT_THAT(Split("|a||b|", "|"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("a||", "|"), ElementsAre("a", ""));
    EXPECT_THAT(Split("a&b&&&c", "&&&"), ElementsAre("a&b", "c"));
}

TEST(Text, NumbersShowWithoutExponentOrNoise) {
    EXPECT_EQ(numberText(static_cast<double>(kMaxAmount)), "9007199254740992");
    EXPECT_EQ(numberText(345.00000000000006), "345");
    EXPECT_EQ(numberText(109.2), "109.2");
    EXPECT_EQ(numberText(1000), "1000");
}

TEST(Text, PlaceholdersAreNeverAPrintfFormat) {
    EXPECT_EQ(fillPlaceholders("pay% d of% d", {4, -10}), "pay 4 of-10");
    EXPECT_EQ(fillPlaceholders("%d and% d", {-0.5, -0.75}), "0 and 0");
    EXPECT_EQ(fillPlaceholders("% s has %d", {"100%d", 7.9}), "100%d has 7");
    EXPECT_EQ(fillPlaceholders("%n %x 5% ％d %d, %d %", {1}), "%n %x 5% ％d 1, %d %");
    player() = {};
    EXPECT_EQ(getLanguageText("no such key"), "null");
}

TEST(Formula, FollowsItsGrammar) {
    const std::array args{7.9, -2.5, 99.0};
    for (const auto& [text, value] : {std::pair{" 2+3*4 ", 14.0},
                                      {"10-4-3", 3},
                                      {"7/2/2", 1.75},
                                      {"--2*-(1+0.5)", -3},
                                      {"%d-%d", 9},
                                      {"math.floor(-0.5)+math.ceil( 0.06 )*10", 9}})
        EXPECT_EQ(Formula(text).evaluate(args), value) << text;
    for (const char* text : {"", "1+", "(1", "1)", "1 2", "1..2", "math.sqrt(4)", "%s"})
        EXPECT_THROW(Formula{text}, Fault) << text;
}

TEST(Formula, TheShippedTemplatesGiveTheirNumbers) {
    EXPECT_EQ(ArithmaticFromConfig("myAttr", 120, 5, 8), 159);
    EXPECT_EQ(ArithmaticFromConfig("itemDam", 25, 10, 10), 48);
    EXPECT_EQ(ArithmaticFromConfig("itemDam", -1, 1, -1), -1);
    EXPECT_EQ(ArithmaticFromConfig("foodLimit", 70, 1, 1), 73);
    EXPECT_EQ(ArithmaticFromConfig("castleSkDam_2", 35, 5, 3, 2, 2), 270);
    EXPECT_EQ(ArithmaticFromConfig("castleSkDam_3", 35, 5), 875);
    EXPECT_EQ(ArithmaticFromConfig("soulLimit", 11), 250);
    EXPECT_THROW(ArithmaticFromConfig("myAttr", 120, 5), Fault);
}

}  // namespace
}  // namespace game
