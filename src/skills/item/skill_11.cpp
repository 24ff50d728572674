#include "skills/item/ItemCast.h"
#include "skills/item/ItemSkills.h"

namespace game {
namespace {

/// The movement of the light that plays over the book.
constexpr std::string_view kHalo = "act_4";

}  // namespace

/// Soul Tome: a book opens at the tap, pours out soul for one loop, and shuts.
void skill_11(ItemCast& cast) {
    cast.showStaged(standing(cast.pos), [&cast](StagedArt& book) {
        cast.delegate.ledger.addSoul(static_cast<int>(cast.value()));
        book.isReadyKill = true;
    });
    cast.show(standing(cast.pos), kHalo).setZ(1);
}

}  // namespace game
