#pragma once

#include <optional>

#include "battle/scene/MainScene.h"
#include "campaign/Hands.h"

namespace game {

/// What a battle is fought for.
enum class Aim {
    win,
    missions,  ///< Holds back from the enemy's castle until enough of its soldiers have fallen.
};

/// Fights one battle with the HUD's buttons, a few taps a second, from what the field and the minimap show.
class Commander {
public:
    /// Made on the team screen, where it sees who has the energy to come along.
    Commander(Driver& driver, Aim aim);

    /// Until a panel covers the field.
    void fight(MainScene& scene);
    /// As a player with no plan: once a second it taps every button that is lit, soldiers, bosses and skills alike, and
    /// casts an item skill where the two armies meet. It gives no orders. Until a panel covers the field.
    void brawl(MainScene& scene);

private:
    struct Control {
        UnitRef unit;
        Handle<Widget> button;
    };

    void findButtons();
    /// Each of these gives whether it has tapped.
    bool giveOrders();
    bool useSkill(const Control& control);
    bool useItem(const Control& control);
    bool castItem(const Control& control, double x);
    /// Where an item skill of that kind is cast: on the enemy's front, or a little behind one's own.
    double itemSpot(const Control& control) const;
    bool deploy();

    bool tap(const Control& control);
    bool order(Order order);
    bool wantsMoreKills() const;
    bool isTimeToFlee() const;
    /// Where the army waits out the enemy castle's skill that is soon due, if it cannot be outrun once announced.
    std::optional<double> shelterLine() const;
    /// The x of that side's foremost fighter, or of its castle.
    double frontOf(Clan clan) const;
    int crowdAround(Clan clan, double x) const;
    int countOf(int ID) const;

    Driver& driver_;
    Hands hands_{driver_};
    const Aim aim_;
    std::vector<Control> controls_;
    MainScene* scene_ = nullptr;
    double fleesUntil_ = TIME_LENGTH;  ///< On the clock, which runs down.
};

}  // namespace game
