#include "campaign/Arena.h"

#include "battle/attack/Targets.h"
#include "battle/unit/Fighter.h"
#include "battle/unit/castle.h"
#include "driver/Battle.h"

namespace game {
namespace {

constexpr int kLevel = 20;
constexpr double kSoulPerFood = 2;
constexpr double kOutlay = 300;
/// A wall and shooters, so that whoever joins them has someone to shield, to hide behind or to help.
constexpr std::array kEscort{207, 207, 209, 209, 208, 208, 208, 201, 201, 201};

constexpr double kOwnLine = 1000;
constexpr double kGap = 900;
constexpr double kFileSpacing = 15;

constexpr double kFirstWave = 80;
constexpr double kWaveGrowth = 20;
constexpr int kWaveSeconds = 6;
constexpr int kMostWaves = 14;
constexpr int kBouts = 3;

/// One fight, on a field of its own.
class Bout {
public:
    Bout(Driver& driver, const Trial& trial) : driver_(driver), trial_(trial), scene_(startEmptyBattle(driver)) {
        scene_.talentList = {};
        scene_.getCastle(Clan::enemy)->invincible = true;
    }

    void muster(int ID) {
        const double place =
            kFileSpacing * static_cast<double>(std::ranges::count(unitsOf(scene_, Clan::player), ID, &fightUnit::ID));
        spawnUnit(scene_, Clan::player, ID, kLevel, kOwnLine - soldierRow(ID).atk_range.reach - place);
    }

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

    void sendWave(int wave) {
        const double front = nearestTo(BATTLE_LINE_LENGTH, unitsOf(scene_, Clan::player))->bodyPosition().x;
        double x = std::min(front + kGap, BATTLE_LINE_LENGTH);
        for (due_ += kFirstWave + kWaveGrowth * wave; sent_ < due_; x += kFileSpacing) {
            const int ID = trial_.enemies[turn_++ % trial_.enemies.size()];
            spawnUnit(scene_, Clan::enemy, ID, kLevel, x);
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

double meanScore(Driver& driver, const Trial& trial, const std::vector<int>& joining) {
    double sum = 0;
    for (int round = 0; round < kBouts; ++round) {
        Bout bout(driver, trial);
        for (const int ID : kEscort) bout.muster(ID);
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

double priceOf(int ID) {
    return soldierRow(ID).soul + kSoulPerFood * soldierRow(ID).occupy;
}

double escortScore(Driver& driver, const Trial& trial) {
    return meanScore(driver, trial, {});
}

double worthForPrice(Driver& driver, const Trial& trial, int ID, double escortScore) {
    // A boss comes alone, and nobody brings more helpers than there is an army to help.
    const double outlay = attackRule(ID).type == AttackKind::support ? kOutlay / 4 : kOutlay;
    const long count = isBoss(ID) ? 1 : std::max(1L, std::lround(outlay / priceOf(ID)));
    const double gain = meanScore(driver, trial, std::vector(count, ID)) - escortScore;
    return gain / (static_cast<double>(count) * priceOf(ID));
}

}  // namespace game
