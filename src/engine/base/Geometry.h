#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

/// A point or a displacement in design points, y upward.
struct Vec2 {
    double x = 0;
    double y = 0;

    friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
    friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vec2 operator/(Vec2 a, double divisor) { return {a.x / divisor, a.y / divisor}; }
    friend constexpr bool operator==(Vec2, Vec2) = default;

    double length() const { return std::hypot(x, y); }
};

struct Size {
    double width = 0;
    double height = 0;

    constexpr Vec2 center() const { return {width / 2, height / 2}; }
    friend constexpr bool operator==(Size, Size) = default;
};

/// An upright rectangle given by its lower left corner.
struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static constexpr Rect around(Vec2 center, Size size) {
        return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
    }

    constexpr double right() const { return x + width; }
    constexpr double top() const { return y + height; }
    constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
    /// The border counts as inside.
    constexpr bool contains(Vec2 point) const {
        return x <= point.x && point.x <= right() && y <= point.y && point.y <= top();
    }
    friend constexpr bool operator==(Rect, Rect) = default;
};

/// White by default: as a tint, it leaves a picture as it is.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    friend constexpr bool operator==(Color, Color) = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

constexpr double toRadians(double degrees) {
    return degrees * M_PI / 180;
}
constexpr double toDegrees(double radians) {
    return radians * 180 / M_PI;
}

}  // namespace engine
