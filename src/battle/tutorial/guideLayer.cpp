#include "battle/tutorial/guideLayer.h"

#include <array>
#include <cmath>

#include "battle/attack/Targets.h"
#include "battle/wave/Spawner.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/ui/ScrollView.h"
#include "runtime/ui/TouchMask.h"
#include "runtime/ui/Widgets.h"

namespace game {
namespace {

/// What the view keeps in sight during a step and the pause after it.
enum class Sight { gate, front };

struct Step {
    GuideStep step = GuideStep::none;
    const char* text = nullptr;
    const char* control = nullptr;  ///< In the HUD; none stands for the field.
    double pause = 0;               ///< Battle seconds before the next step.
    Sight sight = Sight::front;
    double opening = 120;  ///< The side of the square in which touches pass.
    bool isFree = false;   ///< Asks for nothing, and the whole HUD works.
};

constexpr std::array<Step, kGuideSteps> kSteps{{
    {.step = GuideStep::deploySoldier,
     .text = "guide_1",
     .control = "left_down/pt_1",
     .pause = 2,
     .sight = Sight::gate},
    {.step = GuideStep::deploySecondSoldier,
     .text = "guide_2",
     .control = "left_down/pt_2",
     .pause = 3,
     .sight = Sight::gate},
    {.step = GuideStep::retreat, .text = "guide_3", .control = "right_top/cmd_tread", .pause = 5, .opening = 100},
    {.step = GuideStep::advance, .text = "guide_4", .control = "right_top/cmd_atk", .pause = 3},
    {.step = GuideStep::hold, .text = "guide_5", .control = "right_top/cmd_def", .pause = 2},
    {.step = GuideStep::chooseItem, .text = "guide_7", .control = "left_down/pt_7", .pause = 2},
    {.step = GuideStep::castItem, .text = "guide_6", .pause = 3},
    {.step = GuideStep::castCastleSkill, .text = "guide_8", .control = "left_down/pt_6", .pause = 4},
    {.step = GuideStep::deployBoss, .text = "guide_9", .control = "left_down/pt_4", .pause = 2, .sight = Sight::gate},
    {.step = GuideStep::speedUp, .text = "guide_10", .control = "left_top/btn_speed"},
    {.step = GuideStep::freePlay, .text = "guide_12", .isFree = true},
    {.step = GuideStep::useBossSkill, .text = "guide_11", .control = "left_down/pt_4"},
}};

/// The table is read by step, so each row must stand at its step's place.
constexpr bool isInStepOrder() {
    for (std::size_t i = 0; i < kSteps.size(); ++i)
        if (static_cast<std::size_t>(kSteps[i].step) != i + 1) return false;
    return true;
}
static_assert(isInStepOrder());

constexpr double kFirstStepDelay = 1;
constexpr double kFieldBandHeight = 400;

constexpr double kArrowDistance = 100;
constexpr double kBobDistance = 20;
constexpr double kBobSeconds = 0.5;
constexpr int kBobTag = 1;
constexpr int kArrowZ = 1;
/// The sides of its target on which the arrow may stand.
constexpr double kAbove = 1, kBelow = -1;

/// How far ahead of the army the view looks while no enemy is nearer, and the share of the way that it covers a second.
constexpr double kLookAhead = 220;
constexpr double kViewPace = 3;

const Step& stepOf(GuideStep step) {
    return kSteps.at(static_cast<std::size_t>(step) - 1);
}

GuideStep next(GuideStep step) {
    return static_cast<GuideStep>(static_cast<int>(step) + 1);
}

/// Where the armies meet, or a little ahead of the player's.
double frontLine(const MainScene& scene) {
    const auto foremost = [&](Clan clan, double goal) {
        return nearestTo(goal, unitsOf(scene, clan))->bodyPosition().x;
    };
    return std::min(foremost(Clan::player, BATTLE_LINE_LENGTH) + kLookAhead, foremost(Clan::enemy, 0));
}

}  // namespace

guideLayer::guideLayer(MainScene& scene)
    : scene_(scene), arrow_(addChild(std::make_unique<Sprite>("sjj1.png"), kArrowZ)) {
    setName("guideLayer");
    arrow_.setName("arrow");
    arrow_.setVisible(false);
    blockAllTouches();
    scene.addEventNode(*this, [this](BattleEvent event, fightUnit*) { NodeEventListener(event); });
    after(kFirstStepDelay, [this] { beginStep(GuideStep::deploySoldier); });
    startUpdates();
}

/// A player behind the mask cannot drag the field, so the view goes where the lesson plays.
void guideLayer::update(double dt) {
    if (!steersView_) return;
    auto& field = scene_.bgUI->get<ScrollView>("left_bottom/sv_world");
    const double goal = stepOf(scene_.guideStep).sight == Sight::gate ? 0 : screenCenter().x - frontLine(scene_);
    field.setInnerPosition({std::lerp(field.inner().x(), goal, kViewPace * dt), field.inner().y()});
}

void guideLayer::NodeEventListener(BattleEvent event) {
    if (scene_.guideStep != GuideStep::none && event == guideStepEvent(scene_.guideStep)) endStep();
    // A fallen boss has no skill to show. The step stays open for the next one, without holding the player up.
    if (event == BattleEvent::unbindMst && scene_.guideStep == GuideStep::useBossSkill && arrow_.isVisible())
        letGo("guide_12");
}

void guideLayer::beginStep(GuideStep step) {
    // The end panel has the last word on the mask.
    if (scene_.gamePause()) return;

    const Step& row = stepOf(step);
    scene_.guideStep = step;
    if (row.isFree) return letGo(row.text);
    say(row.text);
    setTouchEventMask(true);
    steersView_ = true;
    scene_.logicLayer->pause();  // No wave sets out while the player reads, or a slow reader would be overrun.
    row.control ? pointAt(scene_.gui->get(row.control).screenPosition(), {row.opening, row.opening}) : markField();
}

void guideLayer::endStep() {
    const GuideStep step = scene_.guideStep;
    if (step == GuideStep::useBossSkill) return letGo("guide_13");

    stopPointing();
    const double pause = stepOf(step).pause;
    pause > 0 ? after(pause, [this, step] { beginStep(next(step)); }) : beginStep(next(step));
}

void guideLayer::letGo(std::string_view key) {
    stopPointing();
    setTouchEventMask(false);
    steersView_ = false;
    say(key);
}

void guideLayer::stopPointing() {
    arrow_.setVisible(false);
    ring_.remove();
    if (!scene_.gamePause()) scene_.logicLayer->resume();
    player().g_filterScreenMask.reset();
}

void guideLayer::say(std::string_view key) const {
    Node& box = scene_.gui->get("left_top/guide");
    setTextByKey(box, "des", key);
    box.setVisible(true);
    box.setScale(0.85);
    box.run(scaleTo(0.35, 1, Ease::backOut));
}

void guideLayer::pointAt(Vec2 point, Size opening) {
    player().g_filterScreenMask = Rect::around(point, opening);
    arrowMoveAnim(point, point.y < screenCenter().y ? kAbove : kBelow);
}

void guideLayer::markField() {
    pointAt(screenCenter(), {screenSize().width, kFieldBandHeight});
    ring_ = add<Sprite>("andjtp1.png");
    ring_->setPosition(screenCenter());
    ring_->run(repeatForever(sequence(spawn(scaleTo(1, 2), fadeTo(1, 50)), spawn(scaleTo(1, 1), fadeIn(1)))));
}

void guideLayer::arrowMoveAnim(Vec2 target, double side) {
    const Vec2 rest = target + Vec2{0, side * kArrowDistance};
    arrow_.setVisible(true);
    arrow_.setScale({1, -side});
    arrow_.setPosition(rest);
    arrow_.restart(kBobTag,
                   repeatForever(sequence(moveBy(kBobSeconds, {0, -side * kBobDistance}), moveTo(kBobSeconds, rest))));
}

}  // namespace game
