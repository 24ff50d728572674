#pragma once

#include "runtime/tables/Currency.h"
#include "runtime/tables/Table.h"

/// The tables behind the screens between battles.
namespace game {

using idList = std::vector<int>;

/// A cell of a new player's assist grids.
struct AssistRow {
    static constexpr std::string_view kTable = "config_assist";
    static AssistRow read(const RowReader& row);

    std::string ID;
    int slot, cell;  ///< The two halves of the ID.
    int unlock;      ///< Its price in keys: 0 for a cell that starts open, -1 where the slot has no such cell.
};

/// A bounty task.
struct TaskRow {
    static constexpr std::string_view kTable = "task_config";
    static TaskRow read(const RowReader& row);

    int ID;
    Currency type;
};

struct EggRow {
    static constexpr std::string_view kTable = "task_egg";
    static EggRow read(const RowReader& row);

    std::string ID;
    Currency currency;  ///< What the ID names: an egg kind is known by the currency that pays for it.
    idList army, castle, skill;
    int cost;
    std::string des;
    int reward_lv;

    Price price() const { return {currency, cost}; }
};

struct LanguageRow {
    static constexpr std::string_view kTable = "task_language";
    static LanguageRow read(const RowReader& row);

    int ID;
    std::string mark, name;
};

struct ShopRow {
    static constexpr std::string_view kTable = "task_shop";
    static ShopRow read(const RowReader& row);

    int ID;
    std::string name;  ///< The store's product identifier.
    double cost;       ///< US dollars.
    Currency type;
    int value;
};

/// A recommended team, in the order of the team's slots.
struct TeamRow {
    static constexpr std::string_view kTable = "task_team";
    static TeamRow read(const RowReader& row);

    int ID;
    idList group;
};

/// A cross-promotion pop-up.
struct AdsRow {
    static constexpr std::string_view kTable = "ads";
    static AdsRow read(const RowReader& row);

    int ID;
    std::string bg, title;
    bool localize;  ///< Keeps the layout's own title.
    bool mark;      ///< Is in the rotation.
    std::string url;
};

const TaskRow& taskRow(int id);
const EggRow& eggRow(Currency kind);
const LanguageRow& languageRow(int id);

}  // namespace game
