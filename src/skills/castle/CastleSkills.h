#pragma once

/// The skills of the even castles. Each sets going all that its cast will do, and has a file of its own.
namespace game {

class CastleCast;

/// The Doom Spore's puffball lands this far in front of its castle, this long after the throw.
inline constexpr double kDoomSporeThrow = 800;
inline constexpr double kDoomSporeFlight = 1;

void castle_2_skill(CastleCast& cast);
void castle_4_skill(CastleCast& cast);
void castle_6_skill(CastleCast& cast);
void castle_8_skill(CastleCast& cast);
void castle_10_skill(CastleCast& cast);
void castle_12_skill(CastleCast& cast);
void castle_14_skill(CastleCast& cast);
void castle_16_skill(CastleCast& cast);
void castle_18_skill(CastleCast& cast);
void castle_20_skill(CastleCast& cast);
void castle_22_skill(CastleCast& cast);
void castle_24_skill(CastleCast& cast);
void castle_26_skill(CastleCast& cast);
void castle_28_skill(CastleCast& cast);
void castle_30_skill(CastleCast& cast);
void castle_32_skill(CastleCast& cast);
void castle_34_skill(CastleCast& cast);
void castle_36_skill(CastleCast& cast);
void castle_38_skill(CastleCast& cast);
void castle_40_skill(CastleCast& cast);

/// Makes them known to the battle.
void registerCastleSkills();

}  // namespace game
