/*
 * Turns presses on two buttons into steps of a clamped number shown in the target label. Every
 * change goes through show(), which also hides a button at its end of the range and stops the
 * repeating there. status_ records whether a press is still a tap or has begun to repeat.
 */
#include "screens/team/valueChangeScript.h"

#include <algorithm>

#include "runtime/platform/Sound.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kHoldSeconds = 0.5;
constexpr double kRepeatSeconds = 0.3;
constexpr int kRepeatTag = 1;

}  // namespace

void valueChangeScript::init() {
    wire(args_.left, -1);
    wire(args_.right, 1);
    show(args_.initValue);
}

void valueChangeScript::wire(Widget& button, int step) {
    const auto press = [this, step] {
        status_ = Status::pressed;
        exeValue_ = step;
        // A press while the timer is already running only changes the step, so there is never a
        // second timer.
        if (!isRunning(kRepeatTag)) repeatAfter(kHoldSeconds);
        GAME_OS::playSFXByConf("num_change_btn");
    };
    const auto lift = [this] {
        // Let go after 0.3 s, the press is a tap and moves by one here. Let go after 0.9 s, it has
        // already stepped at 0.5 and 0.8 s, and nothing is added.
        if (status_ == Status::pressed) show(value_ + exeValue_);
        release();
    };
    guiEvent(button, {.began = press, .ended = lift, .canceled = [this] { release(); }});
}

void valueChangeScript::repeatAfter(double seconds) {
    const auto step = [this] {
        status_ = Status::repeating;
        show(value_ + exeValue_);
        // show() sets the status to idle on reaching either end, which breaks the chain here.
        if (status_ == Status::repeating) repeatAfter(kRepeatSeconds);
    };
    after(seconds, step, kRepeatTag);
}

void valueChangeScript::release() {
    status_ = Status::idle;
    stop(kRepeatTag);
}

void valueChangeScript::show(int value) {
    value_ = std::clamp(value, args_.min, args_.limit);
    dynamic_cast<Label&>(target()).setText(std::to_string(value_));
    args_.left.setVisible(value_ > args_.min);
    args_.right.setVisible(value_ < args_.limit);
    if (value_ == args_.min || value_ == args_.limit) release();
}

}  // namespace game
