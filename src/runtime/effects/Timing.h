#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// Patterns of timed calls. All but `exeFuncMore` belong to their node and end with it.
namespace game {

/// The pace at which long jobs are spread over frames.
inline constexpr double kBurstInterval = 0.03;

enum class ScheMode { run, stop, delay };

/// Starts a tagged call that repeats (`run`) or comes once (`delay`), or stops it.
void withScheAct(Node& node, ScheMode mode, std::function<void()> function = {}, int tag = 1, double interval = 0.1);

/// Calls the function with 1 at once, and with 2 up to `count` one `kBurstInterval` after another.
void ExeFuncSync(Node& node, std::function<void(int number)> function, int count = 1);

/// Takes a step at once, and another after each interval until `isDone` holds after one.
void asynExeFunc(Node& node, std::function<void()> step, std::function<bool()> isDone,
                 double interval = kBurstInterval);

void NodeRemoveWithDelay(Node& node, double seconds);

/// Calls the function `runs` times, each after the interval, whatever becomes of the scene meanwhile.
void exeFuncMore(std::function<void()> function, double interval, int runs = 1);

}  // namespace game
