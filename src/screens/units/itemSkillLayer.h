#pragma once

#include "runtime/tables/UnitRows.h"
#include "screens/units/DetailCard.h"

namespace game {

/// The detail card of an item skill, which gathers no experience and never assists.
class itemSkillLayer : public DetailCard {
public:
    itemSkillLayer(int index, int ID);

private:
    void showLevel(int lv) override;

    const ItemSkillRow& row_;
};

}  // namespace game
