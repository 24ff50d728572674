#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

/// Shows one frame at the frame's own size, anchored at its centre.
class Sprite : public Node {
public:
    Sprite() { setAnchor({0.5, 0.5}); }
    explicit Sprite(Frame frame) : Sprite() { setFrame(std::move(frame)); }
    /// A frame of a loaded sheet, such as "sjj1.png".
    explicit Sprite(std::string_view frameName) : Sprite() { setFrame(frameName); }

    const Frame& frame() const { return frame_; }
    void setFrame(Frame frame);
    void setFrame(std::string_view frameName);
    /// Flipping mirrors the picture within its box, and leaves the children alone.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    Frame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
    bool additive_ = false;
};

/// A rectangle of plain colour, anchored at its lower left corner and the screen's size by default. Its `alpha`, 0 to
/// 255, is its own: unlike its opacity, it does not reach its children.
class ColorLayer : public Node {
public:
    ColorLayer(Color color, double alpha);
    ColorLayer(Color color, double alpha, Size size);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    double alpha_;
};

/// Shows a share of its frame: a clock-wise sweep from the top, or a bar from the left.
class ProgressTimer : public Sprite {
public:
    enum class Kind { radial, bar };

    ProgressTimer(std::string_view frameName, Kind kind) : Sprite(frameName), kind_(kind) {}

    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }
    /// A reversed sweep runs counter-clockwise.
    void setReversed(bool reversed) { reversed_ = reversed; }
    /// An action for this timer that takes it evenly from its present percentage to another.
    Action progressTo(double seconds, double percent);

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;

private:
    Kind kind_;
    double percent_ = 100;
    bool reversed_ = false;
};

}  // namespace engine
