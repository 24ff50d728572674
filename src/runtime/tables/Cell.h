#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "runtime/UsingEngine.h"

namespace game {

class RowReader;

/// One cell of a data table, or one field of a packed cell, while its table loads. A cell that is not of the form
/// asked for fails, naming its table, row and column.
class Cell {
public:
    Cell(const RowReader& row, std::string_view column, std::string text)
        : row_(&row), column_(column), text_(std::move(text)) {}

    /// -1 means "none" in every table.
    bool isNone() const { return text_ == "-1"; }
    bool isNumber() const;

    const std::string& text() const { return text_; }
    double number() const;
    int integer() const;
    int integerBetween(int low, int high) const;

    /// The fields of a packed cell; a plain cell is a list of one.
    std::vector<Cell> split(std::string_view separator = "|") const;
    /// As `split`, for a cell that must hold `fewest` to `most` fields.
    std::vector<Cell> fields(std::size_t fewest, std::size_t most, std::string_view separator = "|") const;
    /// The fields as whole numbers; empty for "none".
    std::vector<int> integers() const;
    /// Exactly two numbers.
    Vec2 pair(std::string_view separator = "|") const;
    /// Two numbers, or one that stands for both.
    Vec2 oneOrPair(std::string_view separator = "|") const;

    [[noreturn]] void reject(std::string_view expected) const;

private:
    const RowReader* row_;
    std::string column_;
    std::string text_;
};

/// One row of a data table's file, from which a typed row reads its columns.
class RowReader {
public:
    /// `number` counts from 1, and names a row that has no ID.
    RowReader(std::string_view table, std::size_t number, const nlohmann::json& row)
        : table_(table), number_(number), row_(&row) {}

    Cell operator[](std::string_view column) const;
    /// For a column that a row may leave out, which then reads as "none".
    Cell optional(std::string_view column) const;

    [[noreturn]] void reject(std::string_view column, std::string_view problem) const;

private:
    std::string_view table_;
    std::size_t number_;
    const nlohmann::json* row_;
};

/// Hands over the rows of conf/<table>.json in order.
void forEachRow(std::string_view table, const std::function<void(const RowReader&)>& visit);

}  // namespace game
