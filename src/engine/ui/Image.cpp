/*
 * Every way of setting a picture ends in `setFrame(Frame)`, and drawing asks the virtual
 * `shownFrame` and `shownSize`, so subclasses change what appears without a `draw` of their own.
 */
#include "engine/ui/Image.h"

#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"

namespace engine {

void Image::setFrame(Frame frame) {
    frame_ = std::move(frame);
    // The base setter is called, since the override would set `ownSize_` and later frames could no
    // longer resize the widget. A null frame leaves the size as it was.
    if (frame_ && !ownSize_) Widget::setSize(frame_->size);
}

void Image::setFrame(std::string_view name) {
    setFrame(assets().frame(name));
}

void Image::setPicture(const std::string& file) {
    setFrame(assets().picture(file));
}

void Image::setSize(Size size) {
    ownSize_ = true;
    Widget::setSize(size);
}

void Image::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    if (!shownFrame()) return;
    // A copy, so that the slice set here does not reach other users of the shared frame.
    SpriteFrame frame = *shownFrame();
    if (slice_ != Insets{}) frame.slice = slice_;
    canvas.drawStretched(toScreen, frame, shownSize(), {color(), opacity, additive_, tintKeepsLight()});
}

void Button::setFrames(std::string_view normal, std::string_view pressed, std::string_view disabled) {
    const auto frameOrNone = [](std::string_view name) { return name.empty() ? nullptr : assets().frame(name); };
    setFrame(frameOrNone(normal));
    pressedFrame_ = frameOrNone(pressed);
    disabledFrame_ = frameOrNone(disabled);
}

const Frame& Button::shownFrame() const {
    if (!isEnabled() && disabledFrame_) return disabledFrame_;
    return isPressed() && pressedFrame_ ? pressedFrame_ : frame();
}

}  // namespace engine
