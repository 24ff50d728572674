#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>

#include "engine/render/Texture.h"

struct _PangoContext;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

/// `start` is the left of the box, whichever way the text runs.
enum class Align { start, center, end };

/// Everything that decides how a text is set.
struct TextBlock {
    std::string text;
    double fontSize = 20;
    bool bold = true;
    Align align = Align::center;
    double outline = 0;  ///< Width of the dark rim around the letters.
    /// With a width and a height, the text wraps inside them and shrinks until it fits.
    double boxWidth = 0;
    double boxHeight = 0;

    // NOLINTNEXTLINE(modernize-use-nullptr): the check mistakes the defaulted comparison's own zero for a pointer.
    friend auto operator<=>(const TextBlock&, const TextBlock&) = default;
};

struct TextMetrics {
    Size size;  ///< The box's width where there is one, and the height of the lines.
    double fontSize = 0;
    bool clipped = false;  ///< It does not fit its box even at the smallest size.
    double left = 0;       ///< Where the lines begin in the box,
    double width = 0;      ///< and how far they reach from there.
};

/// Shapes, breaks and rasterises text in any script, and caches the results. Letters are white, to be tinted.
class Typesetter {
public:
    Typesetter();
    ~Typesetter();

    /// A language tag such as "ja" or "zh-TW": it picks the local forms of Han characters.
    void setLanguage(const std::string& tag);

    TextMetrics measure(const TextBlock& block);
    /// A frame whose untrimmed box is the measured size.
    Frame rasterise(const TextBlock& block, double pixelsPerPoint);
    /// The characters of the text that none of the game's fonts has, whatever other fonts this machine may offer.
    std::string missingGlyphs(const std::string& text);

private:
    class Paragraph;

    _PangoContext* context();

    std::string language_ = "en";
    _PangoContext* context_ = nullptr;
    std::map<TextBlock, TextMetrics> metrics_;
    std::map<std::pair<TextBlock, double>, Frame> rasters_;
};

/// The running engine's typesetter.
Typesetter& typesetter();

}  // namespace engine
