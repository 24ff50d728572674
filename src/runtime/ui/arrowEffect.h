#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

namespace game {

struct arrowArgs {
    Vec2 pos;
    int z = 0;
    double sca = 1;
    bool flipY = false;
};

/// The bobbing pointer that a guide puts at the next control to press: `parent.add<arrowEffect>(arrowArgs{...})`. Its
/// owner removes it when the step is done.
class arrowEffect : public Node {
public:
    explicit arrowEffect(const arrowArgs& args);

    /// Moves it, and starts its bobbing afresh from there.
    void changePos(Vec2 pos);

protected:
    void onEnterTransitionFinish() override { changePos(rest_); }

private:
    Vec2 rest_;
    Vec2 bob_;
};

/// Where the menus' arrows rest, from the middle of the control that they point at.
inline constexpr Vec2 kBelowControl{0, -40};

/// The small arrow of the guides between battles, in front of the parent's other children.
inline arrowEffect& addMenuArrow(Node& parent, Vec2 pos) {
    return parent.add<arrowEffect>(arrowArgs{.pos = pos, .z = 99, .sca = 0.5});
}

}  // namespace game
