#pragma once

#include <memory>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Bitmap.h"

struct SDL_Texture;

namespace engine {

/// A picture that can be drawn. Its file is decoded only when it is first drawn or loaded ahead, so a game without a
/// window never pays for pixels.
class Texture {
public:
    explicit Texture(std::filesystem::path file) : file_(std::move(file)), size_(Bitmap::measure(file_)) {}
    explicit Texture(Bitmap bitmap) : size_(bitmap.size), bitmap_(std::move(bitmap)) {}

    const std::filesystem::path& file() const { return file_; }
    PixelSize size() const { return size_; }
    bool isUploaded() const { return uploaded_ != nullptr; }
    /// Whether it has been given mipmaps, or been found unable to have them.
    bool hasMipmaps() const { return hasMipmaps_; }
    /// Hands in the file's pixels, decoded elsewhere.
    void provide(Bitmap bitmap) { bitmap_ = std::move(bitmap); }
    /// Without smoothing it is sampled by the nearest pixel.
    void setSmooth(bool smooth) { smooth_ = smooth; }
    /// Replaces the pixels of a part of it, from its top left corner, on the renderer too when it is next drawn. A
    /// texture that changes so never gets mipmaps: they would go stale with the first patch after them.
    void patch(int x, int y, Bitmap pixels) {
        hasMipmaps_ = true;  // Counts as settled, so that none are made.
        patches_.push_back({x, y, std::move(pixels)});
    }

private:
    friend class Display;

    struct Patch {
        int x = 0;
        int y = 0;
        Bitmap pixels;
    };

    std::filesystem::path file_;
    PixelSize size_;
    Bitmap bitmap_;               ///< Waits here for the upload.
    std::vector<Patch> patches_;  ///< Wait here for the upload, in order.
    std::shared_ptr<SDL_Texture> uploaded_;
    bool smooth_ = true;
    bool hasMipmaps_ = false;
};

/// The borders of a nine-slice picture, which keep their size when it is stretched.
struct Insets {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;

    friend bool operator==(Insets, Insets) = default;
};

/// One picture within a texture. Lengths are points.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect uv;       ///< The trimmed picture in shares of the texture, from its top left corner.
    Rect trimmed;  ///< Where that picture lies in the untrimmed box.
    Size size;     ///< The untrimmed box.
    Insets slice;
    /// A convex polygon within the trimmed box, clockwise, that holds all of the picture that filtering can reach, or
    /// nothing. Drawing it leaves out clear pixels and draws the rest exactly as the box does.
    std::vector<Vec2> outline;

    /// All of a texture.
    static SpriteFrame whole(std::shared_ptr<Texture> texture, double pixelsPerPoint) {
        const Size size{texture->size().width / pixelsPerPoint, texture->size().height / pixelsPerPoint};
        return {std::move(texture), {0, 0, 1, 1}, {0, 0, size.width, size.height}, size, {}, {}};
    }
};

/// Holding a frame keeps its whole sheet through a purge.
using Frame = std::shared_ptr<const SpriteFrame>;

}  // namespace engine
