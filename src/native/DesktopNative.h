#pragma once

#include <map>

#include "native/NativeLayer.h"

namespace game {

/// Stands in for a phone's native code, so that the iOS and Android branches of the game run on a desktop. It notes
/// each call in the engine's log and answers a moment later, as a phone would. No money moves and nothing is sent.
class DesktopNative : public GameSDK, public myShare, public AppController {
public:
    enum class StoreAnswer { pay, refuse, cancel, failHandOver };

    /// `prices` are US dollars by product identifier.
    DesktopNative(NativeCallbacks& game, std::map<std::string, double> prices)
        : game_(game), prices_(std::move(prices)) {}

    /// How the store answers from now on.
    void setStoreAnswer(StoreAnswer answer) { storeAnswer_ = answer; }

    void Payment(const std::string& productID) override;
    std::string getPrice(const std::string& productID) override;
    SdkStatus getSDKStatus() override { return status_; }
    void initSDK() override;
    void exitToAdvertise() override;

    void shared(const std::string& title, const std::string& text, const std::filesystem::path& imagePath,
                const std::string& link) override;

    Error useIap(const Purchase& purchase) override;
    Error showLeaderBoard() override;
    Error updateScore(const Score& score) override;

private:
    void answerPurchase(const std::string& productID);

    NativeCallbacks& game_;
    std::map<std::string, double> prices_;
    StoreAnswer storeAnswer_ = StoreAnswer::pay;
    SdkStatus status_ = SdkStatus::notInitialised;
};

}  // namespace game
