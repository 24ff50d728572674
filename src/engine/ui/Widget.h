#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// Each is optional.
struct PressHandlers {
    std::function<void()> began;
    std::function<void()> ended;     ///< The finger was lifted on the widget.
    std::function<void()> canceled;  ///< It was lifted elsewhere, or the touch was taken away.
};

/// A node of a layout, anchored at its centre. By itself it is an unseen group or placeholder. Given handlers it can
/// be pressed, and swallows the touches that begin in its box; while it is disabled it lets them through.
class Widget : public Node {
public:
    Widget() { setAnchor({0.5, 0.5}); }

    /// Replaces the handlers given before.
    void setPressHandlers(PressHandlers handlers);
    bool isPressable() const { return pressable_; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);

    Claim touchBegan(Vec2 point) override;
    void touchMoved(Vec2 point) override;
    void touchEnded(Vec2 point) override;
    void touchCancelled() override;

protected:
    /// Whether a finger that began on it is on it now.
    bool isPressed() const { return pressed_; }

private:
    void setPressed(bool pressed);
    void release(bool onWidget);

    PressHandlers handlers_;
    bool pressable_ = false;
    bool enabled_ = true;
    bool tracking_ = false;
    bool pressed_ = false;
};

}  // namespace engine
