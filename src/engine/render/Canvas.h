#pragma once

#include <array>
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
};

/// A corner as the renderer takes it: pixels from the top left, a premultiplied colour, shares of the texture.
struct Vertex {
    float x, y;
    std::array<std::uint8_t, 4> color;
    float u, v;
};

/// What nodes draw on, in screen points. It drops what lies off the screen, and gathers the rest into one batch for
/// each run of a texture. Additive pictures need no batch of their own: with premultiplied colours they are simply
/// drawn with an alpha of 0.
class Canvas {
public:
    /// The screen's points cover `viewport`, which is in pixels from the target's top left.
    Canvas(Display& display, Size screen, Rect viewport);

    double pixelsPerPoint() const { return pixelsPerPoint_; }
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

    /// Hands over whatever is still gathered.
    void flush();
    int drawCalls() const { return drawCalls_; }

private:
    struct Batch {
        Texture* texture = nullptr;
        std::vector<Vertex> vertices;
    };

    void quad(const Transform& toScreen, const Rect& rect, Texture* texture, const Rect& uv, Paint paint);
    std::vector<Vertex>& batchFor(Texture* texture);
    Vec2 toPixels(Vec2 screenPoint) const;
    void applyClip();

    Display& display_;
    Rect viewport_;
    double pixelsPerPoint_;
    std::vector<Rect> clips_;
    std::vector<Batch> batches_;  ///< The first `open_` are in use; the others keep their memory for later.
    std::size_t open_ = 0;
    int groupDepth_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
