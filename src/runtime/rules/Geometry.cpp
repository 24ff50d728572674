/*
 * Small pure functions for overlap tests, angles and scaling. Angles come in two conventions, so a
 * result of VecToAngle cannot stand in for a node's rotation from getAngleByVec1.
 */
#include "runtime/rules/Geometry.h"

#include "engine/base/Random.h"

namespace game {
namespace {

bool isStrictlyInside(Rect inner, Rect outer) {
    return outer.x < inner.x && inner.right() < outer.right() && outer.y < inner.y && inner.top() < outer.top();
}

bool hasCornerIn(Rect rect, Rect other) {
    return other.contains({rect.x, rect.y}) || other.contains({rect.right(), rect.y}) ||
           other.contains({rect.x, rect.top()}) || other.contains({rect.right(), rect.top()});
}

}  // namespace

bool rectContainRect(Rect r1, Rect r2) {
    return isStrictlyInside(r1, r2) || isStrictlyInside(r2, r1);
}

bool rectWithRect(Rect r1, Rect r2) {
    // Both directions are needed: when a small box lies inside a large one, only the small one has
    // corners in the other.
    return hasCornerIn(r1, r2) || hasCornerIn(r2, r1);
}

Vec2 getRandPt(Rect rect) {
    // Each side must be at least 1, or the range from 1 is empty.
    return {rect.x + rng().between(1, static_cast<int>(rect.width)),
            rect.y + rng().between(1, static_cast<int>(rect.height))};
}

double VecToAngle(Vec2 vec, double offset) {
    const double angle = toDegrees(std::atan2(vec.y, vec.x)) + offset;
    // Lifts negative angles before the remainder: -90 becomes 630, then 270. Offsets down to -540
    // still work.
    return std::fmod(angle + 720, 360);
}

double getAngleByVec1(Vec2 vec) {
    // Adding zero turns -0 into 0, so that straight down is always 180.
    return toDegrees(std::atan2(vec.x + 0.0, vec.y));
}

double getAngleByVec(Vec2 p1, Vec2 p2) {
    return getAngleByVec1(p1 - p2);
}

Vec2 getMoveVec(Vec2 vec, double length) {
    return vec == Vec2{} ? vec : vec / vec.length() * length;
}

double setFixedImageScale(Size size, Size box) {
    // The tighter side decides: 200 by 100 in a 50 by 50 box gives 50 / 200 = 0.25.
    const bool isWider = size.width / size.height > box.width / box.height;
    return isWider ? box.width / size.width : box.height / size.height;
}

}  // namespace game
