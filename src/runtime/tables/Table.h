#pragma once

#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/base/Fault.h"
#include "runtime/tables/Cell.h"

namespace game {

/// A read-only data table: typed rows in the file's order, indexed by ID where they have one. A row type names its
/// file in `kTable` and parses itself in `read`. Rows stay where they are for the whole run, so pointers to them may be
/// kept.
template <class Row>
class Table {
    static constexpr bool kHasId = requires(Row row) { row.ID; };
    static constexpr bool kHasNumberId = requires(Row row) { row.ID + 1; };

public:
    using Key = std::conditional_t<kHasNumberId, int, std::string_view>;

    Table() {
        forEachRow(Row::kTable, [this](const RowReader& row) { rows_.push_back(Row::read(row)); });
        if constexpr (kHasId)
            for (const Row& row : rows_) index_.emplace(row.ID, &row);
    }
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    /// The first row with that ID, or null.
    const Row* find(Key id) const {
        const auto found = index_.find(id);
        return found == index_.end() ? nullptr : found->second;
    }

    /// As `find`, for a row that has to exist.
    const Row& at(Key id) const {
        if (const Row* row = find(id)) return *row;
        fail("table {} has no row {}", Row::kTable, id);
    }

    auto begin() const { return rows_.begin(); }
    auto end() const { return rows_.end(); }
    std::size_t size() const { return rows_.size(); }

private:
    std::vector<Row> rows_;
    std::unordered_map<Key, const Row*> index_;
};

/// The table of that row type, loaded on its first request.
template <class Row>
const Table<Row>& retConfData() {
    static const Table<Row> table;
    return table;
}

/// The first row with that ID, or null: `get_row_data<SoldierRow>(101)`.
template <class Row>
const Row* get_row_data(typename Table<Row>::Key id) {
    return retConfData<Row>().find(id);
}

}  // namespace game
