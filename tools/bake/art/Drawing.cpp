/*
 * Loads an SVG with its style and what it borrows into one pool of definitions and CSS, then draws
 * any element by writing a small SVG around it for librsvg. Each file gets a scope that sets its
 * ids apart, and references to other files become local ones during loading. Drawing and measuring
 * both start from the same document text, which collects the ids that the art needs and follows
 * them through the pool. The pool is filled by the constructor alone and stays unchanged
 * afterwards.
 */
#include "art/Drawing.h"

#include "art/Scope.h"
#include "art/Text.h"
#include "engine/base/Fault.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <memory>
#include <utility>

namespace bake {
namespace fs = std::filesystem;
namespace {

// The longest side of a picture, in pixels.
constexpr int kLargestPicture = 8192;
constexpr std::string_view kUrl = "url(";

// These three are enough for text and for attributes in double quotes, the two places where it is
// used.
void appendEscaped(std::string& markup, const std::string& text) {
    for (const char letter : text) {
        switch (letter) {
            case '&': markup += "&amp;"; break;
            case '<': markup += "&lt;"; break;
            case '"': markup += "&quot;"; break;
            default: markup += letter;
        }
    }
}

/// Writes the element as it looks at rest, and notes the ids that it refers to.
void append(std::string& markup, const Element& element, std::vector<std::string>& references) {
    if (element.tag.empty()) return appendEscaped(markup, element.text);
    markup += '<' + element.tag;
    for (const auto& [name, value] : element.attributes) {
        // The written document declares no namespace prefixes, so an attribute with one would make
        // it invalid; xml: is the prefix that XML itself defines.
        if (name.starts_with("data-") || (name.find(':') != name.npos && !name.starts_with("xml:"))) continue;
        markup += ' ' + name + "=\"";
        appendEscaped(markup, value);
        markup += '"';
        if (name == "href" && value.starts_with('#')) references.push_back(value.substr(1));
        for (std::string& id : paintReferences(value)) references.push_back(std::move(id));
    }
    markup += '>';
    // The tests apply to children only. The element passed in is written in any case, which lets a
    // paint or another definition be written by the same function.
    for (const Element& child : element.children)
        if (isShape(child) && !child.has("data-hidden") && showsInDisplay(child, 0)) append(markup, child, references);
    markup += "</" + element.tag + '>';
}

using Handle = std::unique_ptr<RsvgHandle, decltype(&g_object_unref)>;

Handle parse(const std::string& document) {
    g_autoptr(GError) error = nullptr;
    Handle handle(rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error),
                  g_object_unref);
    if (!handle) engine::fail("{}", error->message);
    return handle;
}

/// Turns Cairo's premultiplied words into straight bytes, in place.
void straighten(Image& image) {
    // A word holds alpha, red, green and blue from the highest byte down. Division by alpha is
    // rounded: a red of 64 under an alpha of 128 gives (64 * 255 + 64) / 128 = 128. Clear pixels
    // are skipped, as they would divide by zero.
    for (Pixel& pixel : image.pixels) {
        const auto word = std::bit_cast<uint32_t>(pixel);
        const uint32_t alpha = word >> 24;
        if (alpha == 0) continue;
        const auto channel = [&](int shift) {
            return uint8_t(std::min(255u, ((word >> shift & 255) * 255 + alpha / 2) / alpha));
        };
        pixel = {channel(16), channel(8), channel(0), uint8_t(alpha)};
    }
}

void removeFrames(Element& element) {
    std::erase_if(element.children, [](const Element& child) { return child.has("data-frame"); });
    for (Element& child : element.children) removeFrames(child);
}

/// Hides the bones that follow a hidden one through `data-parent`, as their movements do.
void hideFollowers(Element& element, std::set<std::string>& hidden, bool withinHidden = false) {
    if (hidden.contains(element.get("data-parent"))) element.attributes["data-hidden"] = "";
    const bool isHidden = withinHidden || element.has("data-hidden");
    // Later elements in this pass see the id at once, but a follower that stands before its leader
    // is reached only by another pass.
    if (isHidden && element.has("data-id")) hidden.insert(element.get("data-id"));
    for (Element& child : element.children) hideFollowers(child, hidden, isHidden);
}

/// Leaves what a rig shows at rest.
void reduceToRestPose(Element& rig) {
    removeFrames(rig);
    std::set<std::string> hidden;
    // Repeats until a pass adds no id. If the set grows from 0 to 2 to 3, a third pass finds
    // nothing new and ends the loop, and by then each follower has been marked.
    for (size_t known = SIZE_MAX; std::exchange(known, hidden.size()) != hidden.size();) hideFollowers(rig, hidden);
}

void collectBorrowed(const fs::path& file, std::set<fs::path>& found) {
    constexpr std::string_view kSuffix = ".svg";
    const std::string source = readFile(file);
    // Looks for the suffix as plain text and goes back to the nearest quote or bracket. In
    // href="parts.svg#arm" that leaves parts.svg, and the text before the quote shows that it is a
    // reference and not prose.
    for (size_t at = source.find(kSuffix); at != source.npos; at = source.find(kSuffix, at + 1)) {
        const size_t quote = source.find_last_of("\"'(", at);
        if (quote == source.npos) continue;
        const std::string_view before = std::string_view(source).substr(0, quote);
        if (!before.ends_with("href=") && !before.ends_with("url")) continue;
        const fs::path other =
            (file.parent_path() / source.substr(quote + 1, at + kSuffix.size() - quote - 1)).lexically_normal();
        // The file enters the set before its own references are followed, so files that borrow
        // from each other do not recurse forever.
        if (fs::exists(other) && found.insert(other).second) collectBorrowed(other, found);
    }
}

}  // namespace

bool showsInDisplay(const Element& element, int display) {
    // An element without data-display belongs to every display; "0 2" puts it in the first and
    // third.
    return !element.has("data-display") || hasWord(element.get("data-display"), std::to_string(display));
}

bool isShape(const Element& element) {
    static const std::set<std::string> kOthers = {"defs", "style", "view", "symbol", "title", "desc"};
    return !isPaint(element) && !kOthers.contains(element.tag);
}

Drawing::Drawing(const fs::path& file, const fs::path& artFolder) {
    load(artFolder / "style.svg", std::string(kStyleScope));
    // An absolute, normal path is the form in which borrow() looks files up, so a file that
    // borrows back from this one finds it already loaded.
    root_ = load(fs::absolute(file).lexically_normal(), "own_");
}

std::set<fs::path> Drawing::borrowedFiles(const fs::path& file) {
    std::set<fs::path> found;
    collectBorrowed(file, found);
    return found;
}

Element Drawing::load(const fs::path& file, const std::string& scope) {
    // The scope is noted before any borrowing is resolved, which ends cycles. A borrower may thus
    // refer to definitions that do not exist yet; they are looked up only when a document is
    // written.
    scopes_[file] = scope;
    Element root = Element::read(file);
    root.tag = "g";
    if (root.has("viewBox")) root.attributes["data-view"] = root.get("viewBox");
    for (const char* name : {"xmlns", "viewBox", "width", "height", "id"}) root.attributes.erase(name);
    // The scope has to come first: once borrowing is resolved, references to other files look just
    // like the file's own.
    applyScope(root, scope);
    resolveBorrowing(root, file.parent_path());

    // What another file borrows is named after the scope, a dot and the id as written.
    forEachDescendant(root, [&](const Element& element, const Ancestry& ancestry) {
        if (element.tag == "style")
            for (const Element& text : element.children) css_ += text.text;
        if (!element.has("id")) return;
        // The first element with an id wins, as emplace leaves an existing entry alone.
        definitions_.emplace(element.get("id"), element);
        if (isPaint(element)) return;
        Element loan{"use", {{"href", '#' + element.get("id")}}};
        // Undoes the frame's own transform, so that a borrowed frame stands where its box is
        // measured: translate(30 0) is met by a loan with translate(-30 0).
        if (element.has("data-frame"))
            loan.attributes["transform"] = Matrix::parse(element.get("transform")).inverse().text();
        definitions_.emplace(scope + '.' + element.get("data-id"), styled(ancestry, loan));
    });
    // The bare scope and dot name the whole file, for a reference without an id. For a rig only
    // this copy is reduced to rest; the returned root keeps its frames and hidden parts.
    Element& whole = definitions_[scope + '.'] = root;
    if (fs::exists(fs::path(file).replace_extension(".rig.json"))) reduceToRestPose(whole);
    return root;
}

void Drawing::resolveBorrowing(Element& element, const fs::path& folder) {
    const std::string href = element.get("href");
    if (element.tag == "use" && !href.starts_with('#')) {
        const size_t mark = href.find('#');
        // With the scope file2_, "parts.svg#arm" becomes "#file2_.arm" and "parts.svg" becomes
        // "#file2_.".
        element.attributes["href"] =
            '#' + borrow(folder / href.substr(0, mark)) + '.' + (mark == href.npos ? "" : href.substr(mark + 1));
    }
    for (auto& [name, value] : element.attributes) {
        const size_t mark = value.find('#');
        // A mark right after the bracket, as in url(#glow), is a reference within the file and
        // needs no loading.
        if (!value.starts_with(kUrl) || mark == value.npos || mark == kUrl.size()) continue;
        const std::string scope = borrow(folder / value.substr(kUrl.size(), mark - kUrl.size()));
        value = fmt::format("url(#{})", scopedPaint(scope, value.substr(mark + 1, value.find(')') - mark - 1)));
    }
    for (Element& child : element.children) resolveBorrowing(child, folder);
}

std::string Drawing::borrow(const fs::path& path) {
    const fs::path file = path.lexically_normal();
    // The number of files known so far makes the scope unique. The path is normalised first, so
    // that two spellings of it share one scope.
    if (!scopes_.contains(file)) load(file, fmt::format("file{}_", scopes_.size()));
    return scopes_.at(file);
}

std::vector<Cutout> Drawing::frames() const {
    std::vector<Cutout> frames;
    forEachDescendant(root_, [&](const Element& element, const Ancestry& ancestry) {
        if (!element.has("data-frame")) return;
        Element art = element;
        // The frame's box is in its own coordinates, so its placement on the page must not move
        // the art.
        art.attributes.erase("transform");
        frames.push_back({element.get("data-id"), Box::parse(element.get("data-frame")), element.shell(),
                          styled(ancestry, std::move(art))});
    });
    return frames;
}

std::vector<Cutout> Drawing::views() const {
    std::vector<Cutout> views;
    forEachDescendant(root_, [&](const Element& element, const Ancestry&) {
        // A view's art is the whole root; only the box differs.
        if (element.tag == "view")
            views.push_back({element.get("data-id"), Box::parse(element.get("viewBox")), element, root_});
    });
    return views;
}

std::string Drawing::document(const Element& art, const Box& box, Look look) const {
    // The CSS goes into every document, so the paints that it names must be there too, whatever
    // the art is.
    std::vector<std::string> wanted = paintReferences(css_);
    std::string body;
    append(body, art, wanted);

    std::string markup = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="{} {} {} {}" preserveAspectRatio="none" class="{}"><style>)",
        box.x, box.y, box.width, box.height, look == Look::awake ? "awake" : "");
    appendEscaped(markup, css_);
    // Definitions come first: `art` may hold cut-up copies of them, and the first element with an id is the one used.
    markup += "</style><defs>";
    // A definition may ask for further ids while it is written, so the list can grow as it is
    // worked off. The set of written ids drops repeats and ends circular references.
    for (std::set<std::string> written; !wanted.empty();) {
        const std::string id = std::move(wanted.back());
        wanted.pop_back();
        if (!written.insert(id).second) continue;
        const auto found = definitions_.find(id);
        if (found == definitions_.end()) engine::fail("nothing has the id \"{}\"", writtenId(id));
        Element definition = found->second;
        // A loan is stored under a name that its element does not carry, so the id is set here for
        // references to find it.
        definition.attributes["id"] = id;
        append(markup, definition, wanted);
    }
    return markup + "</defs>" + body + "</svg>";
}

Image Drawing::render(const Element& art, const Box& box, double scale, Look look) const {
    // Rounds to whole pixels, but never to none: 10.3 points at scale 2 give 21, and 0.2 points
    // give 1. The document is stretched to fit the rounded size.
    const auto pixels = [&](double points) { return std::max(1, int(std::lround(points * scale))); };
    if (std::max(box.width, box.height) * scale > kLargestPicture)
        engine::fail("a picture of {} x {} points is too large", box.width, box.height);
    const Handle handle = parse(document(art, box, look));
    Image image(pixels(box.width), pixels(box.height));
    // Cairo paints straight into the image's own memory, so the image must stay in place until the
    // surface is destroyed.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(image.pixels.data()), CAIRO_FORMAT_ARGB32,
                                            image.width, image.height, image.width * int(sizeof(Pixel)));
    cairo_t* context = cairo_create(surface);
    const RsvgRectangle viewport{0, 0, double(image.width), double(image.height)};
    g_autoptr(GError) error = nullptr;
    const bool drawn = rsvg_handle_render_document(handle.get(), context, &viewport, &error);
    cairo_destroy(context);
    cairo_surface_destroy(surface);
    // Checked only after the context and surface are released, as failing earlier would leak them.
    if (!drawn) engine::fail("{}", error->message);
    straighten(image);
    return image;
}

Box Drawing::bounds(const Element& art, Look look) const {
    // Measured geometry leaves out what a blur spreads.
    constexpr double kMargin = 2, kBlurMargin = 40, kSide = 64;
    // The view box and the viewport are equal, so one unit measured is one point.
    const std::string markup = document(art, {0, 0, kSide, kSide}, look);
    const RsvgRectangle viewport{0, 0, kSide, kSide};
    RsvgRectangle ink{};
    g_autoptr(GError) error = nullptr;
    if (!rsvg_handle_get_geometry_for_layer(parse(markup).get(), nullptr, &viewport, &ink, nullptr, &error))
        engine::fail("{}", error->message);
    if (ink.width <= 0 || ink.height <= 0) return {};
    const double margin = markup.find("stdDeviation") == markup.npos ? kMargin : kBlurMargin;
    // Both edges are rounded outwards: ink from 3.4 to 13.4 with a margin of 2 gives a left of 1
    // and a right of 16, so a width of 15.
    const double left = std::floor(ink.x - margin), top = std::floor(ink.y - margin);
    return {left, top, std::ceil(ink.x + ink.width + margin) - left, std::ceil(ink.y + ink.height + margin) - top};
}

}  // namespace bake
