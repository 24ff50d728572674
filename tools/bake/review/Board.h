#pragma once

#include "art/Drawing.h"

namespace bake {

/// Captioned pictures set side by side in lines, like words on a page, on a ground that shows both light and dark art.
class Board {
public:
    explicit Board(const std::filesystem::path& artFolder) : style_(artFolder / "style.svg", artFolder) {}

    void add(const Image& picture, const std::string& caption);
    void endLine();
    Image finish();

private:
    struct Tile {
        Image image;
        int x = 0, y = 0;
    };

    Drawing style_;
    std::vector<Tile> tiles_;
    size_t lineStart_ = 0;
    int x_ = 0, y_ = 0, width_ = 0;
};

/// Lays `picture` over an opaque `ground`, within which it must fit.
void drawOver(Image& ground, const Image& picture, int x, int y);

/// The ground of every review picture.
inline constexpr Pixel kReviewGround = {143, 176, 196, 255};

}  // namespace bake
