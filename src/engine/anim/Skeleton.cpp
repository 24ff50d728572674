/*
 * Reads a skeleton from JSON and samples its movements. Bones are read first, because movements
 * refer to them by index; each movement then gets a compact list of tracks for the bones that take
 * part, with its draw order and events sorted once here. After that the data is only looked up by
 * name or sampled by time.
 */
#include "engine/anim/Skeleton.h"

#include <nlohmann/json.hpp>

#include "engine/render/Assets.h"

namespace engine {
namespace {

using nlohmann::json;

Vec2 readPoint(const json& object, const char* key, Vec2 fallback) {
    const auto [x, y] = object.value(key, std::array{fallback.x, fallback.y});
    return {x, y};
}

Ease readEase(const std::string& name) {
    static const std::map<std::string, Ease> kEases{
        {"linear", Ease::linear}, {"in", Ease::in}, {"out", Ease::out}, {"inOut", Ease::inOut}, {"step", Ease::step}};
    // Checked here so that a misspelt ease stops the load rather than passing as linear.
    if (!kEases.contains(name)) fail("there is no ease \"{}\"", name);
    return kEases.at(name);
}

Skeleton::Bone readBone(const Skeleton& skeleton, const json& entry) {
    Skeleton::Bone bone{.name = entry.at("name"),
                        .position = readPoint(entry, "pos", {}),
                        .angle = entry.value("angle", 0.0),
                        .z = entry.value("z", 0),
                        .additive = entry.value("additive", false)};
    // The skeleton holds only the bones read so far, so a parent listed later in the file, or the
    // bone itself, is not found and fails. A null parent counts as none.
    if (const json parent = entry.value("parent", json()); !parent.is_null())
        bone.parent = skeleton.boneIndex(parent.get<std::string>());
    for (const json& display : entry.value("displays", json::array()))
        bone.displays.push_back(
            {assets().frame(display.at("frame").get<std::string>()), readPoint(display, "anchor", {0.5, 0.5})});
    return bone;
}

Skeleton::Key readKey(const json& key) {
    // What a key leaves out takes the neutral value, not that of the key before it.
    return {key.value("t", 0.0),
            {{key.value("x", 0.0), key.value("y", 0.0)},
             key.value("angle", 0.0),
             {key.value("sx", 1.0), key.value("sy", 1.0)},
             key.value("opacity", 1.0),
             key.value("display", 0)},
            readEase(key.value("ease", "linear"))};
}

/// Which bones take part in a movement: those that it lists, with their ancestors, or else all.
std::vector<bool> castOf(const Skeleton& skeleton, const json& entry) {
    // Leaving out "bones" selects all of them, while an empty list selects none. Ancestors are
    // added because a child's pose is built on its parent's track.
    std::vector<bool> takesPart(skeleton.bones.size(), !entry.contains("bones"));
    for (const json& name : entry.value("bones", json::array()))
        for (int bone = skeleton.boneIndex(name.get<std::string>()); bone >= 0; bone = skeleton.bones[bone].parent)
            takesPart[bone] = true;
    return takesPart;
}

Skeleton::Movement readMovement(const Skeleton& skeleton, const std::string& name, const json& entry) {
    Skeleton::Movement movement{.name = name, .duration = entry.at("duration"), .loop = entry.value("loop", false)};
    if (movement.duration <= 0) fail("the movement \"{}\" has no length", name);

    const std::vector<bool> takesPart = castOf(skeleton, entry);
    const auto tracks = entry.find("tracks");
    // Maps bone indices to track indices, which differ once a bone is left out. If bones 0 and 2
    // of three take part, this ends as 0, -1, 1.
    std::vector<int> trackOfBone(skeleton.bones.size(), -1);
    for (int index = 0; index < std::ssize(skeleton.bones); ++index) {
        if (!takesPart[index]) continue;
        const Skeleton::Bone& bone = skeleton.bones[index];
        trackOfBone[index] = static_cast<int>(movement.tracks.size());
        if (!bone.displays.empty()) movement.drawOrder.push_back(trackOfBone[index]);
        // The parent's track number is already known here, since the parent has a lower index and
        // castOf has included it. The reference to the track holds only until the next one is
        // added.
        Skeleton::Track& track = movement.tracks.emplace_back(index, bone.parent < 0 ? -1 : trackOfBone[bone.parent]);
        if (tracks != entry.end() && tracks->contains(bone.name))
            for (const json& key : tracks->at(bone.name)) track.keys.push_back(readKey(key));
    }
    // Bones of equal z keep their order in the file, so later ones are drawn on top.
    std::ranges::stable_sort(movement.drawOrder, {},
                             [&](int track) { return skeleton.bones[movement.tracks[track].bone].z; });

    // An event past the end is moved to the end: at 1.2 in a movement of length 1 it becomes 1.
    // The clock stops or wraps there, and the event is reported first.
    for (const json& event : entry.value("events", json::array()))
        movement.events.push_back({std::min(event.at("t").get<double>(), movement.duration), event.at("name")});
    std::ranges::stable_sort(movement.events, {}, &Skeleton::Event::time);
    return movement;
}

}  // namespace

Skeleton Skeleton::read(const std::string& base, const json& json) {
    Skeleton skeleton{.name = nameOf(base)};
    // Errors from deep inside the JSON say nothing of the file, so they are reported again with
    // its name.
    try {
        for (const auto& bone : json.at("bones")) skeleton.bones.push_back(readBone(skeleton, bone));
        for (const auto& [movement, entry] : json.at("movements").items())
            skeleton.movements[movement] = readMovement(skeleton, movement, entry);
    } catch (const std::exception& error) {
        fail("malformed skeletal animation \"{}.skel.json\": {}", base, error.what());
    }
    return skeleton;
}

int Skeleton::boneIndex(std::string_view bone) const {
    const auto found = std::ranges::find(bones, bone, &Bone::name);
    if (found == bones.end()) fail("the skeletal animation \"{}\" has no bone \"{}\"", name, bone);
    return static_cast<int>(found - bones.begin());
}

const Skeleton::Movement& Skeleton::movement(std::string_view movement) const {
    const auto found = movements.find(movement);
    if (found == movements.end()) fail("the skeletal animation \"{}\" has no movement \"{}\"", name, movement);
    return found->second;
}

// The keys must be in order of time, as the search is binary and reading keeps the file's order.
// Before the first key its pose holds, and after the last key that one's. Where two keys share a
// time, the later one counts from that time on.
Skeleton::Pose Skeleton::Track::poseAt(double time) const {
    if (keys.empty()) return {};
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->pose;
    const Key& last = *(next - 1);
    if (next == keys.end()) return last.pose;

    // The divisor is above zero, because next lies after time and last does not. With linear keys
    // at 0 and 2, time 0.5 gives a share of 0.25, so an x from 0 to 10 is 2.5.
    const double share = eased(last.ease, (time - last.time) / (next->time - last.time));
    // Angles are mixed as plain numbers, so 350 to 10 turns back through 180. The display is not
    // mixed; it switches at the next key.
    const auto mix = [share](auto from, auto to) { return from + (to - from) * share; };
    const Pose& from = last.pose;
    const Pose& to = next->pose;
    return {mix(from.offset, to.offset), mix(from.angle, to.angle), mix(from.scale, to.scale),
            mix(from.opacity, to.opacity), from.display};
}

}  // namespace engine
