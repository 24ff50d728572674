#pragma once

#include "engine/scene/Node.h"
#include "native/DesktopNative.h"
#include "runtime/UsingEngine.h"

namespace game {

/// What `GAME_OS` keeps for one run of the game, and the end of the bridge at which the native side's calls arrive.
/// There is one at a time, made right after the engine.
class PlatformBridge : private NativeCallbacks {
public:
    PlatformBridge();
    PlatformBridge(const PlatformBridge&) = delete;
    PlatformBridge& operator=(const PlatformBridge&) = delete;
    ~PlatformBridge() override;

    static PlatformBridge& current();

    DesktopNative native;
    std::string lastMusic;
    Handle<Node> spinner;  ///< Of the purchase in progress.

private:
    void PurchaseSuccess(const std::string& productID) override;
    void PurchaseFinished() override;
    void ShareCallBack() override;
    void EnterBackgroundCallBack() override;
    void EnterForegroundCallBack() override {}
    void InitSDKCallBack() override {}
    void httpListenerCallBack(const std::string& message) override;
};

}  // namespace game
