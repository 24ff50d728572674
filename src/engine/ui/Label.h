#pragma once

#include "engine/text/Typesetter.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A text in the system font, in the node's colour. It is as large as its text until it is given a size; from then on
/// the text wraps and shrinks into that box. Nothing is measured or rasterised before it is needed.
class Label : public Widget {
public:
    Label() = default;
    explicit Label(std::string text, double fontSize = 20) : block_{.text = std::move(text), .fontSize = fontSize} {}

    const std::string& text() const { return block_.text; }
    void setText(std::string text) { change(block_.text, std::move(text)); }
    void setBold(bool bold) { change(block_.bold, bold); }
    void setOutline(double width) { change(block_.outline, width); }
    void setAlign(Align align) { change(block_.align, align); }
    /// `start` is the top of the box.
    void setVerticalAlign(Align align) { verticalAlign_ = align; }

    Size size() const override;
    void setSize(Size box) override;
    /// The part of its box that the lines take up.
    Rect textBox() const;
    /// Whether the text overflows its box even at the smallest size.
    bool isClipped() const { return typesetter().measure(block_).clipped; }
    /// The size that the text is set in, once it has shrunk into its box; the node's scale is not counted.
    double fittedFontSize() const { return typesetter().measure(block_).fontSize; }
    /// How large the letters look on the screen, in points: the fitted size under every scale above the label.
    double shownFontSize() const { return fittedFontSize() * toScreenTransform().yAxis.length(); }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    double bottomOfLines(double height) const;

    template <class T>
    void change(T& setting, T value) {
        if (setting == value) return;
        setting = std::move(value);
        raster_.reset();
    }

    TextBlock block_;
    Align verticalAlign_ = Align::center;
    Frame raster_;
    double rasterScale_ = 0;
};

}  // namespace engine
