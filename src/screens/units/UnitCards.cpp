/*
 * Chooses the detail card by the type of the team slot alone, so the ID passed along has to belong
 * to that kind; a type other than castle or item skill falls through to the army card.
 */
#include "screens/units/UnitCards.h"

#include "runtime/state/Constants.h"
#include "screens/units/armyLayer.h"
#include "screens/units/castleLayer.h"
#include "screens/units/itemSkillLayer.h"

namespace game {
namespace {

constexpr int kCardZ = 2;

std::unique_ptr<Node> createCard(const unitCardArgs& args) {
    const SlotType type = teamSlot(args.index).type;
    if (type == SlotType::castle) return std::make_unique<castleLayer>(args);
    if (type == SlotType::itemSkill) return std::make_unique<itemSkillLayer>(args.index, args.ID);
    return std::make_unique<armyLayer>(args);
}

}  // namespace

void openUnitCard(Node& parent, const unitCardArgs& args) {
    parent.addChild(createCard(args), kCardZ);
}

}  // namespace game
