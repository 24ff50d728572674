/*
 * Pours a strip of lava from the castle, dresses its front with glow, fire, bubbles and smoke, and
 * burns the ground units that it covers. Once the art is loaded, createInstance builds the strip
 * and a child node, growth, whose timers drive the decoration. The strip's waitCallBack removes
 * that child, so the decoration stops while the burning, timed on the strip itself, goes on. Its
 * finishCallBack sets isReadyKill, after which burn strikes no one.
 */
#include "runtime/effects/FrameAnimations.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"
#include "skills/castle/magma.h"

namespace game {
namespace {

constexpr double kGrowthSpeed = 200;
constexpr double kBurnInterval = 0.5;
/// From the lava's hit to the burn that follows it.
constexpr double kIgnitionSeconds = 0.5;

constexpr double kCrucibleScale = 1.5;
constexpr double kGlowScale = 1.3;
constexpr double kGlowLead = 35;
constexpr double kGlowInterval = 0.02;
constexpr double kFireLead = 100;
constexpr double kFireInterval = 0.4;
constexpr int kBubbleVariants = 5;
constexpr double kSmokeFps = 8;

constexpr int kStripZ = 1;
constexpr int kBehindStrip = 0;
constexpr int kBeforeStrip = 2;

void pour(CastleCast& cast) {
    const Placing placing{cast.origin(), kCrucibleScale};
    cast.play("att1", placing,
              {.callBack = [&cast, placing](auto&&...) { cast.playUntilKill("att2", placing, "att3"); }});
}

void lightFire(CastleCast& cast, double distance) {
    const Placing placing{.at = cast.ahead(distance), .z = kBeforeStrip};
    cast.show("castle_16_grdf1", placing,
              [&cast, placing](KeyframeEffect&) { cast.showUntilKill("castle_16_grdf2", placing, "castle_16_grdf3"); });
}

void raiseSmoke(CastleCast& cast, double distance) {
    // An even draw puts the smoke at z 0 or 2, behind or before the strip at 1.
    const int z = rng().between(0, 1) == 0 ? kBehindStrip : kBeforeStrip;
    Sprite& smoke =
        cast.place(std::make_unique<Sprite>(), {cast.ahead(distance), randomHundredths(80, 300), Facing::asDrawn, z});
    smoke.setAnchor({0.5, 0});
    const FrameList frames{
        "smoke", kCastleSkillSheet, "sf", {"501", "502", "503", "504", "505", "506", "507", "508"}, kSmokeFps};
    createAnim(smoke, frames, [&cast, &smoke](Action rise) { cast.repeatUntilKill(smoke, std::move(rise)); });
}

/// What the front of the lava pushes ahead of it and leaves behind, for as long as `growth` exists.
void decorate(CastleCast& cast, const magma& strip, Node& growth) {
    Node& glow = cast.showUntilKill("castle_16_grdb1", {cast.ahead(kGlowLead), kGlowScale}, "castle_16_grdb2");
    growth.every(kGlowInterval, [&] { glow.setPosition(cast.ahead(strip.length() + kGlowLead)); });

    // These lambdas run long after decorate has returned. Capturing by reference works because
    // cast, strip and glow are themselves references to longer-lived objects; a plain local value
    // captured this way would dangle.
    const auto fire = [&] { lightFire(cast, strip.length() + kFireLead); };
    fire();
    growth.every(kFireInterval, fire);

    const auto bubble = [&] {
        cast.showUntilKill("castle_16_bubble" + std::to_string(rng().between(1, kBubbleVariants)),
                           {.at = cast.ahead(strip.length(), strip.height()), .facing = Facing::asDrawn});
    };
    atRandomPauses(
        growth, [] { return randomHundredths(50, 100); }, bubble);
    atRandomPauses(
        growth, [] { return randomHundredths(100, 150); }, [&] { raiseSmoke(cast, strip.length()); });
}

void burn(CastleCast& cast, magma& strip) {
    // The set lives inside the mutable lambda and so lasts from one tick to the next. That is what
    // limits each enemy to one burn per cast.
    strip.every(kBurnInterval, [&cast, &strip, unitList = UnitSet{}]() mutable {
        if (cast.isReadyKill) return;
        // The length is read anew on each tick, so the band widens as the lava advances.
        for (fightUnit& enemy : cast.enemies() | grounded | cast.inBand(strip.length())) {
            if (!unitList.insert(enemy)) continue;
            enemy.beAttackedCallBack(cast.dam);
            // The delay hangs on the enemy and carries its own copy of the buff, so it does not
            // need the cast to be there half a second later.
            enemy.after(kIgnitionSeconds, [&enemy, buff = cast.row.buff] { buffSystem::extend(enemy, buff); });
        }
    });
}

void createInstance(CastleCast& cast) {
    cast.playSound();
    pour(cast);
    magma& strip =
        cast.place(std::make_unique<magma>(kGrowthSpeed, cast.row.range), {.at = cast.origin(), .z = kStripZ});
    Node& growth = strip.add();
    strip.waitCallBack = [&growth] { growth.removeFromParent(); };
    strip.finishCallBack = [&cast] { cast.isReadyKill = true; };
    decorate(cast, strip, growth);
    burn(cast, strip);
}

}  // namespace

/// Lava Flow: creeps along the ground and lingers, and burns each ground unit in it once.
void castle_16_skill(CastleCast& cast) {
    cast.loadArt([&cast] { createInstance(cast); });
}

}  // namespace game
