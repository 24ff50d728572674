#pragma once

#include <optional>
#include <string>

/// Each egg kind gives a free draw at its own player level, and another every eight levels after.
namespace game {

struct EggRow;

/// Grants the free draws that are due, each level counting once, and saves.
void countCaptureReward();

/// All the free draws that an egg kind hands out up to the level cap, and the highest level that its next one can wait
/// for: what a stored record can hold.
int mostFreeDraws(const EggRow& egg);
int latestFreeDrawLevel(const EggRow& egg);

/// Whether any egg kind has a free draw left.
bool CaptureWithoutPay();

struct CaptureTip {
    std::string key;  ///< Of the text that announces it.
    int lv = 0;
};

/// The next free draw to come, unless it lies beyond the level cap, where no player will ever see it.
std::optional<CaptureTip> curCaptureTip();

}  // namespace game
