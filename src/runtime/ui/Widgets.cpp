/*
 * Helpers with which screens find, fill, swap and build widgets, backgrounds and floating numbers.
 * Most look a widget up by path or create one under a given parent, and return it for further
 * setting. A floating number is handed out with its flight already attached, and that action later
 * removes it from the scene.
 */
#include "runtime/ui/Widgets.h"

#include <algorithm>
#include <utility>

#include "engine/action/Actions.h"
#include "engine/base/Time.h"
#include "engine/render/Assets.h"
#include "engine/scene/Director.h"
#include "engine/text/BitmapLabel.h"
#include "runtime/effects/TileTween.h"

namespace game {
namespace {

constexpr double kTileFps = 8;
constexpr int kStarsInRow = 3;
constexpr Color kDamageColor{255, 0, 128};
constexpr Color kHealingColor{0, 255, 0};

/// A floating number's whole life in one action, as a busy fight has hundreds in the air: it grows to its size while
/// it rises, rises a little more while it fades, and goes.
class NumberFlight final : public ActionStep {
public:
    // Returns nothing while the flight goes on, and at its end the part of the step that was left
    // over. After 1 s `growth` is 1 and `fading` 0.5: the label has its full scale, has risen 200
    // + 25 = 225 and keeps half its opacity.
    std::optional<double> advance(const Run& run, double dt) override {
        Node& label = run.node;
        // Read at the first step rather than at creation, so an opacity that is set in between
        // counts as the start.
        if (!std::exchange(started_, true)) startOpacity_ = label.opacity();
        elapsed_ += dt;
        const double growth = std::min(elapsed_ / kGrowing, 1.0);
        const double fading = std::clamp((elapsed_ - kGrowing) / kFading, 0.0, 1.0);
        const double risen = kGrowingRise * growth + kFadingRise * fading;
        label.setScale(kFullScale * growth);
        // Moves by the difference since the last step, so the label flies from wherever its owner
        // put it and no starting point need be stored.
        label.setPosition(label.position() + Vec2{0, risen - risen_});
        label.setOpacity(startOpacity_ * (1 - fading));
        risen_ = risen;
        // The slack absorbs the rounding of many added steps, which could otherwise cost one more
        // step.
        if (elapsed_ < kGrowing + kFading - kTimeSlack) return std::nullopt;
        label.removeFromParent();
        // Worked out before the reset clears `elapsed_`: 1.52 s gone leaves 0.02. The slack may
        // end the flight slightly early, hence the floor of 0.
        const double left = std::max(0.0, elapsed_ - kGrowing - kFading);
        *this = {};
        return left;
    }

private:
    static constexpr double kGrowing = 0.5;
    static constexpr double kFading = 1;
    // Applied to the label's scale, which `setDamLabel` starts at 0.
    static constexpr double kFullScale = 0.3;
    static constexpr double kGrowingRise = 200;
    static constexpr double kFadingRise = 50;

    double elapsed_ = 0;
    // The height already added to the label's position.
    double risen_ = 0;
    double startOpacity_ = 0;
    bool started_ = false;
};

}  // namespace

Widget& onTap(const Node& root, std::string_view path, std::function<void()> ended) {
    Widget& widget = getWidgetByName(root, path);
    guiEvent(widget, {.ended = std::move(ended)});
    return widget;
}

Label& setText(const Node& root, std::string_view path, const TextValue& value) {
    auto& label = getWidgetByName<Label>(root, path);
    label.setText(value.text);
    return label;
}

Label& setTextByKey(const Node& root, std::string_view path, std::string_view key, const TextValues& data) {
    return setText(root, path, getLanguageText(key, data));
}

// Leaves the placeholder itself untouched; without `ScaleOf::placeholder` the node keeps its own
// scale.
void takePlaceOf(const Node& placeholder, Node& node, ScaleOf scale) {
    node.setZ(placeholder.z());
    node.setPosition(placeholder.position());
    if (scale == ScaleOf::placeholder) node.setScale(placeholder.scale());
}

// `pushTip` hangs its whole content on this layer, so removing the mask takes the tip away with
// it.
ColorLayer& setLayerMask(Node& node, double alpha) {
    auto& mask = node.add<ColorLayer>(kBlack, alpha);
    mask.setSolid(true);
    return mask;
}

Label& createLabel(const labelArgs& args) {
    Label& label = args.par.addChild(std::make_unique<Label>(args.text, args.fontSize), args.z);
    label.setPosition(args.pos);
    label.setColor(args.color);
    label.setAnchor(args.ap);
    // Without a text field the label keeps the size of its text, which the notice strip relies on
    // to measure it.
    if (args.textField) label.setSize(*args.textField);
    return label;
}

void ChangeTexture(Image& widget, const std::string& path, TextureFrom source) {
    widget.setFrame(source == TextureFrom::file ? assets().picture(path) : assets().frame(path));
    // A widget that was drawn additively before shows its new picture with normal blending.
    widget.setAdditive(false);
}

void setButtonTex(Button& button, const buttonTextures& textures) {
    button.setFrames(textures.normal, textures.press, textures.dis);
}

std::unique_ptr<ProgressTimer> createProgressTimer(const progressTimerArgs& args) {
    auto timer = std::make_unique<ProgressTimer>(args.frameName, ProgressTimer::Kind::radial);
    timer->setOpacity(args.opa);
    timer->setReversed(args.reverse);
    timer->setPercent(args.percent);
    return timer;
}

Node& showBg(const bgArgs& args) {
    Node& layer = args.delegate.add();
    layer.setSize(screenSize());
    layer.setSolid(true);

    // A picture grows to cover a screen that is larger than it, and never shrinks.
    auto& picture = layer.add<Sprite>(assets().picture(args.name));
    picture.setPosition(screenCenter());
    // The larger ratio wins, so the picture may overhang in one direction but leaves no gap. On a
    // 1200 x 640 screen a 960 x 640 picture takes the largest of 1, 1.25 and 1, and is 1200 x 800.
    picture.setScale(
        std::max({1.0, screenSize().width / picture.size().width, screenSize().height / picture.size().height}));

    if (args.animIndex) {
        const std::string prefix = "dbdh" + std::to_string(*args.animIndex);
        // Added to the layer, not to the picture, so the picture's scale doesn't reach the
        // animation.
        createArmaConfigCanAvatar(retConfData<bgAnimLayer>(), prefix, layer, kTileFps).setPosition(screenCenter());
    }
    return layer;
}

// Inline, so callers name these functions as plain members of `game`.
inline namespace PACKAGE_UI_FUNC {

std::unique_ptr<Node> setDamLabel(FloatingNumber kind, double value) {
    const bool isDamage = kind == FloatingNumber::damage;
    // The sign comes from the kind, so `value` is expected to be the bare amount.
    auto label = std::make_unique<BitmapLabel>((isDamage ? "-" : "+") + numberText(value), kDamageFont);
    label->setColor(isDamage ? kDamageColor : kHealingColor);
    // Keeps the number unseen until the flight's first step.
    label->setScale(0);
    label->run(std::make_unique<NumberFlight>());
    return label;
}

std::unique_ptr<Widget> drawStar(int count) {
    std::unique_ptr<Widget> row = loadLayout("gui/node_star");
    // A count of 2 fills the first two stars, 0 fills none, and more than 3 looks like 3.
    for (int star = 1; star <= kStarsInRow; ++star)
        row->get(fmt::format("star{}/fill", star)).setVisible(star <= count);
    return row;
}

}  // namespace PACKAGE_UI_FUNC

}  // namespace game
