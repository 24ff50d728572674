#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

/// A positive value that glides through evenly spaced points, by equal ratios in equal times as the ear hears it.
struct Glide {
    explicit operator bool() const { return !points.empty(); }
    /// `progress` runs from 0 to 1.
    double at(double progress) const;

    std::vector<double> points;
};

enum class Source { sine, triangle, saw, square, bell, metal, pluck, noise, crackle };

/// One strand of an effect: a source, shaped by filters and an envelope, and perhaps struck several times.
/// content/sound/README.md explains each member; times are seconds and frequencies hertz.
struct Strand {
    Source source = Source::sine;
    double start = 0;
    double length = 0.2;
    double attack = 0.002;
    double hold = 0;
    double gain = 0;

    Glide pitch{{440}};
    double vibrato = 0;
    double depth = 0.03;
    double rough = 0;
    double tremolo = 0;
    double drive = 0;

    Glide low, high, band;
    double q = 0.8;
    std::vector<Glide> formants;
    double throat = 1;

    std::vector<double> notes;
    double repeat = 1;
    double every = 0.1;
    double scatter = 0;
    double fade = 0;
};

/// How to synthesize one effect.
struct Recipe {
    std::string name;
    double loudness = -22;
    double room = 0;
    std::vector<Strand> layers;
    std::string text;  ///< Its lines without their comments: all that the result depends on.
};

/// Fails, naming the file and line, on anything that it does not understand.
std::vector<Recipe> readRecipes(const std::filesystem::path& file);

}  // namespace bake
