/*
 * Keeps a cast alive through a list of handles, and removes it in the first update that finds none
 * of them filled. Loads, volleys and waits count as parts because each runs on a child node that
 * goes when it is done.
 */
#include "skills/SkillCast.h"

#include "engine/action/Actions.h"

namespace game {

SkillCast::SkillCast(MainScene& delegate, Node& par, Clan clan) : delegate(delegate), clan(clan), par_(par) {}

void SkillCast::update(double /*dt*/) {
    std::erase_if(parts_, [](const Handle<Node>& part) { return !part; });
    if (parts_.empty()) removeFromParent();
}

Armature& SkillCast::playArt(const std::string& skeleton, std::string_view movement, const Placing& placing,
                             armaEvents events, Afterwards afterwards) {
    return place(playArmaWithCallBack(skeleton, movement, std::move(events), afterwards), placing);
}

void SkillCast::loadArt(const std::string& skeleton, const std::string& sheet, std::function<void()> start) {
    Node& loading = keep(add());
    loadArmaTextureSingle(loading, "other/" + skeleton, sheet, [&loading, start = std::move(start)] {
        // Starts before the loading node goes, so that the new pictures are already listed when it
        // drops out.
        start();
        loading.removeFromParent();
    });
}

void SkillCast::volley(int count, double interval, std::function<void(int index)> fire) {
    fire(0);
    Action fireNext = call([fire = std::move(fire), index = 0]() mutable { fire(++index); });
    // The first shot is already fired, hence `count` - 1: with 3 shots and an interval of 0.2,
    // they fall at 0, 0.2 and 0.4 seconds.
    keep(add()).run(sequence(repeat(count - 1, sequence(delay(interval), std::move(fireNext))), removeSelf()));
}

void SkillCast::wait(double seconds, std::function<void()> then) {
    keep(add()).run(sequence(delay(seconds), call(std::move(then)), removeSelf()));
}

}  // namespace game
