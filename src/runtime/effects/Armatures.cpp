/*
 * Wires event handlers into skeletal animations before playing them, loads a sheet and its
 * skeleton in order, and swaps a boss's skins bone by bone. The handlers are stored in the
 * armature that they capture by reference, so ownership may pass to the caller without breaking
 * them.
 */
#include "runtime/effects/Armatures.h"

#include "engine/render/Assets.h"
#include "runtime/tables/EffectRows.h"

namespace game {

std::unique_ptr<Armature> playArmaWithCallBack(const std::string& name, std::string_view movement, armaEvents events,
                                               Afterwards afterwards) {
    auto created = std::make_unique<Armature>(name);
    Armature& armature = *created;
    armature.onFrameEvent = std::move(events.frameEvt);
    if (events.loopCallBack)
        armature.onLoopComplete = std::bind_front(std::move(events.loopCallBack), std::ref(armature));
    armature.onComplete = [&armature, afterwards, callBack = std::move(events.callBack)](const std::string& ended) {
        if (callBack) callBack(armature, ended);
        // Asked after the callback, which may already have removed the armature itself.
        if (afterwards == Afterwards::remove && !armature.isRemoved()) armature.removeFromParent();
    };
    // Played last, so that the handlers are in place before the movement can report an event.
    armature.play(movement);
    return created;
}

void loadArmaTextureSingle(Node& owner, const std::string& skeleton, const std::string& sheet,
                           std::function<void()> callback) {
    assets().readSkeletonAhead(skeleton);
    // The skeleton is requested from the sheet's completion, so `callback` runs only after both
    // loads.
    assets().loadSheetAsync(sheet, owner, [&owner, skeleton, callback = std::move(callback)] {
        assets().loadSkeletonAsync(skeleton, owner, callback);
    });
}

void setAvatar(Armature& body, int bossId, Skin variant) {
    const AvatarRow& row = avatarRow(bossId);
    const std::vector<std::string>& skins = variant == Skin::awakened ? row.avatar_2 : row.avatar_1;
    // `skins` is read in step with `component`, so a row needs at least as many skins as
    // components.
    for (std::size_t i = 0; i < row.component.size(); ++i)
        if (const std::string frame = skins[i] + ".png"; assets().hasFrame(frame))
            body.setSkin(row.component[i], assets().frame(frame));
}

}  // namespace game
