#include "native/DesktopNative.h"

#include "engine/Engine.h"
#include "engine/scene/Director.h"

namespace game {
namespace {

constexpr double kAnswerSeconds = 0.5;
constexpr int kHandOverError = -1;

template <class... Args>
void note(fmt::format_string<Args...> format, Args&&... args) {
    engine::Engine::current().note(fmt::format(format, std::forward<Args>(args)...));
}

/// By a timer of no node's: a phone answers whatever has become of the screen that asked.
void answerLater(std::function<void()> answer) {
    engine::director().callRepeatedly(1, kAnswerSeconds, std::move(answer));
}

}  // namespace

void DesktopNative::Payment(const std::string& productID) {
    note("GameSDK.Payment {}", productID);
    answerPurchase(productID);
}

std::string DesktopNative::getPrice(const std::string& productID) {
    const auto price = prices_.find(productID);
    if (price == prices_.end()) engine::fail("the store has no product \"{}\"", productID);
    return fmt::format("US$ {:.2f}", price->second);
}

void DesktopNative::initSDK() {
    note("GameSDK.initSDK");
    status_ = SdkStatus::initialising;
    answerLater([this] {
        status_ = SdkStatus::ready;
        game_.InitSDKCallBack();
    });
}

void DesktopNative::exitToAdvertise() {
    note("GameSDK.exitToAdvertise");
    engine::Engine::current().quit();
}

void DesktopNative::shared(const std::string& title, const std::string& text, const std::filesystem::path& imagePath,
                           const std::string& link) {
    note("myShare.shared {} | {} | {} | {}", title, text, imagePath.string(), link);
    answerLater([this] { game_.ShareCallBack(); });
}

AppController::Error DesktopNative::useIap(const Purchase& purchase) {
    note("AppController.useIap {} {}", purchase.platform, purchase.identifer);
    if (storeAnswer_ == StoreAnswer::failHandOver) return kHandOverError;
    answerPurchase(purchase.identifer.substr(0, purchase.identifer.rfind("_app")));
    return std::nullopt;
}

AppController::Error DesktopNative::showLeaderBoard() {
    note("AppController.showLeaderBoard");
    return std::nullopt;
}

AppController::Error DesktopNative::updateScore(const Score& score) {
    note("AppController.updateScore {} {} {}", score.platform, score.ID, score.score);
    return std::nullopt;
}

void DesktopNative::answerPurchase(const std::string& productID) {
    answerLater([this, productID, isPaid = storeAnswer_ == StoreAnswer::pay] {
        if (isPaid) game_.PurchaseSuccess(productID);
        game_.PurchaseFinished();
    });
}

}  // namespace game
