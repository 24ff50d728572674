/*
 * Installs and removes a single touch gate, whose handle lives in the player's state; 0 there
 * means that no gate is installed.
 */
#include "runtime/ui/TouchMask.h"

#include "engine/scene/Director.h"
#include "runtime/state/PlayerState.h"

namespace game {

void setTouchEventMask(bool on) {
    int& listener = player().g_screenListener;
    if (on && listener == 0) {
        listener = director().touches().addGate([](Vec2 point) {
            const auto& opening = player().g_filterScreenMask;
            return !opening || !opening->contains(point);
        });
    } else if (!on && listener != 0) {
        // Clears the handle along with the gate, so that the next "on" installs one again.
        director().touches().removeGate(std::exchange(listener, 0));
    }
}

void blockAllTouches() {
    player().g_filterScreenMask.reset();
    setTouchEventMask(true);
}

}  // namespace game
