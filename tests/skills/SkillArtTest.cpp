/*
 * Reads the skeletons and effects that the skills play and checks that each movement exists, loops
 * or ends as needed, and raises the events that strikes wait for. The lists of needs are written
 * out by hand and tied to the names used by the skills, so a renamed or new movement has to be
 * entered here as well. No battle runs: the tests look only at the data, which makes a broken
 * export show up by name instead of as a cast that hangs.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/storage/Resources.h"
#include "runtime/tables/EffectRows.h"

/// The skills rely on their art for their timing: a flight that ends drops its projectile, a loop that never ends keeps
/// its cast alive, and a missing frame event never strikes. These are the promises that the art has to keep.
namespace game {
namespace {

using nlohmann::json;

enum class Plays { once, forever };

struct Movement {
    std::string skeleton, name;
    Plays plays;
    std::string event = {};  ///< One that the movement has to raise, if any.
};

// Gives a null value for a movement that the skeleton lacks, so that the test can report it as
// missing. A skeleton without any "movements" throws instead.
json movementOf(const std::string& skeleton, const std::string& name) {
    return engine::readJsonResource("other/" + skeleton + ".skel.json").at("movements").value(name, json());
}

std::vector<Movement> castleMovements() {
    std::vector<Movement> needs{
        {"castle14skill", "appear", Plays::once},     {"castle14skill", "loop", Plays::forever},
        {"castle14skill", "disappear", Plays::once},  {"castle16skill", "att1", Plays::once},
        {"castle16skill", "att2", Plays::forever},    {"castle16skill", "att3", Plays::once},
        {"castle24skill", "ball1", Plays::forever},   {"castle24skill", "ball2", Plays::once},
        {"castle24skill", "field", Plays::forever},   {"castle24skill", "atk", Plays::once},
        {"castle26skill", "ball", Plays::forever},    {"castle26skill", "blast", Plays::once, "atk"},
        {"castle34skill", "att", Plays::once, "atk"}, {"castle36skill", "att", Plays::forever},
        {"castle40skill", "eff", Plays::once},
    };
    // Each variant is a movement of its own, so all three have to be there, whichever one a cast
    // picks.
    for (const char* variant : {"1", "2", "3"}) {
        needs.push_back({"castle28skill", std::string("att") + variant, Plays::once});
        needs.push_back({"castle38skill", std::string("sf") + variant, Plays::once});
    }
    // The last digit is the stage: "teng1" gives "teng11", which plays once, "teng12", which loops
    // while the vine stands, and "teng13", which plays once at the end.
    for (const char* vine : {"teng1", "teng2", "teng3", "teng4", "teng5"}) {
        needs.push_back({"castle8skill", std::string(vine) + "1", Plays::once});
        needs.push_back({"castle8skill", std::string(vine) + "2", Plays::forever});
        needs.push_back({"castle8skill", std::string(vine) + "3", Plays::once});
    }
    return needs;
}

std::vector<Movement> itemMovements() {
    std::vector<Movement> needs;
    for (int ID = 1; ID <= 12; ++ID) {
        const std::string art = "item_skill_" + std::to_string(ID);
        // Skills 2 and 3 strike on the "dam" event; the others need no event in "act_1", and the
        // empty name skips that check.
        const bool blows = ID == 2 || ID == 3;
        needs.push_back({art, "act_1", Plays::once, blows ? "dam" : ""});
        // These five are over after a single movement. The rest go on with a loop and a closing
        // movement.
        if (ID == 2 || ID == 3 || ID == 5 || ID == 8 || ID == 9) continue;
        needs.push_back({art, "act_2", Plays::forever});
        needs.push_back({art, "act_3", Plays::once});
    }
    needs.push_back({"item_skill_11", "act_4", Plays::once});
    return needs;
}

TEST(SkillArt, MovementsLoopEndAndStrikeAsTheSkillsExpect) {
    std::vector<Movement> needs = castleMovements();
    std::ranges::copy(itemMovements(), std::back_inserter(needs));
    for (const Movement& need : needs) {
        SCOPED_TRACE(need.skeleton + " " + need.name);
        const json movement = movementOf(need.skeleton, need.name);
        // Stops at the first missing movement, since reading "loop" from a null value would throw.
        ASSERT_TRUE(movement.is_object()) << "missing";
        EXPECT_EQ(movement.at("loop").get<bool>(), need.plays == Plays::forever);
        if (need.event.empty()) continue;
        const json& events = movement.at("events");
        // One event of that name is enough; neither its time nor how often it comes is checked.
        EXPECT_TRUE(std::ranges::any_of(events, [&](const json& event) { return event.at("name") == need.event; }))
            << "never raises " << need.event;
    }
}

TEST(SkillArt, EveryVineHasGrownBeforeTheEndOfItsCastIsCalled) {
    // The last vine sprouts 1.8 s after the load, and the vines are told to wither at 5 s.
    constexpr double kLongestGrowth = 5 - 1.8;
    // A vine that sprouts at 1.8 s has 3.2 s left until 5 s. One that took longer would be told to
    // wither while still growing.
    for (const char* vine : {"teng11", "teng21", "teng31", "teng41", "teng51"})
        EXPECT_LE(movementOf("castle8skill", vine).at("duration").get<double>(), kLongestGrowth) << vine;
}

TEST(SkillArt, TheGhostFiresFromItsFiveMuzzles) {
    const json skeleton = engine::readJsonResource("other/item_skill_6.skel.json");
    // These names must match the skeleton's bones exactly; a bone renamed in the art fails here.
    for (const char* muzzle : {"daojutx6031", "daojutx6032", "daojutx6033", "daojutx6034", "daojutx6035"})
        EXPECT_TRUE(std::ranges::any_of(skeleton.at("bones"), [&](const json& bone) {
            return bone.at("name") == muzzle;
        })) << muzzle;
    // Any event in the loop will do, as its name is not checked.
    EXPECT_FALSE(movementOf("item_skill_6", "act_2").at("events").empty());
}

TEST(SkillArt, FlightsLastUntilTheyLandAndImpactsEndByThemselves) {
    // Art that flies or lingers has to loop until its skill removes it, while an impact has to end
    // without help.
    constexpr std::pair<std::string_view, Plays> kEffects[]{
        {"castle_2_sk1", Plays::forever},  {"castle_4_sk1", Plays::forever},  {"castle_6_sk1", Plays::forever},
        {"castle_10_sk1", Plays::forever}, {"castle_18_sk1", Plays::forever}, {"castle_22_sk1", Plays::forever},
        {"castle_2_sk2", Plays::once},     {"castle_4_sk2", Plays::once},     {"castle_6_sk2", Plays::once},
        {"castle_10_sk2", Plays::once},    {"castle_12_sk", Plays::once},     {"castle_18_sk2", Plays::once},
        {"castle_18_sk3", Plays::once},    {"castle_22_sk2", Plays::once},    {"castle_16_grdb1", Plays::forever},
        {"castle_16_grdb2", Plays::once},  {"castle_16_grdf1", Plays::once},  {"castle_16_grdf2", Plays::forever},
        {"castle_16_grdf3", Plays::once},  {"castle_32_eff1", Plays::once},   {"castle_32_eff2", Plays::forever},
        {"castle_32_eff3", Plays::once},
    };
    for (const auto& [name, plays] : kEffects) {
        const auto& layers = effectLayers(name);
        ASSERT_FALSE(layers.empty()) << name;
        // Only the first layer's flag is looked at, so it has to stand for the whole effect.
        EXPECT_EQ(layers.front()->loop, plays == Plays::forever) << name;
    }
}

}  // namespace
}  // namespace game
