/*
 * Runs the game's offers: requests the player's offer group, decides when an offer popup may open
 * and turns purchase results into offer states. OnBuild creates the modules; OnBegin starts the
 * timer, initialises the modules and sends the request. The reply sets _initialized, without which
 * AllowShowOfferPopup answers false. Automatic popups go to the first module in _modulePriority
 * that has an active offer and consents. _initialOfferPopupShown separates the initial popup from
 * the regular ones, and _offerPurchaseInProgress links a purchase result to an offer.
 */
#include "store/application/OfferManager.h"

#include <memory>
#include <string>
#include <utility>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "backend/commands/PFC_GetUserOfferData.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendError.h"
#include "services/infrastructure/TimerService.h"
#include "store/application/OfferHelper.h"
#include "store/application/OfferManagerModuleOneTime.h"
#include "store/application/OfferManagerModulePermanent.h"
#include "store/application/data/OfferConfigDataRepository.h"
#include "store/application/data/OfferDataRepository.h"
#include "store/application/data/OfferPopupData.h"
#include "store/application/purchase/PurchaseManager.h"
#include "store/application/services/StoreService.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
using Data::OfferType;
using Platform::Log;

constexpr const char* OWNER = "OfferManager";
constexpr float TIMER_INTERVAL = 1.0f;
constexpr double TIMER_TARGET = 1.0;

std::string TypeName(OfferType type) {
    return std::string(Platform::EnumName(type));
}

// The lobby start-up's offer step: the initial popup until it was attempted once, then the
// regular one.
void JoinLobbyStartUp() {
    using Steps = Lobby::LobbyStartUpSteps;
    // The first callback answers whether an offer popup is allowed now, the second opens one. Both
    // look the manager up when they are called and capture nothing, so the registration holds no
    // pointer to this manager.
    Steps::Table().Register(
        Steps::OFFER_POPUP,
        [] {
            auto* offers = App::Need<App::AppManagerSlot::Offer>(Steps::OWNER, "AllowShowOfferPopup");
            return offers != nullptr && offers->AllowShowOfferPopup();
        },
        [] {
            auto* offers = App::Need<App::AppManagerSlot::Offer>(Steps::OWNER, "InitialOfferPopupShown");
            if (offers == nullptr) return;
            // The flag can be set before this step runs: the reply handler makes the initial
            // attempt itself when the conditions already hold by then.
            if (offers->InitialOfferPopupShown())
                offers->ShowOfferPopup();
            else
                offers->ShowInitialOfferPopup();
        });
}

}  // namespace

OfferManager::OfferManager() = default;
OfferManager::~OfferManager() = default;

// --- life cycle ---

void OfferManager::OnBuild() {
    CreateModules();
    JoinLobbyStartUp();
}

// Must run before OnBegin, because InitModules and BuildModulePriority work on what is created
// here. Each module keeps a reference to this manager.
void OfferManager::CreateModules() {
    CreateModule(std::make_unique<OfferManagerModuleOneTime>(*this));
    CreateModule(std::make_unique<OfferManagerModulePermanent>(*this));
}

void OfferManager::OnBegin() {
    // One app start counted; no lower bound.
    if (auto* offers = App::NeedData<App::RepositorySlot::Offer>(OWNER, "OnBegin")) {
        // Counted before InitModules, so a module that reads the counter there sees this start
        // included: a stored 3 is already 2.
        --offers->RemainingGameOpenCountToShowPopup;
        Data::OfferDataRepository::SaveRecord(OWNER, "OnBegin");
    }
    if (auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnBegin")) {
        _timer = timers->CreateTimer(TIMER_ID);
        // Ticks once a second and restarts itself at every target, for the whole run.
        _timer->StartTimer(TIMER_INTERVAL, TIMER_TARGET, true);
    }
    InitModules();
    // The list has to be ready before the reply arrives. With an empty list, ShowInitialOfferPopup
    // would still mark the initial popup as attempted and open nothing.
    BuildModulePriority();
    RequestGetUserOfferData();
}

void OfferManager::BuildModulePriority() {
    // Clearing first lets the list be rebuilt without doubling its entries. If the configuration
    // is missing the list stays empty: automatic popups and GetNextOfferUIData then find nothing,
    // while calls that name a kind still work through the map.
    _modulePriority.clear();
    const auto* config = App::NeedData<App::ConfigRepositorySlot::OfferConfig>(OWNER, "BuildModulePriority");
    if (config == nullptr) return;
    // Kinds without a module are skipped; a kind listed twice is tried twice.
    for (OfferType type : config->OfferTypePriority)
        if (KOfferManagerModule* module = Module(type)) _modulePriority.push_back(module);
}

void OfferManager::OnRegister() {
    if (auto* purchases = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnRegister")) {
        _subscriptions.Add(purchases->OnPurchaseSuccessEvent, this, &OfferManager::OnPurchaseSuccess);
        _subscriptions.Add(purchases->OnPurchaseFailedEvent, this, &OfferManager::OnPurchaseFailed);
    }
    // The timer events are subscribed only if OnBegin has already created the timer; otherwise the
    // offer timer events of this manager stay silent.
    if (_timer) {
        _subscriptions.Add(_timer->OnStart, this, &OfferManager::OnTimerStart);
        _subscriptions.Add(_timer->OnTick, this, &OfferManager::OnTimerTick);
        _subscriptions.Add(_timer->OnStop, this, &OfferManager::OnTimerStop);
    }
    // The not-enough popups take their offers from here.
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnRegister"))
        popups->SetHelperSources(Platform::Weak<Helpers::IPopupHelperSources>(this));
}

void OfferManager::OnUnRegister() {
    _subscriptions.Clear();
    // The source is cleared only while it is still this manager, so another source set in the
    // meantime is not cut off.
    if (auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
        popups != nullptr && popups->HelperSources() == this)
        popups->SetHelperSources({});
}

void OfferManager::OnEnd() {
    DeInitModules();
}

// --- the player's offers ---

void OfferManager::OnRequestGetUserOfferData() {
    auto* command = Backend::Command<Backend::PFC_GetUserOfferData>();
    // Without the command nothing is sent, so neither handler runs and _initialized keeps its
    // value.
    if (command == nullptr) return Core::Missing(OWNER, "RequestGetUserOfferData", "PFC_GetUserOfferData");
    command->Send(
        {}, this, [this](const auto& reply) { OnRequestSuccess_GetUserOfferData(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_GetUserOfferData(error); });
}

void OfferManager::OnRequestSuccess_GetUserOfferData(
    const Backend::PFCommandResponse<Contracts::GetUserOfferData::Reply>& reply) {
    constexpr const char* STEP = "OnRequestSuccess_GetUserOfferData";
    // A reply can arrive and still report failure. That case shows an error popup, leaves
    // _initialized as it was and raises no success event, whereas a backend error goes to
    // OnRequestFail_GetUserOfferData and shows nothing.
    if (reply.Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
    Data::OfferDataRepository* offers = App::NeedLoaded<App::RepositorySlot::Offer>(OWNER, STEP);
    const auto* configs = App::NeedData<App::ConfigRepositorySlot::OfferConfig>(OWNER, STEP);
    if (offers == nullptr || configs == nullptr) return;
    // A reply without a group lists no offers.
    const Contracts::OfferGroupData group =
        reply.Data && reply.Data->OfferGroupData ? *reply.Data->OfferGroupData : Contracts::OfferGroupData{};
    // The second argument is true while no group has been taken in, and again after a failed
    // request has reset the flag. It therefore has to be read before _initialized is set below.
    offers->CreateOfferGroupData(group, !_initialized, *configs);

    const bool initialOfferPopupShown = _initialOfferPopupShown;
    // Set before the question below, because OnAllowShowOfferPopup refuses while this is false and
    // the initial popup could then never open from here.
    _initialized = true;
    // If the answer is no, for example because the player is not on the Home menu, the flag stays
    // false and the initial attempt is left to the lobby start-up step.
    if (!initialOfferPopupShown && AllowShowOfferPopup()) {
        _initialOfferPopupShown = true;
        ShowInitialOfferPopup();
    }
    // Raised whether or not a popup opened, and after the group was rebuilt, so handlers read the
    // new offers.
    if (OnGetUserOfferDataRequestSuccessEvent.HasHandlers())
        Tessaly::Extensions::KExtensions::Raise(OnGetUserOfferDataRequestSuccessEvent, this,
                                                GetUserOfferDataRequestSuccessEventArgs{});
}

void OfferManager::OnRequestFail_GetUserOfferData(const Platform::BackendError&) {
    // Silently off for the rest of the run: the data are requested once, at launch.
    _initialized = false;
}

// --- the automatic popups ---

bool OfferManager::OnAllowShowOfferPopup() {
    // Five conditions must hold together: store initialised, offers loaded, app in the Lobby
    // state, Home menu open and the Box tutorial part completed. Whether there is an offer to show
    // is not asked here; the show methods ask the modules. This first refusal is the one that
    // leaves no log line.
    if (!Infrastructure::Services::Store::StoreService::STORE_INITIALIZED) return false;
    if (!_initialized) {
        Log::Info("OfferManager.OnAllowShowOfferPopup: OfferManager is not initialized.");
        return false;
    }
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr || app->ActiveAppState() != App::AppState::Lobby) {
        Log::Info("OfferManager.OnAllowShowOfferPopup: ActiveGameState is not Lobby.");
        return false;
    }
    const LobbyManager* lobby = Lobby::LobbyManagerContainer::Find<Lobby::LobbyManagerSlot::Lobby>();
    if (lobby == nullptr || lobby->LobbyMenu() != Lobby::LobbyMenu::Home) {
        Log::Info("OfferManager.OnAllowShowOfferPopup: LobbyMenu is not Home.");
        return false;
    }
    if (!Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER)) {
        Log::Info("OfferManager.OnAllowShowOfferPopup: Tutorial Box Part is not complete.");
        return false;
    }
    Log::Info("OfferManager.OnAllowShowOfferPopup: true.");
    return true;
}

void OfferManager::OnShowInitialOfferPopup() {
    // Attempted once per run, whether a popup follows or not.
    _initialOfferPopupShown = true;
    for (KOfferManagerModule* module : _modulePriority) {
        // The first module that has an active offer and consents ends the walk. With the priority
        // Permanent, OneTime and no active permanent offer, the one-time module is tried next; if
        // it declines too, nothing opens and the counter below is not reset.
        if (!module->HasActiveOffer()) continue;
        if (!module->AllowShowOfferPopup(true)) continue;
        module->ShowOfferPopup(true);
        const auto* config =
            App::NeedData<App::ConfigRepositorySlot::OfferConfig>(OWNER, "ShowInitialOfferPopup");
        auto* offers = App::NeedData<App::RepositorySlot::Offer>(OWNER, "ShowInitialOfferPopup");
        if (config != nullptr && offers != nullptr) {
            // The count restarts only after a module was told to show its popup. With 5
            // configured, the next app start lowers it to 4.
            offers->RemainingGameOpenCountToShowPopup = config->RemainingGameOpenCountToShowPopup;
            Data::OfferDataRepository::SaveRecord(OWNER, "ShowInitialOfferPopup");
        }
        return;
    }
}

// Same walk as the initial popup, but the modules are told it is not the initial one, and neither
// the start counter nor _initialOfferPopupShown changes. The general conditions are not tested
// here, so callers ask AllowShowOfferPopup first, as the lobby step does.
void OfferManager::OnShowOfferPopup() {
    for (KOfferManagerModule* module : _modulePriority) {
        if (module->HasActiveOffer() && module->AllowShowOfferPopup(false)) {
            module->ShowOfferPopup(false);
            return;
        }
    }
}

void OfferManager::OnShowOfferPopup(OfferType type, bool autoShow) {
    KOfferManagerModule* module = Module(type);
    if (module == nullptr) {
        Log::Info("OfferManager.OnShowOfferPopup: Can't find Offer module - OfferType: " + TypeName(type));
        return;
    }
    if (!module->HasActiveOffer()) {
        Log::Info("OfferManager.OnShowOfferPopup: HasActiveOffer is false - OfferType: " + TypeName(type));
        return;
    }
    // The module's consent is asked only for an automatic popup. With autoShow false, an active
    // offer of the kind is enough.
    if (autoShow && !module->AllowShowOfferPopup(false)) {
        Log::Info("OfferManager.OnShowOfferPopup: Module AllowShowOfferPopup Failed - OfferType: " +
                  TypeName(type));
        return;
    }
    module->ShowOfferPopup(false);
    // A popup opened by kind also uses up the initial one, so the lobby step goes on with the
    // regular popup. The early returns above leave the flag alone.
    _initialOfferPopupShown = true;
}

void OfferManager::OnShowOfferPopup(OfferType type, const std::string& id) {
    KOfferManagerModule* module = Module(type);
    if (module == nullptr) {
        Log::Info("OfferManager.OnShowOfferPopup: Can't find Offer module - OfferType: " + TypeName(type));
        return;
    }
    if (!module->HasActiveOffer()) {
        Log::Info("OfferManager.OnShowOfferPopup: HasActiveOffer is false - OfferType: " + TypeName(type));
        return;
    }
    // The test above covers the kind as a whole, not this id; the module deals with the id itself.
    // Unlike the overload with autoShow, this one asks for no consent and does not touch
    // _initialOfferPopupShown.
    module->ShowOfferPopup(id);
}

void OfferManager::OnUpdateOfferPopupCounter() {
    if (auto* oneTime = OneTimeOfferManagerModule()) oneTime->UpdateOfferPopupCounter();
    if (auto* permanent = PermanentOfferManagerModule()) permanent->UpdateOfferPopupCounter();
}

void OfferManager::OnUpdateOfferPopupCounter(OfferType type) {
    if (KOfferManagerModule* module = Module(type)) module->UpdateOfferPopupCounter();
}

// --- questions ---

std::optional<OfferDataList> OfferManager::OnGetOfferDataList(OfferType type) const {
    const KOfferManagerModule* module = Module(type);
    if (module == nullptr) {
        Log::Info("OfferManager.OnGetOfferDataList: Can't find Offer module - OfferType: " + TypeName(type));
        return std::nullopt;
    }
    return module->GetOfferDataList();
}

OfferUIData OfferManager::OnGetNextOfferUIData() const {
    // Starts as OneTime with a null offer, which is also the answer when no module has an active
    // one. Callers must test OfferData, since the kind alone looks valid either way.
    OfferUIData data;
    for (const KOfferManagerModule* module : _modulePriority) {
        if (!module->HasActiveOffer()) continue;
        data.OfferType = module->OfferType();
        data.OfferData = module->SelectNextOfferData();
        break;
    }
    return data;
}

std::shared_ptr<const Data::OfferData> OfferManager::OnGetNextOfferData(OfferType type) const {
    const KOfferManagerModule* module = Module(type);
    return module != nullptr ? module->SelectNextOfferData() : nullptr;
}

// The map is walked in the order of the OfferType values, not by _modulePriority, so that order
// decides if two modules report the same id. An id that no module reports as active also gives
// OneTime, so the result does not prove that the offer exists.
OfferType OfferManager::GetOfferType(const std::string& offerId) const {
    for (const auto& [type, module] : _modules)
        if (module->HasActiveOffer(offerId)) return module->OfferType();
    return OfferType::OneTime;
}

std::vector<Data::NotEnoughCurrencyOffer> OfferManager::Offers(OfferType type) const {
    std::vector<Data::NotEnoughCurrencyOffer> offers;
    const KOfferManagerModule* module = Module(type);
    if (module == nullptr) return offers;
    const std::optional<OfferDataList> list = module->GetOfferDataList();
    // Offers never loaded and a kind without a module both end as an empty list here, unlike
    // GetOfferDataList, which returns nullopt for them.
    if (!list) return offers;
    for (const auto& offer : *list) {
        const Swishvale::Backend::OfferStoreProductData* product = offer->OfferProductData();
        // A raw pointer into data the offer keeps. The aliasing shared_ptr made from it below
        // counts references on the offer and never deletes the configuration itself.
        const Data::OfferConfigData* config = offer->BaseConfig();
        // Incomplete offers are left out, so the result can be shorter than the module's list and
        // positions need not match.
        if (product == nullptr || config == nullptr) continue;
        // The configuration shares the offer's life.
        offers.push_back({offer, std::shared_ptr<const Data::OfferConfigData>(offer, config), *product});
    }
    return offers;
}

// --- the state update ---

void OfferManager::OnRequestUpdateOfferState(OfferType type, Data::OfferState state,
                                             const std::string& offerId) {
    KOfferManagerModule* module = Module(type);
    if (module == nullptr) {
        Log::Info("OfferManager.OnRequestUpdateOfferState: Can't find Offer module - OfferType: " +
                  TypeName(type));
        return;
    }
    module->RequestUpdateOfferState(state, offerId);
}

void OfferManager::OnRequestUpdateOfferStateCallback() {
    if (OnRequestUpdateOfferStateCallbackEvent.HasHandlers())
        Tessaly::Extensions::KExtensions::Raise(OnRequestUpdateOfferStateCallbackEvent, this,
                                                RequestUpdateOfferStateCallbackEventArgs{});
}

// --- buying ---

void OfferManager::PurchaseOffer(const OfferPurchaseRequestData& request) {
    // Set before the purchase starts: an outcome raised during PurchaseProduct would otherwise
    // find the flag false and be ignored, and the flag would then stay set for a later, unrelated
    // purchase.
    _offerPurchaseInProgress = true;
    auto* purchases = App::Need<App::AppManagerSlot::Purchase>(OWNER, "PurchaseOffer");
    if (purchases == nullptr) {
        // No purchase manager, so no outcome will clear the flag.
        _offerPurchaseInProgress = false;
        return;
    }
    purchases->PurchaseProduct(request.ProductId, request.ProductType, request.ProductPurchaseType,
                               request.Price);
}

void OfferManager::OnPurchaseSuccess(Core::KEventSender, const PurchaseSuccessEventArgs& args) {
    // Purchases not started through PurchaseOffer raise the same event and must not change an
    // offer's state.
    if (!_offerPurchaseInProgress) return;
    _offerPurchaseInProgress = false;
    // The product id serves as the offer id. The kind is looked up before the update is requested,
    // because GetOfferType finds only offers that are still active.
    RequestUpdateOfferState(GetOfferType(args.ProductId), Data::OfferState::Purchased, args.ProductId);
}

void OfferManager::OnPurchaseFailed(Core::KEventSender, const Core::KEventArgs&) {
    // Only the flag is cleared; the offer's state stays as it was. With no offer purchase open
    // this changes nothing.
    _offerPurchaseInProgress = false;
}

// --- the timer ---

void OfferManager::OnTimerStart(Tessaly::Services::Timer::KTimer&, float) {
    Tessaly::Extensions::KExtensions::Raise(OnOfferTimerStartedEvent, this, OfferTimerStartedEventArgs{});
}

void OfferManager::OnTimerTick(Tessaly::Services::Timer::KTimer&, float) {
    // Reached about once a second, so without a listener no event is built or raised.
    if (OnOfferTimerTickEvent.HasHandlers())
        Tessaly::Extensions::KExtensions::Raise(OnOfferTimerTickEvent, this, OfferTimerTickEventArgs{});
}

void OfferManager::OnTimerStop(Tessaly::Services::Timer::KTimer&, float) {
    Tessaly::Extensions::KExtensions::Raise(OnOfferTimerStoppedEvent, this, OfferTimerStoppedEventArgs{});
}

void OfferManager::ShowMegaDealOfferPopup() {
    // The helper returns copies, so the loop does not depend on the temporary offer list they were
    // made from.
    for (const Data::PermanentOfferData& offer :
         Helpers::OfferHelper::CreatePermanentOfferDataListFromDynamic(
             GetOfferDataList(Data::OfferType::Permanent))) {
        if (offer.Config.AssetType != Data::OfferAssetType::MegaDeal) continue;
        auto data = std::make_shared<Data::MegaDealOfferPopupData>();
        // The popup gets its own copy of the offer, as it may wait in the queue after this loop
        // and its list are gone.
        data->PermanentOfferData = offer;
        Helpers::PopupHelper::ShowOrAddToQueue(
            PopupManager::CreatePopupConfigData(Data::MegaDealOfferPopupData::POPUP, data, true));
        // Only the first Mega Deal in list order is queued; without one nothing happens. Neither
        // AllowShowOfferPopup nor the module's consent is asked on this path.
        return;
    }
}

}  // namespace Tessaly::Swishvale::Application::Managers
