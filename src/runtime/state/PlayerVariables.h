#pragma once

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <string_view>

#include "runtime/state/PlayerState.h"

namespace game {

/// A member of `PlayerState` by name, as a tree of plain values: the one description from which the save record is
/// written and read, and through which tools look at the state.
struct PlayerVariable {
    std::string_view name;
    std::string_view savedAs;  ///< Its field in the save record; empty for what lasts only one run.
    nlohmann::json (*get)(const PlayerState& state);
    /// Takes numbers and flags also as texts. Never fails: what it cannot read counts as 0, false or absent.
    void (*set)(PlayerState& state, const nlohmann::json& value);
};

std::span<const PlayerVariable> playerVariables();

/// Fails for an unknown name.
const PlayerVariable& playerVariable(std::string_view name);

}  // namespace game
