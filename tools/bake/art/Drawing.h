#pragma once

#include "art/Element.h"
#include "art/Image.h"
#include "art/Matrix.h"

#include <set>

namespace bake {

/// The pixels to a point of sprites and of the interface.
inline constexpr int kSpriteScale = 2;

enum class Look { normal, awake };

/// A named picture of a drawing: a frame, a glyph or a view.
struct Cutout {
    std::string name;
    Box box;
    Element marker;  ///< The shell of the element that declares it.
    Element art;
};

/// An SVG source together with the style and the files that it borrows from. It renders any arrangement of its
/// elements by writing a small document that holds just those and the definitions that they need, which keeps the cost
/// of a picture independent of the size of its file.
class Drawing {
public:
    Drawing(const std::filesystem::path& file, const std::filesystem::path& artFolder);

    /// The files that `file` borrows from, directly or not. It reads no XML, so as to be quick.
    static std::set<std::filesystem::path> borrowedFiles(const std::filesystem::path& file);

    /// The file's content as a group. The root's `viewBox` is its `data-view`.
    const Element& root() const { return root_; }
    std::vector<Cutout> frames() const;
    std::vector<Cutout> views() const;

    Image render(const Element& art, const Box& box, double scale, Look look = Look::normal) const;
    /// A box of whole points with room for all that `art` paints; empty when it paints nothing.
    Box bounds(const Element& art, Look look = Look::normal) const;

private:
    Element load(const std::filesystem::path& file, const std::string& scope);
    void resolveBorrowing(Element& element, const std::filesystem::path& folder);
    /// Loads the file if it is new, and gives its scope.
    std::string borrow(const std::filesystem::path& path);
    std::string document(const Element& art, const Box& box, Look look) const;

    Element root_;
    std::string css_;
    std::map<std::string, Element> definitions_;
    std::map<std::filesystem::path, std::string> scopes_;
};

/// Whether the element belongs to that display of its bone.
bool showsInDisplay(const Element& element, int display);

/// Whether the element paints where it stands, rather than defining something for others.
bool isShape(const Element& element);

}  // namespace bake
