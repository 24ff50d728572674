/*
 * Scoping takes two passes over a tree. Scope's constructor collects the ids as written, then
 * `apply` rewrites attributes and style text in place, and `resolve` looks each `href` or paint
 * reference up in that set to choose between the tree's prefix and the style's. The set must be
 * complete before the first rewrite, since a reference may point forward and a rewritten id would
 * no longer match.
 */
#include "art/Scope.h"

#include "art/Text.h"

#include <cctype>
#include <set>

namespace bake {
namespace {

constexpr std::string_view kUrlStart = "url(#";
const std::string kPaintMark = "paint_";

class Scope {
public:
    Scope(const Element& root, std::string prefix) : prefix_(std::move(prefix)) {
        forEachDescendant(root, [&](const Element& element, const Ancestry&) {
            if (element.has("id")) ids_.insert(markOf(element) + element.get("id"));
        });
    }

    void apply(Element& element) const {
        // Copied before the loop below overwrites `id` with its scoped form.
        if (element.has("id")) element.attributes["data-id"] = element.get("id");
        // With the prefix `b_`, the class `arm` becomes `arm b_arm`. On a gradient, the href
        // `#glow` becomes `#b_paint_glow` if the tree has that paint, else `#style_paint_glow`;
        // the mark comes from the element that holds the href.
        for (auto& [name, value] : element.attributes) {
            if (name == "id")
                value.insert(0, prefix_ + markOf(element));
            else if (name == "href" && value.starts_with('#'))
                value = '#' + resolve(markOf(element) + value.substr(1));
            else if (name == "class")
                for (const std::string& word : split(value)) value.append(1, ' ').append(prefix_).append(word);
            else
                value = withPaints(value);
        }
        // The bare prefix marks the element as this file's, which each of the file's rules asks for.
        element.attributes["class"] += ' ' + prefix_;
        for (Element& child : element.children) {
            if (element.tag == "style")
                child.text = withSelectors(withPaints(child.text));
            else
                apply(child);
        }
    }

private:
    static std::string markOf(const Element& element) { return isPaint(element) ? kPaintMark : ""; }

    std::string resolve(const std::string& id) const {
        return (ids_.contains(id) ? prefix_ : std::string(kStyleScope)) + id;
    }

    std::string withPaints(std::string text) const {
        size_t at = 0;
        // The ids are listed in text order beforehand, and each search goes on from the last
        // replaced id, so the two stay in step while the text grows.
        for (const std::string& id : paintReferences(text)) {
            at = text.find(kUrlStart, at) + kUrlStart.size();
            text.replace(at, id.size(), resolve(kPaintMark + id));
        }
        return text;
    }

    /// The style's own rules are meant for every file, and so is the class `awake` on the document's root.
    std::string withSelectors(const std::string& css) const {
        if (prefix_ == kStyleScope) return css;
        constexpr std::string_view kAwake = ".awake";
        std::string result;
        bool inRule = false;
        // With the prefix `b_`, `.arm .hand, .leg {` turns into `.b_arm .b_hand.b_, .b_leg.b_{`.
        // `inRule` leaves the dots and commas of declarations alone, as in `0.5`.
        for (size_t at = 0; at < css.size(); ++at) {
            if (!inRule && (css[at] == '{' || css[at] == ','))
                result.erase(result.find_last_not_of(" \t\r\n") + 1).append('.' + prefix_);
            result += css[at];
            if (css[at] == '{' || css[at] == '}') inRule = css[at] == '{';
            const bool isAwake = css.compare(at, kAwake.size(), kAwake) == 0 &&
                                 std::isspace(static_cast<unsigned char>(css[at + kAwake.size()]));
            if (!inRule && !isAwake && (css[at] == '.' || css[at] == '#')) result += prefix_;
        }
        return result;
    }

    std::string prefix_;
    std::set<std::string> ids_;
};

}  // namespace

bool isPaint(const Element& element) {
    static const std::set<std::string> kPaints = {"linearGradient", "radialGradient", "pattern", "clipPath",
                                                  "mask",           "filter",         "marker"};
    return kPaints.contains(element.tag);
}

std::vector<std::string> paintReferences(const std::string& text) {
    std::vector<std::string> ids;
    for (size_t at = text.find(kUrlStart); at != text.npos; at = text.find(kUrlStart, at)) {
        // Without a closing bracket, the id runs to the end of the text.
        at += kUrlStart.size();
        ids.push_back(text.substr(at, text.find(')', at) - at));
    }
    return ids;
}

std::string scopedPaint(const std::string& prefix, const std::string& id) {
    return prefix + kPaintMark + id;
}

// `hero_paint_glow` gives `glow` and `hero_.arm` gives `arm`. Without an underscore the first step
// erases nothing, as npos + 1 is 0.
std::string writtenId(std::string id) {
    id.erase(0, id.find('_') + 1);
    if (id.starts_with(kPaintMark)) id.erase(0, kPaintMark.size());
    return id.starts_with('.') ? id.substr(1) : id;
}

void applyScope(Element& root, const std::string& prefix) {
    Scope(root, prefix).apply(root);
}

}  // namespace bake
