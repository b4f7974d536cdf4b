/*
 * Runs a granted period without adverts from the offer, through the backend grant, to the popup
 * that marks its end. The offer and the end popup are steps of both the lobby start and the match
 * end sequences, each with a condition asked before it is shown. A successful grant reply is
 * written to the NoAds repository first, and the timer is then started from the stored end date.
 * When the timer stops after that date, a waiting flag is set, and the end popup's condition reads
 * it along with the stored data. Begin rebuilds the timer or the flag from the repository, so a
 * period carries over between sessions.
 */
#include "services/application/ads/NoAdsManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/AppController.h"
#include "app/AppManagerContainer.h"
#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "app/ServiceContainer.h"
#include "backend/commands/PFC_GiveNoAdsReward.h"
#include "backend/commands/PFC_InitializeNoAdsReward.h"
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
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/GameEndView.h"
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

// The name under which this manager's own lookups report something missing. Steps run from the
// lobby or match end tables pass the OWNER of their table to Self instead.
constexpr const char* OWNER = "NoAdsManager";
constexpr float TIMER_INTERVAL = 1.0f;

// The pointer leads into the loaded config and is null when that config is missing, so every
// caller checks it before reading a threshold.
const Data::InterstitialAdsConfigData* InterstitialConfig(const char* step) {
    const auto* config = App::NeedData<App::ConfigRepositorySlot::AdConfig>(OWNER, step);
    return config != nullptr ? &config->InterstitialAdsConfig : nullptr;
}

bool Contains(const std::vector<std::string>& codes, const std::string& code) {
    return std::ranges::find(codes, code) != codes.end();
}

// Seconds from now (UTC) to the date; negative once it has passed.
double SecondsUntil(const Platform::DateTime& date) {
    return date.ToUniversalTime().SecondsSince(Platform::DateTime::UtcNow());
}

// The end instant itself counts as ended: with an end of 12:00:00 UTC, 11:59:59 is still inside
// the period and 12:00:00 is not.
bool HasEnded(const Platform::DateTime& date) {
    return Platform::DateTime::UtcNow() >= date.ToUniversalTime();
}

// The lobby is open on its Home tab.
bool IsOnLobbyHome() {
    // The app state is tested before the lobby is looked up, and a missing app or lobby reads as
    // not being on Home. OnTimerStop then leaves the popup to the sequences instead of opening it
    // at once.
    const App::AppController* app = App::AppController::Instance();
    if (app == nullptr || app->ActiveAppState() != App::AppState::Lobby) return false;
    const LobbyManager* lobby = Lobby::LobbyManagerContainer::Find<Lobby::LobbyManagerSlot::Lobby>();
    return lobby != nullptr && lobby->LobbyMenu() == Lobby::LobbyMenu::Home;
}

// A reply's dates and flag into the repository, saved.
template <typename TData>
void StoreReply(const TData& data, const char* step) {
    // A template because the grant and the initialize replies are different types with the same
    // three fields. Only those fields are overwritten; NoAdsRewardEndPopupShown and
    // NoAdsMatchRequirementCount keep their values. Save comes after all three, so dates and flag
    // are stored together.
    Data::NoAdsDataRepository* repository = App::NeedLoaded<App::RepositorySlot::NoAds>(OWNER, step);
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

namespace {

// The manager when a step runs: a manager put in the slot later answers, an empty slot writes
// the step's skip line.
NoAdsManager* Self(const char* owner, const char* step) {
    auto* noAds = App::Need<App::AppManagerSlot::NoAds>(owner, step);
    return noAds;
}

// One popup in both sequences: `allow` and `show`, each named in its skip line; at a match
// end after the Box tutorial only.
void JoinSequences(Lobby::LobbyStartUpSteps::Step lobbyStep, Matchmaking::GameEndPopupSteps::Step gameEndStep,
                   const char* allowName, bool (NoAdsManager::*allow)() const, const char* showName,
                   void (NoAdsManager::*show)()) {
    // The lambdas capture by value because the tables run them long after this function has
    // returned. The two names are copied as bare pointers, so callers must pass strings that live
    // as long as the tables, such as literals.
    auto allowed = [=](const char* owner) {
        auto* noAds = Self(owner, allowName);
        return noAds != nullptr && (noAds->*allow)();
    };
    // The manager is looked up again here, not carried over from the condition, so if the slot has
    // emptied in between nothing is shown.
    auto shown = [=](const char* owner) {
        if (auto* noAds = Self(owner, showName)) (noAds->*show)();
    };
    using LobbySteps = Lobby::LobbyStartUpSteps;
    using GameEndSteps = Matchmaking::GameEndPopupSteps;
    LobbySteps::Table().Register(
        lobbyStep, [=] { return allowed(LobbySteps::OWNER); }, [=] { shown(LobbySteps::OWNER); });
    GameEndSteps::Table().Register(
        gameEndStep,
        [=](Matchmaking::GameEndView& view) {
            // The tutorial is tested first, so before it is completed the manager is not looked up
            // and no skip line is written.
            return view.BoxTutorialCompleted() && allowed(GameEndSteps::OWNER);
        },
        [=](Matchmaking::GameEndView&) { shown(GameEndSteps::OWNER); });
}

}  // namespace

// Only method pointers and names are handed over, never `this`, so the registered steps do not
// depend on this particular instance staying alive.
void NoAdsManager::OnBuild() {
    JoinSequences(Lobby::LobbyStartUpSteps::NO_ADS_REWARD_POPUP,
                  Matchmaking::GameEndPopupSteps::NO_ADS_REWARD_POPUP, "AllowShowNoAdsRewardPopup",
                  &NoAdsManager::AllowShowNoAdsRewardPopup, "ShowNoAdsRewardPopup",
                  &NoAdsManager::ShowNoAdsRewardPopup);
    JoinSequences(Lobby::LobbyStartUpSteps::NO_ADS_REWARD_END_POPUP,
                  Matchmaking::GameEndPopupSteps::NO_ADS_REWARD_END_POPUP, "AllowShowNoAdsRewardEndPopup",
                  &NoAdsManager::AllowShowNoAdsRewardEndPopup, "ShowNoAdsRewardEndPopup",
                  &NoAdsManager::ShowNoAdsRewardEndPopup);
}

void NoAdsManager::OnBegin() {
    // The timer has to exist before Init, which may start it at once. Without the timer service
    // Init still runs, so a period that has already ended can still set the waiting flag.
    if (auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnBegin"))
        _timer = timers->CreateTimer(TIMER_ID);
    Init();
}

// Restores the state that is not stored. An active period gets its timer back. A period that ran
// out while the app was closed has no timer left to stop, so the waiting flag is set here
// directly, unless the end popup was already shown. With no reward given, neither happens.
void NoAdsManager::Init() {
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "Init");
    if (collection == nullptr) return;
    if (collection->IsNoAdsRewardActive())
        StartTimer();
    else if (collection->NoAdsRewardGiven && !collection->NoAdsRewardEndPopupShown)
        _waitingNoAdsRewardEndPopup = true;
}

void NoAdsManager::OnRegister() {
    // The timer is created in OnBegin; registering before that would subscribe to nothing, and the
    // end of the period would go unnoticed until a later Init.
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &NoAdsManager::OnTimerStop);
}

void NoAdsManager::OnUnRegister() {
    _subscriptions.Clear();
}

// --- properties ---

bool NoAdsManager::IsNoAdsRewardGiven() const {
    // Missing data also reads as not given, so a false answer is no proof that the reward may be
    // granted; AllowGiveNoAdsReward answers that.
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "IsNoAdsRewardGiven");
    return collection != nullptr && collection->NoAdsRewardGiven;
}

bool NoAdsManager::IsNoAdsRewardEndPopupShown() const {
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "IsNoAdsRewardEndPopupShown");
    return collection != nullptr && collection->NoAdsRewardEndPopupShown;
}

bool NoAdsManager::IsNoAdsRewardActive() const {
    // Asks the stored data afresh instead of the timer or the waiting flag, so the answer holds
    // even when no timer could be created.
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "IsNoAdsRewardActive");
    return collection != nullptr && collection->IsNoAdsRewardActive();
}

int NoAdsManager::NoAdsMatchRequirementCount() const {
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "NoAdsMatchRequirementCount");
    return collection != nullptr ? collection->NoAdsMatchRequirementCount : 0;
}

void NoAdsManager::SetNoAdsPurchasedState(bool state) {
    // The purchased state is separate from the granted period: setting it touches neither the
    // reward dates nor the timer.
    if (Data::NoAdsDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::NoAds>(OWNER, "SetNoAdsPurchasedState"))
        repository->SetNoAdsPurchasedState(state);
}

bool NoAdsManager::GetNoAdsPurchasedState() const {
    const Data::NoAdsDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::NoAds>(OWNER, "GetNoAdsPurchasedState");
    return repository != nullptr && repository->GetNoAdsPurchasedState();
}

// --- the offer ---

bool NoAdsManager::AllowShowNoAdsRewardPopup() const {
    constexpr const char* STEP = "AllowShowNoAdsRewardPopup";
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, STEP);
    // The offer is for players who never had the reward; once NoAdsRewardGiven is stored it stays
    // refused, also after the period has ended.
    if (collection == nullptr || collection->NoAdsRewardGiven) return false;

    const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, STEP);
    if (stats == nullptr) return false;
    const Data::InterstitialAdsConfigData* config = InterstitialConfig(STEP);
    // The threshold is inclusive: with a MatchCount of 5, a career of 4 matches is refused and one
    // of 5 passes.
    if (config == nullptr || stats->Stats().CareerData.TotalMatchCount < config->MatchCount) return false;

    PlayerProfileManager* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, STEP);
    if (profile == nullptr) return false;
    // Without the title data no country is listed.
    const auto& skad = Swishvale::Backend::PlayFabTitleDataStore::PlayFabSKADConfigTitleData;
    if (!skad) return false;
    const std::string& countryCode = profile->PlayerProfileData().CountryCode;
    // Being in either list is enough. The comparison is exact, including case, so the profile's
    // code must be spelled as in the title data.
    return Contains(skad->LTVRequestIncludedCountryCodes, countryCode) ||
           Contains(skad->RegularInterstitialIncludedAdCountryCodes, countryCode);
}

void NoAdsManager::ShowNoAdsRewardPopup() {
    Helpers::PopupHelper::ShowOrAddToQueue(PopupManager::CreatePopupConfigData(
        NO_ADS_REWARD_POPUP, std::make_shared<Data::NoAdsRewardPopupData>(), true));
}

bool NoAdsManager::AllowGiveNoAdsReward() const {
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "AllowGiveNoAdsReward");
    // Not simply the negation of IsNoAdsRewardGiven: with the data missing that one is false as
    // well, and negating it would allow a grant that cannot be checked.
    return collection != nullptr && !collection->NoAdsRewardGiven;
}

// Does not ask AllowGiveNoAdsReward itself, so the caller does that first. Sending changes nothing
// locally: the dates, the flag and the timer move only when a successful reply with data arrives.
void NoAdsManager::GiveNoAdsReward() {
    Log::Info("NoAdsManager.RequestCommand_GiveNoAdsReward");
    auto* command = Backend::Command<Backend::PFC_GiveNoAdsReward>();
    if (command == nullptr)
        return Core::Missing(OWNER, "RequestCommand_GiveNoAdsReward", "PFC_GiveNoAdsReward");
    command->Send(
        {}, this, [this](const auto& reply) { OnRequestSuccess_GiveNoAdsReward(reply); },
        [this](const auto& error) { OnRequestFail_GiveNoAdsReward(error); });
}

void NoAdsManager::RequestCommand_InitializeNoAdsReward() {
    Log::Info("NoAdsManager.RequestCommand_InitializeNoAdsReward");
    auto* command = Backend::Command<Backend::PFC_InitializeNoAdsReward>();
    if (command == nullptr)
        return Core::Missing(OWNER, "RequestCommand_InitializeNoAdsReward", "PFC_InitializeNoAdsReward");
    command->SendWithoutTimer(
        {}, this, [this](const auto& reply) { OnRequestSuccess_InitializeNoAdsReward(reply); },
        [this](const auto& error) { OnRequestFail_InitializeNoAdsReward(error); });
}

void NoAdsManager::OnRequestSuccess_GiveNoAdsReward(
    const Reply<Backend::PFC_GiveNoAdsRewardsResponseData>& reply) {
    Log::Info("NoAdsManager.OnRequestSuccess_GiveNoAdsReward");
    // Failure arrives in two ways: a reply whose Status is Fail ends here with an error popup,
    // while a request that fails outright goes to OnRequestFail_GiveNoAdsReward, which only logs.
    if (reply.Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
    if (!reply.Data) return;
    // Storing must come before StartTimer, which reads the end date back from the repository; the
    // other way round the timer would run towards the previous date.
    StoreReply(*reply.Data, "OnRequestSuccess_GiveNoAdsReward");
    StartTimer();
}

// The stored data stays as it was, so AllowGiveNoAdsReward still answers as before and the grant
// can be requested again.
void NoAdsManager::OnRequestFail_GiveNoAdsReward(const Platform::BackendError&) {
    Log::Info("NoAdsManager.OnRequestFail_GiveNoAdsReward");
}

void NoAdsManager::OnRequestSuccess_InitializeNoAdsReward(
    const Reply<Backend::PFC_InitializeNoAdsRewardsResponseData>& reply) {
    Log::Info("NoAdsManager.OnRequestSuccess_InitializeNoAdsReward");
    if (reply.Status == Backend::PFCommandResponseState::Fail)
        return Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
    // The timer and the waiting flag follow the stored dates at the next begin.
    if (reply.Data) StoreReply(*reply.Data, "OnRequestSuccess_InitializeNoAdsReward");
}

void NoAdsManager::OnRequestFail_InitializeNoAdsReward(const Platform::BackendError&) {
    Log::Info("NoAdsManager.OnRequestFail_InitializeNoAdsReward");
}

// --- the timer and the end popup ---

void NoAdsManager::StartTimer() {
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "StartTimer");
    if (collection == nullptr) return;
    if (!_timer) return Core::Missing(OWNER, "StartTimer", "TimerService");
    // A period already running (a second grant reply) starts over from the new end date.
    _timer->StopTimer(false);
    // The duration is worked out from the stored date at this moment, so restarting mid-period
    // does not lengthen it: an end two hours away gives 7200 seconds, and a begin one hour later
    // gives 3600.
    _timer->StartTimer(TIMER_INTERVAL, SecondsUntil(collection->EndDate), false);
}

void NoAdsManager::OnTimerStop(Tessaly::Services::Timer::KTimer&, float) {
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, "OnTimerStop");
    // A stop alone does not prove that the period is over, so the stored date decides. A stop that
    // comes before it leaves the flag untouched.
    if (collection == nullptr || !HasEnded(collection->EndDate)) return;
    // The flag is set before the condition is asked, since AllowShowNoAdsRewardEndPopup refuses at
    // once without it. Away from the lobby's Home tab the flag simply stays set, and the next
    // lobby start or match end sequence picks the popup up.
    _waitingNoAdsRewardEndPopup = true;
    if (IsOnLobbyHome() && AllowShowNoAdsRewardEndPopup()) ShowNoAdsRewardEndPopup();
}

bool NoAdsManager::AllowShowNoAdsRewardEndPopup() const {
    constexpr const char* STEP = "AllowShowNoAdsRewardEndPopup";
    if (!_waitingNoAdsRewardEndPopup) return false;
    const Data::NoAdsDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::NoAds>(OWNER, STEP);
    // The date is tested again because a new grant reply may have moved it after the flag was set.
    // The flag is not cleared here, so it is the stored NoAdsRewardEndPopupShown that refuses a
    // repeat.
    if (collection == nullptr || !collection->NoAdsRewardGiven || !HasEnded(collection->EndDate) ||
        collection->NoAdsRewardEndPopupShown)
        return false;
    PlayerProfileManager* profile = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, STEP);
    if (profile == nullptr) return false;
    // A valuable player is refused without losing the waiting flag, so a later call can still
    // allow the popup if that state changes.
    return !profile->GetPlayerValuableState();
}

void NoAdsManager::ShowNoAdsRewardEndPopup() {
    auto data = std::make_shared<Data::NoAdsRewardEndPopupData>();
    // The popup may wait in a queue and be claimed after this manager is gone. The weak reference
    // turns such a claim into nothing instead of a call on a destroyed object.
    const Platform::Weak<NoAdsManager> self(this);
    data->OnNoAdsRewardEndClaimed = [self] {
        if (NoAdsManager* manager = self.Get()) manager->OnNoAdsRewardEndClaimed();
    };
    Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(NO_ADS_REWARD_END_POPUP, std::move(data), true));
}

void NoAdsManager::OnNoAdsRewardEndClaimed() {
    // The claim is only passed on to the listeners of the event; the stored data is not changed
    // here.
    Extensions::KExtensions::Raise(OnNoAdsRewardEndClaimedEvent, this, NoAdsRewardEndClaimedEventArgs{});
}

// --- matches ---

void NoAdsManager::IncreaseNoAdsMatchRequirementCount() {
    constexpr const char* STEP = "IncreaseNoAdsMatchRequirementCount";
    Data::NoAdsDataRepositoryCollection* collection = App::NeedData<App::RepositorySlot::NoAds>(OWNER, STEP);
    const Data::InterstitialAdsConfigData* config = InterstitialConfig(STEP);
    if (collection == nullptr || config == nullptr) return;
    const LevelManager* level = App::Need<App::AppManagerSlot::Level>(OWNER, STEP);
    if (level == nullptr) return;
    // Matches below the config's level are not counted at all, and reaching it adds nothing for
    // earlier ones: with a Level of 3, a match at level 2 leaves the count alone and one at level
    // 3 adds one.
    if (level->Level() >= config->Level)
        Platform::Saturating::Increase(collection->NoAdsMatchRequirementCount);
}

}  // namespace Tessaly::Swishvale::Application::Managers
