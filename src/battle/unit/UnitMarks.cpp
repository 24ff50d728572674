/*
 * Makes a unit's marks in the minimap and the effect layer and moves them after its body. The dot
 * is made at once, the bar at the first setHpBar, the icons when the count of buff changes first
 * differs from the one last shown. Each follow advances the clock that times the hiding of the
 * bar, then places whatever marks exist by then.
 */
#include "battle/unit/UnitMarks.h"

#include "battle/hud/Minimap.h"
#include "battle/scene/MainScene.h"
#include "battle/unit/Fighter.h"
#include "engine/action/Actions.h"

namespace game {
namespace {

constexpr double kRadarScale = 0.8;

constexpr int kHpBarZ = 1;
constexpr double kHpSlideSeconds = 0.1;
constexpr double kHpShownSeconds = 3;
constexpr double kEmptyFadeSeconds = 0.4;

constexpr int kIconsZ = 100;
constexpr int kMostIcons = 3;
constexpr double kIconsAboveBar = 20;
constexpr double kIconSpacing = 30;
constexpr double kIconScale = 0.6;

}  // namespace

// The unit must have its body in place already, since follow reads its position here.
UnitMarks::UnitMarks(const Fighter& unit) : unit_(unit) {
    const char* rank = unit.classType == ClassType::boss ? "0" : "";
    radar_ = minimapOf(unit.delegate).add<Sprite>(fmt::format("ldb{}{}.png", static_cast<int>(unit.clan), rank));
    radar_->setAnchor({0.5, 0});
    radar_->setScale(kRadarScale);
    follow(0);
}

void UnitMarks::takeOff() const {
    radar_.remove();
    hpTrack_.remove();
    buffIconNode_.remove();
}

void UnitMarks::makeHpBar() {
    const std::string name = unit_.classType == ClassType::boss ? "bxt2" : "bxt1";
    hpTrack_ = unit_.delegate.damEffctLayer->addChild(std::make_unique<Sprite>(name + "_track.png"), kHpBarZ);
    hpbar_ = hpTrack_->add<ProgressTimer>(name + ".png", ProgressTimer::Kind::bar);
    hpbar_->setPosition(hpTrack_->size().center());
    // Places the new bar at once instead of at the next step.
    follow(0);
}

void UnitMarks::setHpBar() {
    if (!hpbar_) makeHpBar();
    hpTrack_->setVisible(true);
    if (!unit_.isAlive()) hpTrack_->run(fadeOut(kEmptyFadeSeconds));
    hpbar_->stopAllActions();
    hpbar_->run(hpbar_->progressTo(kHpSlideSeconds, unit_.hp / unit_.maxhp * 100));
    // Each call queues its own hiding and cancels no earlier one: calls at 0 and 2 seconds hide
    // the bar at 3 and at 5. The clock only runs forward, so the front is the earliest.
    if (unit_.classType != ClassType::boss) hideTimes_.push_back(clock_ + kHpShownSeconds);
}

void UnitMarks::follow(double dt) {
    clock_ += dt;
    // A queued time implies that setHpBar has made the bar, so hpTrack_ needs no test here.
    for (; !hideTimes_.empty() && hideTimes_.front() <= clock_; hideTimes_.pop_front()) hpTrack_->setVisible(false);
    if (std::exchange(shownBuffChanges_, unit_.buffs.changes()) != unit_.buffs.changes()) refreshBuffIconShow();

    const Vec2 feet = unit_.bodyPosition();
    const Vec2 overhead = feet + Vec2{0, unit_.row.hpHeight};
    radar_->setPosition(toMinimap(feet));
    if (hpTrack_) hpTrack_->setPosition(overhead);
    if (buffIconNode_) {
        buffIconNode_->setPosition(overhead + Vec2{0, kIconsAboveBar});
        buffIconNode_->setVisible(!unit_.isDying());
    }
}

void UnitMarks::refreshBuffIconShow() {
    if (!buffIconNode_) buffIconNode_ = unit_.delegate.damEffctLayer->addChild(std::make_unique<Node>(), kIconsZ);
    buffIconNode_->removeAllChildren();
    int shown = 0;
    for (const BuffRow* buff : unit_.buffs.active()) {
        if (buff->icon < 0 || shown == kMostIcons) continue;
        auto& icon = buffIconNode_->add<Sprite>(fmt::format("buff{}.png", buff->icon));
        icon.setScale(kIconScale);
        // The icons stand at -30, 0 and 30, filled from the left.
        icon.setPosition({(shown++ - 1) * kIconSpacing, 0});
    }
}

}  // namespace game
