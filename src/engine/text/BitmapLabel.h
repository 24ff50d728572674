#pragma once

#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Letters as pictures of one sheet, read from a font file in the text form of BMFont.
struct BitmapFont {
    struct Glyph {
        SpriteFrame frame;  ///< Placed from the pen, which stands at the bottom of the line.
        double advance = 0;
    };

    static BitmapFont read(const std::string& file);

    std::string name;
    double lineHeight = 0;
    std::map<char, Glyph> glyphs;
};

/// One line of ASCII text in a bitmap font, anchored at its centre. Hundreds of them draw in one batch.
class BitmapLabel : public Node {
public:
    /// A character that the font lacks is a fault.
    BitmapLabel(std::string text, const std::string& fontFile);

    const std::string& text() const { return text_; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    std::string text_;
    std::shared_ptr<const BitmapFont> font_;
    std::vector<const BitmapFont::Glyph*> glyphs_;  ///< Those of the text, held by the font.
};

}  // namespace engine
