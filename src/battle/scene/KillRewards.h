#pragma once

namespace game {

class MainScene;
class fightUnit;

/// Books a killed enemy: experience, score, bounty records, missions, its gold and its soul. The tutorial pays nothing.
void bookKill(MainScene& scene, const fightUnit& enemy);

}  // namespace game
