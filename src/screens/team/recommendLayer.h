#pragma once

#include "runtime/tables/MenuRows.h"
#include "runtime/ui/layerWithEvent.h"
#include "runtime/ui/scrollViewEx.h"

namespace game {

/// The suggested line-ups, only to be read: nothing is taken over from them into the team.
class recommendLayer : public layerWithEvent {
public:
    recommendLayer();

private:
    void addRow(const TeamRow& team);

    Node& gui_;
    scrollViewEx list_;
    std::vector<TeamRow>::const_iterator next_;  ///< The first line-up that is not listed yet.
};

}  // namespace game
