/*
 * Turns SVG transform text into affine matrices and back, and does the arithmetic on matrices and
 * boxes. Parsing splits the text into pairs of name and arguments, makes a matrix of each pair and
 * multiplies them from left to right, so the operation written last is the first to act on a
 * point. An unknown operation name ends in a failure.
 */
#include "art/Matrix.h"

#include "art/Text.h"
#include "engine/base/Fault.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bake {
namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

/// Path-style numbers, where a minus sign may stand in for the space.
std::vector<double> arguments(std::string_view text) {
    std::string spaced;
    for (const char letter : text) {
        // "10-5" becomes "10 -5", while the minus in "1e-5" belongs to the exponent and stays
        // attached.
        if (letter == '-' && !spaced.ends_with('e')) spaced += ' ';
        spaced += letter;
    }
    return toNumbers(spaced);
}

Matrix operation(const std::string& name, const std::vector<double>& n) {
    if (name == "translate" && !n.empty()) return Matrix::translation(n[0], n.size() > 1 ? n[1] : 0);
    // With one argument, front and back are the same number, so "scale(2)" scales both axes by 2.
    if (name == "scale" && !n.empty()) return Matrix::scaling(n.front(), n.back());
    if (name == "rotate" && n.size() == 1) return Matrix::rotation(n[0]);
    // The last two numbers are the centre: it moves to the origin, the turn happens there, and it
    // moves back.
    if (name == "rotate" && n.size() == 3)
        return Matrix::translation(n[1], n[2]) * Matrix::rotation(n[0]) * Matrix::translation(-n[1], -n[2]);
    if (name == "skewX" && n.size() == 1) return {.c = std::tan(radians(n[0]))};
    if (name == "skewY" && n.size() == 1) return {.b = std::tan(radians(n[0]))};
    if (name == "matrix" && n.size() == 6) return {n[0], n[1], n[2], n[3], n[4], n[5]};
    engine::fail("bad transform \"{}\"", name);
}

}  // namespace

Box Box::parse(std::string_view text) {
    const std::vector<double> numbers = toNumbers(text, 4);
    const Box box{numbers[0], numbers[1], numbers[2], numbers[3]};
    if (box.empty()) engine::fail("the box \"{}\" is empty", text);
    return box;
}

Box Box::united(const Box& other) const {
    // An empty box adds nothing, not even its corner; otherwise a default box would stretch the
    // union to the origin.
    if (empty()) return other;
    if (other.empty()) return *this;
    const double left = std::min(x, other.x), top = std::min(y, other.y);
    return {left, top, std::max(x + width, other.x + other.width) - left,
            std::max(y + height, other.y + other.height) - top};
}

Matrix Matrix::rotation(double degrees) {
    const double sine = std::sin(radians(degrees)), cosine = std::cos(radians(degrees));
    return {cosine, sine, -sine, cosine};
}

Matrix Matrix::parse(std::string_view transform) {
    Matrix product;
    const std::vector<std::string> pieces = split(transform, "()");
    for (size_t index = 0; index + 1 < pieces.size(); index += 2) {
        const std::vector<std::string> name = split(pieces[index]);
        product = product * operation(name.empty() ? "" : name.front(), arguments(pieces[index + 1]));
    }
    return product;
}

Matrix Matrix::operator*(const Matrix& m) const {
    return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
            b * m.c + d * m.d, a * m.x + c * m.y + x, b * m.x + d * m.y + y};
}

Matrix Matrix::inverse() const {
    const double scale = 1 / determinant();
    // Undoes the shift first, then the linear part. The determinant must not be zero, since the
    // scale divides by it.
    return Matrix{d * scale, -b * scale, -c * scale, a * scale} * translation(-x, -y);
}

std::string Matrix::text() const {
    return fmt::format("matrix({:.5f} {:.5f} {:.5f} {:.5f} {:.4f} {:.4f})", a, b, c, d, x, y);
}

}  // namespace bake
