#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Transform.h"
#include "engine/render/Texture.h"

namespace engine {

class Display;

struct Paint {
    Color color;
    double opacity = 1;
    bool additive = false;
    /// The colour is raised towards full brightness before it multiplies the picture (see `Node::setTintKeepsLight`).
    bool keepsLight = false;
};

/// A corner as the renderer takes it: pixels from the top left, a premultiplied colour, shares of the texture.
struct Vertex {
    float x, y;
    std::array<std::uint8_t, 4> color;
    float u, v;
};

/// A frame as the renderer takes it: runs of quads, each of one texture within one clip. Keeps its memory for the
/// next frame, and holds its textures until then.
class Picture {
public:
    struct Run {
        std::shared_ptr<Texture> texture;  ///< None for plain colour.
        Rect clip;                         ///< Pixels from the target's top left.
        std::vector<Vertex> vertices;      ///< Four a quadrangle.
    };

    std::span<const Run> runs() const { return std::span(runs_).first(used_); }
    /// The size in pixels of the target that it was recorded for.
    PixelSize target() const { return target_; }
    /// Starts it anew for a target of that size. It lets go of its textures, and keeps its memory.
    void clear(PixelSize target);
    /// A new last run, empty.
    Run& add();

private:
    std::vector<Run> runs_;  ///< The first `used_` are drawn; the others keep their memory for later.
    std::size_t used_ = 0;
    PixelSize target_;
};

/// What nodes draw on, in screen points. It drops what lies off the screen, and gathers the rest into one batch for
/// each run of a texture. Additive pictures need no batch of their own: with premultiplied colours they are simply
/// drawn with an alpha of 0.
class Canvas {
public:
    /// The screen's points cover `viewport`, which is in pixels from the top left of a target of that size. Starts
    /// `picture` anew.
    Canvas(Display& display, Picture& picture, Size screen, PixelSize target, Rect viewport);

    double pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Canvases are numbered from 1 in the order in which they are made. A picture has been shown, or dropped, before
    /// the canvas after the next one is made.
    std::uint64_t number() const { return number_; }
    bool isVisible(const Rect& screenRect) const;
    /// The nearest point that falls on a pixel's corner.
    Vec2 snap(Vec2 screenPoint) const;

    /// Gives the frame's texture mipmaps if it is shown much smaller than it was drawn. They cost a third more memory,
    /// so this is for pictures that stay small, and not for sparks that shrink away.
    void keepSmooth(const Transform& toScreen, const SpriteFrame& frame);
    /// The frame with its untrimmed box's lower left corner at the origin.
    void drawFrame(const Transform& toScreen, const SpriteFrame& frame, Paint paint);
    /// The frame stretched over `size`, by nine slices when it has borders.
    void drawStretched(const Transform& toScreen, const SpriteFrame& frame, Size size, Paint paint);
    /// The part of the frame within a convex quadrangle, given in the frame's own points and inside its trimmed box.
    void drawPart(const Transform& toScreen, const SpriteFrame& frame, const std::array<Vec2, 4>& corners, Paint paint);
    void fill(const Transform& toScreen, const Rect& rect, Paint paint);

    void pushClip(const Rect& screenRect);
    void popClip();
    /// Between the two, the order of drawing holds only within each texture.
    void beginGroup();
    void endGroup();

    /// Adds whatever is still gathered to the picture.
    void flush();
    int drawCalls() const { return static_cast<int>(picture_.runs().size()); }

private:
    struct Batch {
        std::shared_ptr<Texture> texture;
        std::vector<Vertex> vertices;
    };

    void quad(const Transform& toScreen, const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv,
              Paint paint);
    void quad(const Transform& toScreen, const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv,
              std::array<std::uint8_t, 4> color);
    std::vector<Vertex>& batchFor(const std::shared_ptr<Texture>& texture);
    Vec2 toPixels(Vec2 screenPoint) const;
    Rect clipInPixels() const;

    Display& display_;
    Picture& picture_;
    std::uint64_t number_;
    Rect viewport_;
    double pixelsPerPoint_;
    std::vector<Rect> clips_;
    std::vector<Batch> batches_;  ///< The first `open_` are in use; the others keep their memory for later.
    std::size_t open_ = 0;
    int groupDepth_ = 0;
};

}  // namespace engine
