#pragma once

#include <gtest/gtest.h>

#include "runtime/tables/Table.h"

namespace game {

/// Holds one table row to the rules of the content. A broken rule fails the running test, naming table, row and column.
class RowCheck {
public:
    template <class Row>
    explicit RowCheck(const Row& row) : place_(fmt::format("table {}, row {}", Row::kTable, row.ID)) {}

    void that(bool holds, std::string_view column, std::string_view problem) const {
        if (!holds) ADD_FAILURE() << place_ << ", column " << column << ": " << problem;
    }

    /// The cell holds the ID of a row of another table.
    template <class Target>
    void refersTo(std::string_view column, typename Table<Target>::Key id) const {
        that(get_row_data<Target>(id) != nullptr, column, fmt::format("{} has no row {}", Target::kTable, id));
    }

private:
    std::string place_;
};

template <class Row>
void expectRow(typename Table<Row>::Key id) {
    if (!get_row_data<Row>(id)) ADD_FAILURE() << "table " << Row::kTable << ", column ID: no row " << id;
}

/// The table holds each ID from `first` to `last` once, and no other.
template <class Row>
void expectIds(int first, int last) {
    for (int id = first; id <= last; ++id) expectRow<Row>(id);
    EXPECT_EQ(retConfData<Row>().size(), static_cast<std::size_t>(last - first + 1)) << "table " << Row::kTable;
}

}  // namespace game
