#pragma once

#include "art/Matrix.h"
#include "art/Track.h"

#include <filesystem>
#include <map>
#include <set>

namespace bake {

struct Movement {
    std::string name;
    double seconds = 1;
    bool loops = false;
    std::multimap<double, std::string> events;  ///< By share of the movement.
    std::set<std::string> only, hide, show;
    std::map<std::string, Track> tracks;
};

struct Portrait {
    std::string frame;
    Box box;
    bool awake = false;
    std::string movement;  ///< Empty for the rig's usual stance.
};

/// A rig's `.rig.json`, with its motion libraries merged in and every `like` resolved.
struct RigScript {
    int soldier = 0;  ///< 0 for a skeletal animation.
    std::string skeleton;
    std::string sheet;
    std::vector<Movement> movements;
    std::vector<Portrait> portraits;
    /// The bones that the file itself names, and which must therefore exist.
    std::set<std::string> namedBones;

    static RigScript read(const std::filesystem::path& file, const std::filesystem::path& artFolder);
    /// The libraries that `file` includes, directly or not, each before those that override it.
    static std::vector<std::filesystem::path> libraries(const std::filesystem::path& file,
                                                        const std::filesystem::path& artFolder);
    /// Where the script of a drawing lies if it is a rig.
    static std::filesystem::path beside(std::filesystem::path drawing) {
        return drawing.replace_extension(".rig.json");
    }

    /// Null when there is none of that name.
    const Movement* find(const std::string& movement) const;
};

}  // namespace bake
