/*
 * Checks that the English texts are complete and agree with the tables and values they are shown
 * with. The first tests build keys from row IDs, from numbered prefixes and from a fixed list of
 * labels, and look each one up. The later ones read the texts themselves: their placeholders have
 * to match the values that fill them, and unit descriptions have to end with the right talent.
 */
#include <map>

#include "content/Packs.h"
#include "content/RowCheck.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/tables/Text.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

/// Every row of the table has a text for each pattern, in which "{}" stands for the row's ID.
template <class Row>
void expectTextsForRows(std::initializer_list<std::string_view> patterns) {
    for (const Row& row : retConfData<Row>())
        for (const std::string_view pattern : patterns) {
            // The pattern is known only at run time, so fmt::runtime is needed to get past the
            // compile-time format check. For row 401, army_{}_name becomes army_401_name.
            const std::string key = fmt::format(fmt::runtime(pattern), row.ID);
            RowCheck(row).that(english().contains(key), "ID", "no English text " + key);
        }
}

void expectText(const std::string& key) {
    EXPECT_TRUE(english().contains(key)) << "no English text " << key;
}

TEST(English, EveryRowHasItsTexts) {
    expectTextsForRows<SoldierRow>({"army_{}_name", "army_{}_des"});
    expectTextsForRows<CastleRow>({"castle_{}_name", "castle_{}_des"});
    expectTextsForRows<CastleSkillRow>({"castle_sk_{}_name", "castle_sk_{}_des"});
    expectTextsForRows<ItemSkillRow>({"item_sk_{}_name", "item_sk_{}_des"});
    expectTextsForRows<TeamRow>({"team_{}", "team_des_{}"});
    expectTextsForRows<MissionRow>({"stage_{}_des"});
    expectTextsForRows<TaskRow>({"wanted_{}"});
    expectTextsForRows<EggRow>({"egg_tip_{}", "money_{}"});
    // Here the row holds the key itself, so no pattern is needed.
    for (const EggRow& egg : retConfData<EggRow>())
        RowCheck(egg).that(english().contains(egg.des), "des", "no English text " + egg.des);
}

TEST(English, NumberedTextsAreComplete) {
    constexpr int kHelpPages = 16;
    constexpr int kFewestHelpLines = 4;
    std::map<std::string, int> counts{{"race_", 3},   {"type_", 3},      {"line_", 4},         {"figure_", 3},
                                      {"share_", 3},  {"mission_", 3},   {"credit_", 9},       {"fight_status_", 2},
                                      {"guide_", 13}, {"guide_des_", 3}, {"guide_js_des_", 4}, {"gameMode_2_tip_", 2}};
    // A lower limit for every page, so pages may have more lines. The line number follows the page
    // number directly: page 1 needs help11 to help14, page 16 needs help161 to help164.
    for (int page = 1; page <= kHelpPages; ++page) counts[fmt::format("help{}", page)] = kFewestHelpLines;
    for (const auto& [prefix, count] : counts)
        for (int n = 1; n <= count; ++n) expectText(prefix + std::to_string(n));
}

TEST(English, TheScreensHaveTheirLabels) {
    constexpr std::string_view kKeys =
        "all_army_energy_empty appstore army_energy_empty art atk_dis buy_gift_num castle_energy_empty "
        "commend_reward_tip commend_tip complete complete_wanted corporation credit cz drop_energy egg egg_tip energy "
        "epic_battle exp figure gameMode_0 gameMode_1 gameMode_2 gamename gift gift_des gift_info gift_num help "
        "leaderboard line list lose lv more music notEnough open pause player_lv producer programmer race race_des "
        "ragid_value recommend1 recommend2 recommend_des reward SdkIniting SdkNotInit set_mission set_sfx set_warn "
        "share shop skill skip soulgrowth speed stage t_power_value talent team timeup title_help title_wanted "
        "tower_choose tower_des tower_illu tower_record tower_title type type_des upgrade_need upgrade_value wake_lv "
        "win zz";
    // The key list is split at single spaces. Each piece of the literal but the last therefore
    // ends with a space, without which two keys would run together into one.
    for (const std::string& key : Split(kKeys, " ")) expectText(key);
}

TEST(English, PlaceholdersMatchTheValuesThatFillThem) {
    // One letter for each placeholder, in order: dd stands for two numbers, s for one string.
    std::map<std::string, std::string> filled{
        {"unlockAssist", "dd"}, {"mission_1", "s"}, {"share_1", "s"}, {"purchase_unsaved", "s"}};
    for (const char* key : {"buy_energy_gold", "buy_energy_diamond", "key_cost_tip", "diamond_cost_tip", "hide_ads_tip",
                            "relife_tip", "egg_not_pay", "egg_exp_tip", "share_2", "share_3"})
        filled[key] = "d";
    for (const EggRow& egg : retConfData<EggRow>()) filled[egg.des] = "d";
    // Has to come before the loop below, whose filled[key] adds an entry for each text that was
    // not listed. Run afterwards, it would no longer check just the listed keys.
    for (const auto& [key, letters] : filled) expectText(key);
    // A text that is not listed gets an empty entry, which means that it may hold no placeholder
    // at all.
    for (const auto& [key, text] : english()) EXPECT_EQ(placeholdersOf(text), filled[key]) << "English text " << key;
}

TEST(English, DescriptionsNameTheRightTalent) {
    const std::map<Stat, std::string> kWords{{Stat::hp, "health"}, {Stat::atk, "attack"}, {Stat::def, "defence"}};
    const auto check = [&](const auto& row, std::string_view family) {
        const std::string key = fmt::format("{}_{}_des", family, row.ID);
        // For a talent in attack the text has to end with "Talent: attack.", full stop included.
        const std::string ending = "Talent: " + kWords.at(row.talent.stat) + ".";
        // The at() throws if the description is missing, which fails the test at that row instead
        // of going on to the next.
        RowCheck(row).that(english().at(key).ends_with(ending), "talent", "differs from the text " + key);
    };
    for (const SoldierRow& unit : retConfData<SoldierRow>()) check(unit, "army");
    for (const CastleRow& castle : retConfData<CastleRow>()) check(castle, "castle");
}

}  // namespace
}  // namespace game
