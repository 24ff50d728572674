/*
 * Parses the rows for soldiers, castles, item skills, castle skills and sizes, and finds them by
 * ID. The readers at the top each handle one kind of composite cell, and the row readers combine
 * them with plain number and text cells. Ranges and words are checked here, during loading, so
 * code that uses a row can rely on them. The rows live in tables loaded on first request, and the
 * lookups at the end return references into those tables.
 */
#include "runtime/tables/UnitRows.h"

#include "engine/base/Random.h"
#include "runtime/tables/StageRows.h"

namespace game {
namespace {

// In these tables a currency is a number: 1 is key, 2 is diamond, and any other number means gold,
// without a rejection. The unnamed namespace keeps this apart from the reader of the same name for
// the menu tables, which expects words.
Currency readCurrency(const Cell& cell) {
    const int code = cell.integer();
    return code == 1 ? Currency::key : code == 2 ? Currency::diamond : Currency::gold;
}

Size readSize(const Cell& cell) {
    const Vec2 sides = cell.pair();
    return {sides.x, sides.y};
}

talentPair readTalent(const Cell& cell) {
    const std::vector<Cell> fields = cell.fields(2, 2);
    const std::string& word = fields[0].text();
    // The word is checked first, so the last branch of the choice below can only mean def.
    if (word != "hp" && word != "atk" && word != "def") fields[0].reject("hp, atk or def");
    return {word == "hp" ? Stat::hp : word == "atk" ? Stat::atk : Stat::def, fields[1].number()};
}

// A lone number is a reach without spread. The cell's own text is stored beside the numbers.
reachSpread readReach(const Cell& cell) {
    const std::vector<Cell> fields = cell.fields(1, 2);
    return {fields[0].integer(), fields.size() > 1 ? fields[1].integer() : 0, cell.text()};
}

LaneSpan readLanes(const Cell& cell) {
    // A cell marked as none gives a default LaneSpan; otherwise one or two numbers are read, and a
    // second one left out counts as 0.
    if (cell.isNone()) return {};
    const std::vector<Cell> fields = cell.fields(1, 2);
    return {fields[0].integer(), fields.size() > 1 ? fields[1].integer() : 0};
}

// One or two numbers; a missing second cooldown is stored as 0.
bossCd readCooldowns(const Cell& cell) {
    const std::vector<Cell> fields = cell.fields(1, 2);
    return {fields[0].number(), fields.size() > 1 ? fields[1].number() : 0};
}

// Each item is an event and a sound joined by "-", and must have exactly those two parts, so a
// sound's name cannot contain that character. When an event is listed twice, the later item wins.
sfxMap readSounds(const Cell& cell) {
    sfxMap sounds;
    if (cell.isNone()) return sounds;
    for (const Cell& item : cell.split()) {
        const std::vector<Cell> fields = item.fields(2, 2, "-");
        const std::string& event = fields[0].text();
        // Unknown events must be stopped here, because the choice below treats whatever is neither
        // atk nor hurt as sk.
        if (event != "atk" && event != "hurt" && event != "sk") fields[0].reject("atk, hurt or sk");
        (event == "atk" ? sounds.atk : event == "hurt" ? sounds.hurt : sounds.sk) = fields[1].text();
    }
    // A unit without a skill sound uses its attack sound. This has to wait until the loop is done,
    // since atk may be listed after other events. With neither given, sk stays empty.
    if (sounds.sk.empty()) sounds.sk = sounds.atk;
    return sounds;
}

skillCdRule readCooldownRule(const Cell& cell) {
    const std::vector<Cell> fields = cell.fields(3, 3);
    const skillCdRule rule{fields[0].number(), fields[1].number(), fields[2].number()};
    // A minimum equal to the base is allowed. A higher one is refused, as a floor above the
    // starting value would contradict it.
    if (rule.min > rule.base) cell.reject("a minimum that is not above the base");
    return rule;
}

/// A weight for each row of the tower.
std::vector<int> readFloorWeights(const Cell& cell) {
    std::vector<int> weights;
    // Demands exactly kFloorsPerWorld numbers, now 40, and keeps their order. Changing that
    // constant means changing the length of this cell for every soldier too.
    for (const Cell& field : cell.fields(kFloorsPerWorld, kFloorsPerWorld)) weights.push_back(field.integer());
    return weights;
}

}  // namespace

int reachSpread::draw() const {
    // The spread goes both ways: a reach of 120 with a spread of 15 draws from 105 to 135, and a
    // spread of 0 always gives the reach itself.
    return rng().between(reach - spread, reach + spread);
}

SoldierRow SoldierRow::read(const RowReader& row) {
    // Designated initialisers must follow the order in which the struct declares its members, so a
    // new column takes the same place in both. The limits in integerBetween reject a row whose
    // hType, type, race or border lies outside them; allowing a new kind means widening the limit
    // here.
    return {
        .ID = row["ID"].integer(),
        .hp = row["hp"].integer(),
        .atk = row["atk"].integer(),
        .def = row["def"].integer(),
        .hp_growth = row["hp_growth"].integer(),
        .atk_growth = row["atk_growth"].integer(),
        .def_growth = row["def_growth"].integer(),
        .accuracy = row["accuracy"].number(),
        .duck = row["duck"].number(),
        .speed = row["speed"].number(),
        .atk_range = readReach(row["atk_range"]),
        .affect_line = readLanes(row["affect_line"]),
        .hType = row["hType"].integerBetween(1, 4),
        .beAtk_range = readSize(row["beAtk_range"]),
        .beAtkY = row["beAtkY"].number(),
        .foot_dt = row["foot_dt"].number(),
        .hpHeight = row["hpHeight"].number(),
        .zorder = row["zorder"].integer(),
        .scale = row["scale"].number(),
        .name = row["name"].text(),
        .hurt_ratio = row["hurt_ratio"].integer(),
        .att_interval = row["att_interval"].integer(),
        .type = row["type"].integerBetween(1, 3),
        .race = row["race"].integerBetween(1, 3),
        .talent = readTalent(row["talent"]),
        .wake_lv = row["wake_lv"].integer(),
        .soul = row["soul"].integer(),
        .occupy = row["occupy"].integer(),
        .cd = readCooldowns(row["cd"]),
        .dropG = row["dropG"].integer(),
        .drop_energy = row["drop_energy"].integer(),
        .energy_price = row["energy_price"].integer(),
        .comsume_type = readCurrency(row["comsume_type"]),
        .unlock = row["unlock"].integer(),
        .unlock_lv = row["unlock_lv"].integer(),
        .up = row["up"].integer(),
        .up_growth = row["up_growth"].integer(),
        .up_lv_gap = row["up_lv_gap"].integer(),
        .exp_ratio = row["exp_ratio"].integer(),
        .egg = row["egg"].integer(),
        .border = row["border"].integerBetween(1, 5),
        .sfx = readSounds(row["sfx"]),
        .challange_out = readFloorWeights(row["challange_out"]),
        .challange_ratio = row["challange_ratio"].integer(),
        .challange_wake = row["challange_wake"].integer(),
    };
}

// Column names are matched as spelled in the strings, and castles do not share all of the
// soldiers' spellings: hpGrowth and unlockLv here, hp_growth and unlock_lv there.
CastleRow CastleRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .hp = row["hp"].integer(),
        .def = row["def"].integer(),
        .hpGrowth = row["hpGrowth"].integer(),
        .defGrowth = row["defGrowth"].integer(),
        .food = row["food"].integer(),
        .foodGrowth = row["foodGrowth"].integer(),
        .skill = row["skill"].integer(),
        .talent = readTalent(row["talent"]),
        .race = row["race"].integerBetween(1, 3),
        .type = row["type"].integerBetween(1, 3),
        .scale = row["scale"].number(),
        .border = row["border"].integerBetween(1, 5),
        .egg = row["egg"].integer(),
        .comsume_type = readCurrency(row["comsume_type"]),
        .unlock = row["unlock"].integer(),
        .unlockLv = row["unlockLv"].integer(),
        .up = row["up"].integer(),
        .up_growth = row["up_growth"].integer(),
        .up_lv_gap = row["up_lv_gap"].integer(),
        .exp_ratio = row["exp_ratio"].integer(),
        .energy_price = row["energy_price"].integer(),
        .soulRecover = row["soulRecover"].integer(),
        .area = readSize(row["area"]),
    };
}

// The currency column is consume_type here but comsume_type for soldiers and castles. Each string
// has to agree with its own table, so making them uniform in code alone would break the reading.
ItemSkillRow ItemSkillRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .bag_base = row["bag_base"].integer(),
        .border = row["border"].integerBetween(1, 5),
        .buff = row["buff"].integer(),
        .cd = row["cd"].number(),
        .consume_type = readCurrency(row["consume_type"]),
        .egg = row["egg"].integer(),
        .energy_price = row["energy_price"].integer(),
        .sfx = row["sfx"].text(),
        .unlock = row["unlock"].integer(),
        .unlock_lv = row["unlock_lv"].integer(),
        .up_base = row["up_base"].integer(),
        .up_growth = row["up_growth"].integer(),
        .up_lv_gap = row["up_lv_gap"].integer(),
        .value_base = row["value_base"].integer(),
        .value_add = row["value_add"].integer(),
    };
}

// Unlike an item skill's single number, cd here is a rule of three numbers. posy is a list of
// whole numbers, while posx_1 and posx_2 are separate decimal columns.
CastleSkillRow CastleSkillRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].integer(),
        .cd = readCooldownRule(row["cd"]),
        .value_base = row["value_base"].integer(),
        .value_add = row["value_add"].integer(),
        .up_base = row["up_base"].integer(),
        .up_growth = row["up_growth"].integer(),
        .posx_1 = row["posx_1"].number(),
        .posx_2 = row["posx_2"].number(),
        .posy = row["posy"].integers(),
        .range = row["range"].integer(),
        .max = row["max"].integer(),
        .buff = row["buff"].integer(),
        .sfx = row["sfx"].text(),
    };
}

// The ID stays text, in the form that sizeRow builds. The two drop columns are read through
// row.optional, unlike the ID and the ratio.
SizeRow SizeRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].text(),
        .ratio = row["ratio"].number(),
        .drop_base = row.optional("drop_base").integer(),
        .drop_growth = row.optional("drop_growth").integer(),
    };
}

// For IDs that must exist: an unknown one fails with the table's name and the ID. Where a missing
// row is a normal case, get_row_data gives null instead.
const SoldierRow& soldierRow(int id) {
    return retConfData<SoldierRow>().at(id);
}

const CastleRow& castleRow(int id) {
    return retConfData<CastleRow>().at(id);
}

const ItemSkillRow& itemSkillRow(int id) {
    return retConfData<ItemSkillRow>().at(id);
}

const CastleSkillRow& castleSkillRow(int id) {
    return retConfData<CastleSkillRow>().at(id);
}

const SizeRow& sizeRow(int size) {
    // Size 3 is looked up as "size_3". The joined string lasts until the search is over, and the
    // result refers to the table's row, not to that string.
    return retConfData<SizeRow>().at("size_" + std::to_string(size));
}

}  // namespace game
