#pragma once

#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/Clip.h"

namespace engine {

/// Sums the music and the effects into one signal, and keeps a crowded field listenable: an effect cannot pile up on
/// itself, the voices are capped, the effects together are turned down as they grow denser so that the music stays
/// audible, and a limiter keeps the sum from clipping. Any thread may call it.
class Mixer {
public:
    void playEffect(std::shared_ptr<const Clip> clip);
    /// Loops the clip, and fades out the one before it.
    void playMusic(std::shared_ptr<const Clip> clip);
    void stopMusic();
    void setMusicVolume(float volume);

    /// Overwrites `out`, left and right in turn, with the next stretch of sound.
    void mix(std::span<float> out);

private:
    struct Voice {
        /// Cutting a voice off would click.
        void fadeOut(float seconds) { fade = 1 / (seconds * kSampleRate); }
        bool isFading() const { return fade > 0; }
        bool isOver() const { return gain <= 0 || framesLeft() == 0; }
        std::size_t framesLeft() const { return clip->frames() - frame; }
        void addTo(std::span<float> out, float volume);

        std::shared_ptr<const Clip> clip;
        bool loops = false;
        std::size_t frame = 0;
        float gain = 1;
        float fade = 0;  ///< Gain lost each frame.
    };

    /// Fades out the effect that is nearest its end, if `limit` or more are sounding. Only those that play `clip`
    /// count, when it is given.
    void makeRoom(int limit, const Clip* clip = nullptr);
    void level(std::span<float> effects);
    void limit(std::span<float> sum);

    std::mutex mutex_;
    std::vector<Voice> effects_;
    std::vector<Voice> music_;
    float musicVolume_ = 1;
    float effectPower_ = 0;
    float limiterGain_ = 1;
};

}  // namespace engine
