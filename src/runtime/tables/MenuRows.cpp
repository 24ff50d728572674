/*
 * Parses the rows of the menu tables and looks some of them up by ID. Table calls each read once
 * per row when that table is first requested, so a bad cell shows up then and not when its row is
 * used. The lookups are for rows that must exist and fail on an unknown ID.
 */
#include "runtime/tables/MenuRows.h"

namespace game {
namespace {

// Here a currency is spelled as a word, and an unknown word is rejected instead of falling back to
// a default.
Currency readCurrency(const Cell& cell) {
    if (const auto currency = currencyNamed(cell.text())) return *currency;
    cell.reject("gold, diamond, key or ticket");
}

}  // namespace

AssistRow AssistRow::read(const RowReader& row) {
    // The ID must have exactly two parts: "2_5" is slot 2, cell 5.
    const std::vector<Cell> place = row["ID"].fields(2, 2, "_");
    return {row["ID"].text(), place[0].integer(), place[1].integer(), row["unlock"].integer()};
}

TaskRow TaskRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .type = readCurrency(row["type"]),
    };
}

// The ID is read twice, as text for the table's index and as a currency, so an egg whose ID names
// no currency is rejected.
EggRow EggRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].text(),
        .currency = readCurrency(row["ID"]),
        .army = row["army"].integers(),
        .castle = row["castle"].integers(),
        .skill = row["skill"].integers(),
        .cost = row["cost"].integer(),
        .des = row["des"].text(),
        .reward_lv = row["reward_lv"].integer(),
    };
}

LanguageRow LanguageRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .mark = row["mark"].text(),
        .name = row["name"].text(),
    };
}

ShopRow ShopRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .name = row["name"].text(),
        .cost = row["cost"].number(),
        .type = readCurrency(row["type"]),
        .value = row["value"].integer(),
    };
}

TeamRow TeamRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .group = row["group"].integers(),
    };
}

// The two flags are true only for 1; another whole number counts as false.
AdsRow AdsRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .bg = row["bg"].text(),
        .title = row["title"].text(),
        .localize = row["localize"].integer() == 1,
        .mark = row["mark"].integer() == 1,
        .url = row["url"].text(),
    };
}

const TaskRow& taskRow(int id) {
    return retConfData<TaskRow>().at(id);
}

const EggRow& eggRow(Currency kind) {
    // Works because the row IDs are the currencies' names as currencyName spells them.
    return retConfData<EggRow>().at(currencyName(kind));
}

const LanguageRow& languageRow(int id) {
    return retConfData<LanguageRow>().at(id);
}

}  // namespace game
