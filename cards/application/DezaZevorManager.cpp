/*
 * Runs a card-picking game round by round, from a free or gem-paid entry to the handing over of
 * the won cards. The run lives in _activeDezaZevorGameplayData: StartGame fills it, FinishGame
 * resets it, and an empty value means no run. CallInRun chains the timed steps StartRound,
 * FinishRound and FinishGame, while RoundCardsShuffled and SelectRoundCard move a round forward in
 * between. A foul stops that chain until ContinueRoundAfterFoul reopens the same round. Events are
 * raised after the state has changed, so listeners read the new state.
 */
#include "cards/application/DezaZevorManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "cards/application/CardManager.h"
#include "cards/application/data/DezaZevorDataRepository.h"
#include "cards/application/data/DezaZevorFoulPopupData.h"
#include "cards/application/data/DezaZevorYouWonPopupData.h"
#include "common/IncreaseTaskProgressData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/KMono.h"
#include "framework/utilities/KTimeUtil.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/StatsManager.h"
#include "platform/core/Log.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticEventName.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "store/application/purchase/PurchaseManager.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Common::CardId;
using Common::CardRarity;
using Data::DezaZevorGameplayRoundData;
using Data::DezaZevorGameplayState;
using Extensions::KExtensions;
using Platform::Log;

constexpr const char* OWNER = "DezaZevorManager";
constexpr const char* FOUL_POPUP = "DezaZevorFoulPopup";
constexpr const char* YOU_WON_POPUP = "DezaZevorYouWonPopup";

// The delays of a run's steps, in seconds of game time.
constexpr float START_ROUND_DELAY = 0.5f;
// From a good pick to the next round's start takes 2.5 + 0.5 = 3 seconds; after the last round
// FinishGame runs 2.5 + 1 = 3.5 seconds after the pick.
constexpr float FINISH_ROUND_DELAY = 2.5f;
constexpr float SHOW_FOUL_POPUP_DELAY = 1.5f;
constexpr float NEXT_ROUND_DELAY = 0.5f;
constexpr float FINISH_GAME_DELAY = 1.0f;

// Null when the config can't be had; each getter below then returns its own neutral value, so
// callers need no check.
const Data::DezaZevorConfigDataRepositoryCollection* Config(const char* step) {
    return App::NeedData<App::ConfigRepositorySlot::DezaZevorConfig>(OWNER, step);
}

// The first row whose Min..Max holds the round.
template <typename TRow>
const TRow* FirstMatching(const std::vector<TRow>& rows, int roundCount) {
    // Both ends belong to the row, and the first row wins on overlap: with 1..5 and 5..9, round 5
    // takes the first. The result points into rows, so that vector must outlive it.
    auto it = std::ranges::find_if(
        rows, [roundCount](const TRow& row) { return row.Min <= roundCount && roundCount <= row.Max; });
    return it == rows.end() ? nullptr : &*it;
}

// "GO", then "GM"; a code the reply lacks leaves that balance as it is, logged.
void ApplyBalances(const std::map<std::string, int>& balance, const char* step) {
    CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step);
    if (currency == nullptr) return;
    if (auto coin = balance.find(CurrencyManager::VIRTUAL_CURRENCY_GOLD); coin != balance.end())
        currency->UpdateCoin(coin->second);
    else
        Log::Warning("[{0}] - {1}: the reply carries no coin balance", OWNER, step);
    if (auto gem = balance.find(CurrencyManager::VIRTUAL_CURRENCY_GEM); gem != balance.end())
        currency->UpdateGem(gem->second);
    else
        Log::Warning("[{0}] - {1}: the reply carries no gem balance", OWNER, step);
}

// Without a lobby, as during a scene that has none, the store counts as closed.
bool IsStoreOpen() {
    const LobbyManager* lobby = Lobby::LobbyManagerContainer::Find<Lobby::LobbyManagerSlot::Lobby>();
    return lobby != nullptr && lobby->StoreVisibilityState();
}

}  // namespace

DezaZevorManager::~DezaZevorManager() = default;

// OnHidePopup, OnPurchaseSuccess and OnPurchaseFailed all serve one aim: bringing the foul popup
// back after the player left it to get gems. Holding the handlers in _subscriptions lets
// OnUnRegister drop them together.
void DezaZevorManager::OnRegister() {
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnRegister"))
        _subscriptions.Add(popups->OnHidePopupEvent, this, &DezaZevorManager::OnHidePopup);
    if (auto* purchases = App::Need<App::AppManagerSlot::Purchase>(OWNER, "OnRegister")) {
        _subscriptions.Add(purchases->OnPurchaseSuccessEvent, this, &DezaZevorManager::OnPurchaseSuccess);
        _subscriptions.Add(purchases->OnPurchaseFailedEvent, this, &DezaZevorManager::OnPurchaseFailed);
    }
}

void DezaZevorManager::OnUnRegister() {
    _subscriptions.Clear();
}

// --- the config ---

int DezaZevorManager::UnlockLevel() const {
    const auto* config = Config("UnlockLevel");
    return config != nullptr ? config->UnlockLevel : 0;
}

int DezaZevorManager::FreeEntryTimeThreshold() const {
    const auto* config = Config("FreeEntryTimeThreshold");
    return config != nullptr ? config->FreeEntryTimeThreshold : 0;
}

int DezaZevorManager::GemEntryCost() const {
    const auto* config = Config("GemEntryCost");
    return config != nullptr ? config->GemEntryCost : 0;
}

int DezaZevorManager::BaseContinueWithGemCost() const {
    const auto* config = Config("BaseContinueWithGemCost");
    return config != nullptr ? config->BaseContinueWithGemCost : 0;
}

int DezaZevorManager::TotalRoundCount() const {
    const auto* config = Config("TotalRoundCount");
    // With 0 as the fallback, FinishRound sees no round left to play and leads to FinishGame.
    return config != nullptr ? config->TotalRoundCount : 0;
}

int DezaZevorManager::EveryGuaranteeRoundCount() const {
    const auto* config = Config("EveryGuaranteeRoundCount");
    // Every round number is divided by it; the config never takes less than 1, and neither
    // does a config built in a test.
    return config != nullptr ? std::max(1, config->EveryGuaranteeRoundCount) : 1;
}

const std::vector<Data::DezaZevorSeriesFailPercentageConfigData>&
DezaZevorManager::SeriesFailPercentageConfigDataList() const {
    // The getter returns a reference, so the empty fallback is static and outlives the call. With
    // no rows, CalculateIsFoulCard finds no chance and deals no foul by percentage.
    static const std::vector<Data::DezaZevorSeriesFailPercentageConfigData> NONE;
    const auto* config = Config("SeriesFailPercentageConfigDataList");
    return config != nullptr ? config->SeriesFailPercentageConfigDataList : NONE;
}

const std::vector<Data::DezaZevorSeriesForceFailPercentageConfigData>&
DezaZevorManager::SeriesForceFailPercentageConfigDataList() const {
    static const std::vector<Data::DezaZevorSeriesForceFailPercentageConfigData> NONE;
    const auto* config = Config("SeriesForceFailPercentageConfigDataList");
    return config != nullptr ? config->SeriesForceFailPercentageConfigDataList : NONE;
}

const std::vector<Data::DezaZevorSeriesCardPoolConfigData>& DezaZevorManager::SeriesCardPoolConfigDataList()
    const {
    // An empty list matches no pool, and CalculateCardRarity then answers Common.
    static const std::vector<Data::DezaZevorSeriesCardPoolConfigData> NONE;
    const auto* config = Config("SeriesCardPoolConfigDataList");
    return config != nullptr ? config->SeriesCardPoolConfigDataList : NONE;
}

const Data::DezaZevorCardRarityPriceConfigData& DezaZevorManager::CardRarityPriceConfigData() const {
    static const Data::DezaZevorCardRarityPriceConfigData NONE;
    const auto* config = Config("CardRarityPriceConfigData");
    return config != nullptr ? config->CardRarityPriceConfigData : NONE;
}

Platform::DateTime DezaZevorManager::LastFreeEntryDate() const {
    const auto* data = App::NeedData<App::RepositorySlot::DezaZevor>(OWNER, "LastFreeEntryDate");
    // The earliest date stands for no recorded free entry, which puts GetNextFreeEntryDate far in
    // the past.
    return data != nullptr ? data->LastFreeEntryDate : Platform::DateTime::MinValue();
}

Platform::DateTime DezaZevorManager::GetNextFreeEntryDate() const {
    // The threshold is in seconds: with 3600, the next free entry comes one hour after the last
    // one, in UTC.
    return LastFreeEntryDate().AddSeconds(FreeEntryTimeThreshold());
}

bool DezaZevorManager::IsDezaZevorUnlocked() const {
    return Helpers::PlayerLevel::Current() >= UnlockLevel();
}

// Null both without a run and in the short wait before the first round. The pointer leads into
// RoundDataList, where the next StartRound may move the elements, so don't keep it across rounds.
const DezaZevorGameplayRoundData* DezaZevorManager::GetCurrentRoundData() const {
    if (!_activeDezaZevorGameplayData || _activeDezaZevorGameplayData->RoundDataList.empty()) return nullptr;
    return &_activeDezaZevorGameplayData->RoundDataList.back();
}

// --- entry ---

void DezaZevorManager::EnterDezaZevorForFree() {
    // The waiting time is not tested here; the caller decides whether a free entry is due. The
    // present time is stored and saved before the run starts, so leaving the run early does not
    // give the free entry back.
    if (auto* repository = App::NeedLoaded<App::RepositorySlot::DezaZevor>(OWNER, "EnterDezaZevorForFree")) {
        repository->DataCollection()->LastFreeEntryDate = Platform::DateTime::UtcNow();
        repository->Save();
    }
    StartGame();
}

void DezaZevorManager::RequestCommand_DezaZevor_EnterWithGem() {
    constexpr const char* STEP = "RequestCommand_DezaZevor_EnterWithGem";
    Log::Info("{0}.{1}", OWNER, STEP);
    auto* command = Backend::Command<Backend::PFC_DezaZevorEnterWithGem>();
    // Raising the failure event here gives a listener that waits on the request an answer even
    // when nothing could be sent.
    if (command == nullptr) {
        Core::Missing(OWNER, STEP, "PFC_DezaZevorEnterWithGem");
        KExtensions::Raise(OnDezaZevorEnterWithGemRequestFailedEvent, this);
        return;
    }
    command->SendOnce(
        Backend::PFCommandEmptyRequestData{}, this,
        [this](const EnterReply& reply) { OnRequestSuccess_DezaZevor_EnterWithGem(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_DezaZevor_EnterWithGem(error); });
}

// A reply can be refused at two levels: the command itself failed or brought no data, which shows
// an error popup, or the command ran but IsSuccess is false, which only raises the failure event.
// Each path raises exactly one of the two request events.
void DezaZevorManager::OnRequestSuccess_DezaZevor_EnterWithGem(const EnterReply& reply) {
    constexpr const char* STEP = "OnRequestSuccess_DezaZevor_EnterWithGem";
    Log::Info("{0}.{1}", OWNER, STEP);
    if (reply.Status == Backend::PFCommandResponseState::Fail || !reply.Data) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnDezaZevorEnterWithGemRequestFailedEvent, this);
        return;
    }
    // Applied before IsSuccess is read, so a refused entry still brings the shown balances up to
    // date.
    ApplyBalances(reply.Data->Balance, STEP);
    if (!reply.Data->IsSuccess) {
        KExtensions::Raise(OnDezaZevorEnterWithGemRequestFailedEvent, this);
        return;
    }
    // An entry confirmed while a run is on (a late answer) starts no second run.
    if (AllowEntry()) EnterDezaZevorWithGem();
    // Raised even when AllowEntry kept a second run from starting, because the request itself
    // succeeded. When a run did start, its data is already in place for listeners.
    KExtensions::Raise(OnDezaZevorEnterWithGemRequestSucceededEvent, this);
}

void DezaZevorManager::OnRequestFail_DezaZevor_EnterWithGem(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_DezaZevor_EnterWithGem", OWNER);
    KExtensions::Raise(OnDezaZevorEnterWithGemRequestFailedEvent, this);
}

// Collects the entry event, then starts the run. An absent stats or currency manager leaves its
// fields at their defaults and does not hold up the run.
void DezaZevorManager::EnterDezaZevorWithGem() {
    constexpr const char* STEP = "EnterDezaZevorWithGem";
    Analytics::FirebaseAnalyticEventData_DezaZevorEnter enter;
    enter.Level = Helpers::PlayerLevel::Current();
    if (const StatsManager* stats = App::Need<App::AppManagerSlot::Stats>(OWNER, STEP)) {
        const auto& career = stats->Stats().CareerData;
        enter.MatchCount = career.TotalMatchCount;
        enter.WinRatio = career.WinRatio();
        enter.RegistrationDay = Utilities::KTimeUtil::ToUnixTimeMilliSeconds(career.RegisterDay);
    }
    if (const CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, STEP))
        enter.SoftCurrency = currency->Coin().Value;
    enter.EnterState = Analytics::FirebaseAnalyticDezaZevorEnterState::Gem;
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->DezaZevorEnter(enter);
    StartGame();
}

void DezaZevorManager::StartGame() {
    _activeDezaZevorGameplayData = Data::DezaZevorGameplayData{};
    // Must change before the first CallInRun, which copies the number. A step left over from run 3
    // that fires during run 4 compares 3 with 4 and does nothing.
    ++_runNumber;
    // The round list stays empty until this delay has passed, so listeners of the start event
    // below find no current round yet.
    CallInRun("StartRound", &DezaZevorManager::StartRound, START_ROUND_DELAY);
    if (ITaskReports* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, "StartGame")) {
        Data::IncreasePlayFeatureTaskProgressData report;
        report.TaskSubType = Data::TaskSubType::PlayFeature;
        report.Value = 1;
        report.FeatureName = Data::FeatureName::DezaZevor;
        tasks->IncreaseTaskProgress(report);
    }
    KExtensions::Raise(OnDezaZevorGameplayStartedEvent, this);
}

// Schedules a member function that takes effect only if the run that asked for it is still on. The
// name is kept as a bare pointer until the call fires, so pass a string literal or something that
// lives as long.
void DezaZevorManager::CallInRun(const char* name, void (DezaZevorManager::*step)(), float delay) {
    Core::KMono* mono = Core::KMono::Instance();
    // Without KMono the step is not scheduled at all, and the run stays at the step it has
    // reached.
    if (mono == nullptr) {
        Core::Missing(OWNER, name, "KMono");
        return;
    }
    // A local copy, captured by value: reading _runNumber only when the timer fires would compare
    // the number with itself.
    const std::uint64_t run = _runNumber;
    mono->Call(
        this,
        [this, run, step, name] {
            // Both tests are needed. FinishGame resets the data but leaves the number, so the
            // first catches a run that has ended; the second catches a newer run that has begun
            // since.
            if (!_activeDezaZevorGameplayData || _runNumber != run) {
                Log::Info("{0}: {1}: its run has ended; nothing done", OWNER, name);
                return;
            }
            (this->*step)();
        },
        delay);
}

// --- rounds ---

void DezaZevorManager::StartRound() {
    if (!_activeDezaZevorGameplayData) return;
    DezaZevorGameplayRoundData round;
    // Rounds count from 1: an empty list gives round 1, so round n sits at index n - 1. The foul
    // and rarity calculations rely on this.
    round.RoundCount = static_cast<int>(_activeDezaZevorGameplayData->RoundDataList.size()) + 1;
    round.State = DezaZevorGameplayState::Started;
    round.IsFoulRevealed = false;
    // Each decision sees only the earlier rounds: the new round joins the list afterwards.
    round.IsFoulCard = CalculateIsFoulCard(round.RoundCount, IsFailedInCurrentSeries());
    // The rarity comes first because the card is drawn from that rarity's unlocked cards.
    round.CardRarity = CalculateCardRarity(round.RoundCount);
    round.CardId = CalculateCardId(round.CardRarity);
    _activeDezaZevorGameplayData->IsInFailedState = false;
    // The foul decision is now stored with the round, though the player learns of it only on
    // picking; FoulCardCount includes it from here on.
    _activeDezaZevorGameplayData->RoundDataList.push_back(round);
    KExtensions::Raise(OnDezaZevorRoundStartedEvent, this);
}

// A new round is Started and takes no pick; this call opens it by making it Selectable. Until then
// SelectRoundCard only logs a warning.
void DezaZevorManager::RoundCardsShuffled() {
    if (!_activeDezaZevorGameplayData || _activeDezaZevorGameplayData->RoundDataList.empty()) return;
    _activeDezaZevorGameplayData->RoundDataList.back().State = DezaZevorGameplayState::Selectable;
    KExtensions::Raise(OnDezaZevorRoundCardsShuffledEvent, this);
}

bool DezaZevorManager::AllowSelectRoundCard() const {
    const DezaZevorGameplayRoundData* round = GetCurrentRoundData();
    return round != nullptr && !_activeDezaZevorGameplayData->IsInFailedState &&
           round->State == DezaZevorGameplayState::Selectable;
}

// Resolves the pick. A foul round needs two picks: the first marks it Failed with IsFoulRevealed
// true, and after ContinueRoundAfterFoul the second takes the good branch and reveals the card.
// One round therefore fouls at most once.
void DezaZevorManager::SelectRoundCard() {
    // A second tap, or one out of turn, must not resolve the round again.
    if (!AllowSelectRoundCard()) {
        Log::Warning("[{0}] - SelectRoundCard: the current round takes no pick now", OWNER);
        return;
    }
    // AllowSelectRoundCard has already proved that a run and a round exist, so back() is valid.
    DezaZevorGameplayRoundData& round = _activeDezaZevorGameplayData->RoundDataList.back();
    if (!round.IsFoulCard || round.IsFoulRevealed) {
        round.State = DezaZevorGameplayState::Revealed;
        CallInRun("FinishRound", &DezaZevorManager::FinishRound, FINISH_ROUND_DELAY);
    } else {
        round.IsFoulRevealed = true;
        round.State = DezaZevorGameplayState::Failed;
        // This branch schedules no FinishRound: the run waits here until it is continued or ended.
        _activeDezaZevorGameplayData->IsInFailedState = true;
        CallInRun("ShowFoulPopup", &DezaZevorManager::ShowFoulPopup, SHOW_FOUL_POPUP_DELAY);
    }
    KExtensions::Raise(OnDezaZevorRoundCardRevealedEvent, this);
}

void DezaZevorManager::FinishRound() {
    if (!_activeDezaZevorGameplayData) return;
    // With 10 rounds in all, the ninth leads to another StartRound and the tenth to FinishGame.
    if (static_cast<int>(_activeDezaZevorGameplayData->RoundDataList.size()) < TotalRoundCount())
        CallInRun("StartRound", &DezaZevorManager::StartRound, NEXT_ROUND_DELAY);
    else
        CallInRun("FinishGame", &DezaZevorManager::FinishGame, FINISH_GAME_DELAY);
    // The next step is only scheduled at this point, so listeners still see the finished round as
    // the current one.
    KExtensions::Raise(OnDezaZevorRoundFinishedEvent, this);
}

// --- fouls ---

int DezaZevorManager::FoulCardCount() const {
    // Counts rounds dealt as fouls over the whole run, not picks. Continuing does not lower it,
    // which is why the continue price keeps rising.
    if (!_activeDezaZevorGameplayData) return 0;
    return static_cast<int>(std::ranges::count_if(_activeDezaZevorGameplayData->RoundDataList,
                                                  [](const auto& round) { return round.IsFoulCard; }));
}

bool DezaZevorManager::IsInFailedRun() const {
    return _activeDezaZevorGameplayData && _activeDezaZevorGameplayData->IsInFailedState;
}

// The price doubles with each foul of the run: base cost times 2 to the power of fouls - 1. With a
// base of 10, the first foul costs 10, the second 20, the third 40. Without a foul it is 0.
int DezaZevorManager::CalculateContinuePrice() const {
    const int fouls = FoulCardCount();
    if (fouls < 1) return 0;
    const float price =
        std::ceil(std::exp2(static_cast<float>(fouls - 1)) * static_cast<float>(BaseContinueWithGemCost()));
    // A price no balance can hold (a long run over a large base) stays out of reach rather
    // than wrapping round to a small or negative number.
    if (!(price < static_cast<float>(std::numeric_limits<int>::max())))
        return std::numeric_limits<int>::max();
    // The int limit rounds up to 2147483648 as a float, so a price that gets here is below that
    // and fits the cast. The negated test above also sends NaN, such as infinity times a base of
    // 0, to the limit.
    return static_cast<int>(price);
}

void DezaZevorManager::ShowFoulPopup() {
    // The player may have continued between scheduling and showing; a popup would then offer to
    // pay for a round already open.
    if (!IsInFailedRun()) {
        Log::Info("{0}: ShowFoulPopup: no run waits on a foul; nothing shown", OWNER);
        return;
    }
    auto data = std::make_shared<Data::DezaZevorFoulPopupData>();
    // The ad is offered for the run's first foul only; from the second on, this is false.
    data->SkipWithAdAvailable = FoulCardCount() == 1;
    data->ContinuePrice = CalculateContinuePrice();
    Helpers::PopupHelper::ShowOrAddToQueue(PopupManager::CreatePopupConfigData(FOUL_POPUP, data, true));
}

bool DezaZevorManager::AllowContinueRoundAfterFoul() const {
    return IsInFailedRun();
}

// Reopens the same round instead of adding one, so the round count and the dealt card stay.
// IsFoulRevealed also stays true, and that makes the next pick succeed.
void DezaZevorManager::ContinueRoundAfterFoul() {
    if (!IsInFailedRun() || _activeDezaZevorGameplayData->RoundDataList.empty()) return;
    _activeDezaZevorGameplayData->RoundDataList.back().State = DezaZevorGameplayState::Selectable;
    _activeDezaZevorGameplayData->IsInFailedState = false;
    KExtensions::Raise(OnDezaZevorRoundContinueAfterFoulEvent, this);
}

void DezaZevorManager::RequestCommand_DezaZevor_ContinueWithGem() {
    constexpr const char* STEP = "RequestCommand_DezaZevor_ContinueWithGem";
    Log::Info("{0}.{1}", OWNER, STEP);
    auto* command = Backend::Command<Backend::PFC_DezaZevorContinueWithGem>();
    if (command == nullptr) {
        Core::Missing(OWNER, STEP, "PFC_DezaZevorContinueWithGem");
        KExtensions::Raise(OnDezaZevorContinueWithGemRequestFailedEvent, this);
        return;
    }
    // The request carries the foul count, the same number CalculateContinuePrice starts from, and
    // not the price itself.
    command->SendOnce(
        Backend::DezaZevorContinueRequestData{FoulCardCount()}, this,
        [this](const ContinueReply& reply) { OnRequestSuccess_DezaZevor_ContinueWithGem(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_DezaZevor_ContinueWithGem(error); });
}

void DezaZevorManager::OnRequestSuccess_DezaZevor_ContinueWithGem(const ContinueReply& reply) {
    constexpr const char* STEP = "OnRequestSuccess_DezaZevor_ContinueWithGem";
    Log::Info("{0}.{1}", OWNER, STEP);
    if (reply.Status == Backend::PFCommandResponseState::Fail || !reply.Data) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        KExtensions::Raise(OnDezaZevorContinueWithGemRequestFailedEvent, this);
        return;
    }
    // As on entry, the balances are taken over even when IsSuccess is false.
    ApplyBalances(reply.Data->Balance, STEP);
    if (!reply.Data->IsSuccess) {
        KExtensions::Raise(OnDezaZevorContinueWithGemRequestFailedEvent, this);
        return;
    }
    // Adds the locally calculated price to the run's total, which FinishGame reports. Continuing
    // leaves the foul count alone, so the price is still that of the foul just paid for.
    if (_activeDezaZevorGameplayData) _activeDezaZevorGameplayData->TotalGemSpent += CalculateContinuePrice();
    // An answer that arrives when the run no longer waits on a foul reopens nothing; the success
    // event still goes out.
    if (IsInFailedRun()) ContinueRoundAfterFoul();
    KExtensions::Raise(OnDezaZevorContinueWithGemRequestSucceededEvent, this);
}

void DezaZevorManager::OnRequestFail_DezaZevor_ContinueWithGem(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_DezaZevor_ContinueWithGem", OWNER);
    KExtensions::Raise(OnDezaZevorContinueWithGemRequestFailedEvent, this);
}

// --- the end of a run ---

void DezaZevorManager::FinishGame() {
    constexpr const char* STEP = "FinishGame";
    if (!_activeDezaZevorGameplayData) {
        Log::Info("{0}: {1}: no run is active; nothing done", OWNER, STEP);
        return;
    }
    if (!_activeDezaZevorGameplayData->IsInFailedState) {
        // A reference into the run's data, so its uses must stay before the reset below.
        const auto& rounds = _activeDezaZevorGameplayData->RoundDataList;
        auto countRarity = [&rounds](CardRarity rarity) {
            return static_cast<int>(std::ranges::count_if(
                rounds, [rarity](const auto& round) { return round.CardRarity == rarity; }));
        };
        Analytics::FirebaseAnalyticEventData_DezaZevorReward reward;
        reward.DerodRound = static_cast<int>(rounds.size());
        // Counts the rarity dealt in each round, foul rounds included, as these carry a card too.
        reward.DerodRare = countRarity(CardRarity::Rare);
        reward.DerodEpic = countRarity(CardRarity::Epic);
        reward.DerodGemSpent = _activeDezaZevorGameplayData->TotalGemSpent;
        reward.DerodFoulCount = FoulCardCount();
        if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
            firebase->DezaZevorReward(reward);

        const std::vector<Data::CardData> wonCards = CalculateWonCardDataList();
        if (CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, STEP))
            cards->AddCardListToPlayer(wonCards);
        ShowYouWonPopup(wonCards);
    }
    // Comes after ShowYouWonPopup, which still reads the round count. From here on, steps still
    // waiting in CallInRun find no run and do nothing.
    _activeDezaZevorGameplayData.reset();
    KExtensions::Raise(OnDezaZevorGameplayFinishedEvent, this);
}

// Merges equal cards in the order first won: rounds giving A, B, A become A with Count 2, then B
// with Count 1.
std::vector<Data::CardData> DezaZevorManager::CalculateWonCardDataList() const {
    std::vector<Data::CardData> won;
    if (!_activeDezaZevorGameplayData) return won;
    for (const DezaZevorGameplayRoundData& round : _activeDezaZevorGameplayData->RoundDataList) {
        // A round left before its card was revealed gives nothing. A foul round that was continued
        // and picked again ends as Revealed and does count.
        if (round.State != DezaZevorGameplayState::Revealed) continue;
        auto entry =
            std::ranges::find_if(won, [&round](const auto& card) { return card.CardId == round.CardId; });
        if (entry != won.end())
            ++entry->Count;
        else
            won.push_back(Data::CardData{round.CardId, 1});
    }
    return won;
}

void DezaZevorManager::ShowYouWonPopup(const std::vector<Data::CardData>& wonCards) {
    auto data = std::make_shared<Data::DezaZevorYouWonPopupData>();
    // True only when the list has reached the full round count; a run ended earlier shows the
    // popup with false.
    data->IsAllRoundsFinished =
        _activeDezaZevorGameplayData &&
        static_cast<int>(_activeDezaZevorGameplayData->RoundDataList.size()) == TotalRoundCount();
    data->CardDataList = wonCards;
    Helpers::PopupHelper::ShowOrAddToQueue(PopupManager::CreatePopupConfigData(YOU_WON_POPUP, data, true));
}

// --- the round decision ---

std::vector<const DezaZevorGameplayRoundData*> DezaZevorManager::GetSeriesRoundDataList(
    int roundCount) const {
    std::vector<const DezaZevorGameplayRoundData*> series;
    if (!_activeDezaZevorGameplayData) return series;
    // A series is a block of this many rounds, and the next line counts the rounds before the
    // block that holds roundCount. With length 5, round 7 gives (ceil(7 / 5) - 1) * 5 = 5, so the
    // list starts at index 5, round 6. Round 5 gives 0 and still belongs to the first block. The
    // lower bound keeps a roundCount of 0 from giving a negative index.
    const int length = EveryGuaranteeRoundCount();
    const auto before = static_cast<std::size_t>(
        std::max(0.0, (std::ceil(static_cast<double>(roundCount) / length) - 1.0) * length));
    const auto& rounds = _activeDezaZevorGameplayData->RoundDataList;
    // Runs to the last round played, not to the series' end, which suits a caller asking about the
    // round about to start.
    for (std::size_t i = before; i < rounds.size(); ++i) series.push_back(&rounds[i]);
    return series;
}

bool DezaZevorManager::IsFailedInCurrentSeries() const {
    const int played = _activeDezaZevorGameplayData
                           ? static_cast<int>(_activeDezaZevorGameplayData->RoundDataList.size())
                           : 0;
    // A multiple of the length means the next round opens a new series, where nothing can have
    // failed. With length 5 and 7 played, the test below looks at rounds 6 and 7.
    if (played % EveryGuaranteeRoundCount() == 0) return false;
    return std::ranges::any_of(GetSeriesRoundDataList(played + 1),
                               [](const DezaZevorGameplayRoundData* round) { return round->IsFoulCard; });
}

bool DezaZevorManager::CalculateIsFoulCard(int roundCount, bool isFailedInCurrentSeries) const {
    // The last round of a series is never a foul: with length 5, rounds 5, 10 and 15. This comes
    // first, so it also overrides a forced foul; with length 1 no round can be one.
    if (roundCount % EveryGuaranteeRoundCount() == 0) return false;

    // A row forces a foul on its ForceFailRound when its span Min..Max has had none. With
    // ForceFailRound 4 and span 1..3, three rounds without a foul make round 4 a foul; one foul
    // among them leaves round 4 to the percentages.
    const auto& forced = SeriesForceFailPercentageConfigDataList();
    auto row = std::ranges::find_if(
        forced, [roundCount](const auto& force) { return force.ForceFailRound == roundCount; });
    if (row != forced.end()) {
        // Only rounds already played count; a span reaching past them looks at those it holds.
        bool anyFoul = false;
        if (_activeDezaZevorGameplayData) {
            const auto& rounds = _activeDezaZevorGameplayData->RoundDataList;
            // Min is raised to 1 so that r - 1 can't go below index 0.
            for (int r = std::max(1, row->Min); r <= row->Max && r <= static_cast<int>(rounds.size()); ++r)
                anyFoul = anyFoul || rounds[static_cast<std::size_t>(r - 1)].IsFoulCard;
        }
        if (!anyFoul) return true;
    }

    const auto* chance = FirstMatching(SeriesFailPercentageConfigDataList(), roundCount);
    if (chance == nullptr) return false;
    const float percentage =
        isFailedInCurrentSeries ? chance->FailedCurrentSeriesPercentage : chance->DefaultPercentage;
    // The comparison is strict, so a draw equal to the percentage is no foul.
    return _random.Percentage() < percentage;
}

// Draws from a bag holding the guaranteed rarities still owed, padded with fillers up to the
// rounds left. Take a pool of rounds 1..5 with 2 Rare and 1 Epic guaranteed and Common as filler.
// At round 3, after one Rare, the bag holds Rare, Epic and one Common, so each has a one in three
// chance. If only Epic is owed at round 5, the bag holds just that.
CardRarity DezaZevorManager::CalculateCardRarity(int roundCount) const {
    const auto* pool = FirstMatching(SeriesCardPoolConfigDataList(), roundCount);
    if (pool == nullptr) return CardRarity::Common;

    std::vector<const DezaZevorGameplayRoundData*> seen;
    if (_activeDezaZevorGameplayData) {
        const auto& rounds = _activeDezaZevorGameplayData->RoundDataList;
        // Only rounds inside the pool's own span count towards its guarantees; cards from an
        // earlier pool do not.
        for (int r = std::max(1, pool->Min); r < roundCount && r <= static_cast<int>(rounds.size()); ++r)
            seen.push_back(&rounds[static_cast<std::size_t>(r - 1)]);
    }

    std::vector<CardRarity> bag;
    for (const auto& guaranteed : pool->GuaranteedCardPoolConfigDataList) {
        const auto drawn = std::ranges::count_if(
            seen, [&guaranteed](const auto* round) { return round->CardRarity == guaranteed.CardRarity; });
        for (auto k = guaranteed.CardCount - drawn; k > 0; --k) bag.push_back(guaranteed.CardRarity);
    }
    const auto& fillers = pool->FillerCardRarityList;
    // Without fillers the bag holds only what is owed, and no draw is made from an empty list.
    if (!fillers.empty()) {
        // The round being decided is included, hence the + 1: at round 3 of a pool ending at 5,
        // three rounds are left. When the owed cards already number that many, no filler is added.
        const auto roundsLeft = static_cast<std::size_t>(std::max(0, pool->Max - roundCount + 1));
        while (bag.size() < roundsLeft)
            bag.push_back(fillers[static_cast<std::size_t>(_random.Index(static_cast<int>(fillers.size())))]);
    }
    // Reached when a pool has no fillers and owes nothing more.
    if (bag.empty()) return CardRarity::Common;
    return bag[static_cast<std::size_t>(_random.Index(static_cast<int>(bag.size())))];
}

CardId DezaZevorManager::CalculateCardId(CardRarity cardRarity) const {
    const CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "CalculateCardId");
    if (cards == nullptr) return CardId::CleanShot;
    // Tries the wanted rarity, then steps through Previous until one has an unlocked card; within
    // a rarity each card is equally likely. The loop stops once Previous hands back the same
    // rarity.
    for (CardRarity rarity = cardRarity;; rarity = KExtensions::Previous(rarity)) {
        const std::vector<CardId> ids = cards->GetUnlockedCardIdListByRarity(rarity);
        if (!ids.empty()) return ids[static_cast<std::size_t>(_random.Index(static_cast<int>(ids.size())))];
        if (KExtensions::Previous(rarity) == rarity) break;
    }
    // Last resort, drawn from all unlocked cards whatever their rarity, even one above the rarity
    // asked for.
    const std::vector<CardId> unlocked = cards->GetUnlockedCardIdList();
    if (unlocked.empty()) return CardId::CleanShot;
    return unlocked[static_cast<std::size_t>(_random.Index(static_cast<int>(unlocked.size())))];
}

// --- the foul popup's way back ---

void DezaZevorManager::ReturnToFoulPopup(const char* step) {
    // With the store open the popup would come up over it; OnStoreStateChanged shows it once the
    // store closes.
    if (!IsInFailedRun() || IsStoreOpen()) return;
    Log::Info("{0}: {1}: the foul popup comes back", OWNER, step);
    ShowFoulPopup();
}

void DezaZevorManager::OnHidePopup(Core::KEventSender, const OnPopupHideEventArgs& e) {
    // Only the popup about too few gems leads back; hiding any other one, the foul popup included,
    // changes nothing here.
    if (e.PopupName != Helpers::PopupHelper::NOT_ENOUGH_GEM_POPUP) return;
    const PopupManager* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    // While all popups are being hidden, showing a new one would work against that.
    if (popups != nullptr && popups->WaitForHideAll()) return;
    ReturnToFoulPopup("OnHidePopup");
}

void DezaZevorManager::OnPurchaseSuccess(Core::KEventSender, const PurchaseSuccessEventArgs&) {
    ReturnToFoulPopup("OnPurchaseSuccess");
}

// A failed purchase leads back just as a successful one does, since the run still waits on the
// player's choice.
void DezaZevorManager::OnPurchaseFailed(Core::KEventSender, const Core::KEventArgs&) {
    ReturnToFoulPopup("OnPurchaseFailed");
}

void DezaZevorManager::OnStoreStateChanged(Core::KEventSender, const Lobby::StoreStateChangedEventArgs& e) {
    // Acts only on closing, and relies on the event's own value. It calls ShowFoulPopup directly,
    // so a lobby that still reports the store as open can't hold the popup back.
    if (e.StoreVisibilityState || !IsInFailedRun()) return;
    Log::Info("{0}: OnStoreStateChanged: the foul popup comes back", OWNER);
    ShowFoulPopup();
}

}  // namespace Tessaly::Swishvale::Application::Managers
