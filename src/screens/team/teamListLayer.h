#pragma once

#include "runtime/rules/Units.h"
#include "runtime/ui/EventManageSystem.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

struct teamListArgs {
    int index = 0;      ///< The team slot.
    bool flag = false;  ///< The list fills the slot itself, not one of its assist cells.
    int row = 0;        ///< Of that assist cell, 1 to 3.
    int col = 0;
};

/// The candidate list: every unit that a team slot or its assist grid could take, owned or not, on pages of portrait
/// cards that open their detail cards.
class teamListLayer : public layerWithEvent {
public:
    explicit teamListLayer(const teamListArgs& args);

    void eventListener(RefreshEvent name);

private:
    /// Sorts the candidates anew, and deals them out a page at a time.
    void refill();
    void fillPage(int page);
    int pageCount() const;

    teamListArgs args_;
    std::vector<UnitRef> teamList_;
    Node& gui_;
    std::vector<std::vector<Handle<Node>>> elements_;  ///< The cards on each page.
};

}  // namespace game
