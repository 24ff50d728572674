/*
 * Tests the mixer, the Audio class above it and the output device. The mixer tests pull samples
 * out with listen and check them as numbers, so they need neither hardware nor real time. The
 * Audio tests without a device look at log lines and faults. The AudioDevice fixture has SDL write
 * its output to a file and polls that for sound, so its tests do run in real time.
 */
#include "engine/audio/Audio.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/audio/Mixer.h"
#include "engine/base/Fault.h"
#include "engine/base/Random.h"
#include "engine/storage/Resources.h"
#include "sound/Wave.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using bake::Wave;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Clock = std::chrono::steady_clock;

constexpr const char* kMusic = "audio/bgm/bgm0.m4a";
constexpr const char* kEffect = "audio/sfx/sword.m4a";

std::shared_ptr<const Clip> clipOf(Wave samples) {
    return std::make_shared<const Clip>(Clip{std::move(samples)});
}

// Moves the mixer on by that much time; the next call continues where this one stopped.
Wave listen(Mixer& mixer, double seconds) {
    Wave out(bake::framesIn(seconds) * kChannels);
    mixer.mix(out);
    return out;
}

TEST(Mixer, MusicLoopsToTheSampleAtItsVolumeAndFadesWhenStopped) {
    Mixer mixer;
    mixer.setMusicVolume(0.5);
    // The clip has four samples and the buffer six, so the clip must start over at the fifth, at
    // half volume each time.
    mixer.playMusic(clipOf({0.5, -0.5, 1, -1}));
    Wave out(6);
    mixer.mix(out);
    EXPECT_THAT(out, ElementsAre(0.25, -0.25, 0.5, -0.5, 0.25, -0.25));

    mixer.stopMusic();
    // The fade is still heard within the first quarter of a second and must be over when that has
    // passed.
    EXPECT_GT(bake::peakOf(listen(mixer, 0.25)), 0);
    EXPECT_EQ(bake::peakOf(listen(mixer, 0.01)), 0);
}

TEST(Mixer, CapsTheVoicesOfOneEffectAndOfAll) {
    // Too quiet to be turned down, so the output counts the voices.
    constexpr float kLevel = 0.001F;
    // Three seconds outlast the half second heard below, so no voice ends by itself and upsets the
    // count.
    const Wave drone(bake::framesIn(3) * kChannels, kLevel);
    Mixer mixer;
    // Voices add up to a constant, so one sample divided by the level counts them. Each call also
    // moves time on by 0.1 seconds.
    const auto voices = [&] { return std::lround(listen(mixer, 0.1).back() / kLevel); };

    const auto effect = clipOf(drone);
    // Ten starts at the same moment make one voice. The starts below lie 0.1 seconds apart and
    // each adds one, up to three for the same clip.
    for (int i = 0; i < 10; ++i) mixer.playEffect(effect);
    EXPECT_EQ(voices(), 1);
    for (const int expected : {2, 3, 3}) {
        mixer.playEffect(effect);
        EXPECT_EQ(voices(), expected);
    }
    // Each clipOf makes a different clip, so the limit for one effect does not apply and the limit
    // for all shows.
    for (int i = 0; i < 100; ++i) mixer.playEffect(clipOf(drone));
    EXPECT_EQ(voices(), 24);
}

TEST(Mixer, FourHundredFightersNeitherClipNorDrownTheMusic) {
    std::vector<std::shared_ptr<const Clip>> effects;
    for (const auto& file : fs::directory_iterator(resourcePath(kEffect).parent_path()))
        effects.push_back(clipOf(Clip::decode(file).samples));
    const auto music = clipOf(Clip::decode(resourcePath(kMusic)).samples);

    const auto fight = [&](int soundsPerStep, float musicVolume) {
        Mixer mixer;
        mixer.setMusicVolume(musicVolume);
        mixer.playMusic(music);
        Random random;
        Wave heard;
        for (int step = 0; step < 4 * 60; ++step) {
            for (int i = 0; i < soundsPerStep; ++i)
                mixer.playEffect(effects[random.between(0, static_cast<int>(effects.size()) - 1)]);
            std::ranges::copy(listen(mixer, 1.0 / 60), std::back_inserter(heard));
        }
        return heard;
    };
    // Each fighter strikes and is hurt about once a second.
    constexpr int kSoundsPerStep = 400 * 2 / 60;
    EXPECT_LT(bake::peakOf(fight(kSoundsPerStep, 1)), 1);
    // Compares effects without music to music without effects; the effects may be louder by less
    // than 6.
    EXPECT_LT(bake::integratedLoudness(fight(kSoundsPerStep, 0)), bake::integratedLoudness(fight(0, 0.6F)) + 6);
}

TEST(Audio, ReportsWhatItPlaysAndLooksEachFileUpOnce) {
    std::vector<std::string> log;
    Audio audio(false, [&](std::string line) { log.push_back(std::move(line)); });
    audio.preloadEffect(kEffect);
    audio.playMusic(kMusic);
    // Both files have been looked up by now, so the calls below must add no lookup.
    const std::size_t lookups = resourceLookups();
    audio.playEffect(kEffect);
    audio.stopMusic();
    EXPECT_EQ(resourceLookups(), lookups);
    EXPECT_THAT(log, ElementsAre("music audio/bgm/bgm0.m4a", "sound audio/sfx/sword.m4a", "music off"));
}

TEST(Audio, AMissingOrMalformedFileIsAFaultThatNamesIt) {
    Audio audio(false);
    EXPECT_THAT([&] { audio.playEffect("nothing.m4a"); }, ThrowsMessage<Fault>(HasSubstr("nothing.m4a")));
    EXPECT_THAT([&] { audio.playMusic("nothing.m4a"); }, ThrowsMessage<Fault>(HasSubstr("nothing.m4a")));
    // This file exists but holds no audio, so the fault has to come from decoding.
    EXPECT_THAT([] { Clip::decode(resourcePath("conf/config_audio.json")); },
                ThrowsMessage<Fault>(HasSubstr("config_audio.json")));
}

/// SDL's disk driver stands in for the sound card.
class AudioDevice : public testing::Test {
protected:
    AudioDevice() {
        // Set here because a test builds its Audio after the fixture; the destructor undoes it for
        // the tests that follow.
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", recording_.c_str(), 1);
    }

    ~AudioDevice() override {
        unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        fs::remove(recording_);
    }

    bool hearsSomething() const {
        using namespace std::chrono_literals;
        // Opens the recording anew each round, as it is still being written. The 20 seconds are
        // used up only when nothing is heard.
        for (const auto end = Clock::now() + 20s; Clock::now() < end; std::this_thread::sleep_for(10ms)) {
            std::ifstream file(recording_, std::ios::binary);
            for (float sample = 0; file.read(reinterpret_cast<char*>(&sample), sizeof sample);)
                if (std::abs(sample) > 0.05) return true;
        }
        return false;
    }

private:
    // The process id keeps tests running side by side from sharing a recording.
    fs::path recording_ = fs::temp_directory_path() / fmt::format("karnvolt-recording-{}", getpid());
};

TEST_F(AudioDevice, PlaysAnEffectThatWasNotPreloaded) {
    Audio audio(true);
    audio.playEffect(kEffect);
    EXPECT_TRUE(hearsSomething());
}

TEST_F(AudioDevice, StartsMusicWithoutSpendingTheCallersTime) {
    const auto threadMilliseconds = [] {
        // Counts the processor time of this thread alone, so work done on other threads or time
        // spent asleep does not add to it.
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
    };
    Audio audio(true);
    const double before = threadMilliseconds();
    audio.playMusic(kMusic);
    EXPECT_LT(threadMilliseconds() - before, 8);
    EXPECT_TRUE(hearsSomething());
}

TEST_F(AudioDevice, CarriesOnWhenThereIsNone) {
    // Replaces the fixture's disk driver before Audio is built.
    setenv("SDL_AUDIODRIVER", "none", 1);
    Audio audio(true);
    EXPECT_NO_THROW(audio.playMusic(kMusic));
    EXPECT_NO_THROW(audio.playEffect(kEffect));
}

}  // namespace
}  // namespace engine
