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

void Label::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    if (block_.text.empty() || !canvas.isVisible(toScreen.bounds(box()))) return;

    // Rasterised at the size that it is shown at, in coarse steps, so that a label that swells needs few rasters.
    constexpr double kZoomSteps = 20;
    const double zoom = std::clamp(std::round(toScreen.yAxis.length() * kZoomSteps) / kZoomSteps, 0.5, 3.0);
    const double scale = zoom * canvas.pixelsPerPoint();
    if (std::exchange(rasterScale_, scale) != scale || !raster_) raster_ = typesetter().rasterise(block_, scale);

    const double spare = size().height - raster_->size.height;
    const double bottom = verticalAlign_ == Align::start ? spare : verticalAlign_ == Align::center ? spare / 2 : 0;
    Transform placed = toScreen.shifted({0, bottom});
    const Vec2 topLeft = placed.apply({0, raster_->size.height});
    placed.origin = placed.origin + (canvas.snap(topLeft) - topLeft);
    canvas.drawFrame(placed, *raster_, {color(), opacity});
}

}  // namespace engine
