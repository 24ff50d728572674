#include "battle/scene/BattleArt.h"

#include "engine/render/Assets.h"
#include "runtime/tables/UnitRows.h"

namespace game {

void BattleArt::addUnit(int ID) {
    const std::string number = std::to_string(ID);
    if (sizeOfUnit(ID) == 0) {
        sheets_.insert("castle/nest" + number);
        skeletons_.insert("castle/nest" + number);
    } else if (isBoss(ID)) {
        sheets_.insert("army/boss_" + number);
        skeletons_.insert("army/" + number);
    } else {
        sheets_.insert("army/army_" + number);
    }
}

/// Loads complete in the order of asking: each skeleton finds its sheet, and the last one ends the loading.
void BattleArt::load(Node& owner, const std::function<void()>& done) const {
    for (const std::string& sheet : sheets_) assets().loadSheetAsync(sheet, owner, {});
    for (const std::string& skeleton : skeletons_)
        assets().loadSkeletonAsync(skeleton, owner, skeleton == *skeletons_.rbegin() ? done : nullptr);
}

void BattleArt::loadNow() const {
    for (const std::string& sheet : sheets_) assets().loadSheet(sheet);
    for (const std::string& skeleton : skeletons_) assets().loadSkeleton(skeleton);
}

}  // namespace game
