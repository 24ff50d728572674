#pragma once

#include "battle/SkillRegistry.h"
#include "engine/anim/Armature.h"
#include "runtime/effects/Armatures.h"
#include "skills/Placing.h"

namespace game {

/// One cast of a skill, castle or item: the node that carries its timers and keeps account of its pictures.
///
/// It stands in the battle scene and ends with it at the latest, and puts every picture on the layer that the battle
/// keeps for skills. It holds what it waits for (pictures, volleys, waits, loads) by weak handles and leaves with the
/// last of them, so their callbacks may hold it by reference and no skill tidies up. Plain timers on the cast (`after`,
/// `every`) end with it and do not prolong it.
class SkillCast : public Node {
public:
    MainScene& delegate;
    const Clan clan;

    /// Puts a picture on the field, and waits for it.
    template <class T>
    T& place(std::unique_ptr<T> picture, const Placing& placing) {
        arrange(*picture, placing, clan);
        return keep(par_.addChild(std::move(picture)));
    }
    /// Plays a movement of a loaded skeleton on the field.
    Armature& playArt(const std::string& skeleton, std::string_view movement, const Placing& placing,
                      armaEvents events = {}, Afterwards afterwards = Afterwards::remove);

    /// Fires with 0 at once, and with the numbers up to `count` - 1 one interval after another.
    void volley(int count, double interval, std::function<void(int index)> fire);
    void wait(double seconds, std::function<void()> then);

protected:
    /// The cast looks for its parts, and leaves once none is left, from the start of its updates on.
    SkillCast(MainScene& delegate, Node& par, Clan clan);

    /// Loads a skeleton and its sheet, and then starts; the cast waits for the load.
    void loadArt(const std::string& skeleton, const std::string& sheet, std::function<void()> start);
    template <class T>
    T& keep(T& part) {
        parts_.emplace_back(part);
        return part;
    }
    Node& par() const { return par_; }

private:
    void update(double dt) override;

    Node& par_;
    std::vector<Handle<Node>> parts_;
};

}  // namespace game
