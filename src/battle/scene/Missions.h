#pragma once

#include <array>
#include <optional>
#include <string>

namespace game {

struct Mission {
    std::string text;
    std::optional<int> limit;  ///< The kills that it asks for.
    std::optional<int> ID;     ///< The one kind whose kills count.
    int num = 0;
    bool Complete = false;
};

/// A story stage's three missions: kills of one kind, kills of any soldiers, and a win with the castle unharmed.
class Missions {
public:
    /// Those done in earlier wins of that stage are complete from the start.
    explicit Missions(int stage);

    const std::array<Mission, 3>& list() const { return missions_; }

    void countKill(int soldierID);
    void completeUnharmedWin() { complete(missions_.back()); }

private:
    static void complete(Mission& mission);

    std::array<Mission, 3> missions_;
};

}  // namespace game
