#pragma once

#include <string>
#include <vector>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ILobbyBalls.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Data {
struct BallConfigData;
struct BallUserData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

struct PurchaseSuccessEventArgs;

// The id of the ball just bought.
struct BallPurchasedEventArgs : Core::KEventArgs {
    explicit BallPurchasedEventArgs(std::string ballId) : BallId(std::move(ballId)) {}
    std::string BallId;
};

// Ball skins, `Ball` of the app manager container. Holds no state: it answers from the "Ball"
// player repository (the one list of ball states, handed out by reference) and the "ConfigBall"
// configuration, and buys a ball through the purchase manager. Which ball is in use is the
// player profile's. Main thread only.
class BallManager : public Core::Managers::KManager, public ILobbyBalls {
public:
    // Raised by PurchaseBall with the ball's id.
    Core::KEventHandler<BallPurchasedEventArgs> OnBallPurchasedEvent;

    // Empty lists while the repositories are not loaded.
    std::vector<Data::BallUserData>& BallUserDataList();
    const std::vector<Data::BallConfigData>& BallConfigDataList() const;

    // The first record of the id; nullptr without one.
    Data::BallUserData* GetBallUserData(const std::string& ballId) override;
    // A record of the id, not owned yet, whose configuration has a price.
    bool AllowPurchaseBall(const std::string& ballId);
    // Shows the loading overlay and buys the ball's store product at the catalogue's price;
    // the overlay goes at the purchase's success or failure. Logs and does nothing for a ball
    // without a record, configuration or catalogue product.
    void RequestPurchaseBall(const std::string& ballId);
    // The store's fulfilment of a "store_ball" product: marks the ball it sells purchased,
    // saves and raises OnBallPurchasedEvent. Logs and does nothing when no ball has it.
    void PurchaseBall(const std::string& productId);

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    void OnPurchaseSuccess(Core::KEventSender sender, const PurchaseSuccessEventArgs& e);
    void OnPurchaseFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void EndPurchase();

    Platform::Subscriptions _purchaseSubscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
