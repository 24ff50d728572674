#pragma once

#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/NodeScript.h"
#include "runtime/ui/arrowEffect.h"

namespace game {

/// One cell of an assist grid, "gui/node_assist": locked for a price in keys, empty, or holding a unit. The cells that
/// a grid lacks, the castle's attack row, are barred for good.
class assitNodeScript : public NodeScript {
public:
    /// `delegate` is the grid, over which tips and the candidate list open; `index` is its team slot.
    assitNodeScript(Node& delegate, int index, int row, int col)
        : delegate_(delegate), index_(index), row_(row), col_(col) {}

    void init() override;
    void eventListener(RefreshEvent name);
    void refresh();

private:
    void showOccupant(int id);
    void updateArrow();

    void tap();
    void offerUnlock(int price);

    Node& delegate_;
    int index_, row_, col_;
    Handle<Node> btnCell_;  ///< The portrait card, which takes the button's place while the cell holds a unit.
    Handle<arrowEffect> arrow_;
};

}  // namespace game
