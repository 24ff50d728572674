#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kScale = 1.5;

}  // namespace

/// Death Ray: each pulse of the beam strikes everything before the gate.
void castle_34_skill(CastleCast& cast) {
    const auto pulse = [&cast](const std::string& event) {
        if (event == "atk")
            cast.strikeAll(cast.enemies() | cast.inBand(cast.row.range) | atMost(cast.row.max), Knock::up);
    };
    cast.loadArt([&cast, pulse] {
        cast.playSound();
        cast.play("att", {cast.origin(), kScale}, {.frameEvt = pulse});
    });
}

}  // namespace game
