#include "runtime/state/SaveRecord.h"

#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/storage/KeyValueStore.h"
#include "native/MyOSSet.h"
#include "runtime/state/PlayerVariables.h"
#include "runtime/state/Settle.h"
#include "runtime/state/TableText.h"
#include "runtime/tables/Text.h"
#include "runtime/ui/LastingNotices.h"

namespace game {
namespace {

constexpr const char* kRecordKey = "data";
constexpr std::string_view kFieldSeparator = "&&&";

/// What the older version gave to a new player's soldiers and castle.
constexpr int kOlderStartEnergy = 10;

bool isSaved(const PlayerVariable& variable) {
    return !variable.savedAs.empty();
}

/// The cross-promotion came after the older form.
bool isInOlderForm(const PlayerVariable& variable) {
    return isSaved(variable) && !variable.name.starts_with("g_ads_");
}

/// An empty text is an absent field. Gives false for a table that is past reading.
[[nodiscard]] bool readField(const PlayerVariable& variable, const std::string& text) {
    if (text.empty()) return true;
    if (!variable.get(player()).is_object()) {
        variable.set(player(), nlohmann::json(text));
        return true;
    }
    const std::optional<nlohmann::json> table = stringConvertTable(text);
    if (table) variable.set(player(), *table);
    return table.has_value();
}

/// Gives false when a field is past reading, with the state half read.
[[nodiscard]] bool loadDataOld(KeyValueStore& store) {
    for (const PlayerVariable& variable : playerVariables())
        if (isInOlderForm(variable) && !readField(variable, store.getString(variable.savedAs))) return false;
    settleLoadedState(kOlderStartEnergy);

    // The disk loses the older keys only together with, or after, getting the new record. They leave the memory even
    // when this write fails, or they would outrank every later save at the next start.
    SaveData(store);
    for (const PlayerVariable& variable : playerVariables())
        if (isInOlderForm(variable)) store.erase(std::string(variable.savedAs));
    store.flush();
    return true;
}

/// Gives false when the record is damaged or past reading, with the state half read.
[[nodiscard]] bool loadRecord(KeyValueStore& store) {
    const std::optional<std::string> record = MyOSSet::quilParseData(store.getString(kRecordKey));
    if (!record) return false;

    std::map<std::string, std::string, std::less<>> fields;
    for (const std::string& field : Split(*record, kFieldSeparator))
        if (const auto parts = Split(field, "="); parts.size() > 1) fields[parts[0]] = parts[1];
    for (const PlayerVariable& variable : playerVariables())
        if (const auto field = fields.find(variable.savedAs); isSaved(variable) && field != fields.end())
            if (!readField(variable, field->second)) return false;
    settleLoadedState(UnitRecord{}.energy);
    return true;
}

}  // namespace

bool SaveData(KeyValueStore& store) {
    std::string record;
    for (const PlayerVariable& variable : playerVariables()) {
        if (!isSaved(variable)) continue;
        if (!record.empty()) record += kFieldSeparator;
        record.append(variable.savedAs).append("=").append(tableConvertString(variable.get(player())));
    }
    store.setString(kRecordKey, MyOSSet::quilSaveData(record));
    return store.flush();
}

// Each fall back sets a file aside, and an empty store always loads, so this ends.
void loadData(KeyValueStore& store) {
    player() = {};
    const bool isOlder = store.getInteger("lv") > 0;
    if (isOlder ? loadDataOld(store) : loadRecord(store)) return;
    store.fallBack();
    loadData(store);
}

bool SaveData() {
    return saveAndTell();
}

void loadData() {
    loadData(store());
}

}  // namespace game
