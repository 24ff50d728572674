#include "engine/text/LineSheet.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr PixelSize kSheet{2048, 2048};
/// A picture makes at most this many new lines; the others are drawn letter by letter until a later one.
constexpr int kMostMadeInACanvas = 32;
constexpr std::uint32_t kChannel = 0xff;

/// `over` drawn over `under`, both premultiplied, as the renderer blends.
std::uint32_t over(std::uint32_t top, std::uint32_t under) {
    const std::uint32_t keep = kChannel - (top >> 24);
    if (keep == kChannel) return under;
    if (keep == 0) return top;
    std::uint32_t blended = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t channel = ((top >> shift) & kChannel) + (((under >> shift) & kChannel) * keep + 127) / 255;
        blended |= std::min(channel, kChannel) << shift;
    }
    return blended;
}

}  // namespace

LineSheet::LineSheet(double lineHeight, double texelsPerPoint)
    : texelsPerPoint_(texelsPerPoint),
      // A texel of room above and below, so that smoothing at a line's edge blends with nothing but clear.
      rowHeight_(static_cast<int>(std::ceil(lineHeight * texelsPerPoint / kShrink)) + 2),
      rows_(static_cast<std::size_t>(kSheet.height / rowHeight_)) {}

const SpriteFrame* LineSheet::find(const std::string& text,
                                   std::span<const std::pair<const SpriteFrame*, double>> letters,
                                   std::uint64_t canvas) {
    if (const auto found = lines_.find(text); found != lines_.end()) {
        rows_[found->second.row].lastCanvas = canvas;
        return &found->second.frame;
    }
    if (std::exchange(madeOnCanvas_, canvas) != canvas) madeThisCanvas_ = 0;
    if (letters.empty() || madeThisCanvas_ == kMostMadeInACanvas) return nullptr;
    return make(text, letters, canvas);
}

const SpriteFrame* LineSheet::make(const std::string& text,
                                   std::span<const std::pair<const SpriteFrame*, double>> letters,
                                   std::uint64_t canvas) {
    // Lengths in the font's texels, from the pen's start on the line's foot, y upward; the sheet's texels are blocks
    // of kShrink x kShrink of them, the first from that point.
    const std::shared_ptr<Texture>& page = letters.front().first->texture;
    const auto texels = [this](double points) { return static_cast<int>(std::lround(points * texelsPerPoint_)); };
    const auto blockOf = [](int texel) { return texel >= 0 ? texel / kShrink : -((kShrink - 1 - texel) / kShrink); };
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const auto& [frame, pen] = letters[i];
        if (frame->texture != page) return nullptr;
        const Rect& box = frame->trimmed;
        const int x = texels(pen + box.x);
        const int y = texels(box.y);
        const std::array edges{blockOf(x), blockOf(x + texels(box.width) - 1) + 1, blockOf(y),
                               blockOf(y + texels(box.height) - 1) + 1};
        left = i == 0 ? edges[0] : std::min(left, edges[0]);
        right = i == 0 ? edges[1] : std::max(right, edges[1]);
        bottom = i == 0 ? edges[2] : std::min(bottom, edges[2]);
        top = i == 0 ? edges[3] : std::max(top, edges[3]);
    }
    // A clear margin of one texel, so that smoothing at the line's edge blends with nothing else.
    --left;
    --bottom;
    ++right;
    ++top;
    const PixelSize size{right - left, top - bottom};
    if (size.height > rowHeight_ || size.width > kSheet.width) return nullptr;
    Row* row = roomFor(size.width, canvas);
    if (!row) return nullptr;

    // The letters in order, each over those before it, as the renderer blends them when it draws them one by one.
    Bitmap line{size, std::vector<std::uint32_t>(std::size_t{1} * size.width * size.height)};
    for (const auto& [frame, pen] : letters) {
        const int x = texels(pen + frame->trimmed.x);
        const int y = texels(frame->trimmed.y);
        const Bitmap& letter = shrunkLetter(*frame, x - blockOf(x) * kShrink, y - blockOf(y) * kShrink);
        const int toX = blockOf(x) - left;
        const int toY = top - (blockOf(y) + letter.size.height);
        for (int row = 0; row < letter.size.height; ++row)
            for (int column = 0; column < letter.size.width; ++column) {
                std::uint32_t& pixel = line.pixels[std::size_t{1} * (toY + row) * size.width + toX + column];
                pixel = over(letter.pixels[std::size_t{1} * row * letter.size.width + column], pixel);
            }
    }

    if (!sheet_) {
        sheet_ = std::make_shared<Texture>(
            Bitmap{kSheet, std::vector<std::uint32_t>(std::size_t{1} * kSheet.width * kSheet.height)});
    }
    const std::size_t rowIndex = static_cast<std::size_t>(row - rows_.data());
    const int sheetX = row->used;
    const int sheetY = static_cast<int>(rowIndex) * rowHeight_;
    sheet_->patch(sheetX, sheetY, std::move(line));
    row->used += size.width;
    row->lastCanvas = canvas;
    row->lines.push_back(text);
    ++madeThisCanvas_;

    const double pointsPerBlock = kShrink / texelsPerPoint_;
    const Rect place{left * pointsPerBlock, bottom * pointsPerBlock, size.width * pointsPerBlock,
                     size.height * pointsPerBlock};
    const Rect uv{1.0 * sheetX / kSheet.width, 1.0 * sheetY / kSheet.height, 1.0 * size.width / kSheet.width,
                  1.0 * size.height / kSheet.height};
    const SpriteFrame frame{sheet_, uv, place, {place.right(), place.top()}, {}};
    return &lines_.insert_or_assign(text, Line{frame, rowIndex}).first->second.frame;
}

const Bitmap& LineSheet::shrunkLetter(const SpriteFrame& frame, int shiftX, int shiftY) {
    auto [found, isNew] = letters_.try_emplace({&frame, shiftX, shiftY});
    if (!isNew) return found->second;
    if (frame.texture != page_) {
        page_ = frame.texture;
        pagePixels_ = Bitmap::load(page_->file());
    }
    const Bitmap& page = pagePixels_;
    const int fromX = static_cast<int>(std::lround(frame.uv.x * page.size.width));
    const int fromY = static_cast<int>(std::lround(frame.uv.y * page.size.height));
    const int width = static_cast<int>(std::lround(frame.uv.width * page.size.width));
    const int height = static_cast<int>(std::lround(frame.uv.height * page.size.height));
    // The letter's texels lie `shiftX` from the left of its first block and `shiftY` from the foot of its lowest.
    const PixelSize blocks{(shiftX + width + kShrink - 1) / kShrink, (shiftY + height + kShrink - 1) / kShrink};
    const int padTop = blocks.height * kShrink - shiftY - height;
    Bitmap& small = found->second;
    small = {blocks, std::vector<std::uint32_t>(std::size_t{1} * blocks.width * blocks.height)};
    for (int row = 0; row < blocks.height; ++row)
        for (int column = 0; column < blocks.width; ++column) {
            std::array<std::uint32_t, 4> sums{};
            for (int dy = 0; dy < kShrink; ++dy)
                for (int dx = 0; dx < kShrink; ++dx) {
                    const int x = column * kShrink + dx - shiftX;
                    const int y = row * kShrink + dy - padTop;
                    if (x < 0 || x >= width || y < 0 || y >= height) continue;
                    const std::uint32_t pixel = page.pixels[std::size_t{1} * (fromY + y) * page.size.width + fromX + x];
                    for (std::size_t channel = 0; channel < sums.size(); ++channel)
                        sums[channel] += (pixel >> (8 * channel)) & kChannel;
                }
            std::uint32_t mean = 0;
            for (std::size_t channel = 0; channel < sums.size(); ++channel)
                mean |= ((sums[channel] + kShrink * kShrink / 2) / (kShrink * kShrink)) << (8 * channel);
            small.pixels[std::size_t{1} * row * blocks.width + column] = mean;
        }
    return small;
}

LineSheet::Row* LineSheet::roomFor(int width, std::uint64_t canvas) {
    if (rows_.empty()) return nullptr;
    if (rows_[current_].used + width <= kSheet.width) return &rows_[current_];
    // The row that was drawn from longest ago, unless a picture still to be shown may use it: the one being recorded,
    // or the one before, which may wait to be shown while another is recorded.
    const auto oldest = std::ranges::min_element(rows_, {}, &Row::lastCanvas);
    if (oldest->lastCanvas + 1 >= canvas && oldest->used > 0) return nullptr;
    for (const std::string& text : oldest->lines) lines_.erase(text);
    *oldest = {};
    current_ = static_cast<std::size_t>(oldest - rows_.begin());
    return &*oldest;
}

}  // namespace engine
