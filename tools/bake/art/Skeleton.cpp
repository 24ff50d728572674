/*
 * Turns a rig into skeleton JSON and the frames it names, both handed to Pieces. SkeletonBaker
 * first lists the rig's bones, then hangs the pictures of each layer on them, adding riders at the
 * end of `bones_`, and last writes the movements. Because riders come after the rig's bones, an
 * index into `rig_.bones()` also fits `bones_` and `riders_`, and the movement code relies on
 * that.
 */
#include "art/Skeleton.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>

namespace bake {
namespace {

// Keeps six decimals. Adding 0.0 turns a negative zero into a plain one, which would otherwise be
// written as `-0.0`.
double rounded(double value) {
    constexpr double kSteps = 1e6;
    return std::round(value * kSteps) / kSteps + 0.0;
}

// Key times are fractions of the movement, held to at most 1: a key at 0.25 of a two-second
// movement gets `t` 0.5. Members at their rest value are left out, judged after rounding so that
// tiny errors do not get written. The names in `kEaseNames` must stand in the order of the Ease
// values, which index them.
Json keyJson(const Key& key, double seconds) {
    constexpr std::array kEaseNames = {"linear", "in", "out", "inOut", "step"};
    Json json = {{"t", rounded(std::min(key.time, 1.0) * seconds)}};
    const auto set = [&](const char* member, double value, double atRest) {
        if (rounded(value) != atRest) json[member] = rounded(value);
    };
    set("x", key.pose.x, 0);
    set("y", -key.pose.y, 0);
    set("angle", key.pose.angle, 0);
    set("sx", key.pose.scaleX, 1);
    set("sy", key.pose.scaleY, 1);
    set("opacity", key.pose.opacity, 1);
    if (key.pose.display != 0) json["display"] = key.pose.display;
    if (key.ease != Ease::linear) json["ease"] = kEaseNames[size_t(key.ease)];
    return json;
}

/// A baked bone has one picture and one depth. Where a drawn bone has shapes on both sides of another's, each later
/// layer therefore rides on a bone of its own, which follows its display.
class SkeletonBaker {
public:
    SkeletonBaker(const Rig& rig, Pieces& pieces) : rig_(rig), pieces_(pieces), riders_(rig.bones().size()) {}

    // The order matters: layers need their bones in place, and movements read the finished riders,
    // displays and bone count.
    void bake() {
        for (const Bone& bone : rig_.bones()) addBone(bone);
        for (size_t depth = 0; depth < rig_.layers().size(); ++depth) addLayer(rig_.layers()[depth], depth);
        Json movements = Json::object();
        for (const Movement& movement : rig_.script().movements) movements[movement.name] = movementJson(movement);
        pieces_.addSkeleton(rig_.script().skeleton, {{"bones", bones_}, {"movements", movements}});
    }

private:
    void addBone(const Bone& bone) {
        // Positions and angles are relative to the parent. A bone without one is measured against
        // bone 0, so if bone 0 has no parent it comes out at position 0 and angle 0.
        const Bone& above = rig_.bones()[bone.parent.value_or(0)];
        const Matrix local = above.rest.inverse() * bone.rest;
        Json json = {{"name", bone.name},
                     {"pos", {rounded(local.x), rounded(-local.y)}},
                     {"angle", bone.angle - above.angle},
                     {"z", 0},
                     {"displays", Json::array()}};
        if (bone.parent) json["parent"] = above.name;
        bones_.push_back(std::move(json));
    }

    void addLayer(const Layer& layer, size_t depth) {
        const Bone& bone = rig_.bones()[layer.bone];
        // The first layer with pictures goes on the bone itself; a later one, say at depth 3 on
        // `arm`, gets the rider `arm~3`.
        const bool needsRider = !bones_[layer.bone]["displays"].empty();
        if (needsRider) {
            const std::string& name = riders_[layer.bone].emplace_back(bone.name + '~' + std::to_string(depth));
            bones_.push_back({{"name", name}, {"parent", bone.name}, {"pos", {0, 0}}});
        }
        // Taken only after the push above, which may move the elements of `bones_`.
        Json& holder = needsRider ? bones_.back() : bones_[layer.bone];
        holder["z"] = depth;
        holder["additive"] = bone.marker.has("data-additive");
        const std::string frame =
            bone.marker.get("data-skin", pieces_.source() + '#' + holder["name"].get<std::string>());
        for (int display = 0; display < bone.displayCount; ++display)
            holder["displays"].push_back(addPicture(rig_.picture(layer, display),
                                                    display == 0 ? frame : frame + '#' + std::to_string(display),
                                                    display == 0 ? bone.marker.get("data-awake") : ""));
    }

    /// Gives the picture's entry among a bone's displays.
    Json addPicture(const Element& art, const std::string& frame, const std::string& awakeFrame) {
        const Drawing& drawing = rig_.drawing();
        // A frame name is drawn once; later uses of it take the stored box, so that their anchor
        // fits the picture that was baked.
        if (!boxes_.contains(frame)) {
            // The box covers both looks, so one anchor serves the normal and the awake frame
            // alike. Art without bounds gets a unit box, which keeps the anchor's divisions away
            // from zero.
            const Box box = drawing.bounds(art).united(drawing.bounds(art, Look::awake));
            addFrame(frame, art, box.empty() ? Box{0, 0, 1, 1} : box, Look::normal);
        }
        const Box box = boxes_.at(frame);
        if (!awakeFrame.empty() && !boxes_.contains(awakeFrame)) addFrame(awakeFrame, art, box, Look::awake);
        // The anchor is the origin's place in the box as fractions from the left and the bottom. A
        // 40 x 40 box at x -10, y -30 gives 0.25 for both.
        return {{"frame", frame + ".png"}, {"anchor", {rounded(-box.x / box.width), rounded(1 + box.y / box.height)}}};
    }

    void addFrame(const std::string& name, const Element& art, const Box& box, Look look) {
        boxes_[name] = box;
        pieces_.addFrame(rig_.script().sheet, Frame::whole(name, rig_.drawing().render(art, box, kSpriteScale, look)));
    }

    Json movementJson(const Movement& movement) const {
        const std::vector<Bone>& bones = rig_.bones();
        const std::vector<bool> shown = rig_.shownBones(movement);
        // A bone that does not show still takes part when it carries one that does.
        std::vector<bool> takesPart = shown;
        // Going backwards, a single pass reaches every ancestor, provided that parents stand
        // before their children in the rig.
        for (size_t index = bones.size(); index-- > 0;) {
            const std::optional<size_t>& parent = bones[index].parent;
            if (takesPart[index] && parent) takesPart[*parent] = true;
        }

        std::vector<std::string> cast;
        Json tracks = Json::object(), events = Json::array();
        for (size_t index = 0; index < bones.size(); ++index) {
            if (!takesPart[index]) continue;
            cast.push_back(bones[index].name);
            if (shown[index]) std::ranges::copy(riders_[index], std::back_inserter(cast));
            addTracks(tracks, movement, index, shown[index]);
        }
        for (const auto& [time, name] : movement.events)
            events.push_back({{"t", rounded(time * movement.seconds)}, {"name", name}});
        Json json = {{"duration", movement.seconds}, {"loop", movement.loops}, {"tracks", tracks}, {"events", events}};
        // The list of bones is written only when the movement leaves some out, riders included.
        if (cast.size() < bones_.size()) json["bones"] = cast;
        return json;
    }

    // A shown bone without a track writes nothing. A bone that only carries others keeps its keys,
    // or gets a single default one, with display -1 to hide its own picture. Riders of a shown
    // bone repeat just the display of each key, since their parent already moves them.
    void addTracks(Json& tracks, const Movement& movement, size_t index, bool isShown) const {
        const Bone& bone = rig_.bones()[index];
        const auto track = movement.tracks.find(bone.name);
        if (track == movement.tracks.end() && isShown) return;
        const bool hasPicture = !bones_[index]["displays"].empty();
        for (Key key : track == movement.tracks.end() ? std::vector<Key>(1) : track->second.keys()) {
            // A display the bone lacks falls back to 0. This comes before the -1 below, which has
            // to win.
            if (key.pose.display >= bone.displayCount || !hasPicture) key.pose.display = 0;
            if (!isShown) key.pose.display = -1;
            tracks[bone.name].push_back(keyJson(key, movement.seconds));
            if (!isShown) continue;
            for (const std::string& rider : riders_[index])
                tracks[rider].push_back(keyJson({key.time, {.display = key.pose.display}}, movement.seconds));
        }
    }

    const Rig& rig_;
    Pieces& pieces_;
    std::vector<Json> bones_;  ///< The rig's bones in their order, then the riders.
    std::vector<std::vector<std::string>> riders_;
    std::map<std::string, Box> boxes_;  ///< Of the frames baked so far.
};

}  // namespace

void bakeSkeleton(const Rig& rig, Pieces& pieces) {
    SkeletonBaker(rig, pieces).bake();
}

}  // namespace bake
