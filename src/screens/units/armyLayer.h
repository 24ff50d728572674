#pragma once

#include "runtime/tables/UnitRows.h"
#include "runtime/ui/arrowEffect.h"
#include "screens/units/DetailCard.h"

namespace game {

/// The detail card of a soldier or boss. The guides to a slot's first unit and to the assist grid both end here.
class armyLayer : public DetailCard {
public:
    explicit armyLayer(const unitCardArgs& args);

private:
    void onEnterTransitionFinish() override;
    void showLevel(int lv) override;
    void place() override;
    void onLevelBought() override;

    Vec2 fightArrowPlace() const;
    void updateAssistArrow();

    const SoldierRow& row_;
    Handle<arrowEffect> fightArrow_;  ///< Of the first-unit guide.
    Handle<arrowEffect> arrow_;       ///< Of the assist guide.
};

}  // namespace game
