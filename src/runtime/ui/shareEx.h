#pragma once

#include "engine/ui/Widget.h"
#include "runtime/tables/Language.h"
#include "runtime/ui/NodeScript.h"

namespace game {

enum class ShareKind { newUnit = 1, stage = 2, floor = 3 };

/// The share button, laid over a placeholder of a result panel or the egg screen. The first share of a screenshot pays
/// a few diamonds.
class shareEx : public NodeScript {
public:
    /// Shows the panel on the widget, building it the first time. `param` is what the share's text boasts of: the
    /// unit's name, the stage or the floor.
    static shareEx& extend(Node& widget, ShareKind kind, TextValue param);

    /// Shows the reward mark while a reward is pending.
    void updateShow();
    /// Hides the panel until the next `extend`.
    void disMount();

private:
    void init() override;
    void mount(ShareKind kind, TextValue param);
    void share() const;

    ShareKind kind_ = ShareKind::newUnit;
    TextValue param_ = "";
    Handle<Widget> inst_;
};

/// Flashes the screen and saves a picture of the node, fitted into that size, for a share to send.
void captureScreen(Node& node, Size size = {960, 640});

/// Pays the pending share reward, if there is one.
void ShareCallBack();

}  // namespace game
