/*
 * Holds the tables that name pictures, effects and skeletons against the baked resources, so that
 * a missing frame or a wrong loop flag shows up here and not in a battle. Each test walks the rows
 * of a table, builds the resource names that belong to a row and passes them to an ArtCheck, which
 * reports a failure under that row and column. Frame lookups share one index of the baked sheets,
 * built on first use. Missing skeletons and movements come back as empty JSON, so the checks after
 * them go on and report their own failures.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>

#include "content/RowCheck.h"
#include "engine/storage/Resources.h"
#include "runtime/tables/CombatRows.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/MenuRows.h"
#include "runtime/tables/StageRows.h"
#include "runtime/tables/UnitRows.h"

namespace game {
namespace {

using fmt::format;
using nlohmann::json;
using enum AttackKind;

// Sheets are named as bakedFrames() names them: relative to the resource root and without an
// extension. The comparison is plain equality, so any other spelling matches nothing.
constexpr std::string_view kPortraits = "gui/heads";
constexpr std::string_view kInterface = "gui/packer_ui";
constexpr std::string_view kBattleEffects = "other/atk_effct";
constexpr std::string_view kScenery = "other/scn_eff";

enum class Plays { once, forever };

/// Every baked frame name, with the sheets that give it.
const std::multimap<std::string, std::string>& bakedFrames() {
    // A static local, so the directory tree is walked and its JSON parsed on the first call only.
    static const auto frames = [] {
        std::multimap<std::string, std::string> found;
        // Finds the root from a file known to lie one folder below it: the first parent_path()
        // gives conf, the second the root.
        const auto root = engine::resourcePath("conf/config_soldier.json").parent_path().parent_path();
        for (const auto& file : std::filesystem::recursive_directory_iterator(root)) {
            const std::string base = file.path().lexically_relative(root).replace_extension().string();
            // A picture counts as a sheet only if a JSON file of the same base name lies beside
            // it; army/army_401.png needs army/army_401.json. Other pictures are passed over.
            if (file.path().extension() != ".png" || !engine::hasResource(base + ".json")) continue;
            const json frames = engine::readJsonResource(base + ".json").value("frames", json::object());
            // Nothing is overwritten in a multimap, so a frame name given by two sheets keeps both
            // entries, which NoTwoSheetsGiveOneFrameName counts.
            for (const auto& frame : frames.items()) found.emplace(frame.key(), base);
        }
        return found;
    }();
    return frames;
}

std::string mustPlay(std::string_view what, Plays plays) {
    return format("{} must {}", what, plays == Plays::forever ? "loop" : "end");
}

/// Holds one table row against the baked files.
class ArtCheck : public RowCheck {
public:
    using RowCheck::RowCheck;

    void file(std::string_view column, const std::string& name) const {
        that(engine::hasResource(name), column, name + " is not baked");
    }

    /// The frame lies in that sheet, or in any if none is given.
    void frame(std::string_view column, const std::string& name, std::string_view sheet = {}) const {
        // A name can lie in several sheets, so the whole range is searched for the wanted one. An
        // unknown name gives an empty range, and any_of is then false.
        const auto [first, last] = bakedFrames().equal_range(name);
        const bool found =
            std::any_of(first, last, [&](const auto& at) { return sheet.empty() || at.second == sheet; });
        that(found, column, format("no frame {} in {}", name, sheet.empty() ? "any sheet" : sheet));
    }

    void effect(std::string_view column, const std::string& name, Plays plays) const {
        const auto& layers = effectLayers(name);
        that(!layers.empty(), column, "arma_conf has no effect " + name);
        // The first layer alone decides, because an effect ends with it. The guard keeps front()
        // from being called on an empty list.
        if (!layers.empty()) that(layers.front()->loop == (plays == Plays::forever), column, mustPlay(name, plays));
    }

    void bone(std::string_view column, const json& skeleton, const std::string& name) const {
        const auto isIt = [&](const json& bone) { return bone.at("name") == name; };
        that(std::ranges::any_of(skeleton.at("bones"), isIt), column, "no bone " + name);
    }

    /// Returns the movement, which is empty if it is missing.
    json movement(std::string_view column, const json& skeleton, const std::string& name, Plays plays) const {
        json found = skeleton.at("movements").value(name, json::object());
        that(!found.empty(), column, "no movement " + name);
        // A movement without a "loop" entry counts as one that ends. A missing movement has been
        // reported above and is not blamed for its loop flag too.
        if (!found.empty())
            that(found.value("loop", false) == (plays == Plays::forever), column, mustPlay(name, plays));
        return found;
    }

    /// A skeletal animation, all of whose pictures lie in `sheet`. A missing one has no bones and no movements.
    json skeleton(std::string_view column, std::string_view base, std::string_view sheet) const {
        const std::string name = format("{}.skel.json", base);
        file(column, name);
        if (!engine::hasResource(name)) return {{"bones", json::array()}, {"movements", json::object()}};
        json found = engine::readJsonResource(name);
        // A bone without "displays" shows no picture and is passed over; the others have each of
        // their pictures looked up in the sheet.
        for (const json& bone : found.at("bones"))
            for (const json& display : bone.value("displays", json::array())) frame(column, display.at("frame"), sheet);
        return found;
    }
};

/// A projectile's body has to loop: were it to end, it would take the projectile with it.
Plays playOfComponent(const AttackRule& rule) {
    // Every kind but these four counts as flying. A bomb therefore needs a looping body, while the
    // effect of a melee attack has to end.
    const bool flies = rule.type != melee && rule.type != boneArea && rule.type != selfDestruct && rule.type != support;
    return flies ? Plays::forever : Plays::once;
}

void checkSoldierAction(const SoldierRow& soldier, std::string_view action, const std::string& sheet) {
    const std::string key = format("{}_{}", soldier.ID, action);
    RowCheck(soldier).refersTo<AnimRow>("ID", key);
    // A missing row has already been reported by refersTo, so the null check only ends the work on
    // this action.
    const AnimRow* anim = get_row_data<AnimRow>(key);
    if (!anim) return;

    const ArtCheck check(*anim);
    // The equality works both ways: an "atk" row with a single section fails, and so does a "walk"
    // row with two.
    check.that((anim->seq.size() > 1) == (action == "atk"), "seq",
               "attacks, and only they, have a section after a hit");
    // The row is found by the soldier's ID, but its frames are built from the soldier's name: the
    // number 03 gives the name, an underscore and 03.png.
    for (const auto& section : anim->seq)
        for (const std::string& number : section) check.frame("seq", format("{}_{}.png", soldier.name, number), sheet);
}

void checkSoldierEffects(const SoldierRow& soldier, const std::string& sheet) {
    const AttackRule& rule = attackRule(soldier.ID);
    const ArtCheck check(rule);
    // For soldier 401 these are 401tx0 for the attack and 401tx1 for the impact.
    const std::string attack = format("{}tx0", soldier.ID);
    const std::string impact = format("{}tx1", soldier.ID);

    // A named component is a single picture in the soldier's own sheet. Without a name, an effect
    // is required if the rule asks for its own or if the attack flies, since a projectile has to
    // have a body.
    if (rule.component.isNamed())
        check.frame("component", rule.component.name + ".png", sheet);
    else if (rule.component.isOwnEffect || playOfComponent(rule) == Plays::forever)
        check.effect("component", attack, playOfComponent(rule));
    // A bomb needs its impact effect even where the rule does not ask for one.
    if (rule.beAtk_eff.isOwnEffect || rule.type == bomb) check.effect("beAtk_eff", impact, Plays::once);

    // A battle loads only the sheets of those who fight in it.
    for (const std::string& effect : {attack, impact})
        for (const armaConfLayer* layer : effectLayers(effect)) ArtCheck(*layer).frame("res", layer->res, sheet);
}

void checkBossRule(const AttackRule& rule, const json& skeleton, const std::string& movement) {
    const ArtCheck check(rule);
    // An absent movement yields an empty object and so an empty event list, which means that the
    // hit below is reported as missing too.
    const json events = check.movement("ID", skeleton, movement, Plays::once).value("events", json::array());
    const auto isHit = [](const json& event) { return event.at("name") == "atk"; };
    check.that(std::ranges::any_of(events, isHit), "ID", movement + " has no event \"atk\"");

    // A boss's named component and impact are movements of its own skeleton, where a soldier's
    // named component is a frame in a sheet.
    if (rule.component.isNamed()) check.movement("component", skeleton, rule.component.name, playOfComponent(rule));
    if (rule.beAtk_eff.isNamed()) check.movement("beAtk_eff", skeleton, rule.beAtk_eff.name, Plays::once);
    // Both kinds of rain need two more movements whatever the rule names: sktx2, which loops, and
    // sktx1, which ends.
    if (rule.type == rain || rule.type == secondRain) {
        check.movement("type", skeleton, "sktx2", Plays::forever);
        check.movement("type", skeleton, "sktx1", Plays::once);
    }
}

TEST(Art, SoldiersHaveTheirActionsEffectsAndPortraits) {
    for (const SoldierRow& soldier : retConfData<SoldierRow>()) {
        // Bosses are skeletal and have a test of their own; the frame-by-frame names below fit
        // ordinary soldiers only.
        if (isBoss(soldier.ID)) continue;
        const std::string sheet = format("army/army_{}", soldier.ID);
        for (const char* action : {"idle", "walk", "run", "atk", "hurt", "warn", "dead"})
            checkSoldierAction(soldier, action, sheet);
        checkSoldierEffects(soldier, sheet);
        ArtCheck(soldier).frame("ID", format("soldier{}.png", soldier.ID), kPortraits);
    }
}

TEST(Art, BossesHaveTheirMovementsBonesSkinsAndPortraits) {
    for (const SoldierRow& boss : retConfData<SoldierRow>()) {
        if (!isBoss(boss.ID)) continue;
        const ArtCheck check(boss);
        const std::string sheet = format("army/boss_{}", boss.ID);
        // The skeleton and its pictures have different base names: for an ID of 7,
        // army/7.skel.json draws from the sheet army/boss_7.
        const json skeleton = check.skeleton("ID", format("army/{}", boss.ID), sheet);
        check.bone("ID", skeleton, "pt");
        for (const char* name : {"idle", "walk", "run"}) check.movement("ID", skeleton, name, Plays::forever);
        for (const char* name : {"hurt", "dead", "warning"}) check.movement("ID", skeleton, name, Plays::once);
        // One portrait for each look, with the look's number put straight after the ID.
        for (int look : {1, 2}) check.frame("ID", format("soldier{}{}.png", boss.ID, look), kPortraits);
        checkBossRule(attackRule(boss.ID), skeleton, "att");
        checkBossRule(bossSkillRule(boss.ID), skeleton, "sk");

        const AvatarRow& avatar = avatarRow(boss.ID);
        const ArtCheck skins(avatar);
        // The bones to be dressed have to exist in this boss's skeleton, and the pictures of both
        // looks have to lie in its own sheet.
        for (const std::string& bone : avatar.component) skins.bone("component", skeleton, bone);
        for (const std::string& skin : avatar.avatar_1) skins.frame("avatar_1", skin + ".png", sheet);
        for (const std::string& skin : avatar.avatar_2) skins.frame("avatar_2", skin + ".png", sheet);
    }
}

TEST(Art, CastlesStandAndCrumble) {
    for (const CastleRow& castle : retConfData<CastleRow>()) {
        const ArtCheck check(castle);
        const std::string base = format("castle/nest{}", castle.ID);
        // A castle uses one base name for both its skeleton and its sheet, hence the repeated
        // argument.
        const json skeleton = check.skeleton("ID", base, base);
        for (const char* name : {"idle1", "idle2", "idle3", "idle4"})
            check.movement("ID", skeleton, name, Plays::forever);
        for (const char* name : {"dead1", "dead2", "dead3"}) check.movement("ID", skeleton, name, Plays::once);
        check.frame("ID", format("nest{}.png", castle.ID), kPortraits);
    }
}

template <class Row>
void checkBorders() {
    for (const Row& row : retConfData<Row>())
        ArtCheck(row).frame("border", format("bfg{}.png", row.border), kInterface);
}

TEST(Art, CardsAndBuffsHaveTheirIcons) {
    checkBorders<SoldierRow>();
    checkBorders<CastleRow>();
    checkBorders<ItemSkillRow>();
    for (const SoldierRow& unit : retConfData<SoldierRow>()) {
        // No sheet is given for the race and type badges, so a frame in any baked sheet will do.
        ArtCheck(unit).frame("race", format("racebz{}.png", unit.race));
        ArtCheck(unit).frame("type", format("typebz{}.png", unit.type));
    }
    for (const ItemSkillRow& skill : retConfData<ItemSkillRow>())
        ArtCheck(skill).frame("ID", format("djjn{}.png", skill.ID), kPortraits);
    // An icon of 0 or less means that the buff shows none, so there is nothing to look up.
    for (const BuffRow& buff : retConfData<BuffRow>())
        if (buff.icon > 0) ArtCheck(buff).frame("icon", format("buff{}.png", buff.icon), kBattleEffects);
}

TEST(Art, StagesHaveTheirMapsPicturesAndScenery) {
    const auto& nodes = retConfData<BattleNodeRow>();
    for (const StageRow& stage : retConfData<StageRow>()) {
        const ArtCheck check(stage);
        // The background is cut into three pictures: map 7 needs bgb71.jpg, bgb72.jpg and
        // bgb73.jpg.
        for (int part : {1, 2, 3}) check.file("mapID", format("gui/bgb{}{}.jpg", stage.mapID, part));
        if (stage.picture > 0) check.file("picture", format("stagePic/staget{}.jpg", stage.picture));
        check.that(std::ranges::count(nodes, stage.mapID, &BattleNodeRow::mapID) > 0, "mapID",
                   "the map has no scenery");
    }

    const ArtCheck tutorial(stageRow(kTutorialStageIndex));
    // The scenery is one skeleton for all maps. It is loaded once, and faults in it are reported
    // under the tutorial's row.
    const json scenery = tutorial.skeleton("mapID", kScenery, kScenery);
    tutorial.movement("castleID", scenery, "skill", Plays::once);
    // Nodes with a map of 0 or less are not looked up in the scenery skeleton.
    for (const BattleNodeRow& node : nodes)
        if (node.mapID > 0) ArtCheck(node).movement("ID", scenery, node.ID, Plays::forever);
}

double lengthOf(const armaConfLayer& layer) {
    double frames = 0;
    for (const keyframeStep& step : layer.steps) frames += step.frames;
    return frames;
}

TEST(Art, EffectsShowBakedFrames) {
    // The layers have to be taken by reference, because their addresses are compared below with
    // the pointers that effectLayers returns.
    for (const armaConfLayer& layer : retConfData<armaConfLayer>()) {
        const ArtCheck check(layer);
        check.frame("res", layer.res);
        // Drops the layer's number to get the effect's name: 401tx0_2 belongs to 401tx0.
        const auto& layers = effectLayers(layer.ID.substr(0, layer.ID.rfind('_')));
        // The layer has to be found in its own effect exactly once. A layer that the lookup leaves
        // out gives a count of 0.
        check.that(std::ranges::count(layers, &layer) == 1, "ID", "never shown: its number repeats or follows a gap");
        // A one-shot effect ends with its first layer, and would cut off a longer one.
        if (!layers.empty() && !layers.front()->loop)
            check.that(lengthOf(layer) <= lengthOf(*layers.front()), "frame_1", "outlasts the effect's first layer");
    }
    for (const compositeLayer& piece : retConfData<compositeLayer>()) {
        std::vector<std::string> frames;
        // A piece of type pic is one frame under its own name; any other type is a series, with
        // each number added after an underscore.
        if (piece.type == compositeLayer::Type::pic)
            frames.push_back(piece.name);
        else
            for (const std::string& number : piece.frame) frames.push_back(piece.name + "_" + number);
        for (const std::string& frame : frames)
            EXPECT_TRUE(bakedFrames().contains(frame + ".png"))
                << format("table {}, row {}, column name: no frame {}", compositeLayer::kTable, piece.name, frame);
    }
}

TEST(Art, AdvertsHaveTheirPictures) {
    for (const AdsRow& advert : retConfData<AdsRow>()) {
        ArtCheck(advert).file("bg", format("ads/{}.jpg", advert.bg));
        // Titles marked as localized are left out, because the plain name is not the name of one
        // picture for them.
        if (!advert.localize) ArtCheck(advert).file("title", format("ads/{}.png", advert.title));
    }
}

/// Frame names are global, so of two such sheets the one loaded last would win.
TEST(Art, NoTwoSheetsGiveOneFrameName) {
    // With no frames at all the loop below would pass without checking anything, so an empty index
    // is fatal.
    ASSERT_FALSE(bakedFrames().empty());
    for (const auto& [name, sheet] : bakedFrames())
        EXPECT_EQ(bakedFrames().count(name), 1u) << "frame " << name << " of " << sheet << " lies in another sheet too";
}

}  // namespace
}  // namespace game
