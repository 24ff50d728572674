#pragma once

#include <string>
#include <string_view>

#include "runtime/UsingEngine.h"

/// Sounds and music by name, each heard only while the player's switch for it is on.
namespace game::GAME_OS {

std::string BGMPATH(std::string_view name);
std::string SFXPATH(std::string_view name);

/// Plays a sound file by its base name. The empty name, of a unit that makes no such sound, plays nothing.
void playSFX(std::string_view name);
/// Plays a cue of the table "config_audio", such as "close".
void playSFXByConf(std::string_view cue);

/// Loops that music, or without a name the one asked for last. While the music is switched off it stops instead.
void playBGM(std::string_view name = {});

/// Loads every sound that a battle may play.
void preLoadEffct();

}  // namespace game::GAME_OS
