#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "sound/Wave.h"

namespace bake {

/// The outside tools that make sound (abc2midi, FluidSynth, sox and ffmpeg), with a scratch folder through which they
/// hand each other their files. A tool that fails raises a fault with what it said.
class Studio {
public:
    Studio();
    Studio(const Studio&) = delete;
    Studio& operator=(const Studio&) = delete;
    ~Studio();

    /// Plays an ABC score on the sampled instruments, until its last note has rung out.
    Wave perform(const std::filesystem::path& score) const;
    /// `room` runs from 0, a dry sound, to 100, a cavern.
    Wave reverberate(const Wave& wave, double room) const;
    void encode(const Wave& wave, const std::filesystem::path& file) const;

private:
    /// Gives what the tool printed.
    std::string run(std::vector<std::string> command) const;
    std::string store(const Wave& wave) const;

    std::filesystem::path scratch_;
};

/// How long an ABC score lasts, by its metre, tempo and bar lines. Fails when its voices differ in length.
double scoreSeconds(const std::filesystem::path& score);

}  // namespace bake
