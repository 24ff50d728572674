#pragma once

#include "runtime/UsingEngine.h"

namespace engine {
class KeyValueStore;
}

/// Keeping the player's state between runs, as one text of "key=value" fields joined by "&&&".
namespace game {

/// Writes the whole record. A failure is printed and leaves the record before it, and the game goes on.
bool SaveData(KeyValueStore& store);

/// Replaces the player's state with the stored one, or with a new player's. A record of the older form, one key for
/// each field, is converted on the way.
void loadData(KeyValueStore& store);

/// The same two on the engine's own store; a save there tells the player when saving stops and starts working.
bool SaveData();
void loadData();

}  // namespace game
