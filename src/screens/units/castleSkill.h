#pragma once

#include "runtime/tables/UnitRows.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The panel on which gold raises an owned castle's skill, as far as the castle's own level. The castle's card, on
/// which it lies, does the saving.
class castleSkill : public layerWithEvent {
public:
    /// `id` is the castle's.
    explicit castleSkill(int id);

    void eventListener(RefreshEvent name);

private:
    void refresh();
    void upgrade();

    int id_;
    const CastleSkillRow& row_;
    Node& gui_;
};

}  // namespace game
