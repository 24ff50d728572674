#pragma once

#include <array>

namespace game {

/// The two sides. The player's castle stands at the left end of the field.
enum class Clan { player = 1, enemy = 2 };

constexpr Clan opponentOf(Clan clan) {
    return clan == Clan::player ? Clan::enemy : Clan::player;
}

/// The sign of x towards the opponent.
constexpr int forwardOf(Clan clan) {
    return clan == Clan::player ? 1 : -1;
}

/// One value for each side.
template <class T>
class PerClan {
public:
    T& operator[](Clan clan) { return values_[clan == Clan::enemy]; }
    const T& operator[](Clan clan) const { return values_[clan == Clan::enemy]; }

private:
    std::array<T, 2> values_{};
};

}  // namespace game
