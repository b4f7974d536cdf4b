#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/IOffers.h"
#include "backend/commands/PFCommandResponse.h"
#include "common/KStoreProductData.h"
#include "common/NotEnoughCurrencyOffer.h"
#include "common/OfferConfigData.h"
#include "contracts/GetUserOfferData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"
#include "store/application/KOfferManager.h"
#include "ui/popups/IPopupHelperSources.h"

namespace Tessaly::Services::Timer {
class KTimer;
}
namespace Tessaly::Platform {
struct BackendError;
}

namespace Tessaly::Swishvale::Application::Managers {

struct PurchaseSuccessEventArgs;

struct OfferTimerStartedEventArgs : Core::KEventArgs {};
struct OfferTimerTickEventArgs : Core::KEventArgs {};
struct OfferTimerStoppedEventArgs : Core::KEventArgs {};
struct RequestUpdateOfferStateCallbackEventArgs : Core::KEventArgs {};

// What an offer popup or store card hands to PurchaseOffer.
struct OfferPurchaseRequestData {
    // The offer's product id (its configuration Id).
    std::string ProductId;
    Backend::KStoreProductType ProductType = Backend::KStoreProductType::Consumable;
    // "RM", "GM" or "GO".
    std::string ProductPurchaseType;
    int Price = 0;
    // OneTime or Permanent; the purchase itself does not read it.
    Data::OfferType OfferType = Data::OfferType::OneTime;
};

// The special offers, `Offer` of the app manager container. It owns the one-time and the
// permanent module, loads the player's offers from the backend once per run (a failed load
// leaves the offers off until the next launch), opens the automatic offer popups (the initial
// one once per run, then the regular one at each lobby start-up), counts app starts and
// matches for them, runs the one-second timer "OfferManager" that drives the daily offer's
// countdown, and turns an offer purchase into a purchase of the purchase manager followed by
// the offer's "Purchased" state on the backend. It hands itself to the popup manager as the
// not-enough popups' source of offers, and to the box manager as the box slots' answer whether
// the offers are loaded. Main thread only.
class OfferManager : public KOfferManager, public Helpers::IPopupHelperSources, public IOffers {
public:
    static constexpr const char* TIMER_ID = "OfferManager";

    OfferManager();
    ~OfferManager() override;

    Core::KEventHandler<OfferTimerStartedEventArgs> OnOfferTimerStartedEvent;
    // Once a second for the whole run.
    Core::KEventHandler<OfferTimerTickEventArgs> OnOfferTimerTickEvent;
    Core::KEventHandler<OfferTimerStoppedEventArgs> OnOfferTimerStoppedEvent;
    // The player's offers were loaded (Initialized is true).
    Core::KEventHandler<GetUserOfferDataRequestSuccessEventArgs> OnGetUserOfferDataRequestSuccessEvent;
    Core::KEventHandler<GetUserOfferDataRequestSuccessEventArgs>& GetUserOfferDataRequestSuccessEvent()
        override {
        return OnGetUserOfferDataRequestSuccessEvent;
    }
    // An offer-state update was answered, successfully or not; raised once per module for
    // each answer.
    Core::KEventHandler<RequestUpdateOfferStateCallbackEventArgs> OnRequestUpdateOfferStateCallbackEvent;

    // The player's offers were loaded in this run.
    bool Initialized() const override { return _initialized; }
    void ShowMegaDealOfferPopup() override;
    // Every kind's popup counts one more chance (the match modes' ask, as IOffers).
    using KOfferManager::UpdateOfferPopupCounter;
    void UpdateOfferPopupCounter() override { KOfferManager::UpdateOfferPopupCounter(); }
    // The initial offer popup was attempted in this run.
    bool InitialOfferPopupShown() const { return _initialOfferPopupShown; }

    // Starts an offer purchase through the purchase manager; its success marks the offer
    // Purchased on the backend.
    void PurchaseOffer(const OfferPurchaseRequestData& request);
    // The kind of the first module (one-time, then permanent) holding an offer of that product
    // id; OneTime when none does.
    Data::OfferType GetOfferType(const std::string& offerId) const;

    // The module's offers as the not-enough popups weigh them, in the module's order.
    std::vector<Data::NotEnoughCurrencyOffer> Offers(Data::OfferType type) const override;

    // For tests: the offer timer, the order the modules are tried in.
    const std::shared_ptr<Tessaly::Services::Timer::KTimer>& Timer() const { return _timer; }
    const std::vector<KOfferManagerModule*>& ModulePriority() const { return _modulePriority; }

protected:
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override;

    bool OnAllowShowOfferPopup() override;
    void OnShowOfferPopup() override;
    void OnShowOfferPopup(Data::OfferType type, bool autoShow) override;
    void OnShowOfferPopup(Data::OfferType type, const std::string& id) override;
    void OnShowInitialOfferPopup() override;
    void OnUpdateOfferPopupCounter() override;
    void OnUpdateOfferPopupCounter(Data::OfferType type) override;
    std::optional<OfferDataList> OnGetOfferDataList(Data::OfferType type) const override;
    OfferUIData OnGetNextOfferUIData() const override;
    std::shared_ptr<const Data::OfferData> OnGetNextOfferData(Data::OfferType type) const override;
    void OnRequestGetUserOfferData() override;
    void OnRequestUpdateOfferState(Data::OfferType type, Data::OfferState state,
                                   const std::string& offerId) override;
    void OnRequestUpdateOfferStateCallback() override;

private:
    void CreateModules();
    void BuildModulePriority();

    void OnRequestSuccess_GetUserOfferData(
        const Infrastructure::Backend::PFCommandResponse<Contracts::GetUserOfferData::Reply>& reply);
    void OnRequestFail_GetUserOfferData(const Platform::BackendError& error);

    void OnPurchaseSuccess(Core::KEventSender sender, const PurchaseSuccessEventArgs& args);
    void OnPurchaseFailed(Core::KEventSender sender, const Core::KEventArgs& args);

    void OnTimerStart(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnTimerTick(Tessaly::Services::Timer::KTimer& timer, float elapsed);
    void OnTimerStop(Tessaly::Services::Timer::KTimer& timer, float elapsed);

    bool _initialized = false;
    bool _initialOfferPopupShown = false;
    bool _offerPurchaseInProgress = false;
    // Shared with the timer service, which advances it.
    std::shared_ptr<Tessaly::Services::Timer::KTimer> _timer;
    // Made in OnRegister, left in OnUnRegister.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
