#pragma once

#include "runtime/rules/Units.h"
#include "runtime/state/Constants.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/NodeScript.h"
#include "runtime/ui/arrowEffect.h"

namespace game {

class teamLayer;

/// One slot of team formation, "gui/team_node": locked, empty or holding a unit. A tap opens its menu, which leads to
/// the candidate list or the assist grid; an item skill's slot has no grid, and goes straight to the list.
class teamNodeScript : public NodeScript {
public:
    teamNodeScript(teamLayer& delegate, const TeamSlot& slot) : delegate_(delegate), slot_(slot) {}

    void init() override;
    void eventListener(RefreshEvent name);
    void showMenu(bool open);

private:
    void showContents();
    void showLocked();
    void showEnergy(UnitRef unit);
    void showBadge();
    void updateGuideArrow();
    void updateAssistArrow();
    Vec2 guideArrowPlace() const;
    bool isMenuOpen() const;

    void tap();
    void openCandidates();
    void openAssistGrid();
    void tapEnergy(UnitRef unit);

    teamLayer& delegate_;
    const TeamSlot& slot_;
    Handle<Node> btnWgReplace_;  ///< The portrait card, which takes the button's place while the slot holds a unit.
    Handle<arrowEffect> guideArrow_;
    Handle<arrowEffect> arrow_;  ///< At the menu's assist choice.
};

}  // namespace game
