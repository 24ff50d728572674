#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// Whole lines of one bitmap font, each put together once into a sheet that they share, so that a line draws as one
/// quad rather than one a letter: a busy fight has hundreds of floating numbers in the air, and the renderer's cost
/// grows with its quads.
///
/// A line is kept at a quarter of the font's resolution, which is all the detail that the font's own mipmaps show of
/// letters drawn about five times smaller than they were baked. Lines that no picture still to be shown uses give
/// their room to new ones; when there is none, or a line is too long, the caller draws it letter by letter.
class LineSheet {
public:
    /// Texels of the font for one of the sheet's, along each axis.
    static constexpr int kShrink = 4;

    /// The letters of the font are that tall, in points, and their sheet has that many texels a point.
    LineSheet(double lineHeight, double texelsPerPoint);

    /// The line as one frame, placed as its letters would be from a pen at the origin, or null. `letters` are the
    /// line's frames from its font's sheet, with the pen where each is drawn; `canvas` numbers the picture being
    /// recorded (see `Canvas::number`).
    const SpriteFrame* find(const std::string& text, std::span<const std::pair<const SpriteFrame*, double>> letters,
                            std::uint64_t canvas);

private:
    struct Row {
        int used = 0;  ///< Texels from the left.
        std::uint64_t lastCanvas = 0;
        std::vector<std::string> lines;
    };
    struct Line {
        SpriteFrame frame;
        std::size_t row = 0;
    };

    /// The new line's frame, drawn into the sheet, or null when it does not fit.
    const SpriteFrame* make(const std::string& text, std::span<const std::pair<const SpriteFrame*, double>> letters,
                            std::uint64_t canvas);
    /// A row with that many texels free, emptied if need be, or null.
    Row* roomFor(int width, std::uint64_t canvas);
    /// The letter at the sheet's resolution, its texels that far from the left and the foot of the first block.
    const Bitmap& shrunkLetter(const SpriteFrame& frame, int shiftX, int shiftY);

    double texelsPerPoint_;
    int rowHeight_;
    std::shared_ptr<Texture> page_;  ///< The letters' sheet, and its pixels in main memory.
    Bitmap pagePixels_;
    std::shared_ptr<Texture> sheet_;
    std::vector<Row> rows_;
    std::size_t current_ = 0;  ///< The row that new lines join.
    std::unordered_map<std::string, Line> lines_;
    std::map<std::tuple<const SpriteFrame*, int, int>, Bitmap> letters_;
    std::uint64_t madeOnCanvas_ = 0;
    int madeThisCanvas_ = 0;
};

}  // namespace engine
