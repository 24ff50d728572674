/*
 * Builds the orb beside the soul gauge, so that its flight can end at the gauge's own position.
 */
#include "battle/hud/soulEffect.h"

#include "engine/action/Actions.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

constexpr int kOrbZ = 10;
constexpr double kOrbScale = 0.3;
constexpr double kOrbOpacity = 120;
constexpr double kFlightSeconds = 1.5;

}  // namespace

void soulEffect(MainScene& scene, Vec2 pos, int value) {
    const Node& gauge = scene.gui->get("top/soul");
    Sprite& orb = gauge.parent()->addChild(std::make_unique<Sprite>("storybz1.png"), kOrbZ);
    orb.setScale(kOrbScale);
    orb.setOpacity(kOrbOpacity);
    orb.setPosition(gauge.parent()->toLocal(scene.battleEffctLayer->toScreen(pos)));
    // The orb's own action credits the soul, so one removed in flight brings none. The credit
    // precedes removeSelf, which ends the orb.
    orb.run(sequence(moveTo(kFlightSeconds, gauge.position()), call([&scene, value] { scene.ledger.addSoul(value); }),
                     removeSelf()));
}

}  // namespace game
