/*
 * Pairs each even castle number from 2 to 40 with its skill function and registers a wrapper for
 * it. When a wrapper is called, it adds a CastleCast for that number to the delegate and hands the
 * cast to the skill.
 */
#include "skills/castle/CastleSkills.h"

#include "skills/castle/CastleCast.h"

namespace game {

void registerCastleSkills() {
    constexpr std::pair<int, void (*)(CastleCast&)> kSkills[]{
        {2, castle_2_skill},   {4, castle_4_skill},   {6, castle_6_skill},   {8, castle_8_skill},
        {10, castle_10_skill}, {12, castle_12_skill}, {14, castle_14_skill}, {16, castle_16_skill},
        {18, castle_18_skill}, {20, castle_20_skill}, {22, castle_22_skill}, {24, castle_24_skill},
        {26, castle_26_skill}, {28, castle_28_skill}, {30, castle_30_skill}, {32, castle_32_skill},
        {34, castle_34_skill}, {36, castle_36_skill}, {38, castle_38_skill}, {40, castle_40_skill},
    };
    // Each wrapper copies its entry, since the table is local and gone once this function returns.
    for (const auto& entry : kSkills)
        registerCastleSkill(entry.first, [entry](const castleSkillArgs& args) {
            const auto [castleID, skill] = entry;
            skill(args.delegate.add<CastleCast>(args, castleID));
        });
}

}  // namespace game
