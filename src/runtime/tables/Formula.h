#pragma once

#include <array>
#include <concepts>
#include <span>

#include "runtime/tables/Table.h"

namespace game {

/// A designer's arithmetic template, such as "math.floor(%d*(1+6*(%d-1)))", compiled once into postfix steps. It knows
/// decimals, + - * /, parentheses, math.floor and math.ceil; each "%d" takes the whole part of the next argument.
class Formula {
public:
    /// Fails, saying where, when the text does not parse.
    explicit Formula(std::string_view text);

    std::size_t slots() const { return slots_; }

    /// Needs an argument for each slot, and ignores any further ones.
    double evaluate(std::span<const double> args) const;

private:
    class Parser;

    enum class Op { number, slot, add, subtract, multiply, divide, negate, floor, ceil };
    struct Step {
        Op op = Op::number;
        double number = 0;
    };

    /// The most values that may wait for their operator at one time.
    static constexpr std::size_t kStackSize = 32;

    std::vector<Step> steps_;
    std::size_t slots_ = 0;
};

struct FormulaRow {
    static constexpr std::string_view kTable = "formular_conf";
    static FormulaRow read(const RowReader& row);

    std::string ID;
    Formula exe;
};

double ArithmaticFromConfig(std::string_view formulaID, std::span<const double> args);

/// The value of a template of the formula table: `ArithmaticFromConfig("myAttr", row.hp, lv, row.hp_growth)`.
double ArithmaticFromConfig(std::string_view formulaID, std::convertible_to<double> auto... args) {
    const std::array<double, sizeof...(args)> list{static_cast<double>(args)...};
    return ArithmaticFromConfig(formulaID, std::span<const double>(list));
}

}  // namespace game
