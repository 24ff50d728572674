/*
 * Tests the sources of sound: a mistake in a recipe or a score must be reported where it stands, a
 * score's length must follow from its bars, and encoded sound must come back sample for sample in
 * place.
 */
#include "art/Text.h"
#include "engine/audio/Clip.h"
#include "engine/base/Fault.h"
#include "sound/Recipe.h"
#include "sound/Studio.h"

#include <gmock/gmock.h>
#include <unistd.h>
#include <numbers>

namespace bake {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class SoundSource : public testing::Test {
protected:
    // A test that never wrote a source is no trouble here, since remove only returns false for a
    // missing file.
    ~SoundSource() override { std::filesystem::remove(file_); }

    // Each call overwrites the same file, so a test can have only one source at a time.
    const std::filesystem::path& source(const std::string& text) {
        writeFile(file_, text);
        return file_;
    }

private:
    // The process ID keeps tests that run at the same time in separate processes from sharing a
    // file.
    std::filesystem::path file_ = testing::TempDir() + fmt::format("karnvolt-sound-source-{}", getpid());
};

TEST_F(SoundSource, ABrokenRecipeFailsWithItsLine) {
    // Each layer is put on the second line, after the effect's name, hence the ":2: " in the
    // message.
    for (const std::string layer : {"kazoo", "sine colour 3", "sine for", "sine for long", "sine pitch H4",
                                    "sine pitch 0>100", "sine for 0.1 attack 0.2"})
        EXPECT_THAT([&] { readRecipes(source("effect toot\n" + layer)); },
                    ThrowsMessage<engine::Fault>(HasSubstr(":2: ")))
            << layer;
}

TEST_F(SoundSource, AScoreLastsAsLongAsItsBarsAndMustAddUp) {
    // A bar of six eighths holds two beats of 3/8, and 80 beats a minute make 0.75 seconds each,
    // so two bars last 3 seconds. The bar line in the comment must not count.
    const std::string jig = "X:1\nT:Jig\nM:6/8\nL:1/8\nQ:3/8=80\nK:C\nV:1\nC6 | D6 | % a | in a comment\n";
    EXPECT_DOUBLE_EQ(scoreSeconds(source(jig)), 3);
    // The second voice has one bar against the first voice's two.
    EXPECT_THAT([&] { scoreSeconds(source(jig + "V:2\nE6 |\n")); }, ThrowsMessage<engine::Fault>(HasSubstr("V:2")));
    // C5 fills only five eighths of its bar.
    EXPECT_THAT([&] { Studio().perform(source(jig + "C5 | C6 |\n")); },
                ThrowsMessage<engine::Fault>(HasSubstr("abc2midi")));
}

// The game decodes a file to exactly the samples that were encoded, none early, late, missing or added, or a loop
// would click or gap where its end meets its start.
TEST_F(SoundSource, WhatIsEncodedDecodesToTheSameSamples) {
    // The extra 123 frames keep the length off a round number, so padding left by the codec would
    // show as a wrong size.
    constexpr std::size_t kFrames = 3 * kSampleRate / 2 + 123;
    Wave wave(kFrames * kChannels);
    for (std::size_t frame = 0; frame < kFrames; ++frame) {
        const double time = static_cast<double>(frame) / kSampleRate;
        // The left channel rises in pitch all the way, so a shift in time cannot pass unseen, and
        // the right one differs, so neither can a swap.
        wave[frame * kChannels] = static_cast<float>(0.3 * std::sin(2 * std::numbers::pi * (220 + 300 * time) * time));
        wave[frame * kChannels + 1] = static_cast<float>(0.2 * std::sin(2 * std::numbers::pi * 331 * time));
    }
    const std::filesystem::path file = testing::TempDir() + fmt::format("karnvolt-round-trip-{}.m4a", getpid());
    Studio().encode(wave, file);
    const Wave decoded = engine::Clip::decode(file).samples;
    std::filesystem::remove(file);

    // This must stop the test on failure, because the loop below reads decoded at the indices of
    // wave.
    ASSERT_EQ(decoded.size(), wave.size());
    // Each stretch, the first and the last included, matches what went in, to within the codec's loss.
    constexpr std::size_t kStretch = kSampleRate / 50;
    for (std::size_t start = 0; start < kFrames; start += kStretch) {
        double signal = 0, error = 0;
        for (std::size_t i = start * kChannels; i < std::min(kFrames, start + kStretch) * kChannels; ++i) {
            signal += wave[i] * wave[i];
            error += (decoded[i] - wave[i]) * (decoded[i] - wave[i]);
        }
        // The error may hold at most a hundredth of the stretch's energy. Judged over 20
        // milliseconds at a time, a gap at either end cannot be hidden by a good middle.
        EXPECT_LT(error, signal / 100) << "at frame " << start;
    }
}

}  // namespace
}  // namespace bake
