#pragma once

#include <string>
#include <string_view>

namespace bake {

/// A rectangle in a drawing's points, y downward.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;

    /// From "x y width height".
    static Box parse(std::string_view text);

    bool empty() const { return width <= 0 || height <= 0; }
    Box united(const Box& other) const;
};

/// An affine map, laid out and multiplied as in SVG: in `a * b`, `b` acts first.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, x = 0, y = 0;

    static Matrix translation(double x, double y) { return {.x = x, .y = y}; }
    static Matrix scaling(double x, double y) { return {.a = x, .d = y}; }
    static Matrix rotation(double degrees);
    /// From the text of a `transform` attribute.
    static Matrix parse(std::string_view transform);

    Matrix operator*(const Matrix& other) const;
    double determinant() const { return a * d - b * c; }
    Matrix inverse() const;
    /// As the text of a `transform` attribute.
    std::string text() const;
};

}  // namespace bake
