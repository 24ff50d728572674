#include "engine/ui/Widget.h"

namespace engine {
namespace {

constexpr double kPressedScale = 0.95;

/// By value: a handler may replace the handlers.
void notify(std::function<void()> handler) {  // NOLINT(performance-unnecessary-value-param)
    if (handler) handler();
}

}  // namespace

void Widget::setPressHandlers(PressHandlers handlers) {
    handlers_ = std::move(handlers);
    pressable_ = true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setPressed(false);
}

void Widget::setPressed(bool pressed) {
    pressed_ = pressed;
    setDrawScale(pressed ? kPressedScale : 1);
}

Claim Widget::touchBegan(Vec2 point) {
    if (!pressable_ || !enabled_ || !covers(point)) return Node::touchBegan(point);
    tracking_ = true;
    setPressed(true);
    notify(handlers_.began);
    return Claim::swallow;
}

void Widget::touchMoved(Vec2 point) {
    if (tracking_) setPressed(enabled_ && covers(point));
}

void Widget::touchEnded(Vec2 point) {
    release(enabled_ && covers(point));
}

void Widget::touchCancelled() {
    release(false);
}

void Widget::release(bool onWidget) {
    if (!std::exchange(tracking_, false)) return;
    setPressed(false);
    notify(onWidget ? handlers_.ended : handlers_.canceled);
}

}  // namespace engine
