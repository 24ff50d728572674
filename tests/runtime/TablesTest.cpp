/*
 * Checks table loading, the parsing of packed cells, the wording of faults, and the text and
 * formula helpers. Parsing tests patch their own cells into a shipped row, so they need the
 * shipped files but not their balance values. The last test is different: it pins results of the
 * shipped formula templates, and a change to those templates has to be matched there.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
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
    // The fold stops at the first table without rows, so a failure can hide further empty tables
    // behind it.
    return ((retConfData<Rows>().size() > 0) && ...);
}

TEST(Tables, EveryShippedTableLoads) {
    // The extra parentheses keep the macro from splitting its argument at the commas of the
    // template list.
    EXPECT_TRUE((allHaveRows<SoldierRow, CastleRow, ItemSkillRow, CastleSkillRow, SizeRow, AttackRule, BuffRow,
                             StageRow, WaveRow, MissionRow, TowerRow, BattleNodeRow, armaConfLayer, bgAnimLayer,
                             compositeLayer, AnimRow, AvatarRow, AudioRow, AssistRow, TaskRow, EggRow, LanguageRow,
                             ShopRow, TeamRow, AdsRow, FormulaRow>()));
}

/// The first row of a shipped table with the cells under test put in: the parser meets values of the test's own, and a
/// change of balance leaves the test alone.
template <class Row>
Row withCells(std::string_view table, const nlohmann::json& cells) {
    // The shipped file must hold at least one row. Its other cells stay in place, so the parser
    // finds the columns that a test doesn't mention.
    nlohmann::json row = readJsonResource(fmt::format("conf/{}.json", table)).at(0);
    row.update(cells);
    return Row::read({table, 1, row});
}

TEST(Tables, PackedCellsComeApart) {
    // Bars separate the parts of a cell. In the sound cell each part is a name, a hyphen and a
    // value, and the underscore belongs to the value: "hurt-b_2" gives "b_2".
    const auto soldier = withCells<SoldierRow>("config_soldier", {{"affect_line", "3|1"}, {"sfx", "atk-a_1|hurt-b_2"}});
    EXPECT_EQ(soldier.affect_line.up, 3);
    EXPECT_EQ(soldier.affect_line.down, 1);
    EXPECT_EQ(soldier.sfx.hurt, "b_2");

    // The type decides how param is read: type 3 takes a word and a number, type 4 two numbers of
    // which the second becomes arcHigh. A scale of -1 is read as 1.
    EXPECT_EQ(withCells<AttackRule>("config_atkRegular", {{"type", 3}, {"param", "back|7"}}).param.back, 7);
    EXPECT_EQ(withCells<AttackRule>("config_atkRegular", {{"type", 4}, {"param", "30|45"}}).param.arcHigh, 45);
    EXPECT_EQ(withCells<AttackRule>("config_atkRegular", {{"scale", -1}}).scale, 1);

    // IDs and levels are parallel lists, so index 1 pairs 102 with level 2. The soldier_1 to
    // soldier_3 lists may differ in length.
    const auto wave = withCells<WaveRow>("config_regular", {{"soldier_id", "101|102|103"},
                                                            {"soldier_lv", "1|2|3"},
                                                            {"soldier_1", "10|20"},
                                                            {"soldier_2", "30"},
                                                            {"soldier_3", "40|50|60"}});
    ASSERT_EQ(wave.kinds.size(), 3u);
    EXPECT_EQ(wave.kinds[1].lv, 2);

    // A cell may hold a packed list or a bare number; the number 6 becomes a list of one.
    const auto tower = withCells<TowerRow>("config_challange", {{"sz_1_num", "100|90|40"}, {"sz_2_num", 6}});
    EXPECT_THAT(tower.sz_num[0], ElementsAre(100, 90, 40));
    EXPECT_THAT(tower.sz_num[1], ElementsAre(6));

    // Only the bars split here: the hyphens stay inside their pieces, which leaves three.
    EXPECT_EQ(withCells<AnimRow>("config_anim", {{"seq", "001-201|202-204-205|206"}}).seq.size(), 3u);

    // A part that is exactly -1 means that the step leaves that property alone, so pos, rot and
    // opa stay unset. The pair "-1.5&1.5" also begins with -1 but must be read as a scale.
    const auto layer = withCells<armaConfLayer>("arma_conf", {{"frame_1", "7|-1|-1|-1.5&1.5|-1"}});
    const keyframeStep& step = layer.steps.at(0);
    EXPECT_EQ(step.scale, (Vec2{-1.5, 1.5}));
    EXPECT_FALSE(step.pos || step.rot || step.opa);
}

TEST(Tables, FaultsNameTheirPlace) {
    // The fault names the row by its ID, 7, and not by the 1 passed next to the table's name. The
    // cell starts with a valid number, so the fault must come from the second part.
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
    // Only one empty piece at the very end is dropped: "a||" splits into "a", "" and "", and the
    // first two remain. A separator of several characters matches as a whole, so the single & in
    // "a&b" stays.
    EXPECT_THAT(Split("", "|"), ElementsAre());
    EXPECT_THAT(Split("|a||b|", "|"), ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("a||", "|"), ElementsAre("a", ""));
    EXPECT_THAT(Split("a&b&&&c", "&&&"), ElementsAre("a&b", "c"));
}

TEST(Text, NumbersShowWithoutExponentOrNoise) {
    // This is 2 to the power of 53, up to which a double holds each whole number exactly; it must
    // not turn into exponent form.
    EXPECT_EQ(numberText(static_cast<double>(kMaxAmount)), "9007199254740992");
    EXPECT_EQ(numberText(345.00000000000006), "345");
    EXPECT_EQ(numberText(109.2), "109.2");
    EXPECT_EQ(numberText(1000), "1000");
}

TEST(Text, PlaceholdersAreNeverAPrintfFormat) {
    // A space after the percent sign puts a space before a number that isn't negative: 4 gives "
    // 4" but -10 gives "-10". Fractions are cut toward zero without leaving a minus sign, so -0.75
    // shows as 0.
    EXPECT_EQ(fillPlaceholders("pay% d of% d", {4, -10}), "pay 4 of-10");
    EXPECT_EQ(fillPlaceholders("%d and% d", {-0.5, -0.75}), "0 and 0");
    // An inserted text is not scanned again, so its own "%d" survives and 7.9 goes to the
    // placeholder after it.
    EXPECT_EQ(fillPlaceholders("% s has %d", {"100%d", 7.9}), "100%d has 7");
    // Unknown placeholders stay as written, and so does a "%d" for which no argument is left.
    EXPECT_EQ(fillPlaceholders("%n %x 5% ％d %d, %d %", {1}), "%n %x 5% ％d 1, %d %");
    player() = {};
    EXPECT_EQ(getLanguageText("no such key"), "null");
}

TEST(Formula, FollowsItsGrammar) {
    // Placeholders cut their arguments to whole numbers: "%d-%d" becomes 7 - (-2) = 9. The third
    // argument is unused, which is allowed.
    const std::array args{7.9, -2.5, 99.0};
    // Subtraction and division group from the left and division keeps fractions: 7/2/2 is 1.75.
    // Signs may be stacked, so --2*-(1+0.5) is 2 * -1.5 = -3. The rounding case is -1 + 1 * 10 =
    // 9.
    for (const auto& [text, value] : {std::pair{" 2+3*4 ", 14.0},
                                      {"10-4-3", 3},
                                      {"7/2/2", 1.75},
                                      {"--2*-(1+0.5)", -3},
                                      {"%d-%d", 9},
                                      {"math.floor(-0.5)+math.ceil( 0.06 )*10", 9}})
        EXPECT_EQ(Formula(text).evaluate(args), value) << text;
    // The constructor itself throws, so a malformed formula is found before anything evaluates it.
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
    // The same template takes three arguments above; one too few is a fault, whereas one too many
    // is accepted in the test before this.
    EXPECT_THROW(ArithmaticFromConfig("myAttr", 120, 5), Fault);
}

}  // namespace
}  // namespace game
