#pragma once

#include "engine/scene/Node.h"
#include "runtime/tables/Language.h"

/// The two ways in which the game speaks up. The parent is a screen or scene that lies at the screen's origin.
namespace game {

struct tipArgs {
    Node& par;
    std::string key;
    TextValues data;
    std::function<void()> callback;  ///< Run by the OK button, after the tip has gone.
};

/// Asks for a confirmation, and keeps every touch from what lies beneath until it is answered.
void pushTip(tipArgs args);

struct toastArgs {
    Node& par;
    std::string text;  ///< Shown as it is, in place of `key`.
    std::string key;
    TextValues data;
    bool NonSFX = false;
};

/// Floats a passing notice up from the screen's centre.
void pushErrorInfoTip(const toastArgs& args);

}  // namespace game
