/*
 * Sprouts ten vines 0.2 seconds apart at random spots within the row's range. Once its growing
 * movement is over, each becomes a tengman node, which shows the holding loop and strikes nearby
 * ground units that are not held. After five seconds the cast sends readyKillTengman, and the
 * vines wither.
 */
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr int kVines = 10;
constexpr int kVariants = 5;
constexpr double kInterval = 0.2;
constexpr double kLastingSeconds = 5;
constexpr double kTestInterval = 0.1;
constexpr double kReach = 100;

// Keeps the ten tests a second, and vines that overlap, from striking a unit again while it is
// restricted.
constexpr auto unheld = where([](const fightUnit& unit) { return unit.actionStatus != Control::restriction; });

/// A grown vine: it seizes whoever stands by it and is not held already.
class tengman : public Node {
public:
    tengman(CastleCast& cast, const std::string& variant, Vec2 spot) {
        const Placing placing{.at = spot, .facing = Facing::asDrawn, .z = 1};
        // The event merely sets a flag, which is looked at when the holding movement completes a
        // loop, so the withering never cuts a loop short.
        const auto witherIfAsked = [this, &cast, variant, placing](Armature& holding, const std::string&) {
            if (!isReadyKill_) return;
            cast.play(variant + "3", placing);
            holding.removeFromParent();
            // This comes last, since the node's members must not be touched once it has gone.
            removeFromParent();
        };
        Armature& holding = cast.play(variant + "2", placing, {.loopCallBack = witherIfAsked});
        cast.delegate.addEventNode(holding, [this](BattleEvent event, fightUnit*) {
            if (event == BattleEvent::readyKillTengman) isReadyKill_ = true;
        });
        every(kTestInterval, [&cast, spot] {
            cast.strikeAll(cast.enemies() | grounded | unheld | within(kReach, spot.x), Knock::none);
        });
    }

private:
    bool isReadyKill_ = false;
};

void sprout(CastleCast& cast) {
    const std::string variant = "teng" + std::to_string(rng().between(1, kVariants));
    const Vec2 spot = cast.ahead(rng().between(1, cast.row.range));
    cast.play(variant + "1", {.at = spot, .facing = Facing::asDrawn},
              {.callBack = [&cast, variant, spot](auto&&...) { cast.add<tengman>(cast, variant, spot); }});
}

}  // namespace

/// Grasping Vines: they sprout at random before the gate. The end of one cast withers every vine on the field.
void castle_8_skill(CastleCast& cast) {
    cast.playSound();
    cast.loadArt([&cast] {
        cast.volley(kVines, kInterval, [&cast](int) { sprout(cast); });
        // The wait starts together with the volley, so vines that sprout later hold for less than
        // the five seconds.
        cast.wait(kLastingSeconds, [&cast] { cast.delegate.sendEvent(BattleEvent::readyKillTengman); });
    });
}

}  // namespace game
