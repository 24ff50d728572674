/*
 * Parses SVG text into a tree of plain values, and offers the walk and the wrapping that let parts
 * of it be drawn elsewhere. GLib's parser calls the handlers in document order; they keep a stack
 * of open elements, and each element moves into its parent when it closes. The walk carries the
 * ancestors' shells along, from which the wrapping functions rebuild an element's surroundings.
 */
#include "art/Element.h"

#include "art/Text.h"
#include "engine/base/Fault.h"

#include <glib.h>

namespace bake {
namespace {

/// The parser's state: the elements that are open, under a holder for the root.
std::vector<Element>& openElements(gpointer state) {
    return *static_cast<std::vector<Element>*>(state);
}

void onStart(GMarkupParseContext*, const gchar* tag, const gchar** names, const gchar** values, gpointer state,
             GError**) {
    Element element{tag};
    // Both arrays run in step and end with a null. The older xlink:href is stored as href, so that
    // later code handles one name.
    for (; *names; ++names, ++values)
        element.attributes[*names == std::string_view("xlink:href") ? "href" : *names] = *values;
    openElements(state).push_back(std::move(element));
}

void onEnd(GMarkupParseContext*, const gchar*, gpointer state, GError**) {
    std::vector<Element>& open = openElements(state);
    // The holder below the root guarantees that there is a parent here, even for the root.
    open[open.size() - 2].children.push_back(std::move(open.back()));
    open.pop_back();
}

void onText(GMarkupParseContext*, const gchar* text, gsize length, gpointer state, GError**) {
    Element& parent = openElements(state).back();
    // Text elsewhere, mostly the white space between elements, is dropped.
    if (hasWord("text tspan style", parent.tag)) parent.children.push_back({.tag = "", .text = {text, length}});
}

void walk(const Element& parent, Ancestry& ancestry,
          const std::function<void(const Element&, const Ancestry&)>& visit) {
    if (parent.children.empty()) return;
    // One shell serves all the children. The list changes as the walk goes on, so a visitor that
    // wants to keep it must copy it.
    ancestry.push_back(parent.shell());
    for (const Element& child : parent.children) {
        visit(child, ancestry);
        walk(child, ancestry, visit);
    }
    ancestry.pop_back();
}

}  // namespace

Element Element::read(const std::filesystem::path& file) {
    const std::string source = readFile(file);
    std::vector<Element> open(1);
    const GMarkupParser handlers{onStart, onEnd, onText};
    // CDATA counts as text, so that a style sheet wrapped in it still reaches onText.
    g_autoptr(GMarkupParseContext) parser =
        g_markup_parse_context_new(&handlers, G_MARKUP_TREAT_CDATA_AS_TEXT, &open, nullptr);
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(parser, source.data(), std::ssize(source), &error) ||
        !g_markup_parse_context_end_parse(parser, &error))
        engine::fail("{}: {}", file.filename().string(), error->message);
    std::vector<Element>& roots = open.front().children;
    if (roots.size() != 1 || roots.front().tag != "svg") engine::fail("{} is not an SVG", file.filename().string());
    return std::move(roots.front());
}

std::string Element::get(const std::string& attribute, const std::string& fallback) const {
    const auto found = attributes.find(attribute);
    return found == attributes.end() ? fallback : found->second;
}

void forEachDescendant(const Element& root, const std::function<void(const Element&, const Ancestry&)>& visit) {
    Ancestry ancestry;
    walk(root, ancestry, visit);
}

Element nested(const Ancestry& ancestry, std::vector<Element> content) {
    // Wraps from the innermost ancestor outwards: for the ancestors A, B and the content C, the
    // result is a plain group that holds A, B and C inside one another. Each wrapper is a group,
    // whatever its ancestor's tag was.
    for (auto ancestor = ancestry.rbegin(); ancestor != ancestry.rend(); ++ancestor) {
        Element wrapper{"g", ancestor->attributes, std::move(content)};
        content.clear();
        content.push_back(std::move(wrapper));
    }
    return {.children = std::move(content)};
}

Element styled(Ancestry ancestry, Element content) {
    // Transforms, clips and masks belong to the place that the content leaves, and a repeated id
    // would clash with the original's. Attributes such as fill stay.
    for (Element& ancestor : ancestry)
        for (const char* placement : {"id", "transform", "clip-path", "mask", "display", "data-frame"})
            ancestor.attributes.erase(placement);
    return nested(ancestry, {std::move(content)});
}

}  // namespace bake
