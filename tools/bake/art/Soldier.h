#pragma once

#include "art/Pieces.h"
#include "art/Rig.h"

namespace bake {

/// What the game's tables ask of one soldier's sheet.
struct SoldierRows {
    std::string framePrefix;
    std::map<std::string, std::string> sequences;  ///< The `seq` of each action.
};

/// The rows of `config_soldier` and `config_anim`, by soldier ID.
std::map<int, SoldierRows> readSoldierRows(const std::filesystem::path& confFolder);

/// A frame of a soldier's sheet, and the moment of a movement that it shows.
struct Shot {
    const Movement* movement = nullptr;
    double time = 0;
};

/// Gives each frame number the moment at which a row first names it.
std::map<std::string, Shot> planShots(const RigScript& script, const SoldierRows& rows);

/// Poses the rig for each frame that its rows name. The origin lies at the bottom centre of every frame's box.
void bakeSoldier(const Rig& rig, const SoldierRows& rows, Pieces& pieces);

}  // namespace bake
