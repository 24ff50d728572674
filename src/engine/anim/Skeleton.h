#pragma once

#include <map>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/render/Texture.h"

namespace engine {

/// The data of a skeletal animation, shared by every `Armature` that plays it. content/art/README.md gives its file.
struct Skeleton {
    struct Display {
        Frame frame;
        Vec2 anchor;
    };
    struct Bone {
        std::string name;
        int parent = -1;  ///< Always an earlier bone.
        Vec2 position;
        double angle = 0;
        int z = 0;
        bool additive = false;
        std::vector<Display> displays;
    };
    /// How a bone differs from its rest pose.
    struct Pose {
        Vec2 offset;
        double angle = 0;
        Vec2 scale{1, 1};
        double opacity = 1;
        int display = 0;
    };
    struct Key {
        double time = 0;
        Pose pose;
        Ease ease = Ease::linear;
    };
    /// One bone's part in a movement.
    struct Track {
        int bone = 0;
        int parentTrack = -1;
        std::vector<Key> keys;

        Pose poseAt(double time) const;
    };
    struct Event {
        double time = 0;
        std::string name;
    };
    struct Movement {
        std::string name;
        double duration = 0;
        bool loop = false;
        std::vector<Track> tracks;   ///< One for each bone that takes part, parents first.
        std::vector<int> drawOrder;  ///< The tracks whose bones have pictures, back to front.
        std::vector<Event> events;   ///< In order of time.
    };

    /// `base` is the file's name without ".skel.json", as "castle/nest3"; the skeleton is named by its last part.
    static Skeleton read(const std::string& base, const nlohmann::json& json);
    /// A skeleton is known by the last part of its base name, as "nest3" of "castle/nest3".
    static std::string nameOf(const std::string& base) { return base.substr(base.rfind('/') + 1); }

    /// A name that the skeleton lacks is a fault.
    int boneIndex(std::string_view bone) const;
    const Movement& movement(std::string_view movement) const;

    std::string name;
    std::vector<Bone> bones;
    std::map<std::string, Movement, std::less<>> movements;
};

}  // namespace engine
