#include "engine/text/Typesetter.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

/// Arabic and Thai are named, or each machine would lend them a font of its own with other widths.
constexpr const char* kFontFamilies = "AmericanTypewriter, Roboto Slab, Noto Sans, Noto Sans Arabic, Noto Sans Thai";
constexpr double kSmallestFont = 12;
/// Lines are spaced by the font size alone, since the fallback fonts of some scripts ask for twice as much room.
constexpr double kLineHeight = 1.25;
constexpr double kBaseline = 0.97;
constexpr Color kOutlineColor{0x2a, 0x1c, 0x33};
constexpr std::size_t kCachedTexts = 256;

template <class T, void (*release)(T*)>
struct Release {
    void operator()(T* object) const { release(object); }
};
template <class T, void (*release)(T*)>
using Owned = std::unique_ptr<T, Release<T, release>>;

template <class T>
void unref(T* object) {
    g_object_unref(object);
}

using FontDescription = Owned<PangoFontDescription, pango_font_description_free>;

FontDescription describeFont(double size, bool bold) {
    FontDescription font(pango_font_description_new());
    pango_font_description_set_family_static(font.get(), kFontFamilies);
    pango_font_description_set_weight(font.get(), bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font.get(), size * PANGO_SCALE);
    return font;
}

/// Whether the font comes from one of the packages that the game installs.
bool isOwnFont(PangoFont* font) {
    const FontDescription description(pango_font_describe(font));
    const std::string_view family = pango_font_description_get_family(description.get());
    return family == "Roboto Slab" || family.starts_with("Noto ");
}

bool hasOwnGlyph(PangoFontset* fonts, gunichar character) {
    std::pair search(character, false);
    const auto tryFont = [](PangoFontset*, PangoFont* font, gpointer state) -> gboolean {
        auto& [wanted, found] = *static_cast<std::pair<gunichar, bool>*>(state);
        return found = pango_font_has_char(font, wanted) && isOwnFont(font);
    };
    pango_fontset_foreach(fonts, tryFont, &search);
    return search.second;
}

PangoAlignment toPango(Align align) {
    return align == Align::start ? PANGO_ALIGN_LEFT : align == Align::end ? PANGO_ALIGN_RIGHT : PANGO_ALIGN_CENTER;
}

}  // namespace

/// A text broken into lines at one font size. Its space has y downward from the top left of the lines.
class Typesetter::Paragraph {
public:
    Paragraph(PangoContext* context, const TextBlock& block, double fontSize)
        : layout_(pango_layout_new(context)), fontSize_(fontSize), boxWidth_(block.boxWidth), align_(block.align) {
        pango_layout_set_font_description(layout_.get(), describeFont(fontSize, block.bold).get());
        pango_layout_set_alignment(layout_.get(), toPango(align_));
        if (boxWidth_ > 0) wrapAt(boxWidth_);
        pango_layout_set_text(layout_.get(), block.text.data(), static_cast<int>(block.text.size()));
    }

    double textWidth() const { return pango_units_to_double(extents().width); }
    double textLeft() const {
        const double spare = size().width - textWidth();
        return align_ == Align::start ? 0 : align_ == Align::center ? spare / 2 : spare;
    }

    Size size() const { return {boxWidth_ > 0 ? boxWidth_ : textWidth(), lineCount() * kLineHeight * fontSize_}; }

    /// Draws centred lines together until they are about equally long, so that no word is left alone on the last.
    void balance() {
        constexpr double kPrecision = 8;
        const int lines = lineCount();
        if (boxWidth_ <= 0 || lines < 2 || align_ != Align::center) return;
        double tooNarrow = boxWidth_ / 2;
        double wideEnough = boxWidth_;
        while (wideEnough - tooNarrow > kPrecision) {
            const double width = std::midpoint(tooNarrow, wideEnough);
            wrapAt(width);
            (lineCount() == lines && textWidth() <= width ? wideEnough : tooNarrow) = width;
        }
        wrapAt(wideEnough);
    }

    /// Adds the outlines of the letters to the path.
    void trace(cairo_t* cairo) const {
        const Owned<PangoLayoutIter, pango_layout_iter_free> line(pango_layout_get_iter(layout_.get()));
        const double shift = shiftToSide();
        double baseline = kBaseline * fontSize_;
        do {
            PangoRectangle logical;
            pango_layout_iter_get_line_extents(line.get(), nullptr, &logical);
            cairo_move_to(cairo, pango_units_to_double(logical.x) + shift, baseline);
            pango_cairo_layout_line_path(cairo, pango_layout_iter_get_line_readonly(line.get()));
            baseline += kLineHeight * fontSize_;
        } while (pango_layout_iter_next_line(line.get()));
    }

private:
    /// Pango sets a right-to-left text against the opposite side of its box. Layouts are not mirrored, so that would
    /// part a caption from its icon: the lines stay flush as their script likes, but move together to the named side.
    double shiftToSide() const { return textLeft() - pango_units_to_double(extents().x); }

    void wrapAt(double width) { pango_layout_set_width(layout_.get(), pango_units_from_double(width)); }
    int lineCount() const { return pango_layout_get_line_count(layout_.get()); }

    PangoRectangle extents() const {
        PangoRectangle logical;
        pango_layout_get_extents(layout_.get(), nullptr, &logical);
        return logical;
    }

    Owned<PangoLayout, unref> layout_;
    double fontSize_;
    double boxWidth_;
    Align align_;
};

Typesetter::Typesetter() = default;

Typesetter::~Typesetter() {
    if (context_) g_object_unref(context_);
}

PangoContext* Typesetter::context() {
    if (!context_) {
        context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
        // Without hinting a text takes the same room at every scale.
        const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_, options.get());
        pango_context_set_round_glyph_positions(context_, FALSE);
    }
    pango_context_set_language(context_, pango_language_from_string(language_.c_str()));
    return context_;
}

void Typesetter::setLanguage(const std::string& tag) {
    if (tag == language_) return;
    language_ = tag;
    metrics_.clear();
    rasters_.clear();
}

TextMetrics Typesetter::measure(const TextBlock& block) {
    if (const auto found = metrics_.find(block); found != metrics_.end()) return found->second;
    if (metrics_.size() >= kCachedTexts) metrics_.clear();

    // A single line may stand a little proud of its box: its letters do not fill the line's height.
    constexpr double kLeeway = 0.2;
    for (double fontSize = block.fontSize;; fontSize -= 1) {
        const Paragraph paragraph(context(), block, fontSize);
        const bool fits = block.boxWidth <= 0 || (paragraph.textWidth() <= block.boxWidth + 1 &&
                                                  paragraph.size().height <= block.boxHeight + kLeeway * fontSize);
        if (fits || fontSize <= kSmallestFont)
            return metrics_[block] = {paragraph.size(), fontSize, !fits, paragraph.textLeft(), paragraph.textWidth()};
    }
}

Frame Typesetter::rasterise(const TextBlock& block, double pixelsPerPoint) {
    const std::pair key(block, pixelsPerPoint);
    if (const auto found = rasters_.find(key); found != rasters_.end()) return found->second;
    if (rasters_.size() >= kCachedTexts)
        std::erase_if(rasters_, [](const auto& entry) { return entry.second.use_count() == 1; });

    const TextMetrics metrics = measure(block);
    // Accents, Arabic tails and the rim reach beyond the lines.
    const double margin = std::ceil((block.outline + metrics.fontSize / 2) * pixelsPerPoint);
    const auto pixels = [&](double points) {
        return static_cast<int>(std::ceil(points * pixelsPerPoint) + 2 * margin);
    };
    Bitmap bitmap{{pixels(metrics.size.width), pixels(metrics.size.height)}, {}};
    bitmap.pixels.resize(std::size_t{1} * bitmap.size.width * bitmap.size.height);
    {
        const Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create_for_data(
            reinterpret_cast<unsigned char*>(bitmap.pixels.data()), CAIRO_FORMAT_ARGB32, bitmap.size.width,
            bitmap.size.height, 4 * bitmap.size.width));
        const Owned<cairo_t, cairo_destroy> owner(cairo_create(surface.get()));
        cairo_t* cairo = owner.get();
        cairo_translate(cairo, margin, margin);
        cairo_scale(cairo, pixelsPerPoint, pixelsPerPoint);
        Paragraph paragraph(context(), block, metrics.fontSize);
        paragraph.balance();
        paragraph.trace(cairo);
        cairo_set_source_rgb(cairo, kOutlineColor.r / 255.0, kOutlineColor.g / 255.0, kOutlineColor.b / 255.0);
        cairo_set_line_width(cairo, 2 * block.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cairo);
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_fill(cairo);
    }

    SpriteFrame frame = SpriteFrame::whole(std::make_shared<Texture>(std::move(bitmap)), pixelsPerPoint);
    frame.trimmed.x = -margin / pixelsPerPoint;
    frame.trimmed.y = metrics.size.height + margin / pixelsPerPoint - frame.trimmed.height;
    frame.size = metrics.size;
    return rasters_[key] = std::make_shared<SpriteFrame>(std::move(frame));
}

std::string Typesetter::missingGlyphs(const std::string& text) {
    const FontDescription font = describeFont(kSmallestFont, true);
    const Owned<PangoFontset, unref> fonts(
        pango_context_load_fontset(context(), font.get(), pango_language_from_string(language_.c_str())));
    std::string missing;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const gunichar character = g_utf8_get_char(at);
        const bool isUnseen = character == '\n' || pango_is_zero_width(character);
        if (!isUnseen && !hasOwnGlyph(fonts.get(), character)) missing.append(at, g_utf8_next_char(at) - at);
    }
    return missing;
}

}  // namespace engine
