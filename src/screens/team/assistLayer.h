#pragma once

#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"
#include "screens/team/assitNodeScript.h"

namespace game {

/// The assist grid of one team slot: its nine cells, and what each row of them adds to the slot's unit. It saves when
/// it closes.
class assistLayer : public layerWithEvent {
public:
    /// `index` is the team slot.
    explicit assistLayer(int index);

    void eventListener(RefreshEvent name);

private:
    void showSlot();
    void updateAssist();

    int index_;
    Node& gui_;
    Node& helped_;  ///< The portrait of the slot's own unit.
    std::vector<Handle<assitNodeScript>> assistList_;
};

}  // namespace game
