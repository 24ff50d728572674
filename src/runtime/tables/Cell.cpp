/*
 * Turns the JSON rows of a data table into checked values. `forEachRow` wraps each row in a
 * `RowReader`, whose columns come out as `Cell` texts, and the accessors of `Cell` parse those on
 * demand. Every mismatch ends in `RowReader::reject`, which names the table, row and column. Cells
 * point to their reader and the reader to the parsed file, so neither may be kept after the visit
 * returns.
 */
#include "runtime/tables/Cell.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/base/Fault.h"
#include "engine/storage/Resources.h"
#include "runtime/tables/Text.h"

namespace game {
namespace {

std::string textOf(const nlohmann::json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

}  // namespace

bool Cell::isNumber() const {
    return parseNumber(text_).has_value();
}

double Cell::number() const {
    if (const auto value = parseNumber(text_)) return *value;
    reject("a number");
}

int Cell::integer() const {
    const double value = number();
    // Checked before the cast, which would be undefined outside int's range. NaN fails too, as it
    // never equals itself. The limit is symmetric, so the lowest int is also refused.
    if (value != std::trunc(value) || std::abs(value) > std::numeric_limits<int>::max()) reject("a whole number");
    return static_cast<int>(value);
}

int Cell::integerBetween(int low, int high) const {
    const int value = integer();
    if (value < low || value > high) reject(fmt::format("a number from {} to {}", low, high));
    return value;
}

std::vector<Cell> Cell::split(std::string_view separator) const {
    std::vector<Cell> cells;
    // Each piece keeps the row and column of the whole cell, so an error in one field still names
    // its column.
    for (std::string& piece : Split(text_, separator)) cells.emplace_back(*row_, column_, std::move(piece));
    return cells;
}

std::vector<Cell> Cell::fields(std::size_t fewest, std::size_t most, std::string_view separator) const {
    std::vector<Cell> cells = split(separator);
    if (cells.size() < fewest || cells.size() > most) {
        const std::string count = fewest == most ? std::to_string(most) : fmt::format("{} to {}", fewest, most);
        reject(fmt::format("{} fields joined by \"{}\"", count, separator));
    }
    return cells;
}

std::vector<int> Cell::integers() const {
    std::vector<int> values;
    // Without this test "none" would come back as a list holding -1.
    if (isNone()) return values;
    for (const Cell& field : split()) values.push_back(field.integer());
    return values;
}

Vec2 Cell::pair(std::string_view separator) const {
    const std::vector<Cell> both = fields(2, 2, separator);
    return {both[0].number(), both[1].number()};
}

Vec2 Cell::oneOrPair(std::string_view separator) const {
    // A single 0.5 gives (0.5, 0.5); "0.5|2" is not a number and is read as a pair.
    return isNumber() ? Vec2{number(), number()} : pair(separator);
}

void Cell::reject(std::string_view expected) const {
    row_->reject(column_, fmt::format("expected {}, found \"{}\"", expected, text_));
}

Cell RowReader::operator[](std::string_view column) const {
    const auto value = row_->find(column);
    if (value == row_->end()) reject(column, "missing");
    // Numbers and texts both end as text, so -1 and "-1" alike count as "none". Null, booleans and
    // nested values are refused.
    if (!value->is_string() && !value->is_number()) reject(column, "neither a number nor a text");
    return {*this, column, textOf(*value)};
}

Cell RowReader::optional(std::string_view column) const {
    // Only an absent column reads as "none"; one that is present goes through the usual checks, so
    // a null still fails.
    return row_->contains(column) ? (*this)[column] : Cell(*this, column, "-1");
}

void RowReader::reject(std::string_view column, std::string_view problem) const {
    // A row without an ID is named by its position, such as "#3" for the third.
    const std::string row = row_->contains("ID") ? textOf(row_->at("ID")) : fmt::format("#{}", number_);
    fail("table {}, row {}, column {}: {}", table_, row, column, problem);
}

void forEachRow(std::string_view table, const std::function<void(const RowReader&)>& visit) {
    const nlohmann::json rows = readJsonResource(fmt::format("conf/{}.json", table));
    if (!rows.is_array()) fail("table {} is not a list of rows", table);
    std::size_t number = 0;
    for (const nlohmann::json& row : rows) visit(RowReader(table, ++number, row));
}

}  // namespace game
