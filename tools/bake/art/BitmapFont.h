#pragma once

#include "art/Drawing.h"

namespace bake {

/// Writes a drawing's glyphs as `<base>.png` and `<base>.fnt`, in BMFont's text form. Its lengths are pixels, 2 a
/// point.
void bakeBitmapFont(const Drawing& drawing, const std::filesystem::path& base);

}  // namespace bake
