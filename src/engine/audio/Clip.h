#pragma once

#include <filesystem>
#include <vector>

namespace engine {

constexpr int kSampleRate = 44100;
constexpr int kChannels = 2;

/// A whole sound in memory, in the one format that the mixer knows.
struct Clip {
    /// Gives exactly the samples that were encoded, without the encoder's priming and padding, so that music loops
    /// with no gap. Fails, naming the file, when it does not decode.
    static Clip decode(const std::filesystem::path& file);

    std::size_t frames() const { return samples.size() / kChannels; }

    std::vector<float> samples;  ///< Left and right in turn; full scale is 1.
};

}  // namespace engine
