#pragma once

#include <string>

/// Notices about the save, which must not vanish with the scene that happens to be running: a save often comes just
/// before a scene switch. Each waits until no switch is under way, and they come one after another, so that none
/// hides another.
namespace game {

/// Shows the text as a passing notice on whatever scene runs once the switches have settled. A warning sounds the
/// notice's cue; good news comes silently.
void pushLastingNotice(std::string text, bool isWarning);

/// Saves on the engine's store, and tells the player when saving has stopped working (once, until it works again)
/// and when it works again. A caller that tells of a failure itself passes `isTold`.
bool saveAndTell(bool isTold = false);

/// Another notice will show `seconds` from now; the lasting ones keep their distance from it.
void keepClearOf(double seconds);

/// A new game starts with nothing waiting and saving taken to work.
void forgetLastingNotices();

/// Tells of a damaged store that was set aside at start-up, and of what was loaded in its place.
void tellOfRecovery();

}  // namespace game
