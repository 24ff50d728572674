#pragma once

#include "runtime/UsingEngine.h"

namespace game {

/// The global touch mask swallows every touch that begins outside `g_filterScreenMask`, which it reads at each touch.
/// It is not counted: one "off" lifts it, however often it was switched on.
void setTouchEventMask(bool on);

/// Switches the mask on without a place where touches pass.
void blockAllTouches();

}  // namespace game
