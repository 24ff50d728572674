#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

/// Hears every touch that reaches its place in the scene, wherever on the screen it falls. Locations are screen points.
class touchEventNode : public Node {
public:
    using Callback = std::function<void(Vec2 location)>;

    Callback touchBeganCallBack;
    Callback touchMoveCallBack;
    Callback touchEndedCallBack;
    /// The end of a touch is reported only while this is set; owners decide it when the touch begins.
    bool isEnabled = false;

    /// Keeps its touches from everything behind it.
    void setSwallow(bool swallow) { swallow_ = swallow; }

    Claim touchBegan(Vec2 point) override {
        if (touchBeganCallBack) touchBeganCallBack(point);
        return swallow_ ? Claim::swallow : Claim::watch;
    }
    void touchMoved(Vec2 point) override {
        if (touchMoveCallBack) touchMoveCallBack(point);
    }
    void touchEnded(Vec2 point) override {
        if (isEnabled && touchEndedCallBack) touchEndedCallBack(point);
    }

private:
    bool swallow_ = false;
};

}  // namespace game
