#include "engine/render/Canvas.h"

#include <cmath>
#include <utility>

#include "engine/backend/Display.h"

namespace engine {
namespace {

/// Beyond this many texels to a pixel, plain filtering skips texels and edges crawl.
constexpr double kMipmapShrink = 3.2;

std::array<std::uint8_t, 4> premultiplied(Paint paint) {
    const double alpha = std::clamp(paint.opacity, 0.0, 1.0);
    const auto scaled = [alpha](int channel) { return static_cast<std::uint8_t>(std::lround(channel * alpha)); };
    return {scaled(paint.color.r), scaled(paint.color.g), scaled(paint.color.b), scaled(paint.additive ? 0 : 255)};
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

Canvas::Canvas(Display& display, Picture& picture, Size screen, PixelSize target, Rect viewport)
    : display_(display),
      picture_(picture),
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
    const double texels = frame.uv.height * frame.texture->size().height;
    const double pixels = std::sqrt(std::abs(toScreen.determinant())) * frame.trimmed.height * pixelsPerPoint_;
    if (texels > pixels * kMipmapShrink && isVisible(toScreen.bounds(frame.trimmed)))
        display_.ensureMipmaps(*frame.texture);
}

void Canvas::drawFrame(const Transform& toScreen, const SpriteFrame& frame, Paint paint) {
    quad(toScreen, frame.trimmed, frame.texture, frame.uv, paint);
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
    for (const Vec2 corner : corners)
        vertices.push_back(vertex(toPixels(toScreen.apply(corner)), premultiplied(paint),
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
    const auto color = premultiplied(paint);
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
