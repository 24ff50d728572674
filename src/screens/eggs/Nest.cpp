/*
 * Plays the egg show on the layout's capture spot: a waiting egg with a bobbing pointer, then a
 * burst that uncovers the prize card. createEgg clears the last card and lays or redresses the
 * egg; hatch removes it, starts burst and rays, and hands the prize to showPrize. Whether eggInst_
 * holds an egg is the state that callers read through holdsEgg. The card lies below the egg and
 * stays transparent while the shell holds.
 */
#include "screens/eggs/Nest.h"

#include "engine/action/Actions.h"
#include "runtime/effects/Armatures.h"
#include "runtime/rules/Team.h"
#include "runtime/tables/EffectRows.h"
#include "runtime/tables/UnitRows.h"
#include "runtime/ui/Emblems.h"
#include "runtime/ui/Portraits.h"

namespace game {
namespace {

constexpr int kRaysZ = -1;
constexpr int kCardZ = 1;
constexpr int kEggZ = 2;
constexpr double kRaysScale = 0.8;

constexpr double kPointerHigh = 150;
constexpr double kPointerLow = 100;
constexpr double kPointerSwing = 0.5;

constexpr double kCardHeight = 20;
constexpr double kCardScale = 1.5;
constexpr double kHaloDegreesPerSecond = 20;
/// How long the shell of "egg_blast" holds, and how long the prize then takes to appear.
constexpr double kShellHolds = 0.5;
constexpr double kPrizeAppears = 0.3;

/// The table draws both egg effects with the gold egg's frames; this gives them the shell of another kind.
void dressShell(KeyframeEffect& effect, std::string_view name, const EggRow& egg) {
    constexpr std::string_view kTableShell = "egg_gold";
    auto sprite = effect.children().begin();
    // Walks children and table layers in step, so the sprite advances on layers that keep their
    // frame too. With an ID of "blue", a layer frame "egg_gold_1.png" would become
    // "egg_blue_1.png".
    for (const armaConfLayer* layer : effectLayers(name)) {
        if (layer->res.starts_with(kTableShell))
            dynamic_cast<Sprite&>(**sprite).setFrame("egg_" + egg.ID + layer->res.substr(kTableShell.size()));
        ++sprite;
    }
}

}  // namespace

template <class T>
T& Nest::place(std::unique_ptr<T> node, int z, double height) {
    node->setPosition(widget("capture").position() + Vec2{0, height});
    return target().addChild(std::move(node), z);
}

void Nest::init() {
    showTypeLine(false);
}

void Nest::createEgg(const EggRow& egg) {
    widget("eggTip").setVisible(false);
    card_.remove();
    showTypeLine(false);

    // A waiting egg is kept with its pointer, and a new choice changes just its shell, so repeated
    // choices don't stack nodes.
    if (!eggInst_) {
        eggInst_ = place(std::make_unique<KeyframeEffect>("egg_idle"), kEggZ);
        eggInst_->setName("egg_idle");

        Sprite& pointer = place(std::make_unique<Sprite>("sjj1.png"), kEggZ, kPointerHigh);
        pointer.setFlipY(true);
        // Moves by -50 and then by +50, so the pointer ends a round where it began and does not
        // drift.
        pointer.run(repeatForever(sequence(moveBy(kPointerSwing, {0, kPointerLow - kPointerHigh}, Ease::inOut),
                                           moveBy(kPointerSwing, {0, kPointerHigh - kPointerLow}, Ease::inOut))));
        arrow_ = pointer;
    }
    dressShell(*eggInst_, "egg_idle", egg);
}

void Nest::hatch(const EggRow& egg, const eggPrize& prize, HatchEvents events) {
    // From here holdsEgg is false, which stops a second tap from paying again during the hatch.
    eggInst_.remove();
    arrow_.remove();

    const auto onBlastEnd = [ended = std::move(events.blastEnded)](KeyframeEffect&) { ended(); };
    dressShell(place(std::make_unique<KeyframeEffect>("egg_blast", onBlastEnd), kEggZ), "egg_blast", egg);

    // The rays start once their texture has loaded, so raysEnded follows its own clock and not
    // that of the blast.
    loadArmaTextureSingle(*this, "gui/eggbacktx", "gui/packer_ui", [this, ended = std::move(events.raysEnded)] {
        const armaEvents onComplete{.callBack = [ended](Armature&, const std::string&) { ended(); }};
        place(playArmaWithCallBack("eggbacktx", "act", onComplete), kRaysZ).setScale(kRaysScale);
    });
    showPrize(prize);
}

void Nest::showPrize(const eggPrize& prize) {
    const UnitRef unit = prize.unit;
    card_ = place(loadLayout("gui/node_head"), kCardZ, kCardHeight);
    applyPortraitScript(*card_, {.unit = unit, .isFigure = true});
    card_->setScale(1);
    // Waits 0.5 s at scale 1, then grows to 1.5 within 0.3 s, in step with the fade below.
    card_->run(sequence(delay(kShellHolds), scaleTo(kPrizeAppears, kCardScale, Ease::backOut)));

    Sprite& halo = card_->addChild(std::make_unique<Sprite>("light_rays.png"), kRaysZ);
    halo.setPosition(card_->size().center());
    halo.run(repeatForever(rotateBy(1, kHaloDegreesPerSecond)));

    widget<Image>("typeIcon").setFrame(slotEmblem(slotTypeOf(unit)));
    setText(target(), "typeIcon/value", sizeOfUnit(unit.ID)).setVisible(slotTypeOf(unit) == SlotType::soldier);
    setText(target(), "typeIcon/name", prize.exp ? fmt::format("exp:+{}", *prize.exp) : unitName(unit));
    showTypeLine(true);

    // Nothing may give the prize away before the shell breaks.
    for (Node* part : {&*card_, &widget("typeIcon"), &widget("value")}) {
        part->setOpacity(0);
        part->run(sequence(delay(kShellHolds), fadeIn(kPrizeAppears)));
    }
}

void Nest::showTypeLine(bool shown) {
    widget("typeIcon").setVisible(shown);
    widget("value").setVisible(shown);
}

}  // namespace game
