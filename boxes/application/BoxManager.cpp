/*
 * Runs the player's reward boxes: it counts down timed boxes on a shared clock, opens them after
 * the wait, for gems or for adverts, and opens the free box. An action that needs the backend goes
 * from a public method to a command, then to a success handler that checks the reply's status and
 * the backend's verdict before anything is handed out. The rewards are rolled on the client, shown
 * in a popup and passed to GiveBoxRewards. The sets _checking, _opening and _skipping remember
 * boxes with a request under way, because a failure names no box. The clock refers to a box by
 * address, so a box has to leave the clock before it leaves the list or the list is rebuilt.
 */
#include "boxes/application/BoxManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "app/timing/DurationManager.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PFC_AllowStartUnlockProcess.h"
#include "backend/commands/PFC_FinishUnlockProcess.h"
#include "backend/commands/PFC_FreeBoxRefreshTimer.h"
#include "backend/commands/PFC_IsUnlockTimerCompleted.h"
#include "backend/commands/PFC_OpenInventoryItemWithHC.h"
#include "backend/commands/PFC_SkipUnlockProcessWithAd.h"
#include "backend/commands/PFC_SkipUnlockProcessWithHC.h"
#include "backend/commands/PFC_SlotFullBoxOpenWithHC.h"
#include "backend/commands/PFC_StartUnlockProcess.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "boxes/application/calculators/BoxRewardCalculator.h"
#include "boxes/application/calculators/FreeBoxCalculator.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/application/data/BoxNameParse.h"
#include "boxes/application/data/FreeBoxOpenOneMorePopupData.h"
#include "common/CardConfigData.h"
#include "common/TaskProgress.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Data::DurationEntityState;
using Data::TimedBoxData;
using Platform::Log;

constexpr const char* OWNER = "BoxManager";

// Gives null unless the repository and its collection both exist, so a caller that gets a pointer
// can use DataCollection() without a second check.
Data::BoxDataRepository* BoxRepository() {
    Data::BoxDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>();
    return repository != nullptr && repository->DataCollection() != nullptr ? repository : nullptr;
}

Data::BoxDataRepositoryCollection* Boxes() {
    Data::BoxDataRepository* repository = BoxRepository();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

// Applies the same rule as BoxRepository to the configuration: a repository without its collection
// counts as absent, and the getters below then fall back to null, 0 or an empty container.
const Data::BoxConfigDataRepository* BoxConfig() {
    const Data::BoxConfigDataRepository* config = App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::BoxConfig>();
    return config != nullptr && config->DataCollection() != nullptr ? config : nullptr;
}

// The result can be null. Callers test it and carry on without the clock, so the box data and the
// events are still handled when there is none.
DurationManager* Clock() {
    return App::AppManagerContainer::Find<App::AppManagerSlot::Duration>();
}

Data::BoxContentRollRequestData RollRequest(int playerLevel, const Data::BoxPrizeDropRateConfigData& table) {
    Data::BoxContentRollRequestData request;
    request.PlayerLevel = playerLevel;
    request.BoxPrizeDropRateConfig = table;
    return request;
}

constexpr const char* FREE_BOX_OPEN_ONE_MORE_POPUP = "FreeBoxOpenOneMorePopup";

// The first reward of that currency in the content; none without one.
const Data::BoxCurrencyRewardData* FirstCurrency(const Data::BoxRewardContent& content, const char* vcType) {
    // The returned pointer leads into the content's own list, so it must not outlive the content
    // or a change to that list. Null tells "this currency was not rolled" apart from "0 was
    // rolled", a difference OpenFreeBox depends on.
    for (const Data::BoxCurrencyRewardData& currency : content.CurrencyRewardDataList)
        if (currency.VCType == vcType) return &currency;
    return nullptr;
}

// The first amount of that currency in the content, 0 without one.
int EarnedOf(const Data::BoxRewardContent& content, const char* vcType) {
    // An absent currency and a rolled amount of 0 both come out as 0. Code that has to tell them
    // apart calls FirstCurrency instead.
    const Data::BoxCurrencyRewardData* currency = FirstCurrency(content, vcType);
    return currency != nullptr ? currency->Amount : 0;
}

// The first count of each card in the content.
Analytics::FirebaseAnalyticEventData_CardCountInfo CardCountInfo(const Data::BoxRewardContent& content) {
    Analytics::FirebaseAnalyticEventData_CardCountInfo info;
    // Remembers the cards already written. Counts of a repeated card are not added up: with the
    // entries 3 and then 5 for one card, the record says 3.
    std::vector<Common::CardId> counted;
    for (const Data::BoxCardRewardData& card : content.CardRewardDataList) {
        if (std::ranges::find(counted, card.CardId) != counted.end()) continue;
        counted.push_back(card.CardId);
        info.CountOf(card.CardId) = card.Count;
    }
    return info;
}

// The earn fields and card counts every opening record carries, from the rolled contents.
template <typename TRecord>
void FillEarned(TRecord& record, const Data::BoxRewardContent& content) {
    // The amounts come from the rolled content and not from the converted reward list. Any record
    // type with these three fields will do, which is why this is a template.
    record.EarnGem = EarnedOf(content, CurrencyManager::VIRTUAL_CURRENCY_GEM);
    record.EarnGold = EarnedOf(content, CurrencyManager::VIRTUAL_CURRENCY_GOLD);
    record.CardCountInfo = CardCountInfo(content);
}

// Whole seconds left with the fraction dropped, as the opening records report them.
int CutSeconds(double duration) {
    // The clamp comes before the cast because converting a double outside the int range is
    // undefined behaviour. 59.9 gives 59, -2.5 gives 0, and a huge duration gives the largest int.
    return static_cast<int>(
        std::clamp(std::trunc(duration), 0.0, static_cast<double>(std::numeric_limits<int>::max())));
}

// The advert skip's log lines carry the UTC time.
void LogWithTime(const char* step) {
    Log::Info("[{0}] - {1} - {2}", Platform::DateTime::UtcNow().ToIso8601(), OWNER, step);
}

// The timed box of that instance id; none once it has left the list.
TimedBoxData* FindBox(const std::string& itemInstanceId) {
    // The list keeps ownership of the box. The pointer is good until the box is removed or the
    // inventory is rebuilt, so the reply handlers look the box up again by id and do not hold on
    // to a pointer while a request runs.
    Data::BoxDataRepositoryCollection* boxes = Boxes();
    if (boxes == nullptr) return nullptr;
    for (const std::unique_ptr<TimedBoxData>& box : boxes->TimedBoxDataList)
        if (box->ItemInstanceId == itemInstanceId) return box.get();
    return nullptr;
}

}  // namespace

BoxManager::BoxManager() = default;
BoxManager::~BoxManager() = default;

// --- life cycle ---

void BoxManager::OnBegin() {
    // A box that was unlocking when the data was stored is put back on the clock here, since the
    // clock does not learn of it in any other way at the start. Nothing happens, not even the
    // save, when the box data is not loaded.
    Data::BoxDataRepository* repository = App::NeedLoaded<App::RepositorySlot::Box>(OWNER, "OnBegin");
    if (repository == nullptr) return;
    for (const std::unique_ptr<TimedBoxData>& box : repository->DataCollection()->TimedBoxDataList)
        if (box->DurationState == DurationEntityState::InProgress) RegisterOnClock(*box, "OnBegin");
    repository->UpdateFreeBoxData();
    repository->Save();
}

// Without this subscription a countdown could reach its end and no one would ask the backend about
// it, as OnDurationManagerEntityCompleted is the link between the two.
void BoxManager::OnRegister() {
    if (DurationManager* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister"))
        _subscriptions.Add(clock->OnDurationManagerEntityCompletedEvent, this,
                           &BoxManager::OnDurationManagerEntityCompleted);
}

// Ends the subscription made in OnRegister, so the clock no longer calls into this manager.
void BoxManager::OnUnRegister() {
    _subscriptions.Clear();
}

// Handlers such as the advert skip, and RemoveTimedBox, change the box data without calling Save
// themselves. This save writes what has gathered up to the end.
void BoxManager::OnEnd() {
    if (Data::BoxDataRepository* repository = App::NeedLoaded<App::RepositorySlot::Box>(OWNER, "OnEnd"))
        repository->Save();
}

// --- properties ---

const std::vector<Data::DefaultBoxData>& BoxManager::DefaultBoxDataList() const {
    // The method returns a reference, so the empty fallback has to outlive the call; a local
    // vector would leave the caller with a dangling reference.
    static const std::vector<Data::DefaultBoxData> NONE;
    const Data::BoxDataRepositoryCollection* boxes = Boxes();
    return boxes != nullptr ? boxes->DefaultBoxDataList : NONE;
}

const std::vector<std::unique_ptr<TimedBoxData>>& BoxManager::TimedBoxDataList() const {
    // Static for the same reason as in DefaultBoxDataList. Loops over the result need no null
    // check: without data they run zero times.
    static const std::vector<std::unique_ptr<TimedBoxData>> NONE;
    const Data::BoxDataRepositoryCollection* boxes = Boxes();
    return boxes != nullptr ? boxes->TimedBoxDataList : NONE;
}

// Returns a value, so a result kept by a caller does not follow the new dates that a later timer
// refresh stores.
Data::FreeBoxData BoxManager::FreeBoxData() const {
    const Data::BoxDataRepositoryCollection* boxes = Boxes();
    return boxes != nullptr ? boxes->FreeBoxData : Data::FreeBoxData{};
}

// A missing setting reads as 1 and so counts as initialised. Only a stored value other than 1
// keeps the free box unavailable.
bool BoxManager::IsFreeBoxInitialized() const {
    return Platform::SettingsStore::Shared().GetInt(FREEBOX_INITIALIZED_PREFS_KEY, 1) == 1;
}

// 0 means that there is no configuration, besides being whatever the configuration itself may
// hold, so a caller cannot tell the two apart by the number.
int BoxManager::RequiredLevelForLastBoxSlot() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->DataCollection()->RequiredLevelForLastBoxSlot : 0;
}

// An empty map means no configuration. Look rarities up with find or contains: operator[] on the
// copy would quietly add a 0 for a missing rarity.
std::map<Common::BoxRarity, int> BoxManager::RequiredAdCountToSkipBoxUnlockProcess() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->DataCollection()->RequiredAdByRarityConfig
                             : std::map<Common::BoxRarity, int>{};
}

// Reads the counter that SetWatchedAdCountForSlotFullBox writes. It belongs to the box won with
// every slot full, whereas the adverts for a box in a slot are counted in that box's own
// WatchedAdCount.
int BoxManager::WatchedAdCountForSlotFullBox() const {
    const Data::BoxDataRepository* repository = BoxRepository();
    return repository != nullptr ? repository->GetWatchedAdCountForSlotFullBox() : 0;
}

// --- queries ---

const Data::DefaultBoxData* BoxManager::GetDefaultBoxData(const std::string& itemId) const {
    // Returns a pointer into the stored list, or null for an unknown id. With two entries of the
    // same id the first one wins.
    for (const Data::DefaultBoxData& box : DefaultBoxDataList())
        if (box.ItemId == itemId) return &box;
    return nullptr;
}

TimedBoxData* BoxManager::GetTimedBoxData(const std::string& itemInstanceId) const {
    return FindBox(itemInstanceId);
}

// Takes the first match in list order, so MoveTimedBoxToEnd can change which box is found when
// several share a state. The callers that ask for InProgress act on one box, which means they
// count on a single box unlocking at a time.
TimedBoxData* BoxManager::GetTimedBoxData(DurationEntityState durationState) const {
    for (const std::unique_ptr<TimedBoxData>& box : TimedBoxDataList())
        if (box->DurationState == durationState) return box.get();
    return nullptr;
}

const Data::DefaultBoxConfigData* BoxManager::GetDefaultBoxConfigData(const std::string& itemId) const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->GetDefaultBoxConfigData(itemId) : nullptr;
}

const Data::TimedBoxConfigData* BoxManager::GetTimedBoxConfigData(const std::string& boxId) const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->GetTimedBoxConfigData(boxId) : nullptr;
}

// Hands out its own copy of the list, which the price calculations take as an argument. Changing
// it leaves the configuration untouched.
std::vector<Data::TimedBoxConfigData> BoxManager::GetTimedBoxConfigDataList() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->DataCollection()->TimedBoxConfigDataList
                             : std::vector<Data::TimedBoxConfigData>{};
}

const Data::TimedBoxConfigData* BoxManager::GetTutorialBoxConfigData() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->GetTutorialBoxConfigData() : nullptr;
}

// True only for a box in the InProgress state. A box that is Paused while its request is under way
// does not count.
bool BoxManager::IsAnyBoxInProgress() const {
    return GetTimedBoxData(DurationEntityState::InProgress) != nullptr;
}

void BoxManager::SetWatchedAdCountForSlotFullBox(int value) {
    if (Data::BoxDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::Box>(OWNER, "SetWatchedAdCountForSlotFullBox"))
        repository->SetWatchedAdCountForSlotFullBox(value);
}

// Goes through the setter, so both ways of changing the counter share one check that the box data
// is loaded.
void BoxManager::ResetWatchedAdCountForSlotFullBox() {
    SetWatchedAdCountForSlotFullBox(0);
}

// --- content rolls ---

int BoxManager::PlayerLevel() {
    // Without level data the rolls still go ahead, as for a player of level 1, so a box that is
    // already used up on the backend still pays out.
    const auto* level = App::NeedData<App::RepositorySlot::Level>(OWNER, "PlayerLevel");
    return level != nullptr ? level->PlayerLevelData.Level : 1;
}

// A timed box has one prize table for each court, in court order. The court arrives as text, is
// turned into an index, and that table is rolled at the player's current level. An unknown box or
// one without tables gives empty content; an unreadable court only falls back to the first table,
// so the player still gets something.
Data::BoxRewardContent BoxManager::GetTimedBoxRewardContents(
    const std::string& boxId, const std::optional<std::string>& courtId) const {
    const Data::TimedBoxConfigData* config = GetTimedBoxConfigData(boxId);
    // The check for an empty list also protects the index below: tables.size() - 1 on an empty
    // list would wrap round to a huge number.
    if (config == nullptr || config->PrizeDropRateConfigList.empty()) {
        Log::Warning("[{0}] - GetTimedBoxRewardContents: box {1} has no prize table; nothing rolled", OWNER,
                     boxId);
        return {};
    }
    const auto& tables = config->PrizeDropRateConfigList;
    std::size_t index = 0;
    int court = 0;
    // The copy keeps the characters alive for the pointers used in the parse. A missing court
    // becomes empty text, which from_chars reports as an error.
    const std::string text = courtId.value_or("");
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, court);
    // The whole text has to be a number of at least 1. "2a" stops before the end, "0" is below the
    // range, "" holds no digits and a number too large for int sets an error; each of these rolls
    // the first table.
    if (error != std::errc() || at != end || court < 1) {
        Log::Warning(
            "[{0}] - GetTimedBoxRewardContents: box {1} has no readable court (\"{2}\"); the first table "
            "is rolled",
            OWNER, boxId, text);
    } else {
        // Courts count from 1 and the list from 0, and a court beyond the list takes the last
        // table. With 5 tables, court 3 gives index 2 and court 9 gives index 4.
        index = std::min(static_cast<std::size_t>(court - 1), tables.size() - 1);
    }
    return Calculators::BoxRewardCalculator::GetBoxRewardContents(RollRequest(PlayerLevel(), tables[index]));
}

// A default box has no court, so the first table is the one rolled. An unknown id or an empty
// table list is logged and gives empty content.
Data::BoxRewardContent BoxManager::GetDefaultBoxRewardContents(const std::string& boxId) const {
    const Data::DefaultBoxConfigData* config = GetDefaultBoxConfigData(boxId);
    if (config == nullptr || config->PrizeDropRateConfigList.empty()) {
        Log::Warning("[{0}] - GetDefaultBoxRewardContents: box {1} has no prize table; nothing rolled", OWNER,
                     boxId);
        return {};
    }
    return Calculators::BoxRewardCalculator::GetBoxRewardContents(
        RollRequest(PlayerLevel(), config->PrizeDropRateConfigList.front()));
}

// Finds its configuration without a box id and rolls with the calculator's tutorial method, not
// with the one the other boxes use. The first table is passed along.
Data::BoxRewardContent BoxManager::GetTutorialBoxRewardContents() const {
    const Data::TimedBoxConfigData* config = GetTutorialBoxConfigData();
    if (config == nullptr || config->PrizeDropRateConfigList.empty()) {
        Log::Warning(
            "[{0}] - GetTutorialBoxRewardContents: the tutorial box has no prize table; nothing rolled",
            OWNER);
        return {};
    }
    return Calculators::BoxRewardCalculator::GetTutorialBoxRewardContents(
        RollRequest(PlayerLevel(), config->PrizeDropRateConfigList.front()));
}

// --- conversion and grant ---

std::vector<Data::BoxRewardData> BoxManager::CalculateBoxRewards(
    const Data::BoxRewardContent& rewardContent) const {
    // The namespace in front is needed: the bare name would find this member again and the method
    // would call itself without end.
    return Calculators::CalculateBoxRewards(rewardContent);
}

// Takes one roll in two forms. The content yields the currency amounts sent to the backend; the
// reward list yields the cards and the coins and gems shown at once. Both arguments have to come
// from the same roll, or the balance shown and the balance granted drift apart. Callers take the
// box out of the list and raise their success event before they get here.
void BoxManager::GiveBoxRewards(const std::vector<Data::BoxRewardData>& rewardDataList,
                                const Data::BoxRewardContent& rewardContent) {
    std::vector<Backend::GrantVirtualCurrencyRewardRequestData> grants;
    for (const Data::BoxCurrencyRewardData& currency : rewardContent.CurrencyRewardDataList) {
        // The backend refuses an entry below 1 and with it the whole grant, and a Common box
        // rolls 0 gems: such an entry is left out.
        if (currency.Amount < 1) continue;
        // The grant is built from the raw content, in its order. A roll of 120 gold and 0 gems
        // therefore sends a single entry, the 120 gold.
        grants.push_back({currency.VCType, currency.Amount});
    }
    std::vector<Data::CardData> cards;
    for (const Data::BoxRewardData& reward : rewardDataList) {
        switch (reward.RewardType) {
            case Data::BoxRewardType::Coin:
            case Data::BoxRewardType::Gem:
                // Shown at once; the grant's answer brings the backend's balances.
                if (CurrencyManager* currency =
                        App::Need<App::AppManagerSlot::Currency>(OWNER, "GiveBoxRewards")) {
                    // This changes only the amount held on the client. The lasting change is the
                    // grant below, so an increase here must have its matching entry in the
                    // content.
                    if (reward.RewardType == Data::BoxRewardType::Coin)
                        currency->IncreaseCoin(reward.RewardAmount);
                    else
                        currency->IncreaseGem(reward.RewardAmount);
                }
                break;
            case Data::BoxRewardType::Card: {
                // The reward carries the card as text. A name that matches no card is logged and
                // skipped, and the remaining rewards are still given.
                const std::optional<Common::CardId> card =
                    Data::ParseExactName<Common::CardId>(reward.CardId);
                if (card)
                    cards.push_back({*card, reward.RewardAmount});
                else
                    Log::Warning("[{0}] - GiveBoxRewards: \"{1}\" is no card; skipped", OWNER, reward.CardId);
                break;
            }
        }
    }
    // An empty currency list does not end the method: the call below still runs, because the cards
    // travel with it.
    if (grants.empty()) Log::Info("[{0}] - GiveBoxRewards: no currency above 0; no grant sent", OWNER);
    // The box is gone on the backend already: its rewards go through the outbox, which keeps
    // them across a crash or a lost connection and gives the cards.
    if (RewardManager* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "GiveBoxRewards"))
        reward->RequestCommand_GrantOwedRewards(grants, cards);

    // The callback ignores the result, so nothing in this class waits for the cloud write or
    // repeats it. It comes after the rewards have been handed over.
    if (Swishvale::Backend::PlayFabService* playFab =
            App::Need<App::ServiceSlot::PlayFab>(OWNER, "GiveBoxRewards"))
        playFab->WriteCloudData([](bool) {});
}

// --- inventory ---

void BoxManager::UpdateInventoryBoxItems(const std::vector<Platform::PlayFab::ItemInstance>& inventory) {
    // Rebuilds the boxes from the backend's inventory while one of them may be counting down. The
    // order matters: note the id of the counting box, take it off the clock, rebuild, announce the
    // boxes, then put the box with that id back on the clock.
    Data::BoxDataRepository* repository =
        App::NeedLoaded<App::RepositorySlot::Box>(OWNER, "UpdateInventoryBoxItems");
    if (repository == nullptr) return;
    std::optional<std::string> counting;
    if (TimedBoxData* box = GetTimedBoxData(DurationEntityState::InProgress)) {
        // The id is copied because the box object itself may be gone after the rebuild; only the
        // id still leads to its successor.
        counting = box->ItemInstanceId;
        if (DurationManager* clock = Clock()) clock->UnRegisterEntity(*box);
    }
    // From here on, box pointers obtained earlier must not be used.
    repository->CreateInventoryBoxItems(inventory);
    // Announces each box now in the list, not just the new ones, so a listener has to cope with a
    // box it already knows. The box that was counting is not back on the clock yet at this point.
    for (const std::unique_ptr<TimedBoxData>& box : repository->DataCollection()->TimedBoxDataList)
        Extensions::KExtensions::Raise(OnBoxAddedEvent, this, TimedBoxDataEventArgs(*box));
    if (!counting) return;
    // If the inventory no longer holds that box, the lookup gives null and nothing is put back on
    // the clock.
    if (TimedBoxData* rebuilt = FindBox(*counting)) RegisterOnClock(*rebuilt, "UpdateInventoryBoxItems");
}

// Puts one box last and keeps the order of the others: moving B in A, B, C, D gives A, C, D, B. An
// unknown id changes nothing, and the new order is not saved here.
void BoxManager::MoveTimedBoxToEnd(const std::string& itemInstanceId) {
    Data::BoxDataRepository* repository = BoxRepository();
    if (repository == nullptr || repository->DataCollection() == nullptr) return;
    auto& boxes = repository->DataCollection()->TimedBoxDataList;
    auto found = std::ranges::find_if(boxes, [&](const std::unique_ptr<TimedBoxData>& box) {
        return box != nullptr && box->ItemInstanceId == itemInstanceId;
    });
    // The rotation moves the owning pointers, not the boxes, so each box keeps its address and the
    // clock's hold on a counting box stays valid.
    if (found != boxes.end()) std::rotate(found, found + 1, boxes.end());
}

// --- the clock ---

bool BoxManager::IsOnClock(const TimedBoxData& box) {
    // Also false when there is no clock at all, so false alone does not prove that the clock could
    // take the box.
    const DurationManager* clock = Clock();
    return clock != nullptr && clock->IsRegistered(box);
}

// Serves both a new box and one that was paused for a request. A box the clock already knows is
// resumed, so that it is not entered twice.
void BoxManager::RegisterOnClock(TimedBoxData& box, const char* step) {
    DurationManager* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, step);
    if (clock == nullptr) return;
    if (IsOnClock(box)) {
        clock->ResumeEntity(box);
        return;
    }
    clock->RegisterEntity(box);
}

// Used when the backend has given no usable end time. A box that has dropped off the clock gets
// RECHECK_SECONDS to count; one still on the clock keeps its own Duration. When that count ends,
// OnDurationManagerEntityCompleted asks the backend again.
void BoxManager::CountAgainBeforeRecheck(TimedBoxData& box) {
    if (!IsOnClock(box)) box.Duration = RECHECK_SECONDS;
    RegisterOnClock(box, "CountAgainBeforeRecheck");
}

// Clean-up after a failed request whose reply names no box. The clock resumes first, so boxes it
// still counts are left to it; a listed box that is Paused and unknown to the clock becomes
// Completed, and the player can try to open it again. The set passed in is emptied, so it must
// hold only boxes whose requests are to be given up.
void BoxManager::LeaveUnlocked(std::set<std::string>& itemInstanceIds) {
    if (DurationManager* clock = Clock()) clock->ResumeEntity();
    // A box the clock no longer counts would stay Paused: neither counting nor openable.
    for (const std::string& itemInstanceId : itemInstanceIds)
        if (TimedBoxData* box = FindBox(itemInstanceId);
            box != nullptr && box->DurationState == DurationEntityState::Paused && !IsOnClock(*box))
            box->DurationState = DurationEntityState::Completed;
    itemInstanceIds.clear();
}

// --- start ---

void BoxManager::StartUnlockProcess(const std::string& itemInstanceId) {
    // First step of a chain: ask whether the unlock is allowed, start it on the backend, then
    // start the local countdown. An unknown id ends the call silently, with no failure event.
    if (FindBox(itemInstanceId) == nullptr) return;
    AllowStartUnlockProcess(itemInstanceId);
}

void BoxManager::AllowStartUnlockProcess(const std::string& itemInstanceId) {
    if (FindBox(itemInstanceId) == nullptr) return;
    RequestCommand_InventoryAction_AllowStartUnlockProcess(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_AllowStartUnlockProcess(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_AllowStartUnlockProcess");
    auto* command = Backend::Command<Backend::PFC_AllowStartUnlockProcess>();
    // No reply will come without a command, so the failure event is raised here to release whoever
    // waits for the outcome.
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_AllowStartUnlockProcess",
                      "PFC_AllowStartUnlockProcess");
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_AllowStartUnlockProcess(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_AllowStartUnlockProcess(error); });
}

// A reply that arrives is not yet a yes. A Fail status shows the error popup, a refusal is only
// logged, and both raise the failure event; permission alone leads to the second request.
void BoxManager::OnRequestSuccess_InventoryAction_AllowStartUnlockProcess(
    const Reply<Backend::PFC_AllowStartUnlockProcessResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_AllowStartUnlockProcess");
    // The status is checked before Data is touched, because the lines below dereference Data
    // without a check of their own. The other success handlers keep the same order.
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    if (!reply.Data->AllowUnlock) {
        Log::Info("BoxManager: AllowStartUnlockProcess: the backend does not allow the unlock of {0}",
                  reply.Data->ItemInstanceId);
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    // The id comes from the reply, so answers to requests for different boxes cannot be mixed up
    // here.
    RequestCommand_InventoryAction_StartUnlockProcess(reply.Data->ItemInstanceId);
}

void BoxManager::OnRequestFail_InventoryAction_AllowStartUnlockProcess(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_AllowStartUnlockProcess");
    Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
}

void BoxManager::RequestCommand_InventoryAction_StartUnlockProcess(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_StartUnlockProcess");
    auto* command = Backend::Command<Backend::PFC_StartUnlockProcess>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_StartUnlockProcess", "PFC_StartUnlockProcess");
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_StartUnlockProcess(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_StartUnlockProcess(error); });
}

// The backend has started the unlock; now the countdown starts locally. If the box has left the
// list in the meantime, the handler ends with neither a success nor a failure event.
void BoxManager::OnRequestSuccess_InventoryAction_StartUnlockProcess(
    const Reply<Backend::PFC_StartUnlockProcessResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_StartUnlockProcess");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    TimedBoxData* box = FindBox(reply.Data->ItemInstanceId);
    if (box == nullptr) return;

    Analytics::FirebaseAnalyticEventData_BoxUnlockStarted started;
    started.BoxName = reply.Data->ItemId;
    // Read before the box goes on the clock, so the record holds the time to wait as it stood at
    // the start. The fraction is dropped: 3600.7 becomes 3600, and the price below is worked out
    // from that number.
    started.OpenTime = static_cast<int>(std::trunc(box->Duration));
    started.PriceGem = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(started.OpenTime);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxUnlockStarted"))
        firebase->BoxUnlockStarted(started);

    // Registered before the event, so a listener that reacts to the start finds the box already on
    // the clock.
    RegisterOnClock(*box, "OnRequestSuccess_InventoryAction_StartUnlockProcess");
    Extensions::KExtensions::Raise(OnBoxUnlockStartedEvent, this, TimedBoxDataEventArgs(*box));
}

void BoxManager::OnRequestFail_InventoryAction_StartUnlockProcess(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_StartUnlockProcess");
    Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
}

// --- timer end ---

void BoxManager::OnDurationManagerEntityCompleted(Core::KEventSender,
                                                  const DurationManagerEntityCompletedEventArgs& e) {
    // The clock reports its own entity id, which is matched against Id, while the backend commands
    // need ItemInstanceId. An id that belongs to no timed box is ignored. The loop ends at the
    // match because the call may raise events, and their listeners could change the list being
    // walked.
    for (const std::unique_ptr<TimedBoxData>& box : TimedBoxDataList()) {
        if (box->Id != e.Id) continue;
        IsUnlockTimerCompleted(box->ItemInstanceId);
        return;
    }
}

// The end of the local countdown is only a reason to ask; the backend decides whether the wait is
// over. The box is paused meanwhile and comes out of the pause through one of the reply handlers.
void BoxManager::IsUnlockTimerCompleted(const std::string& itemInstanceId) {
    TimedBoxData* box = FindBox(itemInstanceId);
    if (box == nullptr) return;
    if (DurationManager* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "IsUnlockTimerCompleted"))
        clock->PauseEntity(*box);
    RequestCommand_InventoryAction_IsUnlockTimerCompleted(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_IsUnlockTimerCompleted(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_IsUnlockTimerCompleted");
    auto* command = Backend::Command<Backend::PFC_IsUnlockTimerCompleted>();
    if (command == nullptr) {
        // Nothing will ever answer: the box stays paused until the next synchronisation.
        Core::Missing(OWNER, "RequestCommand_InventoryAction_IsUnlockTimerCompleted",
                      "PFC_IsUnlockTimerCompleted");
        Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
        return;
    }
    // Noted before sending, so the id is there however soon an answer comes. The failure handler
    // gets an error without a box id and relies on this set.
    _checking.insert(itemInstanceId);
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_IsUnlockTimerCompleted(error); });
}

// Four outcomes: a Fail status, a box no longer in the list, a finished wait, or a wait that still
// has time left. In the last case the countdown is set again from the backend's end date, or for a
// short recheck when there is none.
void BoxManager::OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted(
    const Reply<Backend::PFC_IsUnlockTimerCompletedResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: State Fail");
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        // A Fail reply does not say which box it was about, so all the boxes waiting for this
        // answer are released together.
        LeaveUnlocked(_checking);
        Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
        return;
    }
    const Backend::PFC_IsUnlockTimerCompletedResponseData& data = *reply.Data;
    // Taken out before the lookup, so the id does not stay behind when the box has gone.
    _checking.erase(data.ItemInstanceId);
    TimedBoxData* box = FindBox(data.ItemInstanceId);
    if (box == nullptr) {
        Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: BoxData is null");
        return;
    }
    if (data.IsCompleted) {
        // The command has already set the box Completed with 0 s left.
        if (DurationManager* clock = Clock()) clock->UnRegisterEntity(*box);
        Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: Completed");
        Extensions::KExtensions::Raise(OnBoxUnlockCompletedEvent, this, TimedBoxDataEventArgs(*box));
        return;
    }
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: Not Completed");
    if (!data.UnlockInformation) {
        // Without the backend's end there is nothing to count to; asking again every tick
        // would flood the backend.
        CountAgainBeforeRecheck(*box);
    } else {
        const Platform::DateTime end = Platform::DateTime::FromUnixMs(data.UnlockInformation->EndDate);
        // The time left is the backend's end date minus the device's UTC time. An end 90 s ahead
        // gives 90, and one 5 s in the past gives 0 instead of a negative countdown.
        box->Duration = std::max(0.0, end.SecondsSince(Platform::DateTime::UtcNow()));
        RegisterOnClock(*box, "OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted");
    }
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted - IsCompleted: {0}",
              box->Duration);
    // Listeners get the same event for "not finished yet" as for a failed request, so they must
    // not take it as proof of an error.
    Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
}

void BoxManager::OnRequestFail_InventoryAction_IsUnlockTimerCompleted(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_IsUnlockTimerCompleted");
    // Left paused, the box would wait for the next synchronisation: it counts a little and
    // asks again.
    std::set<std::string> checking;
    // The set is emptied before the loop. An id that a new check adds while the loop runs
    // therefore stays noted for its own request and is not wiped along with the old ones.
    checking.swap(_checking);
    // Only boxes that are still Paused are set counting. One that has disappeared or moved to
    // another state since the request is left as it is.
    for (const std::string& itemInstanceId : checking)
        if (TimedBoxData* box = FindBox(itemInstanceId);
            box != nullptr && box->DurationState == DurationEntityState::Paused)
            CountAgainBeforeRecheck(*box);
    Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
}

// --- open ---

void BoxManager::FinishUnlockProcess(const std::string& itemInstanceId) {
    // Opens a box after its wait. The box is paused while the backend is asked, and it leaves the
    // list only once the answer is good.
    TimedBoxData* box = FindBox(itemInstanceId);
    if (box == nullptr) return;
    if (DurationManager* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "FinishUnlockProcess"))
        clock->PauseEntity(*box);
    RequestCommand_InventoryAction_FinishUnlockProcess(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_FinishUnlockProcess(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_FinishUnlockProcess");
    auto* command = Backend::Command<Backend::PFC_FinishUnlockProcess>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_FinishUnlockProcess", "PFC_FinishUnlockProcess");
        // The id is not in _opening yet, so a set with just this box is used. Ids of other opens
        // still waiting for a reply keep their place in _opening.
        std::set<std::string> box{itemInstanceId};
        LeaveUnlocked(box);
        Extensions::KExtensions::Raise(OnBoxOpenFailedEvent, this);
        return;
    }
    // Lets a failure without a box id find the boxes that were being opened.
    _opening.insert(itemInstanceId);
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_FinishUnlockProcess(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_FinishUnlockProcess(error); });
}

// On success the steps run in a fixed order: off the clock, roll, record, popup, out of the list,
// event, grant. The roll and the record read the box's item and court, so they have to come before
// its removal.
void BoxManager::OnRequestSuccess_InventoryAction_FinishUnlockProcess(
    const Reply<Backend::PFC_FinishUnlockProcessResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_FinishUnlockProcess");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        LeaveUnlocked(_opening);
        Extensions::KExtensions::Raise(OnBoxOpenFailedEvent, this);
        return;
    }
    const Backend::PFC_FinishUnlockProcessResponseData& data = *reply.Data;
    _opening.erase(data.ItemInstanceId);
    TimedBoxData* found = FindBox(data.ItemInstanceId);
    if (found == nullptr) return;
    TimedBoxData& box = *found;

    // Must come before the removal, as the clock would otherwise hold the address of a box that no
    // longer exists.
    if (DurationManager* clock = Clock()) clock->UnRegisterEntity(box);
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(data.ItemId, box.CourtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);

    Analytics::FirebaseAnalyticEventData_BoxOpenedOnlyTime opened;
    opened.BoxName = box.ItemId;
    const Data::TimedBoxConfigData* config = box.ConfigData();
    // This is the full configured wait, not the time left, and 0 when the box has no
    // configuration. The price is the one for skipping that whole wait.
    opened.OpenTime = config != nullptr ? config->UnlockDuration : 0;
    opened.PriceGem = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(opened.OpenTime);
    FillEarned(opened, content);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxOpenedOnlyTime"))
        firebase->BoxOpenedOnlyTime(opened);

    Helpers::PopupHelper::ShowBoxRewardPopup({{box.ItemId, rewards}});

    // From here the local pointer owns the box and keeps it alive for the event. The box is
    // destroyed when this method returns, so a listener must not keep its address.
    const std::unique_ptr<TimedBoxData> removed = RemoveTimedBox(data.ItemInstanceId);
    Extensions::KExtensions::Raise(OnBoxOpenedEvent, this, TimedBoxDataEventArgs(*removed));
    GiveBoxRewards(rewards, content);
}

void BoxManager::OnRequestFail_InventoryAction_FinishUnlockProcess(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_FinishUnlockProcess");
    // The error names no box, so every id in _opening is handled and the set is emptied.
    LeaveUnlocked(_opening);
    Extensions::KExtensions::Raise(OnBoxOpenFailedEvent, this);
}

// --- shared by the early opens ---

std::unique_ptr<TimedBoxData> BoxManager::RemoveTimedBox(const std::string& itemInstanceId) {
    std::unique_ptr<TimedBoxData> removed;
    Data::BoxDataRepositoryCollection* boxes = Boxes();
    if (boxes == nullptr) return removed;
    auto& list = boxes->TimedBoxDataList;
    // The clock holds a counting box by address: nothing leaves the list while it is counted.
    DurationManager* clock = Clock();
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->ItemInstanceId != itemInstanceId) {
            ++it;
            continue;
        }
        if (clock != nullptr && IsOnClock(**it)) clock->UnRegisterEntity(**it);
        // The moved-from entry is empty only until the erase on the next line, so the list never
        // keeps a null box that the loops elsewhere would dereference.
        if (!removed) removed = std::move(*it);
        it = list.erase(it);
    }
    return removed;
}

// Hands over the backend's balance as it stands; no price is subtracted on the client. A currency
// code other than gold or gems changes nothing.
void BoxManager::ApplyBalance(const std::string& virtualCurrency, int balance) {
    CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "ApplyBalance");
    if (currency == nullptr) return;
    if (virtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GOLD)
        currency->UpdateCoin(balance);
    else if (virtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GEM)
        currency->UpdateGem(balance);
}

// Called after a refused purchase, when the client's amount may have been corrected without any
// change of balance being applied by this class.
void BoxManager::RefreshCurrencyBars(const char* step) {
    if (CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, step))
        currency->RefreshCurrencyUI();
}

// One open for gems counts towards three kinds of task, 1 each: any box, a timed box, and this
// particular box.
void BoxManager::ReportGemOpenTasks(const char* step, const std::string& boxId) {
    auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, step);
    if (tasks == nullptr) return;
    tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenBoxWithGem, 1));
    tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenTimedBoxWithGem, 1));
    auto specific = Data::TaskProgress<Data::IncreaseOpenSpecificTimedBoxWithGemTaskProgressData>(
        Data::TaskSubType::OpenSpecificTimedBoxWithGem, 1);
    // Set before the report, because the box id is what ties this progress to one kind of box.
    specific.BoxId = boxId;
    tasks->IncreaseTaskProgress(specific);
}

void BoxManager::ResumeSkipped(const std::string& itemInstanceId) {
    // The id is erased first, even when the box is gone. The argument must therefore not be an
    // element of _skipping itself, since it is used again below; for that reason the handlers walk
    // a copy of the set.
    _skipping.erase(itemInstanceId);
    TimedBoxData* box = FindBox(itemInstanceId);
    DurationManager* clock = Clock();
    // Only a box that is Paused and still on the clock is resumed, so a box that has been
    // completed or removed since is not set counting again.
    if (box != nullptr && clock != nullptr && box->DurationState == DurationEntityState::Paused &&
        IsOnClock(*box))
        clock->ResumeEntity(*box);
}

// --- gem skip ---

bool BoxManager::AllowSkipUnlockProcessWithHC(const std::string& itemInstanceId) const {
    // Changes nothing and sends nothing: the box must exist, be unlocking, and cost no more than
    // the player's gems. A Paused box is refused as well. SkipUnlockProcessWithHC does not call
    // this, so a caller that wants the check makes it beforehand.
    const TimedBoxData* box = FindBox(itemInstanceId);
    if (box == nullptr) {
        Log::Info("BoxManager: AllowSkipUnlockProcessWithHC: no box {0}", itemInstanceId);
        return false;
    }
    if (box->DurationState != DurationEntityState::InProgress) {
        Log::Info("BoxManager: AllowSkipUnlockProcessWithHC: the box {0} is not unlocking", itemInstanceId);
        return false;
    }
    // The price follows the time left at this moment, rounded to the nearest second: 59.6 s is
    // priced as 60 s. The answer holds only for now, so it should be asked again right before the
    // skip.
    const int seconds = Calculators::PriceCalculator::ToWholeSeconds(box->Duration);
    const int price = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(seconds);
    const CurrencyManager* currency =
        App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowSkipUnlockProcessWithHC");
    if (currency == nullptr) return false;
    if (!currency->AllowBuyWithGem(price)) {
        Log::Info("BoxManager: AllowSkipUnlockProcessWithHC: the gems do not cover {0}", price);
        return false;
    }
    return true;
}

void BoxManager::SkipUnlockProcessWithHC(const std::string& itemInstanceId) {
    // Pausing stops the countdown while the request runs, so the timer does not run out and start
    // a completion check in the middle of a purchase. A refusal or failure resumes the box through
    // ResumeSkipped.
    TimedBoxData* box = FindBox(itemInstanceId);
    if (box == nullptr) return;
    if (DurationManager* clock = App::Need<App::AppManagerSlot::Duration>(OWNER, "SkipUnlockProcessWithHC"))
        clock->PauseEntity(*box);
    RequestCommand_InventoryAction_SkipUnlockProcessWithHC(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_SkipUnlockProcessWithHC(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_SkipUnlockProcessWithHC");
    auto* command = Backend::Command<Backend::PFC_SkipUnlockProcessWithHC>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_SkipUnlockProcessWithHC",
                      "PFC_SkipUnlockProcessWithHC");
        // The id is not in _skipping yet. Erasing an absent id does nothing, so the call serves
        // purely to undo the pause.
        ResumeSkipped(itemInstanceId);
        Extensions::KExtensions::Raise(OnBoxUnlockSkipFailedEvent, this);
        return;
    }
    _skipping.insert(itemInstanceId);
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_SkipUnlockProcessWithHC(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_SkipUnlockProcessWithHC(error); });
}

// A Fail status resumes each skipped box, a refusal only the one named, and a success opens the
// box at once without a further request.
void BoxManager::OnRequestSuccess_InventoryAction_SkipUnlockProcessWithHC(
    const Reply<Backend::PFC_SkipUnlockProcessWithHCResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_SkipUnlockProcessWithHC");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        // The reply names no box: every skipped box counts down again.
        for (const std::string& itemInstanceId : std::set<std::string>(_skipping))
            ResumeSkipped(itemInstanceId);
        Extensions::KExtensions::Raise(OnBoxUnlockSkipFailedEvent, this);
        return;
    }
    const Backend::PFC_SkipUnlockProcessWithHCResponseData& data = *reply.Data;
    TimedBoxData* box = FindBox(data.ItemInstanceId);
    // The box has left the list since the request, so the id is dropped and nothing is rolled,
    // granted or announced.
    if (box == nullptr) {
        _skipping.erase(data.ItemInstanceId);
        return;
    }
    if (!data.IsSuccess) {
        // The command has already put the backend's balance into the currency data.
        Log::Info("BoxManager: SkipUnlockProcessWithHC: the backend refused the skip of {0}",
                  data.ItemInstanceId);
        RefreshCurrencyBars("OnRequestSuccess_InventoryAction_SkipUnlockProcessWithHC");
        ResumeSkipped(data.ItemInstanceId);
        Extensions::KExtensions::Raise(OnBoxUnlockSkipFailedEvent, this);
        return;
    }
    _skipping.erase(data.ItemInstanceId);
    if (DurationManager* clock = Clock(); clock != nullptr && IsOnClock(*box)) clock->UnRegisterEntity(*box);
    // The balance has to be set before GiveBoxRewards adds to it. With a balance of 480 after the
    // purchase and 10 gems rolled, the display ends at 490; the other way round, the 10 gems would
    // be overwritten and 480 shown.
    ApplyBalance(data.VirtualCurrency, data.Balance);
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(box->ItemId, box->CourtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);
    // Tutorial boxes are kept out of the task progress.
    if (box->BoxType != Data::BoxType::Tutorial)
        ReportGemOpenTasks("OnRequestSuccess_InventoryAction_SkipUnlockProcessWithHC", box->ItemId);

    Analytics::FirebaseAnalyticEventData_BoxOpenedTimeSkip skipped;
    skipped.BoxName = box->ItemId;
    const Data::TimedBoxConfigData* config = box->ConfigData();
    // OpenTime and PriceGem describe the full wait of this kind of box, while RemainingTime and
    // SpentGem below describe the part that was skipped.
    skipped.OpenTime = config != nullptr ? config->UnlockDuration : 0;
    skipped.PriceGem = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(skipped.OpenTime);
    // The fraction dropped, where the affordability check took the nearest second.
    skipped.RemainingTime = CutSeconds(box->Duration);
    // Worked out here from the remaining time, not read from the reply. With 1199.7 s left the
    // record uses 1199 s, while the affordability check would have priced 1200 s.
    skipped.SpentGem = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(skipped.RemainingTime);
    FillEarned(skipped, content);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxOpenedTimeSkip"))
        firebase->BoxOpenedTimeSkip(skipped);

    Helpers::PopupHelper::ShowBoxRewardPopup({{box->ItemId, rewards}});
    // Removed only after the popup and the record have read the box; from here on, box must be
    // reached through the returned pointer.
    const std::unique_ptr<TimedBoxData> removed = RemoveTimedBox(data.ItemInstanceId);
    Extensions::KExtensions::Raise(OnBoxUnlockSkippedEvent, this, TimedBoxDataEventArgs(*removed));
    GiveBoxRewards(rewards, content);
}

void BoxManager::OnRequestFail_InventoryAction_SkipUnlockProcessWithHC(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_SkipUnlockProcessWithHC");
    // Left paused, the box would neither count nor open until the next synchronisation.
    for (const std::string& itemInstanceId : std::set<std::string>(_skipping)) ResumeSkipped(itemInstanceId);
    Extensions::KExtensions::Raise(OnBoxUnlockSkipFailedEvent, this);
}

// --- advert skip ---

void BoxManager::SkipUnlockProcessWithAd(const std::string& itemInstanceId) {
    // Reports a skip step by advert to the backend, which keeps the count. The box is not paused,
    // so it goes on counting during the request and a failure has nothing to resume.
    if (FindBox(itemInstanceId) == nullptr) return;
    RequestCommand_InventoryAction_SkipUnlockProcessWithAd(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_SkipUnlockProcessWithAd(const std::string& itemInstanceId) {
    LogWithTime("RequestCommand_InventoryAction_SkipUnlockProcessWithAd");
    auto* command = Backend::Command<Backend::PFC_SkipUnlockProcessWithAd>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_SkipUnlockProcessWithAd",
                      "PFC_SkipUnlockProcessWithAd");
        Extensions::KExtensions::Raise(OnBoxUnlockSkipWithAdFailedEvent, this);
        return;
    }
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_SkipUnlockProcessWithAd(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_SkipUnlockProcessWithAd(error); });
}

// One advert may not be enough. Until the backend says the skip is finished, only the count
// changes and the box stays in the list; then the box is opened as after a normal wait.
void BoxManager::OnRequestSuccess_InventoryAction_SkipUnlockProcessWithAd(
    const Reply<Backend::PFC_SkipUnlockProcessWithAdResponseData>& reply) {
    LogWithTime("OnRequestSuccess_InventoryAction_SkipUnlockProcessWithAd");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        Extensions::KExtensions::Raise(OnBoxUnlockSkipWithAdFailedEvent, this);
        return;
    }
    const Backend::PFC_SkipUnlockProcessWithAdResponseData& data = *reply.Data;
    TimedBoxData* box = FindBox(data.ItemInstanceId);
    if (box == nullptr) return;
    // The backend's count replaces the local one instead of adding 1, so handling the same reply
    // twice does not count an advert twice.
    box->WatchedAdCount = data.WatchedAdCount;
    // The success event is used for both cases; its flag tells a listener whether the box is open
    // or merely one step closer.
    if (!data.IsFinished) {
        Extensions::KExtensions::Raise(OnBoxUnlockSkipWithAdSucceededEvent, this,
                                       BoxUnlockSkipWithAdSucceededEventArgs(*box, false));
        return;
    }
    // As nothing paused the box for this request, it may still be counting and has to come off the
    // clock before it is removed.
    if (DurationManager* clock = Clock(); clock != nullptr && IsOnClock(*box)) clock->UnRegisterEntity(*box);
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(box->ItemId, box->CourtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);
    Helpers::PopupHelper::ShowBoxRewardPopup({{box->ItemId, rewards}});
    const std::unique_ptr<TimedBoxData> removed = RemoveTimedBox(data.ItemInstanceId);
    Extensions::KExtensions::Raise(OnBoxUnlockSkipWithAdSucceededEvent, this,
                                   BoxUnlockSkipWithAdSucceededEventArgs(*removed, true));
    // No currency was spent, so there is no balance to apply first as there is in the gem
    // handlers.
    GiveBoxRewards(rewards, content);
}

void BoxManager::OnRequestFail_InventoryAction_SkipUnlockProcessWithAd(const Platform::BackendError&) {
    LogWithTime("OnRequestFail_InventoryAction_SkipUnlockProcessWithAd");
    Extensions::KExtensions::Raise(OnBoxUnlockSkipWithAdFailedEvent, this);
}

// --- a waiting box opened with gems ---

void BoxManager::InstantOpenLockedInventoryBoxItemWithHC(const std::string& itemInstanceId) {
    // Opens a waiting box directly, without its ever unlocking. Neither the clock nor the local
    // list is touched before the backend has agreed; an id unknown to the list is noticed only
    // when the reply comes.
    RequestCommand_InventoryAction_OpenInventoryItemWithHC(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_OpenInventoryItemWithHC(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_OpenInventoryItemWithHC");
    auto* command = Backend::Command<Backend::PFC_OpenInventoryItemWithHC>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_OpenInventoryItemWithHC",
                      "PFC_OpenInventoryItemWithHC");
        Extensions::KExtensions::Raise(OnBoxInstantUnlockCompleteFailedEvent, this);
        return;
    }
    command->SendWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_OpenInventoryItemWithHC(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_OpenInventoryItemWithHC(error); });
}

// Follows the gem skip, but there is no pause to undo on failure because the box was not counting.
// If the box is no longer in the list, the handler ends without an event.
void BoxManager::OnRequestSuccess_InventoryAction_OpenInventoryItemWithHC(
    const Reply<Backend::PFC_OpenInventoryItemWithHCResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_OpenInventoryItemWithHC");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        Extensions::KExtensions::Raise(OnBoxInstantUnlockCompleteFailedEvent, this);
        return;
    }
    const Backend::PFC_OpenInventoryItemWithHCResponseData& data = *reply.Data;
    TimedBoxData* box = FindBox(data.ItemInstanceId);
    if (box == nullptr) return;
    if (!data.IsSuccess) {
        Log::Info("BoxManager: InstantOpenLockedInventoryBoxItemWithHC: the backend refused the open of {0}",
                  data.ItemInstanceId);
        RefreshCurrencyBars("OnRequestSuccess_InventoryAction_OpenInventoryItemWithHC");
        Extensions::KExtensions::Raise(OnBoxInstantUnlockCompleteFailedEvent, this);
        return;
    }
    // Set before the rewards are added, because it replaces the amount shown and would wipe out an
    // increase made earlier.
    ApplyBalance(data.VirtualCurrency, data.Balance);
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(box->ItemId, box->CourtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);
    if (box->BoxType != Data::BoxType::Tutorial)
        ReportGemOpenTasks("OnRequestSuccess_InventoryAction_OpenInventoryItemWithHC", box->ItemId);

    Analytics::FirebaseAnalyticEventData_BoxOpenedLocked opened;
    opened.BoxName = box->ItemId;
    // The price for the record is worked out from the box id and the configuration list; it is not
    // the amount the backend reports as charged.
    opened.PriceGem = Calculators::PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice(
        box->ItemId, GetTimedBoxConfigDataList());
    // Looks for the box that is unlocking while this one waits, to record how long it still had to
    // go. 0 stands for no such box, and also for less than a second left.
    const TimedBoxData* unlocking = GetTimedBoxData(DurationEntityState::InProgress);
    opened.OtherRemainingTime = unlocking != nullptr ? CutSeconds(unlocking->Duration) : 0;
    FillEarned(opened, content);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxOpenedLocked"))
        firebase->BoxOpenedLocked(opened);

    Helpers::PopupHelper::ShowBoxRewardPopup({{box->ItemId, rewards}});
    const std::unique_ptr<TimedBoxData> removed = RemoveTimedBox(data.ItemInstanceId);
    Extensions::KExtensions::Raise(OnBoxInstantUnlockCompletedEvent, this, TimedBoxDataEventArgs(*removed));
    GiveBoxRewards(rewards, content);
}

void BoxManager::OnRequestFail_InventoryAction_OpenInventoryItemWithHC(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_OpenInventoryItemWithHC");
    Extensions::KExtensions::Raise(OnBoxInstantUnlockCompleteFailedEvent, this);
}

// --- the box won with every slot full ---

void BoxManager::InstantOpenSlotFullBoxItemWithHC(const std::string& itemId, const std::string& courtId) {
    // This box has no slot and so no instance id and no entry in the list. The item and the court
    // are all that identifies it, and they travel with the request.
    RequestCommand_InventoryAction_SlotFullBoxOpenWithHC(itemId, courtId);
}

void BoxManager::RequestCommand_InventoryAction_SlotFullBoxOpenWithHC(const std::string& itemId,
                                                                      const std::string& courtId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_SlotFullBoxOpenWithHC");
    auto* command = Backend::Command<Backend::PFC_SlotFullBoxOpenWithHC>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_SlotFullBoxOpenWithHC",
                      "PFC_SlotFullBoxOpenWithHC");
        Extensions::KExtensions::Raise(OnBoxInstantOpenFailedEvent, this);
        return;
    }
    Backend::SlotFullBoxOpenRequestData request;
    request.ItemId = itemId;
    request.CourtId = courtId;
    command->SendWithoutTimer(
        request, this,
        [this](const auto& reply) { OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC(reply); },
        [this](const auto& error) { OnRequestFail_InventoryAction_SlotFullBoxOpenWithHC(error); });
}

// The item and court for the roll are taken from the reply, as there is no stored box to read them
// from. For the same reason nothing is looked up, taken off the clock or removed.
void BoxManager::OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC(
    const Reply<Backend::PFC_SlotFullBoxOpenWithHCResponseData>& reply) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        Extensions::KExtensions::Raise(OnBoxInstantOpenFailedEvent, this);
        return;
    }
    const Backend::PFC_SlotFullBoxOpenWithHCResponseData& data = *reply.Data;
    if (!data.IsSuccess) {
        Log::Info("BoxManager: InstantOpenSlotFullBoxItemWithHC: the backend refused the open of {0}",
                  data.ItemId);
        RefreshCurrencyBars("OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC");
        Extensions::KExtensions::Raise(OnBoxInstantOpenFailedEvent, this);
        return;
    }
    // Applied ahead of the grant at the end, since it overwrites the balance shown instead of
    // adding to it.
    ApplyBalance(data.VirtualCurrency, data.Balance);
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(data.ItemId, data.CourtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);
    // Reported without the tutorial test of the other gem opens, because there is no TimedBoxData
    // here whose type could be read.
    ReportGemOpenTasks("OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC", data.ItemId);

    Analytics::FirebaseAnalyticEventData_BoxOpenedFullSlot opened;
    opened.BoxName = data.ItemId;
    opened.PriceGem = Calculators::PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice(
        data.ItemId, GetTimedBoxConfigDataList());
    FillEarned(opened, content);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxOpenedFullSlot"))
        firebase->BoxOpenedFullSlot(opened);

    Helpers::PopupHelper::ShowBoxRewardPopup({{data.ItemId, rewards}});
    // Carries no box data: a listener learns that the open worked, not which box it was.
    Extensions::KExtensions::Raise(OnBoxInstantOpenSucceededEvent, this);
    GiveBoxRewards(rewards, content);
}

void BoxManager::OnRequestFail_InventoryAction_SlotFullBoxOpenWithHC(const Platform::BackendError&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_SlotFullBoxOpenWithHC");
    Extensions::KExtensions::Raise(OnBoxInstantOpenFailedEvent, this);
}

// Opens the box in a single pass, with no reply to wait for and no failure event. The caller
// decides when enough adverts have been watched; the counter for the slot-full box is neither read
// nor reset here.
void BoxManager::SlotFullBoxSkipWithAd(const std::string& itemId, const std::string& courtId) {
    // No cloud function: the currencies reach the backend through the grant.
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(itemId, courtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);
    Helpers::PopupHelper::ShowBoxRewardPopup({{itemId, rewards}});
    Extensions::KExtensions::Raise(OnSlotFullBoxOpenWithAdSucceededEvent, this);
    GiveBoxRewards(rewards, content);
}

// --- free box ---

bool BoxManager::IsFreeBoxAvailable() const {
    // Compares the stored end date with the device's UTC time, and the moment of the end itself
    // already counts as available. This is a local check for the caller; RefreshFreeBoxTimer does
    // not make it.
    return IsFreeBoxInitialized() && FreeBoxData().EndDate <= Platform::DateTime::UtcNow();
}

void BoxManager::RefreshFreeBoxTimer() {
    // Despite its name, this is also the way to claim the free box: when the backend accepts the
    // refresh, the success handler opens the box.
    RequestCommand_FreeBoxRefreshTimer();
}

void BoxManager::RequestCommand_FreeBoxRefreshTimer() {
    Log::Info("BoxManager.RequestCommand_FreeBoxRefreshTimer");
    auto* command = Backend::Command<Backend::PFC_FreeBoxRefreshTimer>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_FreeBoxRefreshTimer", "PFC_FreeBoxRefreshTimer");
        Extensions::KExtensions::Raise(OnFreeBoxRefreshFailedEvent, this);
        return;
    }
    // The request carries no data, and it goes out through Send, whereas the box commands above
    // use SendWithoutTimer.
    command->Send(
        Backend::PFCommandEmptyRequestData{}, this,
        [this](const auto& reply) { OnRequestSuccess_FreeBoxRefreshTimer(reply); },
        [this](const auto& error) { OnRequestFail_FreeBoxRefreshTimer(error); });
}

// Stores the new dates first and opens the box second. A refusal therefore still corrects the
// local countdown, although no box is opened.
void BoxManager::OnRequestSuccess_FreeBoxRefreshTimer(
    const Reply<Backend::PFC_FreeBoxRefreshTimerResponseData>& reply) {
    Log::Info("BoxManager: OnRequestSuccess_FreeBoxRefreshTimer");
    if (reply.Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(reply.StatusCode);
        Extensions::KExtensions::Raise(OnFreeBoxRefreshFailedEvent, this);
        return;
    }
    const Backend::PFC_FreeBoxRefreshTimerResponseData& data = *reply.Data;
    // The backend's dates stand whatever it answered.
    if (Data::BoxDataRepository* repository =
            App::NeedLoaded<App::RepositorySlot::Box>(OWNER, "OnRequestSuccess_FreeBoxRefreshTimer")) {
        // Both dates are replaced together, so a start from one period never stands beside an end
        // from another. The save follows at once.
        repository->DataCollection()->FreeBoxData = {data.StartDate, data.EndDate};
        repository->Save();
    }
    if (!data.IsSuccess) {
        Log::Info("BoxManager: OnRequestSuccess_FreeBoxRefreshTimer: IsSuccess: False");
        Extensions::KExtensions::Raise(OnFreeBoxRefreshFailedEvent, this);
        return;
    }
    // Opened before the event, so listeners run after the reward popup has been requested and find
    // the new dates in place. The false marks the regular claim, which brings the offer of one
    // more.
    OpenFreeBox(false);
    Extensions::KExtensions::Raise(OnFreeBoxRefreshSucceededEvent, this);
}

void BoxManager::OnRequestFail_FreeBoxRefreshTimer(const Platform::BackendError&) {
    Log::Info("BoxManager: OnRequestFail_FreeBoxRefreshTimer");
    Extensions::KExtensions::Raise(OnFreeBoxRefreshFailedEvent, this);
}

// Rolls which free box it is, then its content, and gives it out. The flag picks the analytics
// record and decides about the follow-up offer: a regular claim queues it, an extra box does not,
// so one claim leads to one offer and not to an endless chain.
void BoxManager::OpenFreeBox(bool isCalledFromOpenOneMore) {
    const std::string boxId = Calculators::FreeBoxCalculator::RollFreeBox();
    const Data::BoxConfigDataRepository* config = BoxConfig();
    const Data::FreeBoxConfig* freeBox = nullptr;
    if (config != nullptr)
        for (const Data::FreeBoxConfig& candidate :
             config->DataCollection()->FreeBoxConfigData.FreeBoxConfigList)
            if (candidate.Id == boxId) {
                // Points into the configuration's own list, so it is used only within this method.
                // With equal ids the first entry is taken.
                freeBox = &candidate;
                break;
            }
    // Leaves before anything is shown, recorded or granted, so an id without configuration has no
    // half-finished effects.
    if (freeBox == nullptr) {
        Log::Warning("[{0}] - OpenFreeBox: the free box \"{1}\" has no configuration; nothing is opened",
                     OWNER, boxId);
        return;
    }
    // Read once and used for both the roll and the record, so the level reported is the level the
    // content was rolled for.
    const int level = PlayerLevel();
    const Data::BoxRewardContent content = Calculators::BoxRewardCalculator::GetBoxRewardContents(
        RollRequest(level, freeBox->PrizeDropRateConfig));
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);

    // Read before the grant: a balance sent is the one expected after it.
    auto fill = [&](Analytics::FirebaseAnalyticEventData_FreeBoxClaimed& claimed) {
        // Shared by the two record types below, which are both passed as the same base type, so
        // their fields are filled by identical rules.
        claimed.Level = level;
        FillEarned(claimed, content);
        const CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "OpenFreeBox");
        const Data::BoxCurrencyRewardData* gem =
            FirstCurrency(content, CurrencyManager::VIRTUAL_CURRENCY_GEM);
        const Data::BoxCurrencyRewardData* gold =
            FirstCurrency(content, CurrencyManager::VIRTUAL_CURRENCY_GOLD);
        const int gems = currency != nullptr ? currency->Gem().Value : 0;
        const int coins = currency != nullptr ? currency->Coin().Value : 0;
        // The expected balance is sent only for a currency that was rolled. With 100 gems and 5
        // rolled the record says 105; with no gold in the content, BalanceGold is 0 and not the
        // gold the player holds. The saturating addition stops at the limit instead of
        // overflowing.
        claimed.BalanceGem = gem != nullptr ? Platform::Saturating::Add(gems, gem->Amount) : 0;
        claimed.BalanceGold = gold != nullptr ? Platform::Saturating::Add(coins, gold->Amount) : 0;
    };
    if (isCalledFromOpenOneMore) {
        Analytics::FirebaseAnalyticEventData_FreeBoxAdClaimed claimed;
        fill(claimed);
        if (Analytics::FirebaseAnalyticModule* firebase =
                Analytics::AnalyticService::Firebase(OWNER, "FreeBoxAdClaimed"))
            firebase->FreeBoxAdClaimed(claimed);
    } else {
        Analytics::FirebaseAnalyticEventData_FreeBoxRewardClaimed claimed;
        fill(claimed);
        if (Analytics::FirebaseAnalyticModule* firebase =
                Analytics::AnalyticService::Firebase(OWNER, "FreeBoxRewardClaimed"))
            firebase->FreeBoxRewardClaimed(claimed);
    }

    // The popup gets the common free box sprite name, not the id that was rolled.
    Helpers::PopupHelper::ShowBoxRewardPopup({{App::Config::FREE_BOX_SPRITE_NAME, rewards}});
    if (!isCalledFromOpenOneMore) {
        // Behind the reward popup: the offer of one more shows when that one closes.
        if (PopupManager* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OpenFreeBox"))
            popups->AddPopupToQueue(PopupManager::CreatePopupConfigData(
                                        FREE_BOX_OPEN_ONE_MORE_POPUP,
                                        std::make_shared<Data::FreeBoxOpenOneMorePopupData>(), true),
                                    false);
    }
    // Counts for the regular claim and for the extra box alike, 1 each time.
    if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, "OpenFreeBox"))
        tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::OpenFreeBox, 1));
    // Kept last because it raises the balances shown. Run before the record is filled, it would
    // make the rolled amount count twice.
    GiveBoxRewards(rewards, content);
}

}  // namespace Tessaly::Swishvale::Application::Managers
