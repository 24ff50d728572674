#pragma once

#include "runtime/tables/Currency.h"
#include "runtime/ui/layerWithEvent.h"

namespace game {

/// The bounties that pay in one currency, three cards to a page, with those that can be claimed first. The order is
/// settled when the list opens, so that a card stays under the finger that claims it.
class wantedBranch : public layerWithEvent {
public:
    explicit wantedBranch(Currency currency);
};

}  // namespace game
