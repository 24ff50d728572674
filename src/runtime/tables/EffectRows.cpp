/*
 * Parses the packed cells of the effect, animation, avatar and audio tables into typed rows, and
 * offers lookups on them. The `read` functions take a row apart with the small helpers above them,
 * which nest separators: "|" between fields and, depending on the column, "&", ":" or "-" within
 * one. `effectLayers` gathers the separate layer rows of one effect and remembers the result.
 */
#include "runtime/tables/EffectRows.h"

#include <map>

#include "runtime/tables/Text.h"

namespace game {
namespace {

constexpr int kMostLayers = 50;
constexpr int kMostSteps = 10;

Color readTint(const Cell& cell) {
    const std::vector<Cell> channels = cell.fields(3, 3, "&");
    const auto channel = [&](std::size_t i) { return static_cast<std::uint8_t>(channels[i].integerBetween(0, 255)); };
    return {channel(0), channel(1), channel(2)};
}

keyframeStep readStep(const Cell& cell) {
    // A bare number is a wait of that many frames.
    if (cell.isNumber()) return {.frames = cell.number()};
    const std::vector<Cell> fields = cell.fields(5, 6);
    keyframeStep step{.frames = fields[0].number()};
    // A field of -1 leaves its property unset, so "10|0&20|-1|1.2|-1" moves by or to (0, 20) and
    // scales to 1.2 over 10 frames, with no rotation, opacity or tint. A turn of exactly -1 degree
    // therefore cannot be written as "-1".
    if (!fields[1].isNone()) step.pos = fields[1].pair("&");
    if (!fields[2].isNone()) step.rot = fields[2].number();
    if (!fields[3].isNone()) step.scale = fields[3].oneOrPair("&");
    if (!fields[4].isNone()) step.opa = fields[4].number();
    // The tint is the optional sixth field, so its presence is tested before it is read.
    if (fields.size() > 5 && !fields[5].isNone()) step.tint = readTint(fields[5]);
    return step;
}

std::vector<keyframeStep> readSteps(const RowReader& row) {
    std::vector<keyframeStep> steps;
    for (int number = 1; number <= kMostSteps; ++number) {
        const Cell cell = row.optional(fmt::format("frame_{}", number));
        // The first missing or "none" column ends the list; a `frame_4` after an absent `frame_3`
        // is not read.
        if (cell.isNone()) break;
        steps.push_back(readStep(cell));
    }
    return steps;
}

bgTileAct readAct(const Cell& cell) {
    bgTileAct act;
    if (cell.isNone()) return act;
    std::optional<double> frames;
    for (const Cell& item : cell.split()) {
        const std::vector<Cell> fields = item.fields(2, 2, ":");
        // A length holds for the positions after it until the next length. In
        // "pos:1&2|frame:30|pos:3&4" the first move has no length and the second takes 30 frames.
        // Items with other names are passed over.
        if (fields[0].text() == "frame") frames = fields[1].number();
        if (fields[0].text() == "pos") act.push_back({frames, fields[1].pair("&")});
    }
    return act;
}

compositeLayer::Type readPieceType(const Cell& cell) {
    if (cell.text() == "pic") return compositeLayer::Type::pic;
    if (cell.text() == "FpsAnim") return compositeLayer::Type::FpsAnim;
    cell.reject("pic or FpsAnim");
}

std::vector<std::string> readFrames(const Cell& cell) {
    // "None" is tested first, because splitting "-1" at "-" would take its minus sign for a
    // separator.
    return cell.isNone() ? std::vector<std::string>{} : Split(cell.text(), "-");
}

frameSeq readSections(const Cell& cell) {
    frameSeq sections;
    // "1-2|3-4" gives two sections of two frames each. A cell of "none" gives one empty section,
    // not an empty list.
    for (const Cell& section : cell.split()) sections.push_back(readFrames(section));
    return sections;
}

}  // namespace

armaConfLayer armaConfLayer::read(const RowReader& row) {
    const Cell anchor = row["anchor"];
    const Cell pos = row["pos"];
    return {
        .ID = row["ID"].text(),
        .res = row["res"].text() + ".png",
        .fps = row["fps"].number(),
        .loop = row["loop"].integer() == 1,
        .anchor = anchor.isNone() ? Vec2{0.5, 0.5} : anchor.pair(),
        .pos = pos.isNone() ? Vec2{} : pos.pair(),
        .scale = row["scale"].oneOrPair(),
        .angle = row["angle"].number(),
        .opa = row["opa"].number(),
        .steps = readSteps(row),
    };
}

bgAnimLayer bgAnimLayer::read(const RowReader& row) {
    return {
        .nameIdx = row["nameIdx"].integer(),
        .pos = row["pos"].pair("&"),
        .scale = row["scale"].oneOrPair("&"),
        .angle = row["angle"].number(),
        .opa = row["opa"].number(),
        .act_1 = readAct(row.optional("act_1")),
        .act_2 = readAct(row.optional("act_2")),
    };
}

compositeLayer compositeLayer::read(const RowReader& row) {
    return {
        .type = readPieceType(row["type"]),
        .name = row["name"].text(),
        .res = row["res"].text(),
        .animName = row["animName"].text(),
        .frame = readFrames(row["frame"]),
        .fps = row["fps"].number(),
        .z = row["z"].integer(),
        .anchorPoint = row["anchorPoint"].pair("&"),
        .pos = row["pos"].pair("&"),
        .scale = row["scale"].number(),
        .angle = row["angle"].number(),
        .opacity = row["opacity"].number(),
    };
}

AnimRow AnimRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].text(),
        .fps = row["fps"].number(),
        .seq = readSections(row["seq"]),
    };
}

AvatarRow AvatarRow::read(const RowReader& row) {
    const std::vector<std::string> bones = Split(row["component"].text(), "|");
    const auto readSkins = [&](const Cell& cell) {
        std::vector<std::string> skins = Split(cell.text(), "|");
        // Bones and skins are matched by index, so both skin lists must be as long as the bone
        // list.
        if (skins.size() != bones.size()) cell.reject("one skin for each bone");
        return skins;
    };
    return {row["ID"].integer(), bones, readSkins(row["avatar_1"]), readSkins(row["avatar_2"])};
}

AudioRow AudioRow::read(const RowReader& row) {
    return {
        .ID = row["ID"].text(),
        .name = row["name"].text(),
    };
}

const std::vector<const armaConfLayer*>& effectLayers(std::string_view effect) {
    // Each effect is gathered once. Map entries do not move when others are added, so the returned
    // references stay valid, and `std::less<>` lets a `string_view` be looked up without building
    // a string.
    static std::map<std::string, std::vector<const armaConfLayer*>, std::less<>> effects;
    if (const auto known = effects.find(effect); known != effects.end()) return known->second;

    std::vector<const armaConfLayer*> layers;
    for (int number = 1; number <= kMostLayers; ++number) {
        const auto* layer = get_row_data<armaConfLayer>(fmt::format("{}_{}", effect, number));
        // With rows "fire_1", "fire_2" and "fire_4" the effect has two layers.
        if (!layer) break;
        layers.push_back(layer);
    }
    if (layers.empty()) print("the effect \"{}\" has no rows and shows nothing", effect);
    // An empty list is stored as well, so the message about an unknown effect is printed once for
    // each name.
    return effects.emplace(effect, std::move(layers)).first->second;
}

const AnimRow& animRow(std::string_view key) {
    return retConfData<AnimRow>().at(key);
}

const AvatarRow& avatarRow(int bossId) {
    return retConfData<AvatarRow>().at(bossId);
}

const AudioRow& audioRow(std::string_view cue) {
    return retConfData<AudioRow>().at(cue);
}

}  // namespace game
