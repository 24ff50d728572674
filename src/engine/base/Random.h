#pragma once

#include <cstdint>

namespace engine {

/// A small generator (SplitMix64) whose draws are the same on every compiler, which the standard distributions do not
/// promise: equal seeds must give equal games.
class Random {
public:
    explicit Random(std::uint64_t seed = 0) : state_(seed) {}

    void seed(std::uint64_t seed) { state_ = seed; }

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high) {
        if (high <= low) return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// The draw behind every chance: 1 to 100.
    int percent() { return between(1, 100); }

private:
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

    std::uint64_t state_;
};

/// The generator that the game draws from.
inline Random& rng() {
    static Random generator;
    return generator;
}

}  // namespace engine
