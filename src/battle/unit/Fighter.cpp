#include "battle/unit/Fighter.h"

#include "battle/attack/Targets.h"
#include "battle/scene/MainScene.h"
#include "battle/unit/unitAttribute.h"
#include "engine/action/Actions.h"
#include "runtime/rules/Chance.h"

namespace game {
namespace {

constexpr double kRetreatSpeedFactor = 1.5;
constexpr double kWaveSpeed = 300;
/// Units are sent to within this of their gate, and count as home a little beyond.
constexpr int kCastleAreaDepth = 100;
constexpr double kCastleAreaMargin = 10;
/// A dead unit stays in its side's list this long: the game's rule, which the lists do not need for their safety.
constexpr double kListGraceSeconds = 0.1;

Vec2 laneStart(Clan clan, int lane) {
    return getBattleNode((clan == Clan::player ? "my_line_" : "emy_line_") + std::to_string(lane)).position();
}

}  // namespace

Fighter::Fighter(MainScene& scene, const unitArgs& args, ClassType kind)
    : fightUnit(scene, args, kind), row(soldierRow(args.ID)), atkLogic(&attackRule(args.ID)), isWakeFlag(args.wake) {}

// ---- Coming and going

void Fighter::initAttribute(Node& body) {
    initStats();
    body.setZ(row.zorder);
    body.setPosition(laneStart(clan, hType) - Vec2{0, row.foot_dt});
    takeField(body, row.beAtkY);
    marks_.emplace(*this);
    startUpdates();

    changePopulation(row.occupy);
    if (clan == Clan::player) delegate.setArmyDistribution(ID, maxhp);
    if (clan == Clan::player || player().g_gameMode == GameMode::story) isWakeFlag = isWakeFlag || lv >= row.wake_lv;
}

void Fighter::initStats() {
    speed = baseSpeed = row.speed;
    accuracy = baseAccuracy = row.accuracy;
    duck = baseDuck = row.duck;
    atkType = row.type;
    hType = row.hType;
    atkRange = row.atk_range.draw();
    beAtkRange = row.beAtk_range;

    const Stats base = baseStatsOf(*this, row);
    if (clan == Clan::enemy && player().g_gameMode != GameMode::tutorial) score = countFightValueScore(classType, base);

    const Stats talent = delegate.talentList[clan].percentsFor(row.race, row.type);
    maxhp = base.hp + addition.hp;
    if (talent.hp > 0) maxhp = std::floor(maxhp * (1 + talent.hp / 100));
    hp = maxhp;
    baseAtk = base.atk + addition.atk;
    baseDef = base.def + addition.def;
    atkTalent = std::floor(baseAtk * talent.atk / 100);
    defTalent = std::floor(baseDef * talent.def / 100);
    atk = baseAtk + atkTalent;
    def = baseDef + defTalent;
}

void Fighter::changePopulation(int change) {
    delegate.ledger.changeFood(clan, change);
}

void Fighter::die() {
    hp = 0;
    beKillCallBack();
    clearInTable();
}

void Fighter::clearInTable() {
    destroyUnitAttribute();
    after(kListGraceSeconds, [this] { leaveList(); });
}

void Fighter::onExit() {
    // When the battle goes, its layers take the marks with them.
    if (delegate.isOnStage()) {
        // Taken off the field alive, it still has population to give back.
        if (!isDying()) destroyUnitAttribute();
        if (marks_) marks_->takeOff();
    }
    marks_.reset();
    fightUnit::onExit();
}

void Fighter::update(double dt) {
    if (marks_) marks_->follow(dt);
}

// ---- Being hit

void Fighter::showHp() {
    // Before it takes the field and once it has left, it has no bar to show.
    if (marks_) marks_->setHpBar();
}

void Fighter::reactToHit() {
    if (!isAlive()) return changeState(atkLogic->type == AttackKind::selfDestruct ? State::blast : State::dead);
    const bool canFlinch =
        actionStatus == Control::none && status != State::swim && status != State::skill && !delegate.gamePause();
    if (canFlinch && rollBelow(row.hurt_ratio)) changeState(State::hurt);
}

// ---- Seeing

bool Fighter::judgeEmyInAtkLine(const fightUnit& enemy) const {
    return Sight(*this).reaches(enemy.hType, enemy.isCastle());
}

bool Fighter::judgeEmyInView(const fightUnit& enemy) const {
    return Sight(*this)(enemy.hType, enemy.isCastle(), enemy.bodyPosition().x);
}

Fighter::Sight::Sight(const Fighter& unit)
    : x_(unit.bodyPosition().x),
      reach_(unit.atkRange + unit.beAtkRange.width / 2),
      forward_(forwardOf(unit.clan)),
      lowest_(unit.hType - unit.row.affect_line.down),
      highest_(unit.hType + unit.row.affect_line.up) {}

bool Fighter::Sight::operator()(int lane, bool isCastle, double x) const {
    if (!reaches(lane, isCastle)) return false;
    const double distance = (x - x_) * forward_;
    return distance > 0 && distance < reach_;
}

// Every unit asks these ten times a second, of every enemy: the walks read the footprints in the list, and reach for an
// enemy itself only for its hit points, and in the search for the nearest only when it is nearer than the best so far.

bool Fighter::judgeEnemyInView() const {
    return firstOf(delegate.all_army_list[opponentOf(clan)].walkWhere(Sight(*this)) | alive) != nullptr;
}

fightUnit* Fighter::findFirstAim() const {
    const double x = bodyPosition().x;
    const auto inView = delegate.all_army_list[opponentOf(clan)].walkWhere(Sight(*this));
    fightUnit* nearest = nullptr;
    double least = 0;
    // The earlier of equally near ones.
    for (auto enemy = inView.begin(); enemy != inView.end(); ++enemy)
        if (const double distance = std::abs(enemy.footprint().x() - x);
            (!nearest || distance < least) && (*enemy).isAlive()) {
            nearest = &*enemy;
            least = distance;
        }
    return nearest;
}

// ---- Moving

void Fighter::setMoveDirect(bool forward) {
    flip = forward ? forwardOf(clan) : -forwardOf(clan);
    turnBody();
}

void Fighter::startMove() {
    animNode->restart(ACT_MOVE, drift({flip * speed, 0}));
}

void Fighter::startMoveToPoint(double speedFactor, double x, State onArrival) {
    const double way = x - bodyPosition().x;
    animNode->restart(ACT_MOVE, sequence(moveBy(std::abs(way) / speed / speedFactor, {way, 0}),
                                         call([this, onArrival] { changeState(onArrival); })));
}

void Fighter::stopMove() {
    animNode->stop(ACT_MOVE);
}

void Fighter::startRetreat(State onArrival) {
    setMoveDirect(false);
    startMoveToPoint(kRetreatSpeedFactor, RandCastleArea(), onArrival);
}

void Fighter::startSwim() {
    animNode->restart(ACT_MOVE, drift({-forwardOf(clan) * (kWaveSpeed - speed), 0}));
}

void Fighter::leaveState() {
    stopMove();
}

void Fighter::retCastle() {
    animNode->setPosition({RandCastleArea(), bodyPosition().y});
    // A way to a point was measured from where it stood, and from here would lead off the field.
    if (status == State::tread || status == State::back || status == State::follow) changeState(status);
}

double Fighter::RandCastleArea() const {
    return laneStart(clan, 1).x + forwardOf(clan) * rng().between(0, kCastleAreaDepth);
}

bool Fighter::InCastleArea() const {
    const double depth = (bodyPosition().x - laneStart(clan, 1).x) * forwardOf(clan);
    return 0 < depth && depth < kCastleAreaDepth + kCastleAreaMargin;
}

// ---- Deciding

void Fighter::leaveIdle() {
    if (actionStatus == Control::restriction) return;
    if (isOrderedBack()) return changeState(State::tread);
    if (readyAction == Order::atk) changeState(State::walk);
}

void Fighter::drawInterval() {
    intervalTime = rng().between(1, row.att_interval);
}

}  // namespace game
