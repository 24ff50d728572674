#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

struct PixelSize {
    int width = 0;
    int height = 0;

    friend bool operator==(PixelSize, PixelSize) = default;
};

/// Pixels in main memory, top row first, each 0xAARRGGBB with the colours multiplied by the alpha: blending and
/// filtering such pixels leaves no dark fringes.
struct Bitmap {
    PixelSize size;
    std::vector<std::uint32_t> pixels;

    /// Decodes a PNG or JPEG file. Safe on any thread.
    static Bitmap load(const std::filesystem::path& file);
    /// Reads no more of the file than its header.
    static PixelSize measure(const std::filesystem::path& file);
    /// As JPEG when the name ends in ".jpg", else as PNG.
    void save(const std::filesystem::path& file) const;
};

}  // namespace engine
