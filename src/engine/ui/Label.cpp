/*
 * Setters that alter the text block drop the raster through `change`, and the next visible `draw`
 * asks the shared typesetter for a new one.
 */
#include "engine/ui/Label.h"

#include "engine/render/Canvas.h"

namespace engine {

Size Label::size() const {
    if (block_.boxWidth > 0) return {block_.boxWidth, block_.boxHeight};
    return raster_ ? raster_->size : typesetter().measure(block_).size;
}

void Label::setSize(Size box) {
    change(block_.boxWidth, box.width);
    change(block_.boxHeight, box.height);
}

Rect Label::textBox() const {
    const TextMetrics metrics = typesetter().measure(block_);
    return {metrics.left, bottomOfLines(metrics.size.height), metrics.width, metrics.size.height};
}

double Label::bottomOfLines(double height) const {
    const double spare = size().height - height;
    return verticalAlign_ == Align::start ? spare : verticalAlign_ == Align::center ? spare / 2 : 0;
}

void Label::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    if (block_.text.empty() || !canvas.isVisible(toScreen.bounds(box()))) return;

    // Rasterised at the size that it is shown at, in coarse steps, so that a label that swells needs few rasters.
    constexpr double kZoomSteps = 20;
    // A zoom of 1.03 gives 20.6 steps, rounded to 21, so the raster is made at 1.05.
    const double zoom = std::clamp(std::round(toScreen.yAxis.length() * kZoomSteps) / kZoomSteps, 0.5, 3.0);
    const double scale = zoom * canvas.pixelsPerPoint();
    // The exchange stands first so that the scale is stored even when the raster is missing;
    // otherwise the next draw would ask for it again.
    if (std::exchange(rasterScale_, scale) != scale || !raster_) raster_ = typesetter().rasterise(block_, scale);

    Transform placed = toScreen.shifted({0, bottomOfLines(raster_->size.height)});
    const Vec2 topLeft = placed.apply({0, raster_->size.height});
    placed.origin = placed.origin + (canvas.snap(topLeft) - topLeft);
    canvas.drawFrame(placed, *raster_, {color(), opacity});
}

}  // namespace engine
