#pragma once

#include "runtime/tables/MenuRows.h"
#include "runtime/ui/NodeScript.h"

namespace game {

/// One card of the store: a hoard of one currency, its amount, and the button that bears its price.
class shopScript : public NodeScript {
public:
    /// `delegate` is the screen that holds the card, and carries the spinner of a purchase.
    shopScript(const ShopRow& data, Node& delegate) : data_(data), delegate_(delegate) {}

    void init() override;

private:
    void showPrice() const;

    const ShopRow& data_;
    Node& delegate_;
};

}  // namespace game
