/*
 * Builds a whirling funnel from sheet frames and gives it to rollAcrossField; the code here
 * neither moves it nor strikes by itself. Sparks are timed on the funnel, so they end with it.
 */
#include "engine/render/Sprite.h"
#include "runtime/effects/FrameAnimations.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kFunnelScale = 5;
constexpr double kFunnelOpacity = 120;
constexpr double kFunnelFps = 15;
constexpr int kSparkVariants = 3;

void frost(CastleCast& cast) {
    cast.playSound();
    Sprite& funnel = cast.place(std::make_unique<Sprite>(), {cast.origin(), kFunnelScale});
    // Anchored at the middle of its foot, the funnel stands on its spot and the fivefold scale
    // extends it upwards.
    funnel.setAnchor({0.5, 0});
    funnel.setOpacity(kFunnelOpacity);
    createAnim(funnel,
               {"dragonWind", kCastleSkillSheet, "cbskilltx", {"191", "192", "193", "194", "195", "196"}, kFunnelFps},
               [&funnel](Action whirl) { funnel.run(repeatForever(std::move(whirl))); });
    cast.rollAcrossField(funnel);

    // The position is read at each spark, so the sparks keep up with the moving funnel.
    const auto spark = [&cast, &funnel] {
        cast.play("sf" + std::to_string(rng().between(1, kSparkVariants)),
                  {.at = funnel.position(), .facing = Facing::asDrawn});
    };
    spark();
    atRandomPauses(
        funnel, [] { return randomTenths(1, 2); }, spark);
}

}  // namespace

/// Frost Cyclone: crosses the whole field and roots all that it passes.
void castle_38_skill(CastleCast& cast) {
    cast.loadArt([&cast] { frost(cast); });
}

}  // namespace game
