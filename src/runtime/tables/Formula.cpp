/*
 * Turns arithmetic templates into postfix steps and runs them on a small stack of doubles. Parser
 * writes straight into the Formula under construction: an operand is pushed when it is read, and
 * an operator follows its operands, so evaluate needs one pass and no precedence rules. Both sides
 * share kStackSize: the parser counts the values that will be waiting and refuses a text that
 * needs more, which lets evaluate use a fixed array. Formulas are parsed as their table rows are
 * read, and ArithmaticFromConfig then looks one up by ID and checks the argument count before
 * running it.
 */
#include "runtime/tables/Formula.h"

#include <algorithm>
#include <cmath>

#include "runtime/state/PlayerState.h"
#include "runtime/tables/Text.h"

namespace game {

/// Recursive descent, one function for each level of precedence.
class Formula::Parser {
public:
    Parser(std::string_view text, Formula& formula) : rest_(text), formula_(formula) {}

    void parse() {
        expression();
        skipBlanks();
        // Without this check, text left after a complete expression would be dropped silently: "2
        // 3" would count as 2.
        if (!rest_.empty()) reject("an operator");
    }

private:
    void expression() {
        term();
        // Combining inside the loop groups from the left: "8-3-2" becomes 8 3 subtract 2 subtract,
        // which is 3 and not 7.
        while (const char sign = acceptOneOf("+-")) {
            term();
            combine(sign == '+' ? Op::add : Op::subtract);
        }
    }

    void term() {
        factor();
        while (const char sign = acceptOneOf("*/")) {
            factor();
            combine(sign == '*' ? Op::multiply : Op::divide);
        }
    }

    void factor() {
        if (!accept("-")) return primary();
        // The operand goes first because steps are postfix. A sign binds tighter than * and /, so
        // "-2*3" becomes 2 negate 3 multiply, and the recursion accepts repeated signs.
        factor();
        formula_.steps_.push_back({Op::negate});
    }

    void primary() {
        if (accept("%d")) {
            ++formula_.slots_;
            return push({Op::slot});
        }
        if (accept("math.floor")) return call(Op::floor);
        if (accept("math.ceil")) return call(Op::ceil);
        if (rest_.starts_with('(')) return parenthesised();

        // The accept calls above have already skipped the blanks. A text with no digits here gives
        // an empty piece, and "1.2.3" is taken whole; parseNumber refuses both.
        const std::string_view digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
        const auto number = parseNumber(digits);
        if (!number) reject("a value");
        rest_.remove_prefix(digits.size());
        push({Op::number, *number});
    }

    void call(Op function) {
        parenthesised();
        formula_.steps_.push_back({function});
    }

    void parenthesised() {
        if (!accept("(")) reject("\"(\"");
        expression();
        if (!accept(")")) reject("\")\"");
    }

    void push(Step value) {
        // Counts the values waiting at this point of the run. "%d*(1+6*(%d-1))" reaches 5, as no
        // operator can run before the last 1 is pushed.
        if (++depth_ > kStackSize) reject("less nesting");
        formula_.steps_.push_back(value);
    }

    void combine(Op op) {
        // Two operands become one result. Negation and the functions replace the top value, so
        // they leave the depth alone.
        --depth_;
        formula_.steps_.push_back({op});
    }

    bool accept(std::string_view token) {
        skipBlanks();
        if (!rest_.starts_with(token)) return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    char acceptOneOf(std::string_view signs) {
        for (const char sign : signs)
            if (accept({&sign, 1})) return sign;
        // A zero character is false, which ends the loops in expression and term.
        return '\0';
    }

    // The search gives npos when only blanks remain; the limit then removes exactly what is left.
    void skipBlanks() { rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t"), rest_.size())); }

    [[noreturn]] void reject(std::string_view expected) const { fail("expected {} at \"{}\"", expected, rest_); }

    std::string_view rest_;
    Formula& formula_;
    std::size_t depth_ = 0;
};

Formula::Formula(std::string_view text) {
    Parser(text, *this).parse();
}

double Formula::evaluate(std::span<const double> args) const {
    // The first element stays unused, because top starts on it and moves up before each store;
    // hence one more than kStackSize.
    std::array<double, kStackSize + 1> stack{};
    double* top = stack.data();
    auto nextArg = args.begin();
    const auto pop = [&] { return *top--; };
    for (const Step& step : steps_) {
        // Relies on add, subtract, multiply and divide standing together in Op. An operator added
        // between them would be run as binary.
        const bool isBinary = step.op >= Op::add && step.op <= Op::divide;
        // The right operand was pushed last, so it comes off first and leaves top on the left one,
        // where the result is written.
        const double right = isBinary ? pop() : 0;
        switch (step.op) {
            case Op::number: *++top = step.number; break;
            // Truncates toward zero: 2.9 counts as 2 and -2.9 as -2. The iterator is not checked,
            // so the caller must pass at least slots() arguments.
            case Op::slot: *++top = std::trunc(*nextArg++); break;
            case Op::add: *top += right; break;
            case Op::subtract: *top -= right; break;
            case Op::multiply: *top *= right; break;
            case Op::divide: *top /= right; break;
            case Op::negate: *top = -*top; break;
            case Op::floor: *top = std::floor(*top); break;
            case Op::ceil: *top = std::ceil(*top); break;
        }
    }
    return *top;
}

FormulaRow FormulaRow::read(const RowReader& row) {
    const Cell text = row["exe"];
    const std::string id = row["ID"].text();
    try {
        return {id, Formula(text.text())};
    } catch (const Fault& fault) {
        // The parser's message knows only the position in the template; rejecting through the row
        // ties it to the exe column.
        row.reject("exe", fault.what());
    }
}

double ArithmaticFromConfig(std::string_view formulaID, std::span<const double> args) {
    const Formula& formula = retConfData<FormulaRow>().at(formulaID).exe;
    if (args.size() < formula.slots())
        fail("formula {} takes {} arguments, not {}", formulaID, formula.slots(), args.size());
    // The result is also left in the player state, where each call overwrites the one before.
    return player().g_result = formula.evaluate(args);
}

}  // namespace game
