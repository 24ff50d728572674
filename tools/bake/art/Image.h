#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// A colour with straight alpha.
struct Pixel {
    uint8_t red = 0, green = 0, blue = 0, alpha = 0;
    bool operator==(const Pixel&) const = default;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

/// Rows of pixels, top first.
struct Image {
    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Image() = default;
    Image(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(size_t(columns) * rows, fill) {}

    /// From a PNG with alpha.
    static Image load(const std::filesystem::path& file);
    /// As JPEG or PNG, by the file's extension.
    void save(const std::filesystem::path& file) const;

    Pixel& at(int x, int y) { return pixels[size_t(y) * width + x]; }
    const Pixel& at(int x, int y) const { return pixels[size_t(y) * width + x]; }

    /// What shows, with one clear pixel around it where there is room, so that its edge filters smoothly.
    PixelRect inkRect() const;
    /// A copy of the rectangle. Where that reaches past the edge, the edge's pixels repeat.
    Image cropped(const PixelRect& rect) const;
    /// Replaces pixels with those of `source`, which must fit.
    void paste(const Image& source, int x, int y);

    bool operator==(const Image&) const = default;
};

}  // namespace bake
