/*
 * Runs the egg screen from choice to prize. Entering it builds one offer per egg row; choose puts
 * that egg in the nest, and capture takes payment, draws, awards and saves before the nest plays
 * the hatch. The hatch's callbacks bring the offers back and may offer sharing. chosen_ links the
 * choice to the later tap, and shareName_ carries a new unit's name from the tap to the end of the
 * rays.
 */
#include "screens/eggs/captureLayer.h"

#include "runtime/platform/GameOS.h"
#include "runtime/platform/Sound.h"
#include "runtime/rules/FreeDraws.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/state/Wallet.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Widgets.h"
#include "runtime/ui/arrowEffect.h"
#include "runtime/ui/shareEx.h"
#include "screens/eggs/Nest.h"
#include "screens/eggs/figureListLayer.h"

namespace game {
namespace {

constexpr double kGuideDelay = 0.1;
constexpr Vec2 kAboveEgg{0, 40};

EggRecord& recordOf(const EggRow& egg) {
    return player().g_capture_save[egg.currency];
}

}  // namespace

captureLayer::captureLayer() {
    countCaptureReward();
    showBg({.delegate = *this, .name = "other/eggbg.jpg"});
}

void captureLayer::onEnterTransitionFinish() {
    gui_ = addChild(loadLayout("gui/capture"), 1);
    nest_ = addScript<Nest>(gui_->get("center"));
    onTap(*gui_, "center/capture", [this] { capture(); });
    wireClose(*gui_);

    int position = 0;
    for (const EggRow& egg : retConfData<EggRow>()) addOffer(egg, gui_->get(fmt::format("down/pt_{}", ++position)));

    if (const EggRow& first = eggRow(Currency::gold); recordOf(first).num > 0 && !player().g_capture_guide)
        after(kGuideDelay, [this, &offer = offerOf(first)] {
            // The player may have picked an egg during the delay; choose has then already run its
            // removal, and an arrow added now would stay.
            if (chosen_) return;
            firstGuideArrow_ = offer.parent()->add<arrowEffect>(
                arrowArgs{.pos = offer.position() + kAboveEgg, .z = 99, .sca = 0.7, .flipY = true});
        });

    EventManageSystem::addNode(*this);
    showCurrencies();
}

void captureLayer::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateAttr) showCurrencies();
}

void captureLayer::addOffer(const EggRow& egg, const Node& placeholder) {
    Widget& offer = replaceWidget(placeholder, loadLayout("gui/node_capture"));
    // offerOf finds the offer by this name, so it must be set before updatePayWidget runs below.
    offer.setName("egg_" + egg.ID);
    offer.get<Image>("btn/egg").setFrame("egg_" + egg.ID + ".png");
    setTextByKey(offer, "btn/title", "egg_tip_" + egg.ID);
    showCurrency(offer.get<Image>("btn/icon"), egg.currency);
    offer.get("list/warn").setVisible(!recordOf(egg).guide);
    // The handlers keep a reference to the table row, and chosen_ its address, so the rows must
    // stay in place while the screen lives.
    onTap(offer, "btn", [this, &egg] { choose(egg); });
    onTap(offer, "list", [this, &egg] { openContents(egg); });
    updatePayWidget(egg);
}

Widget& captureLayer::offerOf(const EggRow& egg) const {
    return getWidgetByName(*gui_, "down/egg_" + egg.ID);
}

void captureLayer::updatePayWidget(const EggRow& egg) {
    const int freeDraws = recordOf(egg).num;
    setTextByKey(offerOf(egg), "tip", "egg_not_pay", {freeDraws}).setVisible(freeDraws > 0);
    setText(offerOf(egg), "btn/value", freeDraws > 0 ? 0 : egg.cost);

    const auto next = curCaptureTip();
    gui_->get("top").setVisible(next.has_value());
    if (next) setTextByKey(*gui_, "top/des", next->key, {next->lv});
}

void captureLayer::showOffers(bool shown) {
    for (const EggRow& egg : retConfData<EggRow>()) {
        offerOf(egg).setVisible(shown);
        offerOf(egg).get<Widget>("btn").setEnabled(shown);
    }
}

void captureLayer::showCurrencies() {
    for (const EggRow& egg : retConfData<EggRow>())
        setText(*gui_, "left_top/" + egg.ID + "/value", balance(egg.currency));
}

void captureLayer::choose(const EggRow& egg) {
    firstGuideArrow_.remove();
    shareName_.reset();
    if (shareEx* share = scriptOf<shareEx>(gui_->get("right_top/share"))) share->disMount();

    // Enable first, then disable: when the same egg is chosen twice running, its button must end
    // up disabled.
    if (chosen_) offerOf(*chosen_).get<Widget>("btn").setEnabled(true);
    chosen_ = &egg;
    offerOf(egg).get<Widget>("btn").setEnabled(false);
    nest_->createEgg(egg);
    GAME_OS::playSFXByConf("buy_energy");
}

void captureLayer::openContents(const EggRow& egg) {
    openFigureList(*this, {.list = contentsOf(egg), .tag = egg.ID});
    offerOf(egg).get("list/warn").setVisible(false);
    recordOf(egg).guide = true;
}

void captureLayer::capture() {
    // Eggs are laid just by choose, after it sets chosen_, so an egg in the nest means that
    // chosen_ is not null below.
    if (!nest_->holdsEgg()) return;
    GAME_OS::playSFXByConf("capture");

    const EggRow& egg = *chosen_;
    const EggPayment payment = payFor(egg);
    if (payment == EggPayment::nothingLeft) return;
    if (payment == EggPayment::refused) return pushErrorInfoTip({.par = *this, .key = "notEnough"});
    if (payment == EggPayment::price) GAME_OS::playSFXByConf("cheer");

    // Payment and prize are in the saved state before any animation. The draw comes before award,
    // since prize.exp depends on whether the unit was owned beforehand.
    const eggPrize prize = lottery(egg);
    award(prize);
    player().g_capture_guide = true;
    EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    SaveData();

    // A unit that turned into experience leaves shareName_ empty, so offerShare then does nothing.
    if (prize.exp)
        pushErrorInfoTip({.par = *this, .key = "egg_exp_tip", .data = {*prize.exp}});
    else
        shareName_ = unitName(prize.unit);
    updatePayWidget(egg);
    // Hidden offers rule out a new choice until the blast ends. showOffers(true) then enables all
    // the buttons, the chosen one included, so the same egg can be picked again.
    showOffers(false);
    nest_->hatch(egg, prize, {.blastEnded = [this] { showOffers(true); }, .raysEnded = [this] { offerShare(); }});
}

void captureLayer::offerShare() {
    if (!shareName_ || GAME_OS::getPlatform() != Platform::ios) return;
    captureScreen(*this);
    player().g_share_reward = true;
    shareEx::extend(gui_->get("right_top/share"), ShareKind::newUnit, *shareName_);
}

}  // namespace game
