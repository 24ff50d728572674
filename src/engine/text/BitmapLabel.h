#pragma once

#include <map>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class LineSheet;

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

    /// Its lines, each as one picture.
    LineSheet& lines() const;

private:
    mutable std::shared_ptr<LineSheet> lines_;
};

/// One line of ASCII text in a bitmap font, anchored at its centre. Hundreds of them draw in one batch, and those
/// drawn much smaller than their font was baked as one quad each.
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
    /// The frames of the text's letters, held by the font, each with the pen where it is drawn.
    std::vector<std::pair<const SpriteFrame*, double>> letters_;
};

}  // namespace engine
