#pragma once

#include <span>

#include "campaign/AutoPlayer.h"

namespace game {

using Diary = std::span<const BattleRecord>;

/// Of the won battles of that mode, shortest first.
std::vector<double> lengthsOf(Diary battles, GameMode mode);

/// Prints how long the won battles of that mode took, and expects three in four to last from one to four minutes.
void expectUsualLengths(Diary battles, GameMode mode, const char* name);

}  // namespace game
