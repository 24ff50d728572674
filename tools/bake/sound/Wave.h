#pragma once

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "engine/audio/Clip.h"

/// Sound in the mixer's format, and how loud it is to the ear (ITU-R BS.1770, in LUFS).
namespace bake {

using engine::kChannels;
using engine::kSampleRate;

/// Left and right in turn; full scale is 1.
using Wave = std::vector<float>;

inline std::size_t framesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

/// The ear-weighted power of each stretch of `tenths` tenths of a second, one beginning every tenth.
inline std::vector<double> blockPowers(const Wave& wave, std::size_t tenths) {
    struct Biquad {
        double operator()(double in) {
            const double out = b0 * in + z1;
            z1 = b1 * in - a1 * out + z2;
            z2 = b2 * in - a2 * out;
            return out;
        }
        double b0 = 0, b1 = 0, b2 = 0, a1 = 0, a2 = 0, z1 = 0, z2 = 0;
    };
    static_assert(kSampleRate == 44100, "the weighting filters are tuned to this rate");
    constexpr std::size_t kTenth = kSampleRate / 10;

    std::vector<double> powers(wave.size() / kChannels / kTenth + tenths);
    for (std::size_t channel = 0; channel < kChannels; ++channel) {
        Biquad head{1.5308412, -2.6509800, 1.1690791, -1.6636551, 0.7125954};
        Biquad lowCut{1, -2, 1, -1.9891697, 0.9891990};
        for (std::size_t i = channel; i < wave.size(); i += kChannels) {
            const double weighted = lowCut(head(wave[i]));
            powers[i / kChannels / kTenth] += weighted * weighted / static_cast<double>(kTenth * tenths);
        }
    }
    for (std::size_t block = 0; block + tenths <= powers.size(); ++block)
        for (std::size_t next = 1; next < tenths; ++next) powers[block] += powers[block + next];
    powers.resize(powers.size() - tenths + 1);
    return powers;
}

inline double loudnessOf(double power) {
    return 10 * std::log10(power) - 0.691;
}

/// The loudness of a whole piece. Passages 10 LU below its average do not count.
inline double integratedLoudness(const Wave& wave) {
    std::vector<double> powers = blockPowers(wave, 4);
    const auto mean = [&] { return std::reduce(powers.begin(), powers.end()) / static_cast<double>(powers.size()); };
    std::erase_if(powers, [gate = mean() / 10](double power) { return power < gate; });
    return loudnessOf(mean());
}

/// The loudness of the loudest 0.2 s, which is what the ear makes of a short effect.
inline double peakLoudness(const Wave& wave) {
    return loudnessOf(std::ranges::max(blockPowers(wave, 2)));
}

inline float peakOf(const Wave& wave) {
    float peak = 0;
    for (const float sample : wave) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace bake
