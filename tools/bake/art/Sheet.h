#pragma once

#include "art/Image.h"

#include <string>

namespace bake {

/// One picture on its way into a sheet. Lengths are pixels.
struct Frame {
    std::string name;  ///< Without ".png".
    Image image;
    PixelRect box;              ///< The untrimmed box, measured from the image's corner.
    std::vector<double> slice;  ///< The borders of a nine-slice frame, in points.

    /// A frame whose box is its whole image.
    static Frame whole(std::string name, Image image);
    /// Drops the clear pixels around the picture, unless it is a nine-slice.
    void trim();
};

struct Point {
    double x = 0, y = 0;
    bool operator==(const Point&) const = default;
};

/// A convex outline of the image's ink, clockwise from the top left, for images large enough that drawing fewer clear
/// pixels is worth drawing more triangles: the box with up to four corners cut off. Nothing sampled within a texel
/// of what it leaves out is ink, so that filtering draws exactly what the whole box would. Empty when the box is best.
std::vector<Point> outline(const Image& image);

struct Packing {
    Image image;
    std::vector<PixelRect> places;  ///< Where each frame's image lies.
};

/// Packs frames as tightly as it can. Equal pictures share a place, and each has its edge repeated one pixel outward,
/// so that filtering never reads a neighbour.
Packing pack(const std::vector<Frame>& frames);

/// Writes `<base>.png` and `<base>.json`.
void writeSheet(const std::vector<Frame>& frames, const std::filesystem::path& base);

}  // namespace bake
