#include "runtime/ui/Dialogs.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "runtime/platform/Sound.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr int kNoticeZ = 99;
constexpr Size kNoticeSize{400, 40};
constexpr double kNoticeMargin = 20;
/// The letters keep a rim of their own, since the strip lets whatever lies below show through.
constexpr double kNoticeOutline = 1.5;

/// Notices that came a moment ago make way upward for a new one, so that two in a row can both be read.
void makeRoomBelow(Node& par, const Node& newest) {
    constexpr double kGap = 6;
    std::vector<Node*> older;
    for (const auto& child : par.children())
        if (child.get() != &newest && child->name() == "notice") older.push_back(child.get());
    std::ranges::sort(older, {}, [](const Node* notice) { return notice->y(); });
    double ceiling = newest.y() + newest.size().height + kGap;
    for (Node* notice : older) {
        if (notice->y() < ceiling) notice->setPosition({notice->x(), ceiling});
        ceiling = notice->y() + notice->size().height + kGap;
    }
}

/// A long text widens the strip, and shrinks when even the screen is too narrow for it.
Size stripFor(Label& label) {
    const double widest = screenSize().width - 4 * kNoticeMargin;
    if (label.size().width > widest) label.setSize({widest, kNoticeSize.height});
    return {std::max(kNoticeSize.width, label.size().width + 2 * kNoticeMargin), kNoticeSize.height};
}

}  // namespace

void pushTip(tipArgs args) {
    ColorLayer& tip = setLayerMask(args.par);
    tip.setZ(1);
    const Widget& gui = tip.addChild(loadLayout("gui/tip"), 1);
    ChangeTexture(gui.get<Image>("center/bg"), "ui/teamdb4.png", TextureFrom::file);
    setTextByKey(gui, "center/des", args.key, args.data);

    const auto close = [&tip] {
        tip.removeFromParent();
        GAME_OS::playSFXByConf("close");
    };
    onTap(gui, "center/close", close);
    onTap(gui, "center/ok", [close, callback = std::move(args.callback)] {
        close();
        if (callback) callback();
        GAME_OS::playSFXByConf("confirm");
    });
}

void pushErrorInfoTip(const toastArgs& args) {
    if (!args.NonSFX) GAME_OS::playSFXByConf("tip");
    ColorLayer& strip = args.par.addChild(std::make_unique<ColorLayer>(kBlack, kMaskAlpha), kNoticeZ);
    strip.setName("notice");
    Label& label = createLabel(
        {.text = args.text.empty() ? getLanguageText(args.key, args.data) : args.text, .par = strip, .z = 1});
    strip.setSize(stripFor(label));
    strip.setPosition(screenCenter() - strip.size().center());
    label.setPosition(strip.size().center());
    label.setOutline(kNoticeOutline);
    makeRoomBelow(args.par, strip);
    strip.run(sequence(moveBy(2, {0, 200}), fadeOut(0.5), removeSelf()));
}

}  // namespace game
