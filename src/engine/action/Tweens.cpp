/*
 * Builds the actions that change a node over a fixed time, and the endless drift. Nearly all are a
 * Tween around a small effect, which gets the share of time passed and turns it into a position,
 * scale, angle, opacity or call. Starting values are read at the first step of a run and not when
 * the action is built, so an action late in a sequence starts from what the earlier ones left.
 * Immediate actions are tweens of zero seconds.
 */
#include <algorithm>

#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// An action of a fixed length. `Effect` is called with the node, the share of the time that has passed, and whether
/// this is the first call of a run, at which it notes where the node starts from.
template <class Effect>
class Tween final : public ActionStep {
public:
    Tween(double seconds, Effect effect) : seconds_(seconds), effect_(std::move(effect)) {}

    std::optional<double> advance(const Run& run, double dt) override {
        const bool first = !std::exchange(started_, true);
        elapsed_ += dt;
        // A length of 0 never gets in here, so the division is sound and the effect is called just
        // once, with share 1.
        if (elapsed_ < seconds_ - kTimeSlack) {
            effect_(run.node, elapsed_ / seconds_, first);
            return std::nullopt;
        }
        // The last call gets exactly 1, whatever the steps added up to, so that effects can land
        // on their goal. The members below are written after it, so the action must outlive an
        // effect that removes the node.
        effect_(run.node, 1.0, first);
        started_ = false;
        // Finishing within the slack can leave a sum just below the length, hence the floor of 0.
        // A tween of zero seconds gives dt back unchanged, which is how an endless Repeat
        // recognises a round that took no time.
        return std::max(0.0, std::exchange(elapsed_, 0) - seconds_);
    }

private:
    double seconds_;
    double elapsed_ = 0;
    bool started_ = false;
    Effect effect_;
};

template <class Effect>
Action makeTween(double seconds, Effect effect) {
    return std::make_unique<Tween<Effect>>(seconds, std::move(effect));
}

/// Tweens the property that `get` and `set` reach from its value at the start to `target`.
template <class Value, class Get, class Set>
Action changeTo(double seconds, Value target, Ease ease, Get get, Set set) {
    // The start value lives in the closure and is read again on each run. Each step sets the
    // property outright, so changes made by others in the meantime are overwritten, and the last
    // step sets the target itself, free of rounding.
    return makeTween(seconds, [=, start = Value{}](Node& node, double share, bool first) mutable {
        if (first) start = get(node);
        set(node, share == 1 ? target : start + (target - start) * eased(ease, share));
    });
}

// The goal is an offset when `relative` is set and otherwise a position in the parent. A height of
// 0 means no jump.
struct Path {
    Vec2 goal;
    bool relative = false;
    Ease ease = Ease::linear;
    double height = 0;
    int jumps = 1;
};

Action travel(double seconds, Path path) {
    struct Progress {
        Vec2 start, offset, last;
    };
    return makeTween(seconds, [path, way = Progress{}](Node& node, double share, bool first) mutable {
        const Vec2 now = node.position();
        // An absolute goal becomes an offset here, so both kinds of move run alike from now on.
        if (first) way = {now, path.relative ? path.goal : path.goal - now, now};
        // Say a move by 100 has reached 50 and the node is pushed back to 30: the start shifts
        // from 0 to -20, and the move ends at 80. A moveTo likewise misses its target by the push.
        way.start = way.start + (now - way.last);  // Keep what others did to the node since the last step.
        way.last = way.start + way.offset * eased(path.ease, share);
        if (path.height != 0) {
            // Each jump is a parabola that peaks at `height` halfway. With two jumps, share 0.25
            // gives arc 0.5 and the full height; share 1 gives arc 0, so the node lands on its
            // path.
            const double arc = std::fmod(share * path.jumps, 1.0);
            way.last.y += 4 * path.height * arc * (1 - arc);
        }
        node.setPosition(way.last);
    });
}

// Has no end, so whatever follows it in a sequence never runs.
class Drift final : public ActionStep {
public:
    explicit Drift(Vec2 velocity) : velocity_(velocity) {}

    std::optional<double> advance(const Run& run, double dt) override {
        run.node.setPosition(run.node.position() + velocity_ * dt);
        return std::nullopt;
    }

private:
    Vec2 velocity_;
};

}  // namespace

// Each curve gives 0 at share 0 and 1 at share 1. At a half, `in` has covered 0.25 and `out` 0.75;
// `backOut` peaks at about 1.1 near share 0.58 and then settles back; `step` holds the start until
// the very end.
double eased(Ease ease, double share) {
    constexpr double kOvershoot = 1.70158;  // Swings 10 % past the goal.
    const double left = 1 - share;
    switch (ease) {
        case Ease::linear: return share;
        case Ease::in: return share * share;
        case Ease::out: return 1 - left * left;
        case Ease::inOut: return share * share * (3 - 2 * share);
        case Ease::backOut: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::step: return share < 1 ? 0 : 1;
    }
    // Reached only with a value that is none of the enumerators, and then treated as linear.
    return share;
}

Action moveBy(double seconds, Vec2 offset, Ease ease) {
    return travel(seconds, {.goal = offset, .relative = true, .ease = ease});
}

Action moveTo(double seconds, Vec2 target, Ease ease) {
    return travel(seconds, {.goal = target, .ease = ease});
}

Action drift(Vec2 velocity) {
    return std::make_unique<Drift>(velocity);
}

Action jumpBy(double seconds, Vec2 offset, double height, int jumps) {
    return travel(seconds, {.goal = offset, .relative = true, .height = height, .jumps = jumps});
}

Action jumpTo(double seconds, Vec2 target, double height, int jumps) {
    return travel(seconds, {.goal = target, .height = height, .jumps = jumps});
}

Action rotateBy(double seconds, double degrees, Ease ease) {
    // Unlike a move, this counts from the angle at the start, so a turn made by something else
    // meanwhile is overwritten.
    return makeTween(seconds, [=, start = 0.0](Node& node, double share, bool first) mutable {
        if (first) start = node.rotation();
        node.setRotation(start + degrees * eased(ease, share));
    });
}

Action scaleTo(double seconds, Vec2 scale, Ease ease) {
    return changeTo(
        seconds, scale, ease, [](Node& node) { return node.scale(); },
        [](Node& node, Vec2 value) { node.setScale(value); });
}

Action scaleTo(double seconds, double scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action fadeTo(double seconds, double opacity) {
    return changeTo(
        seconds, opacity, Ease::linear, [](Node& node) { return node.opacity(); },
        [](Node& node, double value) { node.setOpacity(value); });
}

// Starts from the opacity the node has, so a node that is already opaque shows no change.
Action fadeIn(double seconds) {
    return fadeTo(seconds, kOpaque);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action tween(double seconds, std::function<void(Node&, double)> apply) {
    return makeTween(seconds, [apply = std::move(apply)](Node& node, double share, bool) { apply(node, share); });
}

Action delay(double seconds) {
    return makeTween(seconds, [](Node&, double, bool) {});
}

// Takes no time: the function runs in the step that reaches it, and the rest of that step goes to
// the next action.
Action call(std::function<void()> function) {
    return makeTween(0, [function = std::move(function)](Node&, double, bool) { function(); });
}

Action removeSelf() {
    // Removing the node sets run.stopped, so a sequence does not go on to anything placed after
    // this.
    return makeTween(0, [](Node& node, double, bool) { node.removeFromParent(); });
}

}  // namespace engine
