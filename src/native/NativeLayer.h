#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

/// What the game relies on from a phone's native code, and what that code may call in return. Calls in either direction
/// are made on the game's one thread, the native side's between steps.
namespace game {

/// The game's side of the bridge.
class NativeCallbacks {
public:
    virtual ~NativeCallbacks() = default;

    virtual void PurchaseSuccess(const std::string& productID) = 0;
    /// Follows every purchase that the store took on, paid or not.
    virtual void PurchaseFinished() = 0;
    virtual void ShareCallBack() = 0;
    virtual void EnterBackgroundCallBack() = 0;
    virtual void EnterForegroundCallBack() = 0;
    virtual void InitSDKCallBack() = 0;
    virtual void httpListenerCallBack(const std::string& message) = 0;
};

enum class SdkStatus { notInitialised = 0, ready = 1, initialising = 2 };

/// The SDK of the Android sales channel.
class GameSDK {
public:
    virtual ~GameSDK() = default;

    /// Answers through the purchase callbacks.
    virtual void Payment(const std::string& productID) = 0;
    /// The price as a buy button shows it.
    virtual std::string getPrice(const std::string& productID) = 0;
    virtual SdkStatus getSDKStatus() = 0;
    virtual void initSDK() = 0;
    /// Leaves the game by the channel's exit page.
    virtual void exitToAdvertise() = 0;
};

/// The platform's share sheet.
class myShare {
public:
    virtual ~myShare() = default;

    /// Answers with `ShareCallBack` once the share is done.
    virtual void shared(const std::string& title, const std::string& text, const std::filesystem::path& imagePath,
                        const std::string& link) = 0;
};

/// The iOS application object.
class AppController {
public:
    /// The code of a call that did not get through.
    using Error = std::optional<int>;

    struct Purchase {
        std::string platform = "ios";
        std::string identifer;
    };
    struct Score {
        std::string platform = "ios";
        std::int64_t score = 0;
        std::string ID;  ///< Of the leaderboard.
    };

    virtual ~AppController() = default;

    /// Answers through the purchase callbacks, unless it gives an error.
    virtual Error useIap(const Purchase& purchase) = 0;
    virtual Error showLeaderBoard() = 0;
    virtual Error updateScore(const Score& score) = 0;
};

}  // namespace game
