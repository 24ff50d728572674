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

/// A cut of the top left corner, from a point on the top edge to one on the left edge.
struct Cut {
    double across = 0, down = 0;
    double area() const { return across * down / 2; }
};

/// The largest cut of the top left corner that keeps clear of the ink, given where each row's clear run from the
/// left edge ends. It takes at most half of each edge, so that it never meets the cut of the next corner.
Cut largestCut(const std::vector<int>& clearTo, int width) {
    Cut best;
    const int rows = int(clearTo.size());
    const int widest = rows == 0 ? 0 : std::min(*std::ranges::max_element(clearTo), width / 2);
    for (int across = 1; across <= widest; ++across) {
        // The cut's edge leaves the row's top at across * (1 - y / down), which must not pass the row's clear run.
        double down = rows / 2.0;
        for (int y = 0; y < rows && down > y; ++y)
            if (clearTo[y] < across) down = std::min(down, y / (1.0 - double(clearTo[y]) / across));
        if (Cut cut{double(across), down}; cut.area() > best.area()) best = cut;
    }
    return best;
}

}  // namespace

std::vector<Point> outline(const Image& image) {
    // A cut pays for the two triangles that it adds when it leaves out this many texels.
    constexpr double kTexelsATriangle = 3000;
    const int width = image.width, height = image.height;
    // Each row's ink, widened by a texel in each direction: what bilinear filtering reads around it.
    std::vector<int> left(height, width), right(height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            if (image.at(x, y).alpha == 0) continue;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                left[row] = std::min(left[row], std::max(x - 1, 0));
                right[row] = std::max(right[row], std::min(x + 2, width));
            }
        }
    // The clear run from the edge, per row, as seen from each corner turned to the top left.
    std::vector<int> fromLeft = left, fromRight(height);
    for (int y = 0; y < height; ++y) fromRight[y] = width - right[y];
    const auto upsideDown = [](std::vector<int> rows) {
        std::ranges::reverse(rows);
        return rows;
    };
    const std::array<Cut, 4> cuts{largestCut(fromLeft, width), largestCut(fromRight, width),
                                  largestCut(upsideDown(fromRight), width),
                                  largestCut(upsideDown(fromLeft), width)};  // Clockwise from the top left.
    // The corners are cut two at a time, each pair filling one more quadrangle.
    std::array<int, 4> order{0, 1, 2, 3};
    std::ranges::sort(order, [&](int a, int b) { return cuts[a].area() > cuts[b].area(); });
    std::array<bool, 4> cut{};
    for (int pair = 0; pair < 2; ++pair) {
        const int first = order[2 * pair], second = order[2 * pair + 1];
        if (cuts[first].area() + cuts[second].area() < 2 * kTexelsATriangle) break;
        cut[first] = cut[second] = true;
    }
    if (cut == std::array<bool, 4>{}) return {};

    const double w = width, h = height;
    std::vector<Point> points;
    const auto corner = [&](int index, Point at, Point alongBefore, Point alongAfter) {
        if (!cut[index]) return points.push_back(at);
        const Cut& c = cuts[index];
        const bool beforeIsDown = index % 2 == 0;  // The edge that leads into the corner runs up or down at 0 and 2.
        const double before = beforeIsDown ? c.down : c.across, after = beforeIsDown ? c.across : c.down;
        points.push_back({at.x + alongBefore.x * before, at.y + alongBefore.y * before});
        points.push_back({at.x + alongAfter.x * after, at.y + alongAfter.y * after});
    };
    corner(0, {0, 0}, {0, 1}, {1, 0});
    corner(1, {w, 0}, {-1, 0}, {0, 1});
    corner(2, {w, h}, {0, -1}, {-1, 0});
    corner(3, {0, h}, {1, 0}, {0, -1});
    // Cuts that meet halfway along an edge share a corner.
    const auto [end, last] = std::ranges::unique(points);
    points.erase(end, last);
    if (points.size() > 1 && points.front() == points.back()) points.pop_back();
    return points;
}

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
        if (const std::vector<Point> points = frame.slice.empty() ? outline(frame.image) : std::vector<Point>{};
            !points.empty()) {
            Json& corners = entry["outline"] = Json::array();
            for (const Point& point : points) corners.push_back({point.x, point.y});
        }
    }
    packing.image.save(base.string() + ".png");
    writeFile(base.string() + ".json", Json{{"scale", kSpriteScale}, {"frames", list}}.dump());
}

}  // namespace bake
