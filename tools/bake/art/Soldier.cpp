/*
 * Bakes a soldier's numbered frames by sampling the rig's movements. `readSoldierRows` gathers
 * what the tables ask for, `planShots` gives each frame number a movement and a time, and
 * `bakeSoldier` renders the rig at those moments. Shots point into the script's movements, so the
 * script must outlive them.
 */
#include "art/Soldier.h"

#include "engine/base/Fault.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

/// When each section of a row ends: at a strike, or for the last one at the movement's end. Sections beyond the
/// movement's strikes replay the last.
std::vector<double> sectionEnds(const Movement& movement, size_t sections) {
    std::vector<double> ends;
    for (const auto& [time, event] : movement.events) ends.push_back(time);
    if (ends.empty() && sections > 1) engine::fail("movement \"{}\" has no event to end a section at", movement.name);
    // Drops surplus strikes or repeats the last: three sections with one strike at 0.4 end at 0.4,
    // 0.4 and 1. The caller must pass at least one section.
    ends.resize(sections - 1, ends.empty() ? 1 : ends.back());
    ends.push_back(1);
    return ends;
}

// Spreads a row's frames over its movement. For `1-2-3|4-5`, without a loop and with a strike at
// 0.6, frames 1 to 3 fall at 0, 0.3 and 0.6, and frames 4 and 5 at 0.8 and 1. A number that
// already has a shot keeps it.
void planRow(const Movement& movement, const std::string& sequence, std::map<std::string, Shot>& shots) {
    const std::vector<std::string> sections = split(sequence, "|");
    if (sections.empty()) engine::fail("the row of \"{}\" has no frames", movement.name);
    const std::vector<double> ends = sectionEnds(movement, sections.size());
    for (size_t section = 0; section < sections.size(); ++section) {
        const std::vector<std::string> frames = split(sections[section], "-");
        // A later section starts one step after the strike, and a loop ends one step before it comes round.
        const size_t firstStep = section == 0 ? 0 : 1;
        // At least 1, since a lone first frame without a loop would otherwise divide by zero.
        const size_t steps = std::max<size_t>(1, frames.size() + firstStep - (movement.loops ? 0 : 1));
        const double start = section == 0 ? 0 : ends[section - 1];
        for (size_t index = 0; index < frames.size(); ++index)
            shots.emplace(frames[index],
                          Shot{&movement, std::lerp(start, ends[section], double(firstStep + index) / double(steps))});
    }
}

}  // namespace

std::map<int, SoldierRows> readSoldierRows(const std::filesystem::path& confFolder) {
    std::map<int, SoldierRows> soldiers;
    for (const Json& row : readJson(confFolder / "config_soldier.json"))
        if (row.at("name").is_string()) soldiers[row.at("ID")].framePrefix = row.at("name");
    for (const Json& row : readJson(confFolder / "config_anim.json")) {
        // An ID such as `12_walk` splits into the soldier's number and the action.
        const std::vector<std::string> key = split(row.at("ID").get<std::string>(), "_");
        soldiers[int(toNumber(key.at(0)))].sequences[key.at(1)] = row.at("seq");
    }
    return soldiers;
}

std::map<std::string, Shot> planShots(const RigScript& script, const SoldierRows& rows) {
    if (rows.framePrefix.empty()) engine::fail("config_soldier has no row {}", script.soldier);
    std::map<std::string, Shot> shots;
    // The order decides which movement draws a number that several rows share: the earliest listed
    // here.
    for (const char* action : {"idle", "walk", "run", "atk", "hurt", "warn", "dead"}) {
        if (!rows.sequences.contains(action)) engine::fail("config_anim has no row {}_{}", script.soldier, action);
        const Movement* movement = script.find(action);
        if (!movement) engine::fail("there is no movement \"{}\"", action);
        planRow(*movement, rows.sequences.at(action), shots);
    }
    // Rows for other actions get no shots of their own, so they may only reuse frames planned
    // above.
    for (const auto& [action, sequence] : rows.sequences)
        for (const std::string& frame : split(sequence, "-|"))
            if (!shots.contains(frame)) engine::fail("no movement gives frame {} of the row \"{}\"", frame, action);
    return shots;
}

void bakeSoldier(const Rig& rig, const SoldierRows& rows, Pieces& pieces) {
    const Drawing& drawing = rig.drawing();
    const Box standing = drawing.bounds(rig.posed(rig.stance(), 0));
    // The wider side counts for both, which centres the origin: a stance from x -20 to 30 gives a
    // half width of 30. The same box size then serves every shot.
    const double halfWidth = std::max(-standing.x, standing.x + standing.width), height = std::max(1.0, -standing.y);
    const auto pixels = [](double points) { return int(points) * kSpriteScale; };
    for (const auto& [number, shot] : planShots(rig.script(), rows)) {
        const Element art = rig.posed(*shot.movement, shot.time);
        // The unit square keeps the rendered area from being empty.
        const Box painted = drawing.bounds(art).united({0, 0, 1, 1});
        const PixelRect box{pixels(-halfWidth - painted.x), pixels(-height - painted.y), pixels(2 * halfWidth),
                            pixels(height)};
        pieces.addFrame(rig.script().sheet,
                        {rows.framePrefix + '_' + number, drawing.render(art, painted, kSpriteScale), box});
    }
}

}  // namespace bake
