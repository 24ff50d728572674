/*
 * Splits a command line into words, turns them into numbers or points, and dispatches the line to
 * the handler registered under its first word. Arguments keeps its unread text free of blanks at
 * both ends, so a read can start at position 0 and an empty string means that nothing is left.
 */
#include "driver/Command.h"

#include <charconv>
#include <map>

#include "runtime/tables/Currency.h"

namespace game {
namespace {

constexpr const char* kBlanks = " \t\r";

// Built on first use, so Commands in other translation units can register during static
// initialization, whatever the order of those units.
std::map<std::string, Command::Handler>& handlers() {
    static std::map<std::string, Command::Handler> registry;
    return registry;
}

std::optional<double> readNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    // The word must be used up, so "12x" gives nothing; "inf" and "nan", which from_chars accepts,
    // are refused as well.
    return error == std::errc() && end == word.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

}  // namespace

void Arguments::skipBlanks() {
    rest_.erase(0, rest_.find_first_not_of(kBlanks));
    // For text of blanks only, the erase above has emptied it, and npos + 1 wraps to 0 here.
    rest_.erase(rest_.find_last_not_of(kBlanks) + 1);
}

bool Arguments::nextIsNumber() const {
    return readNumber(rest_.substr(0, rest_.find_first_of(kBlanks))).has_value();
}

std::string Arguments::word() {
    if (empty()) fail("an argument is missing");
    std::string first = rest_.substr(0, rest_.find_first_of(kBlanks));
    rest_.erase(0, first.size());
    skipBlanks();
    return first;
}

double Arguments::number() {
    const std::string text = word();
    if (const auto value = readNumber(text)) return *value;
    fail("\"{}\" is no number", text);
}

int Arguments::integer() {
    const double value = number();
    if (value != std::floor(value) || std::abs(value) > std::numeric_limits<int>::max())
        fail("{} is no whole number", value);
    return static_cast<int>(value);
}

Vec2 Arguments::point() {
    const double x = number();
    return {x, number()};
}

std::string Arguments::rest() {
    if (empty()) fail("an argument is missing");
    return std::exchange(rest_, {});
}

nlohmann::json toJson(double value) {
    const Amount whole = toAmount(value);
    return static_cast<double>(whole) == value ? nlohmann::json(whole) : nlohmann::json(value);
}

Command::Command(const std::string& name, Handler handler) {
    // A second command of the same name replaces the first.
    handlers()[name] = handler;
}

nlohmann::json Command::run(Driver& driver, const std::string& line) {
    Arguments arguments(line);
    if (arguments.empty()) fail("the line holds no command");
    const std::string name = arguments.word();
    if (!handlers().contains(name)) fail("unknown command \"{}\"", name);
    return handlers().at(name)(driver, arguments);
}

}  // namespace game
