/*
 * Draws one slot and keeps it up to date through events: updateData redraws the contents,
 * updateAttr the badge and updateAssistGuide the arrow in the menu. Taps on the empty button and
 * on the portrait card both end in tap(), which either toggles the menu through the team layer or
 * opens the candidate list. The layer owns the choice of which menu is open; the script only shows
 * or hides its own.
 */
#include "screens/team/teamNodeScript.h"

#include "runtime/platform/Sound.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Portraits.h"
#include "screens/team/teamLayer.h"
#include "screens/team/teamListLayer.h"
#include "screens/units/EnergyOffer.h"

namespace game {
namespace {

constexpr Vec2 kAssistArrowOffset{0, -20};

}  // namespace

void teamNodeScript::init() {
    widget<Image>("bg/img").setFrame(slotStandard(slot_));
    widget<Image>("bg/img_type").setFrame(slotEmblem(slot_.type));
    setText(target(), "bg/value", slot_.size).setVisible(slot_.size > 0);
    btnWgReplace_ = replaceWidget(widget("bg/btn"), loadLayout("gui/node_head"), ScaleOf::newWidget);
    btnWgReplace_->setName("card");

    onTap(target(), "bg/btn", [this] { tap(); });
    onTap(target(), "bg/show/cz", [this] { openCandidates(); });
    onTap(target(), "bg/show/zz", [this] { openAssistGrid(); });

    EventManageSystem::addNode(*this);
    showContents();
    showBadge();
}

void teamNodeScript::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateData) showContents();
    if (name == RefreshEvent::updateAttr) showBadge();
    if (name == RefreshEvent::updateAssistGuide) updateAssistArrow();
}

void teamNodeScript::showContents() {
    updateGuideArrow();
    const std::optional<UnitRef> unit = unitInSlot(slot_.index);
    widget("bg/btn").setVisible(!unit);
    btnWgReplace_->setVisible(unit.has_value());
    // Hidden up front, because showEnergy only ever turns it on, and returns early for a unit that
    // has no energy to show. Otherwise the last unit's figure would stay after a swap.
    widget("bg/energy").setVisible(false);

    if (unit) {
        applyPortraitScript(*btnWgReplace_,
                            {.unit = *unit, .hideName = true, .isFigure = true, .event = [this] { tap(); }});
        showEnergy(*unit);
    } else if (!player().g_team_list.contains(slot_.index)) {
        showLocked();
    }
}

void teamNodeScript::showLocked() {
    // One frame serves all three button states, picked by the slot's type: a type numbered 2 gives
    // bfg102.png.
    const std::string frame = fmt::format("bfg10{}.png", static_cast<int>(slot_.type));
    auto& button = widget<Button>("bg/btn");
    setButtonTex(button, {frame, frame, frame});
    button.setEnabled(false);
    setText(target(), "bg/lab_lock_lv", fmt::format("lv.{}", slot_.unlock)).setVisible(true);
}

void teamNodeScript::showEnergy(UnitRef unit) {
    const UnitRecord* record = recordOf(unit);
    // A unit without a record or with a negative energy price shows no energy. A price of 0
    // passes, so the figure still appears.
    if (!record || termsOf(unit).energy_price < 0) return;
    onTap(target(), "bg/energy", [this, unit] { tapEnergy(unit); }).setVisible(true);
    setText(target(), "bg/energy/value", record->energy)
        .setColor(record->energy > 0 ? ARMY_COLOR_STYLE.ENERGY_FULL : ARMY_COLOR_STYLE.ENERGY_EMPTY);
}

void teamNodeScript::showBadge() {
    widget("bg/warn").setVisible(judgeUnitCanActivateInTeam(slot_.index));
}

bool teamNodeScript::isMenuOpen() const {
    return widget("bg/show").isVisible();
}

void teamNodeScript::showMenu(bool open) {
    widget("bg/show").setVisible(open);
    // The menu is wider than the slot and lies over its neighbours, and over its own size, which it hides meanwhile.
    target().setZ(open ? 1 : 0);
    widget("bg/value").setVisible(!open && slot_.size > 0);
    // Has to follow the change of visibility, as guideArrowPlace asks isMenuOpen which control to
    // point at.
    if (guideArrow_) guideArrow_->changePos(guideArrowPlace());
}

Vec2 teamNodeScript::guideArrowPlace() const {
    const Node& next = widget(isMenuOpen() ? "bg/show/cz" : "bg/btn");
    // The arrow is a child of "bg", while the control may sit deeper in the tree, so its screen
    // position is converted into the coordinates of "bg".
    return widget("bg").toLocal(next.screenPosition()) + kBelowControl;
}

void teamNodeScript::updateGuideArrow() {
    if (!judgeTeamIsGuide(slot_.index))
        guideArrow_.remove();
    else if (!guideArrow_)
        guideArrow_ = addMenuArrow(widget("bg"), guideArrowPlace());
}

void teamNodeScript::updateAssistArrow() {
    // The arrow hangs inside the menu, so it goes when the menu is closed or the guide no longer
    // applies. One that is already up is kept, and repeated events do not stack a second.
    if (!isMenuOpen() || !judgeTrigleAssistGuide(slot_.index))
        arrow_.remove();
    else if (!arrow_)
        arrow_ = addMenuArrow(widget("bg/show"), widget("bg/show/zz").position() + kAssistArrowOffset);
}

void teamNodeScript::tap() {
    if (hasAssistGrid(slot_.index))
        delegate_.toggleMenuOf(*this);
    else
        openCandidates();
    // Sent after the toggle, so that the listening slots judge by the new menu state: the one just
    // opened may gain its assist arrow, and the one just closed drops its own.
    EventManageSystem::sendEvent(RefreshEvent::updateAssistGuide);
    GAME_OS::playSFXByConf("team_cell_btn");
}

void teamNodeScript::openCandidates() {
    delegate_.openPanel(std::make_unique<teamListLayer>(teamListArgs{.index = slot_.index, .flag = true}));
    GAME_OS::playSFXByConf("team_cell_fight_btn");
}

void teamNodeScript::openAssistGrid() {
    delegate_.openPanel(createLayer("assistLayer", slot_.index));
    GAME_OS::playSFXByConf("team_cell_fight_btn");
}

void teamNodeScript::tapEnergy(UnitRef unit) {
    // The purchase changes the unit's record, so the figure is drawn again from it, and updateAttr
    // lets the badges be judged anew.
    offerEnergy(delegate_, unit, [this, unit] {
        EventManageSystem::sendEvent(RefreshEvent::updateAttr);
        showEnergy(unit);
    });
}

}  // namespace game
