/*
 * Shows the assist grid of one team slot and the bonus that each row yields. The constructor gives
 * every place an assitNodeScript and draws the whole once; later updateAttr and updateData events
 * redraw it through updateAssist(). That method refreshes the cells first and ends by sending
 * updateAssistGuide, on which the cells set their arrows.
 */
#include "screens/team/assistLayer.h"

#include <cmath>

#include "runtime/platform/Sound.h"
#include "runtime/rules/Assists.h"
#include "runtime/rules/Team.h"
#include "runtime/state/SaveRecord.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Portraits.h"

namespace game {

assistLayer::assistLayer(int index)
    : index_(index),
      gui_(addChild(loadLayout("gui/assist"), 1)),
      helped_(replaceWidget(gui_.get("center/ico"), loadLayout("gui/node_head"))) {
    setLayerMask(*this);
    onTap(gui_, "center/close", [this] {
        SaveData();
        removeFromParent();
        GAME_OS::playSFXByConf("close");
    });

    for (int row = 1; row <= kAssistRows; ++row) {
        for (int col = 1; col <= kAssistColumns; ++col) {
            const Node& place = gui_.get(fmt::format("center/row_{}/pt_{}", row, col));
            Widget& cell = replaceWidget(place, loadLayout("gui/node_assist"));
            cell.setName(fmt::format("cell_{}", assistCellNumber(row, col)));
            assistList_.emplace_back(addScript<assitNodeScript>(cell, *this, index, row, col));
        }
    }
    showSlot();
    updateAssist();
    EventManageSystem::addNode(*this);
}

void assistLayer::eventListener(RefreshEvent name) {
    // updateAssistGuide must not be answered here: updateAssist() sends it, and would call itself
    // without end.
    if (name == RefreshEvent::updateAttr || name == RefreshEvent::updateData) updateAssist();
}

void assistLayer::showSlot() {
    const TeamSlot& slot = teamSlot(index_);
    gui_.get<Image>("center/standard").setFrame(slotStandard(slot));
    gui_.get<Image>("center/army_type").setFrame(slotEmblem(slot.type));
    setText(gui_, "center/army_size", slot.size).setVisible(slot.size > 0);
    gui_.get("center/fightValue").setVisible(slot.type != SlotType::castle);
}

void assistLayer::updateAssist() {
    for (const auto& cell : assistList_) cell->refresh();

    Stats bonus = countAssistExtraData(index_);
    for (int row = 1; row <= kAssistRows; ++row) {
        double& sum = bonus[assistStatOfRow(row)];
        // Rounded up in place, so that the fight value below is worked out from the same whole
        // numbers the rows show: 12.3 is shown and counted as 13.
        sum = std::ceil(sum);
        setText(gui_, fmt::format("center/row_{}/value", row), sum);
    }
    setText(gui_, "center/fightValue/value", countFightValue(index_, bonus));

    const std::optional<UnitRef> unit = unitInSlot(index_);
    // Hidden rather than removed when the slot is empty, because helped_ is a reference that later
    // updates still use.
    helped_.setVisible(unit.has_value());
    if (unit) applyPortraitScript(helped_, {.unit = *unit, .isFigure = true});
    EventManageSystem::sendEvent(RefreshEvent::updateAssistGuide);
}

}  // namespace game
