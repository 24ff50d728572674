#include "art/Sheet.h"

#include "art/Drawing.h"
#include "art/Text.h"
#include "engine/base/Fault.h"

#include <nlohmann/json.hpp>
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace bake {
namespace {

constexpr int kWidest = 4096, kTallest = 8192, kWidthStep = 64;
constexpr int kRim = 1;

/// Places the cells in a sheet of at most that width and gives the room that they take; empty when they do not fit.
PixelRect arrange(std::vector<stbrp_rect>& cells, int width, int height) {
    std::vector<stbrp_node> nodes(width);
    stbrp_context context;
    stbrp_init_target(&context, width, height, nodes.data(), width);
    if (!stbrp_pack_rects(&context, cells.data(), int(cells.size()))) return {};
    PixelRect used;
    for (const stbrp_rect& cell : cells)
        used = {0, 0, std::max(used.width, cell.x + cell.w), std::max(used.height, cell.y + cell.h)};
    return used;
}

/// Of all widths, takes the one that wastes least, and goes taller than wide sheets may be only when it must.
PixelRect arrangeTightly(std::vector<stbrp_rect>& cells) {
    for (const int height : {kWidest, kTallest}) {
        int bestWidth = 0, bestArea = 0;
        for (int width = kWidthStep; width <= kWidest; width += kWidthStep) {
            const PixelRect used = arrange(cells, width, height);
            const int area = used.width * used.height;
            if (area == 0 || (bestWidth > 0 && area >= bestArea)) continue;
            bestWidth = width;
            bestArea = area;
        }
        if (bestWidth > 0) return arrange(cells, bestWidth, height);
    }
    engine::fail("the frames do not fit in {} x {} pixels", kWidest, kTallest);
}

}  // namespace

Frame Frame::whole(std::string name, Image image) {
    const PixelRect box{0, 0, image.width, image.height};
    return {std::move(name), std::move(image), box};
}

void Frame::trim() {
    if (!slice.empty()) return;
    const PixelRect ink = image.inkRect();
    image = image.cropped(ink);
    box.x -= ink.x;
    box.y -= ink.y;
}

Packing pack(const std::vector<Frame>& frames) {
    std::vector<stbrp_rect> cells;
    std::vector<size_t> cellOfFrame;
    for (const Frame& frame : frames) {
        const auto twin =
            std::ranges::find_if(cells, [&](const stbrp_rect& cell) { return frames[cell.id].image == frame.image; });
        cellOfFrame.push_back(size_t(twin - cells.begin()));
        if (twin == cells.end())
            cells.push_back({.id = int(&frame - frames.data()),
                             .w = frame.image.width + 2 * kRim,
                             .h = frame.image.height + 2 * kRim});
    }
    const PixelRect used = arrangeTightly(cells);
    Packing packing{Image(used.width, used.height)};
    for (const stbrp_rect& cell : cells)
        packing.image.paste(frames[cell.id].image.cropped({-kRim, -kRim, cell.w, cell.h}), cell.x, cell.y);
    for (const size_t index : cellOfFrame) {
        const stbrp_rect& cell = cells[index];
        packing.places.push_back({cell.x + kRim, cell.y + kRim, cell.w - 2 * kRim, cell.h - 2 * kRim});
    }
    return packing;
}

void writeSheet(const std::vector<Frame>& frames, const std::filesystem::path& base) {
    const Packing packing = pack(frames);
    Json list;
    for (size_t index = 0; index < frames.size(); ++index) {
        const Frame& frame = frames[index];
        const PixelRect& place = packing.places[index];
        Json& entry = list[frame.name + ".png"];
        entry = {{"rect", {place.x, place.y, place.width, place.height}},
                 {"offset", {-frame.box.x, -frame.box.y}},
                 {"size", {frame.box.width, frame.box.height}}};
        if (!frame.slice.empty()) entry["slice"] = frame.slice;
    }
    packing.image.save(base.string() + ".png");
    writeFile(base.string() + ".json", Json{{"scale", kSpriteScale}, {"frames", list}}.dump());
}

}  // namespace bake
