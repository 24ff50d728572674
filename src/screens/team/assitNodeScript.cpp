/*
 * Runs one cell of the assist grid. refresh() reads the cell's state and gives it the look of a
 * barred, locked, empty or occupied place. A tap leads to the unlock offer or to the list of
 * candidates. Unlocking sends updateAttr, on which the grid refreshes its cells, and the guide
 * arrow follows updateAssistGuide.
 */
#include "screens/team/assitNodeScript.h"

#include "runtime/platform/Sound.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/state/Wallet.h"
#include "runtime/ui/Dialogs.h"
#include "runtime/ui/Portraits.h"
#include "screens/team/teamListLayer.h"

namespace game {
namespace {

constexpr int kListZ = 2;
/// A cell that the grid does not have is only a faint outline: nothing there can be bought or filled.
constexpr double kBarredOpacity = 60;

}  // namespace

void assitNodeScript::init() {
    const std::string share = fmt::format("{}%", assistPercentOfColumn(col_));
    setText(target(), "btn/add", share);
    setText(target(), "share/value", share);
    onTap(target(), "btn", [this] { tap(); });
    EventManageSystem::addNode(*this);
}

void assitNodeScript::eventListener(RefreshEvent name) {
    if (name == RefreshEvent::updateAssistGuide) updateArrow();
}

void assitNodeScript::refresh() {
    const AssistCell* cell = assistCell(index_, row_, col_);
    const bool locked = cell && cell->isLocked();
    const bool occupied = cell && cell->isOccupied();

    auto& button = widget<Button>("btn");
    button.setVisible(!occupied);
    button.setEnabled(cell && !occupied);
    widget("btn/add").setVisible(cell != nullptr);
    widget("btn/lock").setVisible(locked);
    widget("btn/key").setVisible(locked);
    widget("btn/plus").setVisible(cell && !locked);
    widget("share").setVisible(occupied);
    if (!cell) button.setOpacity(kBarredOpacity);
    if (locked) setText(target(), "btn/key/num", cell->key);

    if (occupied)
        showOccupant(cell->id);
    else
        btnCell_.remove();
}

void assitNodeScript::showOccupant(int id) {
    // The card is built when first needed. Later refreshes only give it a new portrait, until
    // refresh() finds the cell unoccupied and removes it.
    if (!btnCell_) {
        btnCell_ = replaceWidget(widget("btn"), loadLayout("gui/node_head"));
        btnCell_->setName("card");
    }
    applyPortraitScript(*btnCell_, {.unit = unitForSlot(index_, id), .isFigure = true, .event = [this] { tap(); }});
}

void assitNodeScript::updateArrow() {
    const bool guided = judgeCellAssistGuide(index_, row_, col_);
    // An arrow once made is hidden and shown again; until the guide first points here, none is
    // built.
    if (arrow_)
        arrow_->setVisible(guided);
    else if (guided)
        arrow_ = addMenuArrow(target(), target().size().center() + kBelowControl);
}

void assitNodeScript::tap() {
    // Dereferenced without a test, because refresh() disables the button wherever assistCell()
    // returns null.
    const AssistCell& cell = *assistCell(index_, row_, col_);
    if (cell.isLocked()) return offerUnlock(cell.key);
    delegate_.addChild(std::make_unique<teamListLayer>(teamListArgs{.index = index_, .row = row_, .col = col_}),
                       kListZ);
    GAME_OS::playSFXByConf("assit_cell_btn");
}

void assitNodeScript::offerUnlock(int price) {
    // Captures by value and is itself copied into the unlock callback, which may run after this
    // method has returned.
    const auto refuse = [this] { pushErrorInfoTip({.par = delegate_, .key = "notEnough", .NonSFX = true}); };
    if (!canAfford({Currency::key, price})) return refuse();

    const auto unlock = [this, refuse] {
        // Unlocking can still be refused here, although the price was affordable when the tip
        // opened. The event goes out only on success.
        if (!unlockAssistCell(index_, row_, col_)) return refuse();
        EventManageSystem::sendEvent(RefreshEvent::updateAttr);
    };
    GAME_OS::playSFXByConf("assit_cell_btn");
    pushTip({.par = delegate_, .key = "unlockAssist", .data = {price, balance(Currency::key)}, .callback = unlock});
}

}  // namespace game
