#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Widget.h"

namespace engine {

/// A widget that shows a frame. It takes the size of each frame it is given, until it is given a size of its own:
/// from then on frames are stretched over that, by nine slices when they have borders.
class Image : public Widget {
public:
    const Frame& frame() const { return frame_; }
    void setFrame(Frame frame);
    /// A frame of a loaded sheet.
    void setFrame(std::string_view name);
    /// A picture file.
    void setPicture(const std::string& file);
    void setSize(Size size) override;
    /// Borders to use in place of the frame's own, which picture files lack.
    void setSlice(Insets slice) { slice_ = slice; }
    void setAdditive(bool additive) { additive_ = additive; }

protected:
    void draw(Canvas& canvas, const Transform& toScreen, double opacity) override;
    virtual const Frame& shownFrame() const { return frame_; }
    virtual Size shownSize() const { return size(); }

private:
    Frame frame_;
    Insets slice_;
    bool ownSize_ = false;
    bool additive_ = false;
};

/// An image with other frames for when it is pressed or disabled. Where it lacks one it shows its normal frame.
class Button : public Image {
public:
    Button() { setPressHandlers({}); }

    /// Frames of loaded sheets; an empty name stands for none.
    void setFrames(std::string_view normal, std::string_view pressed, std::string_view disabled);

protected:
    const Frame& shownFrame() const override;

private:
    Frame pressedFrame_;
    Frame disabledFrame_;
};

/// An image that is stretched over a share of its width, from the left.
class LoadingBar : public Image {
public:
    double percent() const { return percent_; }
    void setPercent(double percent) { percent_ = std::clamp(percent, 0.0, 100.0); }

protected:
    Size shownSize() const override { return {size().width * percent_ / 100, size().height}; }

private:
    double percent_ = 100;
};

}  // namespace engine
