#pragma once

#include <algorithm>

#include "engine/base/Geometry.h"

namespace engine {

/// An affine map of the plane: where the two unit vectors and the origin end up.
struct Transform {
    Vec2 xAxis{1, 0};
    Vec2 yAxis{0, 1};
    Vec2 origin;

    /// Scales, then turns clockwise by `degrees`, then moves to `position`.
    static Transform place(Vec2 position, double degrees, Vec2 scale) {
        if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
        const double cos = std::cos(toRadians(degrees));
        const double sin = std::sin(toRadians(degrees));
        return {Vec2{cos, -sin} * scale.x, Vec2{sin, cos} * scale.y, position};
    }

    constexpr Vec2 stretch(Vec2 vector) const { return xAxis * vector.x + yAxis * vector.y; }
    constexpr Vec2 apply(Vec2 point) const { return origin + stretch(point); }
    constexpr double determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

    /// The same map for a space whose origin lies at `offset`.
    constexpr Transform shifted(Vec2 offset) const { return {xAxis, yAxis, apply(offset)}; }

    /// First `inner`, then `outer`.
    friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
        return {outer.stretch(inner.xAxis), outer.stretch(inner.yAxis), outer.apply(inner.origin)};
    }

    /// A map that flattens the plane has no inverse; the result then sends every point far away.
    constexpr Transform inverse() const {
        constexpr double kFar = 1e18;
        const double det = determinant();
        if (det == 0) return {{}, {}, {kFar, kFar}};
        Transform result{Vec2{yAxis.y, -xAxis.y} / det, Vec2{-yAxis.x, xAxis.x} / det, {}};
        result.origin = -result.stretch(origin);
        return result;
    }

    /// The smallest upright rectangle around the mapped one.
    Rect bounds(const Rect& rect) const {
        const Vec2 across = xAxis * rect.width;
        const Vec2 up = yAxis * rect.height;
        return Rect::around(apply(rect.center()),
                            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
    }
};

/// What two rectangles share; without width or height when they do not meet.
inline Rect intersection(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    return {x, y, std::max(0.0, std::min(a.right(), b.right()) - x), std::max(0.0, std::min(a.top(), b.top()) - y)};
}

}  // namespace engine
