#include "services/application/ads/NoAdsManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/commands/PFC_GiveNoAdsReward.h"
#include "backend/commands/PFC_InitializeNoAdsReward.h"
#include "backend/commands/PFCommandFunctionNames.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/KTimer.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/PlayerProfileManager.h"
#include "lobby/application/StatsManager.h"
#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"
#include "platform/time/DateTime.h"
#include "services/application/ads/NoAdsRewardPopupData.h"
#include "services/application/data/AdConfigDataRepository.h"
#include "services/application/data/NoAdsDataRepository.h"
#include "services/infrastructure/TimerService.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
using Platform::Log;
using Slot = App::AppManagerSlot;

constexpr const char* OWNER = "NoAdsManager";
constexpr float TIMER_INTERVAL = 1.0f;

Data::NoAdsDataRepository* Repository(const char* step) {
    Data::NoAdsDataRepository* repository = App::RepositoryContainer::Instance().NoAds();
    if (repository == nullptr || repository->DataCollection() == nullptr) {
        Core::Missing(OWNER, step, "NoAdsDataRepository");
        return nullptr;
    }
    return repository;
}

Data::NoAdsDataRepositoryCollection* Collection(const char* step) {
    Data::NoAdsDataRepository* repository = Repository(step);
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

const Data::InterstitialAdsConfigData* InterstitialConfig(const char* step) {
    const Data::AdConfigDataRepository* config = App::ConfigRepositoryContainer::Instance().AdConfig();
    if (config == nullptr || config->DataCollection() == nullptr) {
        Core::Missing(OWNER, step, "AdConfigDataRepository");
        return nullptr;
    }
    return &config->DataCollection()->InterstitialAdsConfig;
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::ranges::find(codes, code) != codes.end();
}

// Seconds from now (UTC) to the date; negative once it has passed.
double SecondsUntil(const Platform::DateTime& date) {
    return date.ToUniversalTime().SecondsSince(Platform::DateTime::UtcNow());
}

bool HasEnded(const Platform::DateTime& date) {
    return Platform::DateTime::UtcNow() >= date.ToUniversalTime();
}

// The lobby is open on its Home tab.
bool IsOnLobbyHome() {
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr || app->ActiveAppState() != App::AppState::Lobby) return false;
    const Lobby::LobbyManagerContainer* container = Lobby::LobbyManagerContainer::Instance();
    const LobbyManager* lobby = container != nullptr ? container->Lobby() : nullptr;
    return lobby != nullptr && lobby->LobbyMenu() == Lobby::LobbyMenu::Home;
}

// A reply's dates and flag into the repository, saved.
template <typename TData>
void StoreReply(const TData& data, const char* step) {
    Data::NoAdsDataRepository* repository = Repository(step);
    if (repository == nullptr) return;
    Data::NoAdsDataRepositoryCollection& collection = *repository->DataCollection();
    collection.StartDate = data.StartDate;
    collection.EndDate = data.EndDate;
    collection.NoAdsRewardGiven = data.NoAdsRewardGiven;
    repository->Save();
}

}  // namespace

NoAdsManager::NoAdsManager() = default;
NoAdsManager::~NoAdsManager() = default;

// --- life cycle ---

void NoAdsManager::OnBegin() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    auto* timers = services != nullptr ? services->Get<App::ServiceSlot::Timer>() : nullptr;
    if (timers != nullptr)
        _timer = timers->CreateTimer(TIMER_ID);
    else
        Core::Missing(OWNER, "OnBegin", "TimerService");

    const Backend::PlayFabCommandManager& commands = Backend::PlayFabCommandManager::Instance();
    commands.TakeCommand(_command_InitializeNoAdsReward,
                         Backend::PFCommandFunctionNames::NoAdsReward_Initialize, OWNER);
    commands.TakeCommand(_command_GiveNoAdsReward, Backend::PFCommandFunctionNames::NoAdsReward_Give, OWNER);
    Init();
}

void NoAdsManager::Init() {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("Init");
    if (collection == nullptr) return;
    if (collection->IsNoAdsRewardActive())
        StartTimer();
    else if (collection->NoAdsRewardGiven && !collection->NoAdsRewardEndPopupShown)
        _waitingNoAdsRewardEndPopup = true;
}

void NoAdsManager::OnRegister() {
    if (_timer) _timer->OnStop.Add(this, &NoAdsManager::OnTimerStop);
    if (_command_GiveNoAdsReward != nullptr) {
        _command_GiveNoAdsReward->OnRequestSuccessEvent.Add(this,
                                                            &NoAdsManager::OnRequestSuccess_GiveNoAdsReward);
        _command_GiveNoAdsReward->OnRequestFailEvent.Add(this, &NoAdsManager::OnRequestFail_GiveNoAdsReward);
    } else {
        Core::Missing(OWNER, "OnRegister", "PFC_GiveNoAdsReward");
    }
    if (_command_InitializeNoAdsReward != nullptr) {
        _command_InitializeNoAdsReward->OnRequestSuccessEvent.Add(
            this, &NoAdsManager::OnRequestSuccess_InitializeNoAdsReward);
        _command_InitializeNoAdsReward->OnRequestFailEvent.Add(
            this, &NoAdsManager::OnRequestFail_InitializeNoAdsReward);
    } else {
        Core::Missing(OWNER, "OnRegister", "PFC_InitializeNoAdsReward");
    }
}

void NoAdsManager::OnUnRegister() {
    if (_timer) _timer->OnStop.Remove(this, &NoAdsManager::OnTimerStop);
    if (_command_GiveNoAdsReward != nullptr) {
        _command_GiveNoAdsReward->OnRequestSuccessEvent.Remove(
            this, &NoAdsManager::OnRequestSuccess_GiveNoAdsReward);
        _command_GiveNoAdsReward->OnRequestFailEvent.Remove(this,
                                                            &NoAdsManager::OnRequestFail_GiveNoAdsReward);
    }
    if (_command_InitializeNoAdsReward != nullptr) {
        _command_InitializeNoAdsReward->OnRequestSuccessEvent.Remove(
            this, &NoAdsManager::OnRequestSuccess_InitializeNoAdsReward);
        _command_InitializeNoAdsReward->OnRequestFailEvent.Remove(
            this, &NoAdsManager::OnRequestFail_InitializeNoAdsReward);
    }
}

// --- properties ---

bool NoAdsManager::IsNoAdsRewardGiven() const {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("IsNoAdsRewardGiven");
    return collection != nullptr && collection->NoAdsRewardGiven;
}

bool NoAdsManager::IsNoAdsRewardEndPopupShown() const {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("IsNoAdsRewardEndPopupShown");
    return collection != nullptr && collection->NoAdsRewardEndPopupShown;
}

bool NoAdsManager::IsNoAdsRewardActive() const {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("IsNoAdsRewardActive");
    return collection != nullptr && collection->IsNoAdsRewardActive();
}

int NoAdsManager::NoAdsMatchRequirementCount() const {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("NoAdsMatchRequirementCount");
    return collection != nullptr ? collection->NoAdsMatchRequirementCount : 0;
}

void NoAdsManager::SetNoAdsPurchasedState(bool state) {
    if (Data::NoAdsDataRepository* repository = Repository("SetNoAdsPurchasedState"))
        repository->SetNoAdsPurchasedState(state);
}

bool NoAdsManager::GetNoAdsPurchasedState() const {
    const Data::NoAdsDataRepository* repository = Repository("GetNoAdsPurchasedState");
    return repository != nullptr && repository->GetNoAdsPurchasedState();
}

// --- the offer ---

bool NoAdsManager::AllowShowNoAdsRewardPopup() const {
    constexpr const char* STEP = "AllowShowNoAdsRewardPopup";
    const Data::NoAdsDataRepositoryCollection* collection = Collection(STEP);
    if (collection == nullptr || collection->NoAdsRewardGiven) return false;

    const StatsManager* stats = App::AppManagerContainer::Find<Slot::Stats>();
    if (stats == nullptr) {
        Core::Missing(OWNER, STEP, "StatsManager");
        return false;
    }
    const Data::InterstitialAdsConfigData* config = InterstitialConfig(STEP);
    if (config == nullptr || stats->Stats().CareerData.TotalMatchCount < config->MatchCount) return false;

    PlayerProfileManager* profile = App::AppManagerContainer::Find<Slot::PlayerProfile>();
    if (profile == nullptr) {
        Core::Missing(OWNER, STEP, "PlayerProfileManager");
        return false;
    }
    // Without the title data no country is listed.
    const auto& skad = Swishvale::Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData;
    if (!skad) return false;
    const std::string& countryCode = profile->PlayerProfileData().CountryCode;
    return Contains(skad->LTVRequestIncludedCountryCodes, countryCode) ||
           Contains(skad->RegularInterstitialIncludedAdCountryCodes, countryCode);
}

void NoAdsManager::ShowNoAdsRewardPopup() {
    Helpers::PopupHelper::ShowOrAddToQueue(PopupManager::CreatePopupConfigData(
        NO_ADS_REWARD_POPUP, std::make_shared<Data::NoAdsRewardPopupData>(), true));
}

bool NoAdsManager::AllowGiveNoAdsReward() const {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("AllowGiveNoAdsReward");
    return collection != nullptr && !collection->NoAdsRewardGiven;
}

void NoAdsManager::GiveNoAdsReward() {
    Log::Info("NoAdsManager.RequestCommand_GiveNoAdsReward");
    if (_command_GiveNoAdsReward == nullptr)
        return Core::Missing(OWNER, "RequestCommand_GiveNoAdsReward", "PFC_GiveNoAdsReward");
    _command_GiveNoAdsReward->Request(false);
}

void NoAdsManager::RequestCommand_InitializeNoAdsReward() {
    Log::Info("NoAdsManager.RequestCommand_InitializeNoAdsReward");
    if (_command_InitializeNoAdsReward == nullptr)
        return Core::Missing(OWNER, "RequestCommand_InitializeNoAdsReward", "PFC_InitializeNoAdsReward");
    _command_InitializeNoAdsReward->RequestWithoutTimer({}, false);
}

void NoAdsManager::OnRequestSuccess_GiveNoAdsReward(Core::KEventSender, const SuccessArgs&) {
    Log::Info("NoAdsManager.OnRequestSuccess_GiveNoAdsReward");
    const auto& response = _command_GiveNoAdsReward->Response();
    if (!response) return;
    if (response->Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
    if (!response->Data) return;
    StoreReply(*response->Data, "OnRequestSuccess_GiveNoAdsReward");
    StartTimer();
}

void NoAdsManager::OnRequestFail_GiveNoAdsReward(Core::KEventSender, const FailArgs&) {
    Log::Info("NoAdsManager.OnRequestFail_GiveNoAdsReward");
}

void NoAdsManager::OnRequestSuccess_InitializeNoAdsReward(Core::KEventSender, const SuccessArgs&) {
    Log::Info("NoAdsManager.OnRequestSuccess_InitializeNoAdsReward");
    const auto& response = _command_InitializeNoAdsReward->Response();
    if (!response) return;
    if (response->Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
    // The timer and the waiting flag follow the stored dates at the next begin.
    if (response->Data) StoreReply(*response->Data, "OnRequestSuccess_InitializeNoAdsReward");
}

void NoAdsManager::OnRequestFail_InitializeNoAdsReward(Core::KEventSender, const FailArgs&) {
    Log::Info("NoAdsManager.OnRequestFail_InitializeNoAdsReward");
}

// --- the timer and the end popup ---

void NoAdsManager::StartTimer() {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("StartTimer");
    if (collection == nullptr) return;
    if (!_timer) return Core::Missing(OWNER, "StartTimer", "TimerService");
    // A period already running (a second grant reply) starts over from the new end date.
    _timer->StopTimer(false);
    _timer->StartTimer(TIMER_INTERVAL, SecondsUntil(collection->EndDate), false);
}

void NoAdsManager::OnTimerStop(Tessaly::Services::Timer::KTimer&, float) {
    const Data::NoAdsDataRepositoryCollection* collection = Collection("OnTimerStop");
    if (collection == nullptr || !HasEnded(collection->EndDate)) return;
    _waitingNoAdsRewardEndPopup = true;
    if (IsOnLobbyHome() && AllowShowNoAdsRewardEndPopup()) ShowNoAdsRewardEndPopup();
}

bool NoAdsManager::AllowShowNoAdsRewardEndPopup() const {
    constexpr const char* STEP = "AllowShowNoAdsRewardEndPopup";
    if (!_waitingNoAdsRewardEndPopup) return false;
    const Data::NoAdsDataRepositoryCollection* collection = Collection(STEP);
    if (collection == nullptr || !collection->NoAdsRewardGiven || !HasEnded(collection->EndDate) ||
        collection->NoAdsRewardEndPopupShown)
        return false;
    PlayerProfileManager* profile = App::AppManagerContainer::Find<Slot::PlayerProfile>();
    if (profile == nullptr) {
        Core::Missing(OWNER, STEP, "PlayerProfileManager");
        return false;
    }
    return !profile->GetPlayerValuableState();
}

void NoAdsManager::ShowNoAdsRewardEndPopup() {
    auto data = std::make_shared<Data::NoAdsRewardEndPopupData>();
    const Platform::Weak<NoAdsManager> self(this);
    data->OnNoAdsRewardEndClaimed = [self] {
        if (NoAdsManager* manager = self.Get()) manager->OnNoAdsRewardEndClaimed();
    };
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(NO_ADS_REWARD_END_POPUP, std::move(data), true));
}

void NoAdsManager::OnNoAdsRewardEndClaimed() {
    Extensions::KExtensions::Raise(OnNoAdsRewardEndClaimedEvent, this, NoAdsRewardEndClaimedEventArgs{});
}

// --- matches ---

void NoAdsManager::IncreaseNoAdsMatchRequirementCount() {
    constexpr const char* STEP = "IncreaseNoAdsMatchRequirementCount";
    Data::NoAdsDataRepositoryCollection* collection = Collection(STEP);
    const Data::InterstitialAdsConfigData* config = InterstitialConfig(STEP);
    if (collection == nullptr || config == nullptr) return;
    const LevelManager* level = App::AppManagerContainer::Find<Slot::Level>();
    if (level == nullptr) return Core::Missing(OWNER, STEP, "LevelManager");
    if (level->Level() >= config->Level)
        Platform::Saturating::Increase(collection->NoAdsMatchRequirementCount);
}

}  // namespace Tessaly::Swishvale::Application::Managers
