#pragma once

#include "engine/scene/Node.h"
#include "runtime/UsingEngine.h"

/// Buying from the platform's store. A product's identifier says what it holds: "karnvolt_gold_48000".
namespace game::GAME_OS {

/// Starts a purchase. Until it has finished, a spinner on the screen that asked swallows every touch.
void Iap(const std::string& productID, Node& node);

/// Credits the product, saves, and tells the screens and the player.
void PurchaseSuccess(const std::string& productID);

/// Lifts the spinner, whether or not anything was bought.
void PurchaseFinished();

}  // namespace game::GAME_OS
