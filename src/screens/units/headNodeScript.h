#pragma once

#include "runtime/ui/NodeScript.h"
#include "runtime/ui/Portraits.h"

namespace game {

/// Fills the portrait card, "gui/node_head": who the unit is, and as much of its owner's state as the caller asks for.
class headNodeScript : public NodeScript {
public:
    explicit headNodeScript(PortraitArgs data) : data_(std::move(data)) {}

    void init() override;
    /// In a candidate list, points an arrow at a soldier or boss that a guide recommends for the slot or its grid.
    void useGuide();

private:
    void setArmyData();
    void setCastleData();
    void setSkillData();

    /// What the three kinds share. `kind` numbers the frame that is laid over the portrait.
    void showUnit(int kind, const std::string& portrait);
    void showEnergyWon();
    /// A soldier's, boss's or castle's level, or what keeps the player from it.
    void showStanding();
    void showLock();
    void showOwnerState();
    void showCounter(const std::string& name, int value);
    bool isGuided() const;

    PortraitArgs data_;
};

}  // namespace game
