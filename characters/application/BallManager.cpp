/*
 * Looks up ball records in the player repository and runs the purchase of a ball in two separate
 * parts. RequestPurchaseBall shows the overlay, listens for the outcome and starts the payment,
 * and the success and failure handlers do no more than end that wait. Ownership is recorded by
 * PurchaseBall, which finds the ball by its product id, saves and then raises the event.
 */
#include "characters/application/BallManager.h"

#include <algorithm>

#include "app/AppManagerSlot.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/IPurchases.h"
#include "app/LoadingView.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "backend/data/PlayFabDataStore.h"
#include "characters/application/data/BallConfigDataRepository.h"
#include "characters/application/data/BallDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "BallManager";

Data::BallDataCollection* Balls() {
    auto* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Ball>();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

}  // namespace

std::vector<Data::BallUserData>& BallManager::BallUserDataList() {
    static std::vector<Data::BallUserData> none;
    Data::BallDataCollection* balls = Balls();
    if (balls == nullptr) {
        // The fallback goes out by mutable reference, so an earlier caller may have added to it;
        // clearing it keeps the answer empty.
        none.clear();
        return none;
    }
    return balls->BallUserDataList;
}

const std::vector<Data::BallConfigData>& BallManager::BallConfigDataList() const {
    static const std::vector<Data::BallConfigData> none;
    auto* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BallConfig>();
    return repository != nullptr && repository->DataCollection() != nullptr
               ? repository->DataCollection()->BallConfigDataList
               : none;
}

Data::BallUserData* BallManager::GetBallUserData(const std::string& ballId) {
    std::vector<Data::BallUserData>& balls = BallUserDataList();
    auto found = std::find_if(balls.begin(), balls.end(),
                              [&ballId](const Data::BallUserData& ball) { return ball.Id == ballId; });
    // The pointer leads into the repository's vector, so it is good only until that list is
    // changed or replaced.
    return found != balls.end() ? &*found : nullptr;
}

bool BallManager::AllowPurchaseBall(const std::string& ballId) {
    const Data::BallUserData* ball = GetBallUserData(ballId);
    return ball != nullptr && !ball->IsPurchased && ball->Config &&
           ball->Config->BallPurchaseRequirementsConfigData.has_value();
}

// Ownership is not tested here; AllowPurchaseBall is the query that covers it.
void BallManager::RequestPurchaseBall(const std::string& ballId) {
    const Data::BallUserData* ball = GetBallUserData(ballId);
    if (ball == nullptr || !ball->Config) {
        Platform::Log::Warning("[{0}] - RequestPurchaseBall: no configured ball {1}", OWNER, ballId);
        return;
    }
    const std::string productId = ball->Config->ProductId;
    const Backend::KStoreProductData* product = Backend::PlayFabDataStore::GetKStoreProductData(productId);
    if (product == nullptr) {
        Platform::Log::Warning("[{0}] - RequestPurchaseBall: no store product {1} for ball {2}", OWNER,
                               productId, ballId);
        return;
    }
    auto* purchases = App::NeedAs<App::AppManagerSlot::Purchase, IPurchases>(OWNER, "RequestPurchaseBall");
    if (purchases == nullptr) return;

    // Shown after the last early return, so no refused request leaves the overlay up.
    if (App::LoadingView* loading = App::LoadingView::Instance()) loading->ShowLoading();
    // Handlers of an earlier request are dropped first, or one result would be handled twice. The
    // new ones are added before PurchaseProduct, so that a result raised during that call is heard
    // too.
    _purchaseSubscriptions.Clear();
    _purchaseSubscriptions.Add(purchases->PurchaseSuccessEvent(), this, &BallManager::OnPurchaseSuccess);
    _purchaseSubscriptions.Add(purchases->PurchaseFailedEvent(), this, &BallManager::OnPurchaseFailed);
    // The catalogue's price is the one charged; the configuration's amount is only shown.
    purchases->PurchaseProduct(productId, product->ProductType, product->ProductPurchaseType, product->Price);
}

void BallManager::PurchaseBall(const std::string& productId) {
    std::vector<Data::BallUserData>& balls = BallUserDataList();
    auto found = std::find_if(balls.begin(), balls.end(), [&productId](const Data::BallUserData& ball) {
        return ball.Config && ball.Config->ProductId == productId;
    });
    if (found == balls.end()) {
        Platform::Log::Warning("[{0}] - PurchaseBall: no ball is sold as {1}", OWNER, productId);
        return;
    }
    found->IsPurchased = true;
    // The id is copied before saving and raising, because a handler that changes the list would
    // invalidate `found`.
    const std::string ballId = found->Id;
    if (auto* repository = App::NeedLoaded<App::RepositorySlot::Ball>(OWNER, "PurchaseBall"))
        repository->Save();
    if (OnBallPurchasedEvent.HasHandlers()) OnBallPurchasedEvent.Raise(this, BallPurchasedEventArgs(ballId));
}

void BallManager::OnUnRegister() {
    _purchaseSubscriptions.Clear();
}

// The event's arguments are not read, and the ball is not marked here; that is PurchaseBall's
// work.
void BallManager::OnPurchaseSuccess(Core::KEventSender, const PurchaseSuccessEventArgs&) {
    EndPurchase();
}

void BallManager::OnPurchaseFailed(Core::KEventSender, const Core::KEventArgs&) {
    EndPurchase();
}

void BallManager::EndPurchase() {
    // This runs while one of the two events is being raised, so the event must allow its handlers
    // to be removed during a raise.
    _purchaseSubscriptions.Clear();
    if (App::LoadingView* loading = App::LoadingView::Instance()) loading->HideLoading();
}

}  // namespace Tessaly::Swishvale::Application::Managers
