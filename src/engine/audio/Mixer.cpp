/*
 * Mixes the sounding effects and music into the device's buffer. Effects are summed and levelled
 * first, then music is added, and a limiter keeps the whole below full scale. Starting, stopping
 * and mixing share the voice lists under one mutex, so they may come from different threads.
 * Voices that must give way are faded out and are dropped by a later mix once they are over.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace engine {
namespace {

constexpr int kMostVoices = 24;
constexpr int kMostVoicesOfOneEffect = 3;
/// Two starts of one effect within 60 ms are heard as a single louder one.
constexpr std::size_t kRetriggerFrames = kSampleRate * 60 / 1000;
constexpr float kEffectFadeSeconds = 0.01F;
constexpr float kMusicFadeSeconds = 0.2F;

/// The mean square that the effects may sustain: about that of the music, which therefore stays audible under them.
constexpr float kEffectPowerCeiling = 0.08F * 0.08F;
/// The power is averaged over 0.4 s, so that a lone blow passes at its full strength.
constexpr float kPowerSmoothing = 1 / (0.4F * kSampleRate);
/// Keeps the decaying average out of the slow subnormal range.
constexpr float kPowerFloor = 1e-9F;

constexpr float kPeakCeiling = 0.95F;
constexpr float kLimiterRelease = 1 / (0.15F * kSampleRate);

}  // namespace

void Mixer::Voice::addTo(std::span<float> out, float volume) {
    // A buffer must hold whole frames, since both channels are written at each step. The fade
    // lowers the gain once per frame, so its slope does not depend on the buffer's size.
    for (std::size_t i = 0; i < out.size() && !isOver(); i += kChannels) {
        out[i] += clip->samples[frame * kChannels] * gain * volume;
        out[i + 1] += clip->samples[frame * kChannels + 1] * gain * volume;
        gain -= fade;
        if (++frame == clip->frames() && loops) frame = 0;
    }
}

void Mixer::playEffect(std::shared_ptr<const Clip> clip) {
    const std::scoped_lock lock(mutex_);
    const auto hasJustStarted = [&](const Voice& voice) {
        // Compares the clip's address, so repeats are recognised only when the caller passes the
        // same shared clip again.
        return voice.clip == clip && voice.frame < kRetriggerFrames;
    };
    if (std::ranges::any_of(effects_, hasJustStarted)) return;
    // The limit for one effect comes first; a voice that it fades is no longer counted against the
    // overall limit.
    makeRoom(kMostVoicesOfOneEffect, clip.get());
    makeRoom(kMostVoices);
    effects_.push_back({.clip = std::move(clip)});
}

void Mixer::playMusic(std::shared_ptr<const Clip> clip) {
    // Called before locking, because it takes the mutex itself. The old piece fades while the new
    // one already plays.
    stopMusic();
    const std::scoped_lock lock(mutex_);
    music_.push_back({.clip = std::move(clip), .loops = true});
}

void Mixer::stopMusic() {
    const std::scoped_lock lock(mutex_);
    for (Voice& voice : music_) voice.fadeOut(kMusicFadeSeconds);
}

void Mixer::setMusicVolume(float volume) {
    const std::scoped_lock lock(mutex_);
    musicVolume_ = std::clamp(volume, 0.0F, 1.0F);
}

void Mixer::mix(std::span<float> out) {
    const std::scoped_lock lock(mutex_);
    std::ranges::fill(out, 0.0F);
    for (Voice& voice : effects_) voice.addTo(out, 1);
    // Must come before the music is added, or loud effects would turn the music down with them.
    level(out);
    for (Voice& voice : music_) voice.addTo(out, musicVolume_);
    limit(out);
    std::erase_if(effects_, std::mem_fn(&Voice::isOver));
    std::erase_if(music_, std::mem_fn(&Voice::isOver));
}

// The limit must be at least 1, so that reaching it means a voice was found. With a limit of 3 and
// three voices that have 100, 5000 and 9000 frames left, the first fades, which makes room for one
// new voice.
void Mixer::makeRoom(int limit, const Clip* clip) {
    int sounding = 0;
    Voice* nearestItsEnd = nullptr;
    for (Voice& voice : effects_) {
        if (voice.isFading() || (clip && voice.clip.get() != clip)) continue;
        ++sounding;
        if (!nearestItsEnd || voice.framesLeft() < nearestItsEnd->framesLeft()) nearestItsEnd = &voice;
    }
    if (sounding >= limit) nearestItsEnd->fadeOut(kEffectFadeSeconds);
}

void Mixer::level(std::span<float> effects) {
    for (std::size_t i = 0; i < effects.size(); i += kChannels) {
        float& left = effects[i];
        float& right = effects[i + 1];
        const float power = (left * left + right * right) / kChannels + kPowerFloor;
        // The power is measured before the gain is applied, so the levelling does not feed back
        // into its own average.
        effectPower_ += (power - effectPower_) * kPowerSmoothing;
        if (effectPower_ <= kEffectPowerCeiling) continue;
        // The root turns a ratio of powers into one of amplitudes: an average of 0.0256 against
        // the ceiling of 0.0064 gives a gain of 0.5.
        const float gain = std::sqrt(kEffectPowerCeiling / effectPower_);
        left *= gain;
        right *= gain;
    }
}

void Mixer::limit(std::span<float> sum) {
    for (std::size_t i = 0; i < sum.size(); i += kChannels) {
        const float peak = std::max(std::abs(sum[i]), std::abs(sum[i + 1]));
        // The gain recovers before the peak is tested, so no frame leaves above the ceiling. A
        // peak of 1.9 at full gain sets it to 0.5 at once, and it then closes 1/6615 of the gap to
        // 1 per frame. Silence never reaches the division.
        limiterGain_ += (1 - limiterGain_) * kLimiterRelease;
        if (peak * limiterGain_ > kPeakCeiling) limiterGain_ = kPeakCeiling / peak;
        sum[i] *= limiterGain_;
        sum[i + 1] *= limiterGain_;
    }
}

}  // namespace engine
