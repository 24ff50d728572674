#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kFlightSeconds = 2;
constexpr double kTestInterval = 0.03;
constexpr int kVictims = 15;

}  // namespace

/// Spirit Arrow: flies level and strikes the enemies that it passes, in any lane.
void castle_6_skill(CastleCast& cast) {
    cast.playSound();
    Node& arrow = cast.show("castle_6_sk1", {cast.origin(cast.row.posy.front())});
    ActionCallBack(arrow, moveBy(kFlightSeconds, cast.forward(cast.row.range)), [&cast, &arrow] {
        cast.show("castle_6_sk2", {arrow.position()});
        arrow.removeFromParent();
    });
    cast.strikeInPassing(arrow, kTestInterval, kVictims);
}

}  // namespace game
