/*
 * Sends a wave 1060 forward at 300 a second, lets it stand for eight seconds and fades it over the
 * last 0.4 of them. Meanwhile an Undertow node sweeps ten times a second, striking and holding the
 * enemies near the front, and a child of the wave stirs up fish and bubbles until the advance
 * ends. When the wave's sequence is done, the cast is marked for killing, the undertow lets go and
 * the wave removes itself.
 */
#include "engine/render/Sprite.h"
#include "runtime/effects/CompositeAnim.h"
#include "runtime/effects/Timing.h"
#include "runtime/platform/Sound.h"
#include "skills/castle/CastleCast.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kDistance = 1060;
constexpr double kSpeed = 300;
constexpr double kRestSeconds = 8;
constexpr double kEbbSeconds = 0.4;
constexpr double kSweepInterval = 0.1;
/// How far behind its front the wave catches hold.
constexpr double kGrip = 200;
constexpr double kSoundInterval = 3;
constexpr int kSounds = 2;

constexpr double kWaveScale = 1.45;
constexpr int kWaveZ = 100;
/// Just behind the front, where fish and bubbles appear.
constexpr Size kWake{100, 300};
constexpr int kFishKinds = 3;
constexpr int kBubbleShares = 4;
constexpr Vec2 kBubbleRise{0, 100};

bool isSwimming(const fightUnit& unit) {
    return unit.status == State::swim;
}

/// The wave's hold on the enemy: it strikes and carries off whoever it reaches, and lets all go when it ends.
class Undertow : public Node {
public:
    Undertow(const CastleCast& cast, Node& wave) : cast_(cast), wave_(wave) {
        // The first sweep runs inside the constructor, so the members that it uses must be set by
        // then.
        sweep();
        every(kSweepInterval, [this] { sweep(); });
    }

    void letGo() {
        // Units that are gone or have left the swimming state are dropped first, so only those
        // still swimming are set to idle.
        forgetFreed();
        for (const Handle<fightUnit>& unit : caught_) unit->changeState(State::idle);
        removeFromParent();
    }

private:
    void sweep() {
        if (!wave_) return letGo();  // The wave is not ours: the effect layer may lose it first.
        forgetFreed();
        for (const Handle<fightUnit>& unit : caught_) unit->swimCallBack(*wave_);
        // For a wave at x 500 moving right, the middle is 400 and the reach 100 to either side, so
        // it catches from 300 up to the front.
        const double middle = wave_->x() - cast_.forward(kGrip / 2).x;
        // The test is on the unit's state, not on the list. A unit held by another wave is passed
        // over, and one that stops swimming can be struck and caught again.
        for (fightUnit& enemy : cast_.enemies() | where(std::not_fn(isSwimming)) | within(kGrip / 2, middle)) {
            cast_.strike(enemy, Knock::none);
            // The strike may have killed it, and the dead must not be put into the swimming state.
            if (!enemy.isAlive()) continue;
            enemy.changeState(State::swim);
            caught_.emplace_back(enemy);
        }
    }

    void forgetFreed() {
        std::erase_if(caught_, [](const Handle<fightUnit>& unit) { return !unit || !isSwimming(*unit); });
    }

    const CastleCast& cast_;
    Handle<Node> wave_;
    std::vector<Handle<fightUnit>> caught_;
};

void blowBubble(CastleCast& cast, Vec2 spot) {
    const double startScale = randomHundredths(10, 30);
    const double endScale = randomHundredths(60, 100);
    const double seconds = randomTenths(10, 30);
    Sprite& bubble = cast.place(std::make_unique<Sprite>("bl51.png"), {spot, startScale, Facing::asDrawn});
    // The rise is relative and ends faded out, so each round must put back place, scale and
    // opacity or the bubble would climb on unseen.
    const auto rewind = [&bubble, spot, startScale] {
        bubble.setPosition(spot);
        bubble.setScale(startScale);
        bubble.setOpacity(kOpaque);
    };
    cast.repeatUntilKill(
        bubble,
        sequence(spawn(moveBy(seconds, kBubbleRise), scaleTo(seconds, endScale), fadeOut(seconds)), call(rewind)));
}

void stirUp(CastleCast& cast, const Node& wave) {
    // For a wave at x 500 moving right, the wake runs from 400 to 500 and from the wave's own
    // height to 300 above it.
    const Rect wake = Rect::around(wave.position() + cast.forward(-kWake.width / 2, kWake.height / 2), kWake);
    for (int items = rng().between(2, 5); items > 0; --items) {
        const Vec2 spot = getRandPt(wake);
        // One draw from 1 to 7 settles both questions: 1 to 3 name the fish, 4 to 7 give a bubble.
        if (const int draw = rng().between(1, kFishKinds + kBubbleShares); draw <= kFishKinds)
            cast.showUntilKill("castle_20_fish" + std::to_string(draw), {spot});
        else
            blowBubble(cast, spot);
    }
}

}  // namespace

/// Tidal Wave: sweeps the enemy back from the gate, and then stands as a wall for a while.
void castle_20_skill(CastleCast& cast) {
    exeFuncMore([sound = cast.row.sfx] { GAME_OS::playSFX(sound); }, kSoundInterval, kSounds);
    Node& wave = cast.place(createCompositeAnim(retConfData<compositeLayer>()),
                            {.at = cast.origin(), .scale = kWaveScale, .z = kWaveZ});
    Undertow& undertow = cast.add<Undertow>(cast, wave);

    // A node of its own lets the stirring be stopped while the wave stays.
    Node& surge = wave.add();
    atRandomPauses(
        surge, [] { return randomHundredths(60, 100); }, [&cast, &wave] { stirUp(cast, wave); });

    const auto end = [&cast, &undertow] {
        cast.isReadyKill = true;
        undertow.letGo();
    };
    // The advance takes about 3.5 seconds, the rest 7.6 and the ebb 0.4. The call to end must
    // precede removeSelf, as the sequence belongs to the wave.
    wave.run(sequence(moveBy(kDistance / kSpeed, cast.forward(kDistance)), call([&surge] { surge.removeFromParent(); }),
                      delay(kRestSeconds - kEbbSeconds), fadeOut(kEbbSeconds), call(end), removeSelf()));
}

}  // namespace game
