/*
 * Registers the commands that read and steer a running battle. Each Command at namespace scope
 * enters its handler in a shared table during static initialization, and Command::run later calls
 * it with the rest of the line. Handlers read their arguments from left to right, so the order of
 * the reads is the order on the command line. A bad argument ends in fail; success gives the
 * answer's fields, or null where there is nothing to tell.
 */
#include "battle/SkillRegistry.h"
#include "battle/attack/Targets.h"
#include "driver/Battle.h"
#include "driver/Command.h"

namespace game {
namespace {

using nlohmann::json;

// Indexed by the numeric value of classType, so the order must match that enum. The lookup uses
// at(), which throws for a value past the end.
constexpr std::array kClassNames{"army", "boss", "castle"};
// Indexed by the numeric value of status: a state inserted in the enum needs its name at the same
// position here, or the later names shift.
constexpr std::array kStateNames{"idle",  "walk",       "run",    "atk",  "skill", "atkInterval", "hurt", "dead",
                                 "blast", "assistWait", "follow", "back", "tread", "warning",     "swim"};

json describe(const fightUnit& unit) {
    json buffs = json::array();
    for (const BuffRow* buff : unit.buffs.active()) buffs.push_back(buff->ID);
    return {{"ID", unit.ID},
            {"clan", static_cast<int>(unit.clan)},
            {"classType", kClassNames.at(static_cast<std::size_t>(unit.classType))},
            {"status", kStateNames.at(static_cast<std::size_t>(unit.status))},
            {"x", toJson(unit.bodyPosition().x)},
            {"y", toJson(unit.bodyPosition().y)},
            {"hp", toJson(unit.hp)},
            {"maxhp", toJson(unit.maxhp)},
            {"atk", toJson(unit.atk)},
            {"def", toJson(unit.def)},
            {"buffs", buffs}};
}

Clan readClan(Arguments& arguments) {
    const int side = arguments.integer();
    // Checked before the cast, which would turn any int into a Clan without complaint.
    if (side != 1 && side != 2) fail("a clan is 1 or 2");
    return static_cast<Clan>(side);
}

const Command kBattle("battle", [](Driver&, Arguments&) {
    const auto* scene = dynamic_cast<MainScene*>(director().runningScene());
    if (!scene) fail("no battle is running");
    json units = json::array();
    // Units are grouped by side, the player's before the enemy's.
    for (const Clan clan : {Clan::player, Clan::enemy})
        for (const fightUnit& unit : unitsOf(*scene, clan)) units.push_back(describe(unit));
    return json{{"soul", scene->ledger.soul()},
                {"maxSoul", scene->ledger.maxSoul()},
                {"food", scene->ledger.food()},
                {"foodMax", scene->ledger.foodMax()},
                {"timeLen", scene->timeLen},
                {"gameState", scene->gameState()},
                {"guideStep", static_cast<int>(scene->guideStep)},
                {"totalGold", scene->ledger.totalGold()},
                {"totalExp", scene->ledger.totalExp()},
                {"units", units}};
});

const Command kWaves("waves", [](Driver&, Arguments& arguments) {
    if (arguments.word() != "off") fail("waves can only be turned off");
    stopWaves(runningBattle());
    return json();
});

const Command kSpawn("spawn", [](Driver&, Arguments& arguments) {
    const Clan clan = readClan(arguments);
    const int ID = arguments.integer();
    const int lv = arguments.integer();
    if (lv < 1) fail("a level is at least 1");
    spawnUnit(runningBattle(), clan, ID, lv, arguments.number());
    return json();
});

const Command kHit("hit", [](Driver&, Arguments& arguments) {
    const Clan clan = readClan(arguments);
    const int ID = arguments.integer();
    // Takes one unit even when several of the clan share the ID, and gives null when there is
    // none.
    fightUnit* unit =
        firstOf(unitsOf(runningBattle(), clan) | where([ID](const fightUnit& other) { return other.ID == ID; }));
    if (!unit) fail("clan {} has no unit {}", static_cast<int>(clan), ID);
    const double damage = arguments.number();
    if (damage < 0) fail("a hit is at least 0");
    unit->beAttackedCallBack(damage);
    return json();
});

const Command kCast("cast", [](Driver&, Arguments& arguments) {
    const std::string kind = arguments.word();
    const int ID = arguments.integer();
    if (kind == "castle") {
        castCastleSkill(runningBattle(), ID, readClan(arguments));
    } else if (kind == "item") {
        // The third argument depends on the kind: a castle skill takes a clan, as in "castle 3 1",
        // and an item skill a point, as in "item 3 480 320".
        castItemSkill(runningBattle(), ID, arguments.point());
    } else {
        fail("cast takes castle or item");
    }
    return json();
});

}  // namespace
}  // namespace game
