/*
 * Arranges captioned pictures into lines and pastes them onto one page. Each tile gets its x when
 * it is added, but its y only when its line ends and the tallest tile is known.
 */
#include "review/Board.h"

#include "engine/base/Fault.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int kLineWidth = 1900, kGap = 4, kCaptionHeight = 16, kLetterWidth = 7;

}  // namespace

void drawOver(Image& ground, const Image& picture, int x, int y) {
    for (int row = 0; row < picture.height; ++row) {
        for (int column = 0; column < picture.width; ++column) {
            const Pixel& top = picture.at(column, row);
            Pixel& under = ground.at(x + column, y + row);
            // Mixes by the top pixel's alpha: 200 at alpha 128 over 100 gives 150. The ground's
            // own alpha is left alone.
            for (const auto channel : {&Pixel::red, &Pixel::green, &Pixel::blue})
                under.*channel = uint8_t((top.*channel * top.alpha + under.*channel * (255 - top.alpha)) / 255);
        }
    }
}

void Board::add(const Image& picture, const std::string& caption) {
    // The caption's width is an estimate from its length in bytes; 20 letters claim 140 pixels,
    // even under a narrower picture.
    const int width = std::max(picture.width, int(caption.size()) * kLetterWidth);
    Image tile(width, picture.height + kCaptionHeight, kReviewGround);
    const Element label{"text",
                        {{"font-size", "12"}, {"font-family", "Noto Sans"}, {"x", "1"}, {"y", "12"}},
                        {{.tag = "", .text = caption}}};
    drawOver(tile, picture, 0, 0);
    drawOver(tile, style_.render(label, {0, 0, double(width), kCaptionHeight}, 1), 0, picture.height);
    // A tile wider than a whole line is still placed, alone, and widens the page.
    if (x_ + width > kLineWidth) endLine();
    tiles_.push_back({std::move(tile), x_});
    x_ += width + kGap;
    width_ = std::max(width_, x_);
}

void Board::endLine() {
    int height = 0;
    for (size_t index = lineStart_; index < tiles_.size(); ++index)
        height = std::max(height, tiles_[index].image.height);
    // Tiles stand on a common bottom edge, which lines up their captions. Heights of 60 and 40 put
    // the second tile 20 pixels lower. Without new tiles, ending a line only adds a gap.
    for (; lineStart_ < tiles_.size(); ++lineStart_)
        tiles_[lineStart_].y = y_ + height - tiles_[lineStart_].image.height;
    y_ += height + kGap;
    x_ = 0;
}

Image Board::finish() {
    if (tiles_.empty()) engine::fail("there is nothing to show");
    endLine();
    constexpr Pixel kMargin = {126, 158, 180, 255};
    Image page(width_, y_, kMargin);
    for (const Tile& tile : tiles_) page.paste(tile.image, tile.x, tile.y);
    return page;
}

}  // namespace bake
