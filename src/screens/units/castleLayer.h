#pragma once

#include "runtime/tables/UnitRows.h"
#include "screens/units/DetailCard.h"

namespace game {

/// The detail card of a castle, and the way to the panel of its skill.
class castleLayer : public DetailCard {
public:
    explicit castleLayer(const unitCardArgs& args);

private:
    void showLevel(int lv) override;

    const CastleRow& row_;
};

}  // namespace game
