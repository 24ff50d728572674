#pragma once

#include <functional>
#include <vector>

#include "engine/action/Action.h"
#include "engine/base/Geometry.h"

/// The vocabulary of timed behaviour. Times are seconds under the time scale, angles degrees clockwise, opacities 0 to
/// 255. Moves add to whatever else moves the node, so a walking unit can be pushed back and walks on from there.
namespace engine {

enum class Ease { linear, in, out, inOut, backOut, step };

/// Maps the elapsed share of a tween, 0 to 1, to the share of the way covered.
double eased(Ease ease, double share);

Action moveBy(double seconds, Vec2 offset, Ease ease = Ease::linear);
Action moveTo(double seconds, Vec2 target, Ease ease = Ease::linear);
/// Moves at `velocity` points a second for ever.
Action drift(Vec2 velocity);
Action jumpBy(double seconds, Vec2 offset, double height, int jumps = 1);
Action jumpTo(double seconds, Vec2 target, double height, int jumps = 1);
Action rotateBy(double seconds, double degrees, Ease ease = Ease::linear);
Action scaleTo(double seconds, Vec2 scale, Ease ease = Ease::linear);
Action scaleTo(double seconds, double scale, Ease ease = Ease::linear);
Action fadeTo(double seconds, double opacity);
Action fadeIn(double seconds);
Action fadeOut(double seconds);
/// Calls `apply` at every step with the elapsed share of the time, last with exactly 1.
Action tween(double seconds, std::function<void(Node&, double share)> apply);

Action delay(double seconds);
Action call(std::function<void()> function);
Action removeSelf();
/// Calls `function` every `interval` seconds for ever, at most once a step.
Action repeatingCall(double interval, std::function<void()> function);

/// One after another; time that one leaves over goes to the next.
Action sequence(std::vector<Action> actions);
/// All at once, until the longest has finished.
Action spawn(std::vector<Action> actions);
Action repeat(int times, Action action);
Action repeatForever(Action action);

template <class... Actions>
std::vector<Action> actionList(Actions... actions) {
    std::vector<Action> list;
    list.reserve(sizeof...(actions));
    (list.push_back(std::move(actions)), ...);
    return list;
}

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(actionList(std::move(first), std::move(more)...));
}

template <class... More>
Action spawn(Action first, More... more) {
    return spawn(actionList(std::move(first), std::move(more)...));
}

}  // namespace engine
