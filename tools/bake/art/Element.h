#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bake {

/// A node of an SVG file, as a plain value that may be copied, cut up and put together again.
struct Element {
    std::string tag = "g";  ///< Empty for a run of text.
    std::map<std::string, std::string> attributes;
    std::vector<Element> children;
    std::string text;

    static Element read(const std::filesystem::path& file);

    bool has(const std::string& attribute) const { return attributes.contains(attribute); }
    std::string get(const std::string& attribute, const std::string& fallback = {}) const;

    /// This element without its children.
    Element shell() const { return {tag, attributes}; }
};

/// The shells of an element's ancestors, outermost first.
using Ancestry = std::vector<Element>;

/// Calls `visit` on each element below `root`, in document order.
void forEachDescendant(const Element& root, const std::function<void(const Element&, const Ancestry&)>& visit);

/// `content` inside copies of the given ancestors.
Element nested(const Ancestry& ancestry, std::vector<Element> content);

/// `content` with the looks that it inherits from the given ancestors, but not their placement.
Element styled(Ancestry ancestry, Element content);

}  // namespace bake
