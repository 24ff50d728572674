#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/backend/Display.h"

namespace engine {
namespace {

/// Beyond this many texels to a pixel, plain filtering skips texels and edges crawl.
constexpr double kMipmapShrink = 3.2;
/// Up to this many texels to a pixel the renderer samples a texture's full level even where it has mipmaps (their
/// level bias is -0.75, and the nearest level is taken), so a frame's outline, which allows for a texel of filtering,
/// holds all that it draws.
constexpr double kOutlineShrink = 2.3;

std::array<std::uint8_t, 4> premultiplied(Paint paint) {
    const std::uint8_t opaque = paint.additive ? 0 : 255;
    if (paint.opacity >= 1) return {paint.color.r, paint.color.g, paint.color.b, opaque};
    const double alpha = std::clamp(paint.opacity, 0.0, 1.0);
    const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>(std::lround(channel * alpha)); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), scaled(opaque)};
}

/// A tint that keeps light is raised by this much at most, so that a dark tint does not wash out.
constexpr double kMostLightGain = 1.7;

/// How bright a colour looks, from 0 to 1.
double luma(Color color) {
    return (0.299 * color.r + 0.587 * color.g + 0.114 * color.b) / 255;
}

/// The colours of the one or two quads that draw a picture with that paint. A tint that keeps light is scaled up to
/// full brightness: what its channels gain beyond white is added by a second, additive quad.
struct Layers {
    std::array<std::array<std::uint8_t, 4>, 2> colors{};
    std::size_t count = 1;

    auto begin() const { return colors.begin(); }
    auto end() const { return colors.begin() + static_cast<std::ptrdiff_t>(count); }
};

Layers layers(Paint paint) {
    if (!paint.keepsLight || paint.additive || luma(paint.color) <= 0) return {{premultiplied(paint)}};
    const double gain = std::min(kMostLightGain, 1 / luma(paint.color));
    const double alpha = std::clamp(paint.opacity, 0.0, 1.0);
    std::array<std::uint8_t, 4> base{0, 0, 0, static_cast<std::uint8_t>(std::lround(255 * alpha))};
    std::array<std::uint8_t, 4> extra{0, 0, 0, 0};
    const std::array<std::uint8_t, 3> channels{paint.color.r, paint.color.g, paint.color.b};
    for (std::size_t i = 0; i < channels.size(); ++i) {
        const double raised = channels[i] * gain * alpha;
        base[i] = static_cast<std::uint8_t>(std::lround(std::min(raised, 255 * alpha)));
        extra[i] = static_cast<std::uint8_t>(std::lround(std::max(0.0, raised - 255 * alpha)));
    }
    if (extra == std::array<std::uint8_t, 4>{}) return {{base}};
    return {{base, extra}, 2};
}

Vertex vertex(Vec2 pixel, std::array<std::uint8_t, 4> color, double u, double v) {
    return {static_cast<float>(pixel.x), static_cast<float>(pixel.y), color, static_cast<float>(u),
            static_cast<float>(v)};
}

/// The four edges of three slices along one axis. Borders shrink together when `length` has no room for them.
std::array<double, 4> sliceEdges(double length, double low, double high) {
    const double fit = low + high > length ? length / (low + high) : 1;
    return {0, low * fit, length - high * fit, length};
}

}  // namespace

void Picture::clear(PixelSize target) {
    for (Run& run : std::span(runs_).first(used_)) run.texture.reset();
    used_ = 0;
    target_ = target;
}

Picture::Run& Picture::add() {
    if (used_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[used_++];
    run.vertices.clear();
    return run;
}

namespace {
std::uint64_t nextCanvasNumber() {
    static std::uint64_t made = 0;
    return ++made;
}
}  // namespace

Canvas::Canvas(Display& display, Picture& picture, Size screen, PixelSize target, Rect viewport)
    : display_(display),
      picture_(picture),
      number_(nextCanvasNumber()),
      viewport_(viewport),
      pixelsPerPoint_(viewport.height / screen.height),
      clips_{{0, 0, screen.width, screen.height}} {
    picture_.clear(target);
}

bool Canvas::isVisible(const Rect& rect) const {
    const Rect& clip = clips_.back();
    return rect.x < clip.right() && clip.x < rect.right() && rect.y < clip.top() && clip.y < rect.top();
}

Vec2 Canvas::toPixels(Vec2 point) const {
    return {viewport_.x + point.x * pixelsPerPoint_, viewport_.top() - point.y * pixelsPerPoint_};
}

Vec2 Canvas::snap(Vec2 point) const {
    return Vec2{std::round(point.x * pixelsPerPoint_), std::round(point.y * pixelsPerPoint_)} / pixelsPerPoint_;
}

void Canvas::keepSmooth(const Transform& toScreen, const SpriteFrame& frame) {
    if (frame.texture->hasMipmaps()) return;  // The common case, asked for every glyph and bone of every frame.
    const double texels = frame.uv.height * frame.texture->size().height;
    const double pixels = std::sqrt(std::abs(toScreen.determinant())) * frame.trimmed.height * pixelsPerPoint_;
    if (texels > pixels * kMipmapShrink && isVisible(toScreen.bounds(frame.trimmed)))
        display_.ensureMipmaps(*frame.texture);
}

void Canvas::drawFrame(const Transform& toScreen, const SpriteFrame& frame, Paint paint) {
    // A mipmap's texels reach further than the outline allows for. Whether the texture has mipmaps now does not
    // tell: something later in the same picture may give it some.
    const PixelSize texels = frame.texture->size();
    const double across = frame.uv.width * texels.width / (toScreen.xAxis.length() * frame.trimmed.width);
    const double down = frame.uv.height * texels.height / (toScreen.yAxis.length() * frame.trimmed.height);
    if (frame.outline.empty() || std::max(across, down) > kOutlineShrink * pixelsPerPoint_)
        return quad(toScreen, frame.trimmed, frame.texture, frame.uv, paint);
    if (!isVisible(toScreen.bounds(frame.trimmed))) return;
    // A fan of quadrangles from the first corner; an odd one out is a triangle.
    const std::vector<Vec2>& outline = frame.outline;
    for (std::size_t first = 1; first + 1 < outline.size(); first += 2) {
        const std::size_t last = std::min(first + 2, outline.size() - 1);
        drawPart(toScreen, frame, {outline[0], outline[first], outline[first + 1], outline[last]}, paint);
    }
}

void Canvas::drawStretched(const Transform& toScreen, const SpriteFrame& frame, Size size, Paint paint) {
    const Size own = frame.size;
    if (frame.slice == Insets{}) {
        const Transform stretched =
            toScreen * Transform::place({}, 0, {size.width / own.width, size.height / own.height});
        keepSmooth(stretched, frame);
        return drawFrame(stretched, frame, paint);
    }

    const Insets& slice = frame.slice;
    const auto xs = sliceEdges(size.width, slice.left, slice.right);
    const auto ys = sliceEdges(size.height, slice.bottom, slice.top);
    const auto us = sliceEdges(1, slice.left / own.width, slice.right / own.width);
    const auto vs = sliceEdges(1, slice.bottom / own.height, slice.top / own.height);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            const Rect piece{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
            const Rect uv{frame.uv.x + us[column] * frame.uv.width, frame.uv.top() - vs[row + 1] * frame.uv.height,
                          (us[column + 1] - us[column]) * frame.uv.width, (vs[row + 1] - vs[row]) * frame.uv.height};
            if (piece.width > 0 && piece.height > 0) quad(toScreen, piece, frame.texture, uv, paint);
        }
}

void Canvas::drawPart(const Transform& toScreen, const SpriteFrame& frame, const std::array<Vec2, 4>& corners,
                      Paint paint) {
    const Rect& box = frame.trimmed;
    if (!isVisible(toScreen.bounds(box))) return;
    std::vector<Vertex>& vertices = batchFor(frame.texture);
    for (const auto& color : layers(paint))
        for (const Vec2 corner : corners)
            vertices.push_back(vertex(toPixels(toScreen.apply(corner)), color,
                                      frame.uv.x + (corner.x - box.x) / box.width * frame.uv.width,
                                      frame.uv.y + (box.top() - corner.y) / box.height * frame.uv.height));
}

void Canvas::fill(const Transform& toScreen, const Rect& rect, Paint paint) {
    static const std::shared_ptr<Texture> plainColour;
    quad(toScreen, rect, plainColour, {}, paint);
}

void Canvas::quad(const Transform& toScreen, const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv,
                  Paint paint) {
    if (!isVisible(toScreen.bounds(rect))) return;
    for (const auto& color : layers(paint)) quad(toScreen, rect, texture, uv, color);
}

void Canvas::quad(const Transform& toScreen, const Rect& rect, const std::shared_ptr<Texture>& texture, const Rect& uv,
                  std::array<std::uint8_t, 4> color) {
    const auto corner = [&](double x, double y) { return toPixels(toScreen.apply({x, y})); };
    std::vector<Vertex>& vertices = batchFor(texture);
    vertices.insert(vertices.end(), {vertex(corner(rect.x, rect.y), color, uv.x, uv.top()),
                                     vertex(corner(rect.right(), rect.y), color, uv.right(), uv.top()),
                                     vertex(corner(rect.right(), rect.top()), color, uv.right(), uv.y),
                                     vertex(corner(rect.x, rect.top()), color, uv.x, uv.y)});
}

std::vector<Vertex>& Canvas::batchFor(const std::shared_ptr<Texture>& texture) {
    for (std::size_t i = 0; i < open_; ++i)
        if (batches_[i].texture == texture && (groupDepth_ > 0 || i + 1 == open_)) return batches_[i].vertices;
    if (groupDepth_ == 0) flush();
    if (open_ == batches_.size()) batches_.emplace_back();
    batches_[open_].texture = texture;
    return batches_[open_++].vertices;
}

void Canvas::flush() {
    const Rect clip = clipInPixels();
    for (Batch& batch : std::span(batches_).first(std::exchange(open_, 0))) {
        Picture::Run& run = picture_.add();
        run.texture = std::move(batch.texture);
        run.clip = clip;
        std::swap(run.vertices, batch.vertices);  // The batch takes over the run's memory of an earlier frame.
    }
}

void Canvas::beginGroup() {
    // A single open batch may go on: whatever joins it comes before every batch opened later.
    if (groupDepth_++ == 0 && open_ > 1) flush();
}

void Canvas::endGroup() {
    --groupDepth_;
}

void Canvas::pushClip(const Rect& screenRect) {
    flush();
    clips_.push_back(intersection(clips_.back(), screenRect));
}

void Canvas::popClip() {
    flush();
    clips_.pop_back();
}

Rect Canvas::clipInPixels() const {
    const Rect& clip = clips_.back();
    const Vec2 corner = toPixels({clip.x, clip.top()});
    return {corner.x, corner.y, clip.width * pixelsPerPoint_, clip.height * pixelsPerPoint_};
}

}  // namespace engine
