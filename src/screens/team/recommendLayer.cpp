/*
 * Fills a scroll list with the rows of the line-up table one at a time, kRowInterval apart, rather
 * than building every row inside the constructor. The iterator next_ carries the progress from one
 * step to the next, so the table has to stay in place until the last row is added.
 */
#include "screens/team/recommendLayer.h"

#include "runtime/effects/Timing.h"
#include "runtime/rules/Team.h"
#include "runtime/ui/Portraits.h"

namespace game {
namespace {

constexpr double kRowInterval = 0.1;
constexpr double kRowSpace = 8;

}  // namespace

recommendLayer::recommendLayer()
    : gui_(addChild(loadLayout("gui/teamRecommend"))), list_(gui_.get<ScrollView>("center/sv"), kRowSpace) {
    setName("recommendLayer");
    onTap(gui_, "center/close", [this] { removeFromParent(); });

    const Table<TeamRow>& teams = retConfData<TeamRow>();
    next_ = teams.begin();
    asynExeFunc(
        *this, [this] { addRow(*next_++); }, [this, end = teams.end()] { return next_ == end; }, kRowInterval);
}

void recommendLayer::addRow(const TeamRow& team) {
    const Node& row = list_.addWidget(loadLayout("gui/block_recommend"));
    setTextByKey(row, "name", fmt::format("team_{}", team.ID));
    setTextByKey(row, "des", fmt::format("team_des_{}", team.ID));

    // Places count from 1: the first id in the group goes to p1 and is resolved as slot 1's unit.
    int slot = 0;
    for (const int id : team.group) {
        const Node& place = row.get(fmt::format("p{}", ++slot));
        placePortrait(place, {.unit = unitForSlot(slot, id), .hideName = true, .isFigure = true});
    }
}

}  // namespace game
