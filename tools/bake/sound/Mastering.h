#pragma once

#include "sound/Wave.h"

/// The last steps between a rendered sound and its file.
namespace bake {

/// Cuts the wave to `seconds` and lays what rang on beyond that over its start, where the next round would have it.
void closeLoop(Wave& wave, double seconds);

/// Fades out over `seconds` from `from` on, and cuts off what follows.
void fadeOut(Wave& wave, double from, double seconds);

/// Drops the silence before and after an effect. Fails when that leaves nothing.
void trimSilence(Wave& wave);

/// Amplifies by `decibels` and rounds off the peaks, leaving room for the encoder's overshoot. It treats each sample
/// alone, so a loop stays seamless.
void master(Wave& wave, double decibels);

}  // namespace bake
