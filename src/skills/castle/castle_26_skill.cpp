/*
 * Throws a puffball in an arc and plays a blast where it comes down. The hit waits for the blast's
 * "atk" frame event, not the landing, and takes enemies within the row's range to either side, up
 * to the row's max.
 */
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kArcHeight = 250;
constexpr double kBlastScale = 2;

void blast(CastleCast& cast, Vec2 spot) {
    cast.playSound();
    const auto hit = [&cast, spot](const std::string& event) {
        if (event == "atk")
            cast.strikeAll(cast.enemies() | within(cast.row.range, spot.x) | atMost(cast.row.max), Knock::none);
    };
    cast.play("blast", {spot, kBlastScale, Facing::asDrawn}, {.frameEvt = hit});
}

void fly(CastleCast& cast) {
    Armature& ball = cast.play("ball", {.at = cast.origin(cast.row.posy.front()), .facing = Facing::asDrawn, .z = 2});
    ActionCallBack(ball, jumpBy(kDoomSporeFlight, cast.forward(kDoomSporeThrow), kArcHeight), [&cast, &ball] {
        // The landing spot is read from the ball, so the removal has to come second.
        blast(cast, ball.position());
        ball.removeFromParent();
    });
}

}  // namespace

/// Doom Spore: a thrown puffball whose blast poisons far to either side.
void castle_26_skill(CastleCast& cast) {
    cast.loadArt([&cast] { fly(cast); });
}

}  // namespace game
