#pragma once

#include <optional>

#include "runtime/tables/Table.h"

/// How effects move, which frames soldiers show, and which sounds the cues play.
namespace game {

/// One step of an effect's layer. Whatever it names happens together; a step that names nothing is a wait.
struct keyframeStep {
    double frames = 0;
    std::optional<Vec2> pos;
    std::optional<double> rot;  ///< Degrees clockwise, added to the rotation at the step's start.
    std::optional<Vec2> scale;
    std::optional<double> opa;
    std::optional<Color> tint;
};

/// One sprite of a keyframe effect. The ID is the effect's name, "_" and the layer's number.
struct armaConfLayer {
    static constexpr std::string_view kTable = "arma_conf";
    static armaConfLayer read(const RowReader& row);

    std::string ID;
    std::string res;  ///< The sprite frame, with its ".png".
    double fps;       ///< Layer 1's `fps` and `loop` hold for the whole effect.
    bool loop;
    Vec2 anchor, pos, scale;
    double angle, opa;
    std::vector<keyframeStep> steps;
};

/// Moves that run together. One without a length in frames takes a second.
struct TileMove {
    std::optional<double> frames;
    Vec2 pos;
};
using bgTileAct = std::vector<TileMove>;

/// One tile of the menus' scrolling background.
struct bgAnimLayer {
    static constexpr std::string_view kTable = "arma_gameBgAnim";
    static bgAnimLayer read(const RowReader& row);

    int nameIdx;
    Vec2 pos, scale;
    double angle, opa;
    bgTileAct act_1, act_2;
};

/// One piece of a composite effect: a still picture or a looping frame animation.
struct compositeLayer {
    static constexpr std::string_view kTable = "arma_waterFall";
    static compositeLayer read(const RowReader& row);

    enum class Type { pic, FpsAnim };

    Type type;
    std::string name, res, animName;
    std::vector<std::string> frame;
    double fps;
    int z;
    Vec2 anchorPoint, pos;
    double scale, angle, opacity;
};

/// Sections of frame numbers. Only attacks have more than one: a hit lands between each two.
using frameSeq = std::vector<std::vector<std::string>>;

/// One action of a soldier. The ID is the soldier's, "_" and the action's name.
struct AnimRow {
    static constexpr std::string_view kTable = "config_anim";
    static AnimRow read(const RowReader& row);

    std::string ID;
    double fps;
    frameSeq seq;
};

/// The bones of a boss that change when it awakens, and their frames (without ".png") before and after.
struct AvatarRow {
    static constexpr std::string_view kTable = "config_avatar";
    static AvatarRow read(const RowReader& row);

    int ID;
    std::vector<std::string> component, avatar_1, avatar_2;
};

/// A sound cue and the file that it plays.
struct AudioRow {
    static constexpr std::string_view kTable = "config_audio";
    static AudioRow read(const RowReader& row);

    std::string ID;
    std::string name;
};

/// An effect's layers from the lowest: at most 50, up to the first gap in their numbers. Empty for an unknown name.
const std::vector<const armaConfLayer*>& effectLayers(std::string_view effect);

const AnimRow& animRow(std::string_view key);
const AvatarRow& avatarRow(int bossId);
const AudioRow& audioRow(std::string_view cue);

}  // namespace game
