#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bake {

/// How far a bone is from rest, in the drawing's directions: y downward, angles clockwise.
struct Pose {
    double x = 0, y = 0, angle = 0, scaleX = 1, scaleY = 1, opacity = 1;
    int display = 0;
};

enum class Ease { linear, in, out, inOut, step };

struct Key {
    double time = 0;  ///< A share of the movement, from 0 to 1.
    Pose pose;
    Ease ease = Ease::linear;
};

/// The motion of one bone through one movement. Waves, spins, repeats and shifts are all reduced to plain keys, the one
/// thing that the game knows how to play.
class Track {
public:
    /// Gives the track that a `like` names.
    using Finder = std::function<Track(const std::string& bone)>;

    /// Reads the notation of content/art/README.md. `reach` multiplies the offsets that the text gives.
    static Track parse(const std::string& text, double reach = 1, const Finder& find = {});

    Pose at(double time) const;
    /// In strictly rising order of time.
    const std::vector<Key>& keys() const { return keys_; }

private:
    void add(Key key);
    void addWave(const Pose& swing);
    void modify(const std::vector<std::string>& words, double reach);
    /// Adds the stretch of `source` between two times, moved and squeezed to `start + (time - from) * rate`.
    void addStretch(const Track& source, double from, double to, double start, double rate);

    std::vector<Key> keys_;
};

}  // namespace bake
