#include "campaign/Commander.h"

#include <cmath>

#include "battle/attack/Targets.h"
#include "battle/unit/Fighter.h"
#include "battle/unit/castle.h"
#include "engine/render/Assets.h"
#include "runtime/rules/Team.h"
#include "skills/castle/CastleSkills.h"

namespace game {
namespace {

constexpr double kSecondsBetweenTaps = 0.25;

/// The army gathers here for this long, so that the quick do not arrive alone.
constexpr double kMusterLine = 1100;
constexpr double kMusterSeconds = 12;
/// From here no shooter reaches the enemy's castle, nor most castle skills the army.
constexpr double kWaitingLine = 1900;
/// What is kept of the clock for the assault.
constexpr double kAssaultSeconds = 80;
/// From the warning of the enemy's castle skill until it has passed.
constexpr double kFlightSeconds = 3;

constexpr int kDoomSpore = 13;
/// How long the spore's blast is given to strike before the army comes back.
constexpr double kBlastSeconds = 2;
/// Time enough for the slowest to run back from the enemy's walls.
constexpr double kShelterLead = 16;

constexpr double kCrowdRadius = 300;
constexpr int kCrowd = 3;
constexpr double kCastHeight = 120;

constexpr int kSoulTome = 11;
/// The other item skills are cast on the enemy.
constexpr std::array kItemsForAllies{4, 5, 8, 9, kSoulTome};

bool getsButton(UnitRef unit) {
    if (unit.type == cardType::castle) return castleRow(unit.ID).hasSkill();
    return termsOf(unit).energy_price < 0 || recordOf(unit)->energy > 0;
}

}  // namespace

Commander::Commander(Driver& driver, Aim aim) : driver_(driver), aim_(aim) {
    for (const TeamSlot& slot : TEAM_PANEL_ATTR)
        if (const auto unit = unitInSlot(slot.index); unit && getsButton(*unit)) controls_.push_back({*unit});
}

void Commander::fight(MainScene& scene) {
    scene_ = &scene;
    findButtons();
    const auto usesSkill = [this](const Control& control) { return control.button->isEnabled() && useSkill(control); };
    for (; !scene.gamePause(); driver_.wait(kSecondsBetweenTaps))
        if (!scene.isGamePause() && !giveOrders() && std::ranges::none_of(controls_, usesSkill)) deploy();
}

void Commander::brawl(MainScene& scene) {
    constexpr double kSecondsBetweenLooks = 1;
    scene_ = &scene;
    findButtons();
    for (; !scene.gamePause(); driver_.wait(kSecondsBetweenLooks))
        for (const Control& control : controls_) {
            if (scene.isGamePause() || scene.gamePause() || !control.button->isEnabled()) continue;
            control.unit.type == cardType::skill ? castItem(control, itemSpot(control)) : tap(control);
        }
}

void Commander::findButtons() {
    auto control = controls_.begin();
    for (const auto& child : scene_->gui->get("left_down").children())
        if (child->find("btn")) (control++)->button = child->get<Widget>("btn");
}

// ---- Looking

double Commander::frontOf(Clan clan) const {
    return nearestTo(clan == Clan::player ? BATTLE_LINE_LENGTH : 0, unitsOf(*scene_, clan) | alive)->bodyPosition().x;
}

int Commander::crowdAround(Clan clan, double x) const {
    return static_cast<int>(std::ranges::distance(unitsOf(*scene_, clan) | fighters | alive | within(kCrowdRadius, x)));
}

int Commander::countOf(int ID) const {
    return static_cast<int>(std::ranges::count(unitsOf(*scene_, Clan::player) | alive, ID, &fightUnit::ID));
}

bool Commander::wantsMoreKills() const {
    if (aim_ != Aim::missions || !scene_->missionList || scene_->timeLen < kAssaultSeconds) return false;
    // A kind that only comes later has to be drawn out by an attack on the castle.
    const auto isComing = [this](const Mission& mission) {
        return !mission.ID || std::ranges::count(waveRow(scene_->stageIndex, scene_->gameState()).kinds, *mission.ID,
                                                 &WaveKind::ID) > 0;
    };
    auto open =
        scene_->missionList->list() | where([](const Mission& mission) { return mission.limit && !mission.Complete; });
    return !open.empty() && std::ranges::all_of(open, isComing);
}

// ---- Acting

bool Commander::tap(const Control& control) {
    driver_.tap(control.button->screenBox().center());
    return true;
}

bool Commander::order(Order order) {
    const char* button = order == Order::atk ? "cmd_atk" : order == Order::def ? "cmd_def" : "cmd_tread";
    driver_.tap(scene_->gui->get("right_top").get(button).screenBox().center());
    return true;
}

/// The tower's castle skills leave few standing, but most of them do not reach far.
bool Commander::isTimeToFlee() const {
    if (!scene_->warningArrow || player().g_gameMode != GameMode::tower) return false;
    const CastleSkillRow& skill = castleSkillRow(scene_->getCastle(Clan::enemy)->row.skill);
    return skill.ID != kDoomSpore && skill.range < kWaitingLine && frontOf(Clan::player) > kWaitingLine;
}

/// The spore lands too far out to be outrun once it is announced, but it comes like clockwork: one cooldown after the
/// battle begins, and again a cooldown after each throw.
std::optional<double> Commander::shelterLine() const {
    const castle& walls = *scene_->getCastle(Clan::enemy);
    if (player().g_gameMode != GameMode::tower || walls.row.skill != kDoomSpore) return std::nullopt;
    const CastleSkillRow& skill = castleSkillRow(kDoomSpore);
    const double cooldown = getCastleSkillCD(skill.cd, walls.lv);
    // The castle throws when its warning has played out.
    const double warning = assets().skeleton("scn_eff")->movement("skill").duration;
    // The clock keeps real time; the castle keeps the battle's.
    const double elapsed = (TIME_LENGTH - scene_->timeLen) * scene_->gameSpeed();
    const double intoCycle = elapsed - (cooldown + warning + kDoomSporeFlight) + kShelterLead;
    const bool isDue = intoCycle >= 0 && std::fmod(intoCycle, cooldown + warning) < kShelterLead + kBlastSeconds;
    if (!isDue) return std::nullopt;
    return skill.posx_2 - kDoomSporeThrow - skill.range - kCrowdRadius / 2;
}

bool Commander::giveOrders() {
    if (isTimeToFlee()) {
        fleesUntil_ = scene_->timeLen - kFlightSeconds;
        return order(Order::tread);
    }
    if (scene_->timeLen > fleesUntil_) return false;

    const bool isMustering = TIME_LENGTH - scene_->timeLen < kMusterSeconds;
    const bool isDrawingOut = wantsMoreKills();
    const std::optional<double> shelter = shelterLine();
    const double line = shelter        ? *shelter
                        : isDrawingOut ? kWaitingLine
                        : isMustering  ? kMusterLine
                                       : BATTLE_LINE_LENGTH;
    const auto any = [this](auto&& is) {
        return std::ranges::any_of(unitsOf(*scene_, Clan::player) | fighters | alive, is);
    };

    // Whoever still stands at the enemy's castle would bring it down before the kills are made, and nobody waits for
    // the spore where it falls.
    const double fallBackFrom = shelter ? *shelter : kWaitingLine + kCrowdRadius;
    const auto isTooFar = [fallBackFrom](const fightUnit& unit) {
        return unit.readyAction != Order::tread && unit.bodyPosition().x > fallBackFrom;
    };
    if ((shelter || isDrawingOut) && any(isTooFar)) return order(Order::tread);
    if (any([&](const fightUnit& unit) { return unit.readyAction == Order::atk && unit.bodyPosition().x > line; }))
        return order(Order::def);
    const bool isHolding = any([](const fightUnit& unit) { return unit.readyAction != Order::atk; });
    return isHolding && frontOf(Clan::player) < line && order(Order::atk);
}

bool Commander::useSkill(const Control& control) {
    // Plain names: the lambda below captures the ID, which the analyzer cannot follow out of a structured binding.
    const cardType type = control.unit.type;
    const int ID = control.unit.ID;
    if (type == cardType::skill) return useItem(control);
    if (type == cardType::castle) {
        const CastleSkillRow& skill = castleSkillRow(castleRow(ID).skill);
        constexpr double kLeastReach = 1000;
        return frontOf(Clan::enemy) < skill.posx_1 + std::max<double>(skill.range, kLeastReach) && tap(control);
    }
    const auto isFightingBoss = [ID](const fightUnit& unit) {
        return unit.ID == ID && static_cast<const Fighter&>(unit).judgeEnemyInView();
    };
    return isBoss(ID) && std::ranges::any_of(unitsOf(*scene_, Clan::player) | alive, isFightingBoss) && tap(control);
}

double Commander::itemSpot(const Control& control) const {
    const bool isForAllies = std::ranges::count(kItemsForAllies, control.unit.ID) > 0;
    return isForAllies ? frontOf(Clan::player) - kCrowdRadius / 2 : frontOf(Clan::enemy);
}

bool Commander::useItem(const Control& control) {
    const double x = itemSpot(control);
    const bool isForAllies = std::ranges::count(kItemsForAllies, control.unit.ID) > 0;
    const bool isBattleJoined = frontOf(Clan::enemy) - frontOf(Clan::player) < 2 * kCrowdRadius;
    const bool isWorthIt = control.unit.ID == kSoulTome
                               ? scene_->ledger.soul() < scene_->ledger.maxSoul() / 2
                               : isBattleJoined && crowdAround(isForAllies ? Clan::player : Clan::enemy, x) >= kCrowd;
    return isWorthIt && castItem(control, x);
}

bool Commander::castItem(const Control& control, double x) {
    constexpr double kFieldMargin = 100;
    const Vec2 spot{std::clamp(x, kFieldMargin, BATTLE_LINE_LENGTH - kFieldMargin), kCastHeight};
    hands_.bringIntoView(*scene_->battleEffctLayer, spot);
    if (scene_->gamePause()) return true;
    tap(control);
    driver_.tap(scene_->battleEffctLayer->toScreen(spot));
    return true;
}

/// Sends whoever has the least soul on the field, and saves up for that one rather than spend it all on the cheap.
bool Commander::deploy() {
    const Control* next = nullptr;
    double least = 0;
    for (const Control& control : controls_) {
        if (control.unit.type != cardType::army) continue;
        const SoldierRow& row = soldierRow(control.unit.ID);
        const int count = countOf(row.ID);
        const bool isAffordable =
            scene_->ledger.soul() >= row.soul && scene_->ledger.food() + row.occupy <= scene_->ledger.foodMax();
        const bool isCoolingDown = isAffordable && !control.button->isEnabled();
        if (isCoolingDown || (isBoss(row.ID) && count > 0) || row.soul > scene_->ledger.maxSoul()) continue;

        const double share = (count + 0.5) * row.soul * (isBoss(row.ID) ? 0.5 : 1);
        if (!next || share < least) std::tie(next, least) = std::pair(&control, share);
    }
    return next && next->button->isEnabled() && tap(*next);
}

}  // namespace game
