/*
 * Reads a font file into glyphs measured in points and draws a line of text from them. The
 * constructor looks up each letter once and keeps a pointer to its frame with its pen position, so
 * drawing searches no glyphs; the shared font keeps those frames alive. Drawing skips labels out
 * of view, tries the whole line as one picture when it is small, and otherwise goes letter by
 * letter.
 */
#include "engine/text/BitmapLabel.h"

#include <cmath>
#include <fstream>

#include "engine/render/Assets.h"
#include "engine/render/Canvas.h"
#include "engine/storage/Resources.h"
#include "engine/text/LineSheet.h"

namespace engine {
namespace {

/// A font is baked as finely as the sprites are.
constexpr double kPixelsPerPoint = 2;

/// Letters drawn at least this much smaller than they were baked show no more detail than a line of the font's
/// `LineSheet` keeps: the renderer takes them from the mipmap of a quarter of the size (see `Display::ensureMipmaps`).
constexpr double kShrinkForLines = 4.76;

/// What follows `key=` in a line of the font file.
std::string field(const std::string& line, const std::string& key) {
    // The blank and the equals sign make the key match whole: "x" is not found in " xoffset=3".
    const std::size_t found = line.find(" " + key + "=");
    if (found == std::string::npos) fail("\"{}\" is missing", key);
    // Steps past the blank, the key, the equals sign and an opening quote, so file="a.png" gives
    // a.png and width=20 gives 20.
    const std::size_t start = line.find_first_not_of('"', found + key.size() + 2);
    return line.substr(start, line.find_first_of("\" ", start) - start);
}

}  // namespace

BitmapFont BitmapFont::read(const std::string& file) {
    const std::filesystem::path path = resourcePath(file);
    BitmapFont font;
    font.name = file;
    std::shared_ptr<Texture> page;
    std::ifstream stream(path);
    try {
        for (std::string line; std::getline(stream, line);) {
            const auto number = [&](const char* key) { return std::stod(field(line, key)); };
            const auto points = [&](const char* key) { return number(key) / kPixelsPerPoint; };
            if (line.starts_with("common ")) font.lineHeight = points("lineHeight");
            if (line.starts_with("page ")) page = std::make_shared<Texture>(path.parent_path() / field(line, "file"));
            if (!line.starts_with("char ")) continue;
            if (!page) fail("a glyph comes before its page");
            const auto [pageWidth, pageHeight] = page->size();
            const Size size{points("width"), points("height")};
            const Rect uv{number("x") / pageWidth, number("y") / pageHeight, number("width") / pageWidth,
                          number("height") / pageHeight};
            // The file measures yoffset down from the top of the line, while the pen stands at the
            // bottom. With a line height of 20, an offset of 3 and a height of 12, the glyph
            // starts at 5.
            const Rect place{points("xoffset"), font.lineHeight - points("yoffset") - size.height, size.width,
                             size.height};
            font.glyphs[static_cast<char>(number("id"))] = {{page, uv, place, size, {}}, points("xadvance")};
        }
    } catch (const std::exception& error) {
        fail("malformed font \"{}\": {}", file, error.what());
    }
    return font;
}

LineSheet& BitmapFont::lines() const {
    if (!lines_) lines_ = std::make_shared<LineSheet>(lineHeight, kPixelsPerPoint);
    return *lines_;
}

BitmapLabel::BitmapLabel(std::string text, const std::string& fontFile)
    : text_(std::move(text)), font_(assets().font(fontFile)) {
    double pen = 0;
    letters_.reserve(text_.size());
    for (const char letter : text_) {
        const auto glyph = font_->glyphs.find(letter);
        if (glyph == font_->glyphs.end()) fail("the font \"{}\" has no \"{}\"", font_->name, letter);
        letters_.emplace_back(&glyph->second.frame, pen);
        // Each letter stands where the advances before it end: advances of 10 and 8 give pens 0
        // and 10 and a width of 18.
        pen += glyph->second.advance;
    }
    Node::setSize({pen, font_->lineHeight});
    setAnchor({0.5, 0.5});
}

void BitmapLabel::draw(Canvas& canvas, const Transform& toScreen, double opacity) {
    // Letters reach a little beyond the label's box.
    const double reach = size().height;
    if (!canvas.isVisible(toScreen.bounds({-reach, -reach, size().width + 2 * reach, 3 * reach}))) return;
    const Paint paint{color(), opacity};
    // The determinant is the change in area, so its root is the scale of a length, also under
    // rotation.
    const double pixelsPerPoint = std::sqrt(std::abs(toScreen.determinant())) * canvas.pixelsPerPoint();
    // Holds at 2 / 4.76, about 0.42 screen pixels per point, or below. When the sheet gives no
    // line, the letters are drawn singly.
    if (kPixelsPerPoint >= kShrinkForLines * pixelsPerPoint)
        if (const SpriteFrame* line = font_->lines().find(text_, letters_, canvas.number()))
            return canvas.drawFrame(toScreen, *line, paint);
    for (const auto& [frame, pen] : letters_) {
        canvas.keepSmooth(toScreen, *frame);
        canvas.drawFrame(toScreen.shifted({pen, 0}), *frame, paint);
    }
}

}  // namespace engine
