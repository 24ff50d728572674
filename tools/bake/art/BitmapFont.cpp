/*
 * Renders each frame of a drawing as a glyph, packs the trimmed pictures into one PNG and writes
 * the text table that places them. Glyphs, frames and packed places are matched by index, so all
 * three must keep the same order.
 */
#include "art/BitmapFont.h"

#include "art/Sheet.h"
#include "art/Text.h"
#include "engine/base/Fault.h"

#include <glib.h>

#include <algorithm>
#include <cmath>

namespace bake {

void bakeBitmapFont(const Drawing& drawing, const std::filesystem::path& base) {
    const std::vector<Cutout> glyphs = drawing.frames();
    std::vector<Frame> frames;
    int lineHeight = 0;
    for (const Cutout& glyph : glyphs) {
        Frame& frame = frames.emplace_back(
            Frame::whole(glyph.marker.get("data-char"), drawing.render(glyph.art, glyph.box, kSpriteScale)));
        // Counts code points, not bytes: a letter followed by a separate combining mark is two and
        // fails.
        if (g_utf8_strlen(frame.name.c_str(), -1) != 1)
            engine::fail("data-char \"{}\" is not one character", frame.name);
        lineHeight = std::max(lineHeight, frame.box.height);
        frame.trim();
    }
    const Packing packing = pack(frames);
    packing.image.save(base.string() + ".png");

    std::string text = fmt::format(
        "info face=\"{0}\" size={1}\ncommon lineHeight={1} base={1} scaleW={2} scaleH={3} pages=1\n"
        "page id=0 file=\"{0}.png\"\nchars count={4}\n",
        base.filename().string(), lineHeight, packing.image.width, packing.image.height, frames.size());
    for (size_t index = 0; index < frames.size(); ++index) {
        const Frame& frame = frames[index];
        const Element& marker = glyphs[index].marker;
        const PixelRect& place = packing.places[index];
        const long advance = marker.has("data-advance")
                                 ? std::lround(toNumber(marker.get("data-advance")) * kSpriteScale)
                                 : frame.box.width;
        // Half of the spare advance goes to the left of the glyph: with an advance of 20, a box 16
        // wide and a box x of -3, xoffset is (20 - 16) / 2 + 3 = 5.
        text += fmt::format("char id={} x={} y={} width={} height={} xoffset={} yoffset={} xadvance={} page=0\n",
                            g_utf8_get_char(frame.name.c_str()), place.x, place.y, place.width, place.height,
                            (advance - frame.box.width) / 2 - frame.box.x, -frame.box.y, advance);
    }
    writeFile(base.string() + ".fnt", text);
}

}  // namespace bake
