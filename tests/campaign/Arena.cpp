#include "campaign/Arena.h"

#include "battle/attack/Targets.h"
#include "battle/unit/Fighter.h"
#include "battle/unit/castle.h"
#include "campaign/Appraisal.h"
#include "driver/Battle.h"

namespace game {
namespace {

/// Everyone has the level that its card allows a player of this level.
constexpr int kPlayerLevel = 29;
constexpr double kSoulPerFood = 2;
constexpr double kOutlay = 300;
/// Some kinds need a wall to hide behind, and others shooters to shield.
const std::array<std::vector<int>, 2> kEscorts{{{406, 207, 209, 208, 201}, {107, 208, 208, 208, 201, 201, 201, 305}}};

constexpr double kOwnLine = 1000;
constexpr double kFurthestFront = 2000;
constexpr double kGap = 900;
constexpr double kFileSpacing = 15;

constexpr double kFirstWave = 120;
constexpr double kWaveGrowth = 60;
constexpr int kWaveSeconds = 6;
constexpr int kMostWaves = 14;
constexpr int kBouts = 3;

/// What a unit costs in battle: its soul, and the population that it keeps others from.
double priceOf(int ID) {
    return soldierRow(ID).soul + kSoulPerFood * soldierRow(ID).occupy;
}

int levelFor(int ID) {
    return highestLevelOf({cardType::army, ID}, kPlayerLevel);
}

/// One fight, on a field of its own.
class Bout {
public:
    Bout(Driver& driver, const Trial& trial) : driver_(driver), trial_(trial), scene_(startEmptyBattle(driver)) {
        scene_.talentList = {};
    }

    void muster(int ID) {
        const double place =
            kFileSpacing * static_cast<double>(std::ranges::count(unitsOf(scene_, Clan::player), ID, &fightUnit::ID));
        spawnUnit(scene_, Clan::player, ID, levelFor(ID), kOwnLine - soldierRow(ID).atk_range.reach - place);
    }

    /// Gives the price of the enemies that have been destroyed.
    double fight() {
        for (int second = 0; second < kMostWaves * kWaveSeconds && !isOver(); ++second) {
            if (second % kWaveSeconds == 0) sendWave(second / kWaveSeconds);
            useBossSkills(second);
            waitBattleTime(driver_, 1);
        }
        double standing = 0;
        for (const fightUnit& enemy : unitsOf(scene_, Clan::enemy) | fighters | alive)
            standing += priceOf(enemy.ID) * enemy.hp / enemy.maxhp;
        return sent_ - standing;
    }

private:
    bool isOver() const {
        const castle& own = *scene_.getCastle(Clan::player);
        return own.hp < own.maxhp || !firstOf(unitsOf(scene_, Clan::player) | fighters | alive);
    }

    /// Slides the whole fight back before it comes near the enemy's castle, and gives where the front then is.
    double holdFront() {
        const double front = nearestTo(BATTLE_LINE_LENGTH, unitsOf(scene_, Clan::player))->bodyPosition().x;
        const Vec2 slide{std::max(0.0, front - kFurthestFront), 0};
        for (const Clan clan : {Clan::player, Clan::enemy})
            for (fightUnit& unit : unitsOf(scene_, clan) | fighters)
                unit.animNode->setPosition(unit.bodyPosition() - slide);
        return front - slide.x;
    }

    void sendWave(int wave) {
        double x = holdFront() + kGap;
        for (due_ += kFirstWave + kWaveGrowth * wave; sent_ < due_; x += kFileSpacing) {
            const int ID = trial_.enemies[turn_++ % trial_.enemies.size()];
            spawnUnit(scene_, Clan::enemy, ID, levelFor(ID), x);
            sent_ += priceOf(ID);
        }
    }

    void useBossSkills(int second) {
        for (fightUnit& unit : unitsOf(scene_, Clan::player) | fighters | alive) {
            const auto& fighter = static_cast<const Fighter&>(unit);
            if (!isBoss(unit.ID) || second < skillReadyAt_ || !fighter.judgeEnemyInView()) continue;
            unit.changeState(State::skill);
            skillReadyAt_ = second + fighter.row.cd.skill;
        }
    }

    Driver& driver_;
    const Trial& trial_;
    MainScene& scene_;
    double due_ = 0, sent_ = 0;
    std::size_t turn_ = 0;
    double skillReadyAt_ = 0;
};

double meanScore(Driver& driver, const Trial& trial, const std::vector<int>& escort, const std::vector<int>& joining) {
    double sum = 0;
    for (int round = 0; round < kBouts; ++round) {
        Bout bout(driver, trial);
        for (const int ID : escort) bout.muster(ID);
        for (const int ID : joining) bout.muster(ID);
        sum += bout.fight();
    }
    return sum / kBouts;
}

}  // namespace

const std::vector<Trial>& trials() {
    static const std::vector<Trial> all{
        {"swarm", {106, 101, 107, 101, 105}}, {"wall", {207, 209, 302, 212}},   {"shooters", {107, 108, 201, 211, 305}},
        {"air", {102, 111, 203, 213, 215}},   {"charge", {202, 301, 210, 303}}, {"giants", {401, 402, 408, 406}},
    };
    return all;
}

Arena::Arena(Driver& driver, const Trial& trial) : driver_(driver), trial_(trial) {
    for (const std::vector<int>& escort : kEscorts) escortScores_.push_back(meanScore(driver, trial, escort, {}));
}

double Arena::worthForPrice(int ID) const {
    // A boss comes alone, and so does a helper: a second one mostly finds its allies already tended, and a crowd of
    // them would be charged for idle hands.
    const bool comesAlone = isBoss(ID) || attackRule(ID).type == AttackKind::support;
    const long count = comesAlone ? 1 : std::max(1L, std::lround(kOutlay / priceOf(ID)));
    double gain = 0;
    for (std::size_t i = 0; i < kEscorts.size(); ++i)
        gain = std::max(gain, meanScore(driver_, trial_, kEscorts[i], std::vector(count, ID)) - escortScores_[i]);
    return gain / (static_cast<double>(count) * priceOf(ID));
}

}  // namespace game
