#pragma once

#include "art/Element.h"

namespace bake {

/// The prefix of the names in style.svg.
inline constexpr std::string_view kStyleScope = "style_";

/// Whether the element is a gradient, pattern, clip, mask, filter or marker: something that `url(#id)` names.
bool isPaint(const Element& element);

/// The ids that a text names by `url(#id)`.
std::vector<std::string> paintReferences(const std::string& text);

/// Puts `prefix` before a file's ids and classes, and before its references to them, so that several files can share
/// one document. A reference that the file cannot answer goes to the style. Paints and shapes get names apart, so a
/// bone may be called after a gradient. Each id as it was written stays in `data-id`.
void applyScope(Element& root, const std::string& prefix);

/// The scoped id of the paint that the file with this prefix calls `id`.
std::string scopedPaint(const std::string& prefix, const std::string& id);

/// A scoped id as its author wrote it. A prefix ends at its only underscore.
std::string writtenId(std::string id);

}  // namespace bake
