#pragma once

#include "engine/base/Geometry.h"
#include "runtime/UsingEngine.h"

/// The geometry of hits and projectiles.
namespace game {

/// The border counts as inside.
constexpr bool pointInRect(Rect rect, Vec2 point) {
    return rect.contains(point);
}

/// Whether either lies strictly inside the other.
bool rectContainRect(Rect r1, Rect r2);

/// Whether a corner of either lies in the other. Two boxes that cross like a plus sign do not meet: reaches and hit
/// boxes are tuned to that.
bool rectWithRect(Rect r1, Rect r2);

/// A point a whole number of points, at least one, right of and above the corner.
Vec2 getRandPt(Rect rect);

/// Degrees counter-clockwise from the positive x axis, plus the offset, in [0, 360).
double VecToAngle(Vec2 vec, double offset = 0);

/// The rotation of a node that points along the vector: degrees clockwise from straight up, in (-180, 180].
double getAngleByVec1(Vec2 vec);

/// The rotation that turns a node at `p2` towards `p1`.
double getAngleByVec(Vec2 p1, Vec2 p2);

/// The vector scaled to that length; zero stays zero.
Vec2 getMoveVec(Vec2 vec, double length);

/// The scale at which `size` just fits into `box`.
double setFixedImageScale(Size size, Size box);

}  // namespace game
