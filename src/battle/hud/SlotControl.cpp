/*
 * Drives one button of the battle bar through its states: ready, chosen and cooling down. setUp
 * has to run first, as it gives the border number that the pictures are named by and hooks up taps
 * and battle events. A cooldown keeps the button unready, and cooledDown is called when it has run
 * out.
 */
#include "battle/hud/SlotControl.h"

#include "engine/action/Actions.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

constexpr double kShadeOpacity = 200;
constexpr double kShadeScale = 0.7;
constexpr double kUnreadyHeadOpacity = 130;

}  // namespace

void SlotControl::setUp(int border, const std::string& head) {
    // Has to be set before showChosen, which builds file names from it.
    border_ = border;
    showChosen(false);
    widget<Image>("btn/head").setFrame(head);
    onTap(target(), "btn", [this] { tap(); });
    scene_.addEventNode(*this, [this](BattleEvent event, fightUnit* unit) { NodeEventListener(event, unit); });
}

void SlotControl::setReady(bool ready) const {
    button().setEnabled(ready);
    widget("btn/head").setOpacity(ready ? kOpaque : kUnreadyHeadOpacity);
}

void SlotControl::showChosen(bool chosen) const {
    const std::string lit = fmt::format("bfg{}b.png", border_);
    // With border 3 these are "bfg3.png" and "bfg3b.png". A chosen button is disabled below, so
    // its disabled picture is the lit one.
    setButtonTex(button(),
                 {.normal = fmt::format("bfg{}.png", border_), .press = lit, .dis = chosen ? lit : "bfg1c.png"});
    button().setEnabled(!chosen);
    widget("chosen").setVisible(chosen);
}

void SlotControl::showCost(bool shown) const {
    widget("soul").setVisible(shown);
    widget("food").setVisible(shown);
    widget("skillbox").setVisible(!shown);
}

void SlotControl::cd(double seconds) {
    // Ends an earlier cooldown first, so that two never run on one button.
    cancelCooldown();
    setReady(false);
    progress_ =
        replaceWidget(button(), createProgressTimer({.frameName = "bfg1d.png", .opa = kShadeOpacity, .reverse = true}));
    progress_->setScale(kShadeScale);
    scene_.addInManager(*progress_);
    progress_->run(sequence(progress_->progressTo(seconds, 0), call([this] {
                                cancelCooldown();
                                cooledDown();
                            })));
}

}  // namespace game
