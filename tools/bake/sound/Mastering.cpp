/*
 * Finishes a rendered wave in place: closes loops, fades, trims and sets the level. Samples of the
 * channels are interleaved, so cuts are worked out in frames and multiplied by the channel count.
 */
#include "sound/Mastering.h"

#include "engine/base/Fault.h"

namespace bake {
namespace {

/// Shares of the peak: -34 dB starts an effect, and it is over at -50 dB.
constexpr float kOnset = 0.02F;
constexpr float kTail = 0.003F;
constexpr double kFadeOutSeconds = 0.02;

// Samples up to the knee pass unchanged, and louder ones bend towards the ceiling.
constexpr float kKnee = 0.5F;
constexpr float kCeiling = 0.8F;

}  // namespace

void closeLoop(Wave& wave, double seconds) {
    const std::size_t length = framesIn(seconds) * kChannels;
    // The remainder wraps a tail longer than a whole round several times. The length is a multiple
    // of the channel count, so left and right don't mix. A wave that is too short is filled up
    // with silence.
    for (std::size_t i = length; i < wave.size(); ++i) wave[i % length] += wave[i];
    wave.resize(length);
}

void fadeOut(Wave& wave, double from, double seconds) {
    const std::size_t start = std::min(wave.size() / kChannels, framesIn(from));
    const std::size_t end = std::min(wave.size() / kChannels, start + framesIn(seconds));
    // Squared, so that the ring seems to die away rather than to be turned down.
    for (std::size_t frame = start; frame < end; ++frame) {
        const auto left = static_cast<float>(end - frame) / static_cast<float>(framesIn(seconds));
        for (std::size_t channel = 0; channel < kChannels; ++channel) wave[frame * kChannels + channel] *= left * left;
    }
    wave.resize(end * kChannels);
}

void trimSilence(Wave& wave) {
    const float peak = peakOf(wave);
    // Without a peak no sample would pass the tests below, and the range to keep would run
    // backwards.
    if (peak == 0) engine::fail("the sound is silent");
    const auto above = [peak](float share) { return [=](float sample) { return std::abs(sample) > peak * share; }; };
    const auto first = (std::ranges::find_if(wave, above(kOnset)) - wave.begin()) / kChannels;
    const auto last = (wave.rend() - std::find_if(wave.rbegin(), wave.rend(), above(kTail))) / kChannels;
    wave = Wave(wave.begin() + first * kChannels, wave.begin() + last * kChannels);

    // At most half of a short effect is faded, and its very last sample becomes 0, so it ends
    // without a click.
    const std::size_t fade = std::min(wave.size() / 2, framesIn(kFadeOutSeconds) * kChannels);
    for (std::size_t i = 0; i < fade; ++i) wave[wave.size() - 1 - i] *= static_cast<float>(i) / fade;
}

void master(Wave& wave, double decibels) {
    if (!std::isfinite(decibels)) engine::fail("the sound is silent");
    const auto gain = static_cast<float>(std::pow(10, decibels / 20));
    constexpr float kBend = kCeiling - kKnee;
    for (float& sample : wave) {
        sample *= gain;
        // The curve leaves the knee with a slope of 1, so there is no corner: 0.8 becomes about
        // 0.73.
        if (const float excess = std::abs(sample) - kKnee; excess > 0)
            sample = std::copysign(kKnee + kBend * std::tanh(excess / kBend), sample);
    }
}

}  // namespace bake
