/*
 * Builds bursts, polling steps and delayed removal from a node's timers and actions, which end
 * with the node. `exeFuncMore` goes through the director instead, so what its function captures
 * must outlive the scene.
 */
#include "runtime/effects/Timing.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"

namespace game {

void withScheAct(Node& node, ScheMode mode, std::function<void()> function, int tag, double interval) {
    switch (mode) {
        case ScheMode::run: return node.every(interval, std::move(function), tag);
        case ScheMode::delay: return node.after(interval, std::move(function), tag);
        case ScheMode::stop: return node.stop(tag);
    }
}

void ExeFuncSync(Node& node, std::function<void(int)> function, int count) {
    function(1);
    // The first call has already happened, even for a count of 0, and may have removed the node.
    if (count < 2 || node.isRemoved()) return;
    // The counter lives in the closure: a count of 3 calls with 1 at once, 2 after 0.03 seconds
    // and 3 after 0.06.
    auto callNext = [function = std::move(function), number = 1]() mutable { function(++number); };
    node.run(repeat(count - 1, sequence(delay(kBurstInterval), call(std::move(callNext)))));
}

void asynExeFunc(Node& node, std::function<void()> step, std::function<bool()> isDone, double interval) {
    step();
    // Removal is checked first, so `isDone` is not asked once the step has removed the node.
    if (node.isRemoved() || isDone()) return;
    node.after(interval, [&node, step = std::move(step), isDone = std::move(isDone), interval]() mutable {
        asynExeFunc(node, std::move(step), std::move(isDone), interval);
    });
}

void NodeRemoveWithDelay(Node& node, double seconds) {
    node.run(sequence(delay(seconds), removeSelf()));
}

void exeFuncMore(std::function<void()> function, double interval, int runs) {
    director().callRepeatedly(runs, interval, std::move(function));
}

}  // namespace game
