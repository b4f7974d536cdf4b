#include "boxes/application/BoxManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <memory>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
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
#include "backend/commands/PFCommandFunctionNames.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "boxes/application/calculators/BoxRewardCalculator.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/application/data/BoxNameParse.h"
#include "cards/application/CardManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/timing/DurationManager.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/RewardManager.h"
#include "lobby/application/data/LevelDataRepository.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/DateTime.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
namespace Analytics = Infrastructure::Services::Analytics;
using Data::DurationEntityState;
using Data::TimedBoxData;
using Platform::Log;

constexpr const char* OWNER = "BoxManager";

Data::BoxDataRepository* BoxRepository() {
    Data::BoxDataRepository* repository = App::RepositoryContainer::Instance().Box();
    return repository != nullptr && repository->DataCollection() != nullptr ? repository : nullptr;
}

Data::BoxDataRepositoryCollection* Boxes() {
    Data::BoxDataRepository* repository = BoxRepository();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

const Data::BoxConfigDataRepository* BoxConfig() {
    const Data::BoxConfigDataRepository* config = App::ConfigRepositoryContainer::Instance().BoxConfig();
    return config != nullptr && config->DataCollection() != nullptr ? config : nullptr;
}

DurationManager* Clock() {
    return App::AppManagerContainer::Find<App::AppManagerSlot::Duration>();
}

Data::BoxContentRollRequestData RollRequest(int playerLevel, const Data::BoxPrizeDropRateConfigData& table) {
    Data::BoxContentRollRequestData request;
    request.PlayerLevel = playerLevel;
    request.BoxPrizeDropRateConfig = table;
    return request;
}

// The first amount of that currency in the content, 0 without one.
int EarnedOf(const Data::BoxRewardContent& content, const char* vcType) {
    for (const Data::BoxCurrencyRewardData& currency : content.CurrencyRewardDataList)
        if (currency.VCType == vcType) return currency.Amount;
    return 0;
}

// The first count of each card in the content.
Analytics::FirebaseAnalyticEventData_CardCountInfo CardCountInfo(const Data::BoxRewardContent& content) {
    Analytics::FirebaseAnalyticEventData_CardCountInfo info;
    std::vector<Common::CardId> counted;
    for (const Data::BoxCardRewardData& card : content.CardRewardDataList) {
        if (std::ranges::find(counted, card.CardId) != counted.end()) continue;
        counted.push_back(card.CardId);
        info.CountOf(card.CardId) = card.Count;
    }
    return info;
}

// The timed box of that instance id; none once it has left the list.
TimedBoxData* FindBox(const std::string& itemInstanceId) {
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
    const Backend::PlayFabCommandManager& commands = Backend::PlayFabCommandManager::Instance();
    auto take = [&commands]<typename TCommand>(TCommand*& field, const char* functionName) {
        field = commands.GetCommand<TCommand>(functionName);
        // A command of another class under the name is a wiring fault, not a missing part.
        if (field == nullptr && commands.GetCommand(functionName) != nullptr)
            Log::Error("[{0}] - OnBegin: the command of {1} is of another class", OWNER, functionName);
    };
    using Names = Backend::PFCommandFunctionNames;
    take(_command_InventoryAction_AllowStartUnlockProcess, Names::InventoryAction_AllowStartUnlockProcess);
    take(_command_InventoryAction_StartUnlockProcess, Names::InventoryAction_StartUnlockProcess);
    take(_command_InventoryAction_FinishUnlockProcess, Names::InventoryAction_FinishUnlockProcess);
    take(_command_InventoryAction_IsUnlockTimerCompleted, Names::InventoryAction_IsUnlockTimerCompleted);
    take(_command_InventoryAction_SkipUnlockProcessWithHC, Names::InventoryAction_SkipUnlockProcessWithHC);
    take(_command_InventoryAction_OpenInventoryItemWithHC, Names::InventoryAction_OpenWithHC);
    take(_command_InventoryAction_SlotFullBoxOpenWithHC, Names::InventoryAction_SlotFullBoxOpenWithHC);
    take(_command_InventoryAction_SkipUnlockProcessWithAd, Names::InventoryAction_SkipUnlockProcessWithAd);
    take(_command_FreeBoxRefreshTimer, Names::FreeBoxAction_FreeBoxRefreshTimer);

    Data::BoxDataRepository* repository = BoxRepository();
    if (repository == nullptr) {
        Core::Missing(OWNER, "OnBegin", "BoxDataRepository");
        return;
    }
    for (const std::unique_ptr<TimedBoxData>& box : repository->DataCollection()->TimedBoxDataList)
        if (box->DurationState == DurationEntityState::InProgress) RegisterOnClock(*box, "OnBegin");
    repository->UpdateFreeBoxData();
    repository->Save();
}

void BoxManager::OnRegister() {
    auto subscribe = [this]<typename TCommand>(
                         TCommand* command, const char* name,
                         void (BoxManager::*success)(Core::KEventSender, const SuccessArgs&),
                         void (BoxManager::*fail)(Core::KEventSender, const FailArgs&)) {
        if (command == nullptr) {
            Core::Missing(OWNER, "OnRegister", name);
            return;
        }
        command->OnRequestSuccessEvent.Add(this, success);
        command->OnRequestFailEvent.Add(this, fail);
    };
    ForEachUnlockCommand(subscribe);
    if (DurationManager* clock = Clock()) {
        _clock = Platform::Weak<DurationManager>(clock);
        clock->OnDurationManagerEntityCompletedEvent.Add(this, &BoxManager::OnDurationManagerEntityCompleted);
    } else {
        Core::Missing(OWNER, "OnRegister", "DurationManager");
    }
}

void BoxManager::OnUnRegister() {
    auto unsubscribe = [this]<typename TCommand>(
                           TCommand* command, const char*,
                           void (BoxManager::*success)(Core::KEventSender, const SuccessArgs&),
                           void (BoxManager::*fail)(Core::KEventSender, const FailArgs&)) {
        if (command == nullptr) return;
        command->OnRequestSuccessEvent.Remove(this, success);
        command->OnRequestFailEvent.Remove(this, fail);
    };
    ForEachUnlockCommand(unsubscribe);
    if (DurationManager* clock = _clock.Get())
        clock->OnDurationManagerEntityCompletedEvent.Remove(this, &BoxManager::OnDurationManagerEntityCompleted);
    _clock = {};
}

// The four commands of the unlock and the open with their reply handlers, in set-up order.
template <typename TVisit>
void BoxManager::ForEachUnlockCommand(TVisit&& visit) {
    visit(_command_InventoryAction_AllowStartUnlockProcess, "PFC_AllowStartUnlockProcess",
          &BoxManager::OnRequestSuccess_InventoryAction_AllowStartUnlockProcess,
          &BoxManager::OnRequestFail_InventoryAction_AllowStartUnlockProcess);
    visit(_command_InventoryAction_StartUnlockProcess, "PFC_StartUnlockProcess",
          &BoxManager::OnRequestSuccess_InventoryAction_StartUnlockProcess,
          &BoxManager::OnRequestFail_InventoryAction_StartUnlockProcess);
    visit(_command_InventoryAction_IsUnlockTimerCompleted, "PFC_IsUnlockTimerCompleted",
          &BoxManager::OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted,
          &BoxManager::OnRequestFail_InventoryAction_IsUnlockTimerCompleted);
    visit(_command_InventoryAction_FinishUnlockProcess, "PFC_FinishUnlockProcess",
          &BoxManager::OnRequestSuccess_InventoryAction_FinishUnlockProcess,
          &BoxManager::OnRequestFail_InventoryAction_FinishUnlockProcess);
}

void BoxManager::OnEnd() {
    if (Data::BoxDataRepository* repository = BoxRepository())
        repository->Save();
    else
        Core::Missing(OWNER, "OnEnd", "BoxDataRepository");
}

// --- properties ---

const std::vector<Data::DefaultBoxData>& BoxManager::DefaultBoxDataList() const {
    static const std::vector<Data::DefaultBoxData> NONE;
    const Data::BoxDataRepositoryCollection* boxes = Boxes();
    return boxes != nullptr ? boxes->DefaultBoxDataList : NONE;
}

const std::vector<std::unique_ptr<TimedBoxData>>& BoxManager::TimedBoxDataList() const {
    static const std::vector<std::unique_ptr<TimedBoxData>> NONE;
    const Data::BoxDataRepositoryCollection* boxes = Boxes();
    return boxes != nullptr ? boxes->TimedBoxDataList : NONE;
}

Data::FreeBoxData BoxManager::FreeBoxData() const {
    const Data::BoxDataRepositoryCollection* boxes = Boxes();
    return boxes != nullptr ? boxes->FreeBoxData : Data::FreeBoxData{};
}

bool BoxManager::IsFreeBoxInitialized() const {
    return Platform::SettingsStore::Shared().GetInt(FREEBOX_INITIALIZED_PREFS_KEY, 1) == 1;
}

int BoxManager::RequiredLevelForLastBoxSlot() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->DataCollection()->RequiredLevelForLastBoxSlot : 0;
}

std::map<Common::BoxRarity, int> BoxManager::RequiredAdCountToSkipBoxUnlockProcess() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->DataCollection()->RequiredAdByRarityConfig
                             : std::map<Common::BoxRarity, int>{};
}

int BoxManager::WatchedAdCountForSlotFullBox() const {
    const Data::BoxDataRepository* repository = BoxRepository();
    return repository != nullptr ? repository->GetWatchedAdCountForSlotFullBox() : 0;
}

// --- queries ---

const Data::DefaultBoxData* BoxManager::GetDefaultBoxData(const std::string& itemId) const {
    for (const Data::DefaultBoxData& box : DefaultBoxDataList())
        if (box.ItemId == itemId) return &box;
    return nullptr;
}

TimedBoxData* BoxManager::GetTimedBoxData(const std::string& itemInstanceId) const {
    return FindBox(itemInstanceId);
}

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

std::vector<Data::TimedBoxConfigData> BoxManager::GetTimedBoxConfigDataList() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->DataCollection()->TimedBoxConfigDataList
                             : std::vector<Data::TimedBoxConfigData>{};
}

const Data::TimedBoxConfigData* BoxManager::GetTutorialBoxConfigData() const {
    const Data::BoxConfigDataRepository* config = BoxConfig();
    return config != nullptr ? config->GetTutorialBoxConfigData() : nullptr;
}

bool BoxManager::IsAnyBoxInProgress() const {
    return GetTimedBoxData(DurationEntityState::InProgress) != nullptr;
}

void BoxManager::SetWatchedAdCountForSlotFullBox(int value) {
    if (Data::BoxDataRepository* repository = BoxRepository())
        repository->SetWatchedAdCountForSlotFullBox(value);
    else
        Core::Missing(OWNER, "SetWatchedAdCountForSlotFullBox", "BoxDataRepository");
}

void BoxManager::ResetWatchedAdCountForSlotFullBox() {
    SetWatchedAdCountForSlotFullBox(0);
}

// --- content rolls ---

int BoxManager::PlayerLevel() {
    const Data::LevelDataRepository* level = App::RepositoryContainer::Instance().Level();
    if (level == nullptr || level->DataCollection() == nullptr) {
        Core::Missing(OWNER, "PlayerLevel", "LevelDataRepository");
        return 1;
    }
    return level->DataCollection()->PlayerLevelData.Level;
}

Data::BoxRewardContent BoxManager::GetTimedBoxRewardContents(
    const std::string& boxId, const std::optional<std::string>& courtId) const {
    const Data::TimedBoxConfigData* config = GetTimedBoxConfigData(boxId);
    if (config == nullptr || config->PrizeDropRateConfigList.empty()) {
        Log::Warning("[{0}] - GetTimedBoxRewardContents: box {1} has no prize table; nothing rolled", OWNER,
                     boxId);
        return {};
    }
    const auto& tables = config->PrizeDropRateConfigList;
    std::size_t index = 0;
    int court = 0;
    const std::string text = courtId.value_or("");
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, court);
    if (error != std::errc() || at != end || court < 1) {
        Log::Warning(
            "[{0}] - GetTimedBoxRewardContents: box {1} has no readable court (\"{2}\"); the first table "
            "is rolled",
            OWNER, boxId, text);
    } else {
        index = std::min(static_cast<std::size_t>(court - 1), tables.size() - 1);
    }
    return Calculators::BoxRewardCalculator::GetBoxRewardContents(RollRequest(PlayerLevel(), tables[index]));
}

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
    return Calculators::CalculateBoxRewards(rewardContent);
}

void BoxManager::GiveBoxRewards(const std::vector<Data::BoxRewardData>& rewardDataList,
                                const Data::BoxRewardContent& rewardContent) {
    std::vector<Backend::GrantVirtualCurrencyRewardRequestData> grants;
    for (const Data::BoxCurrencyRewardData& currency : rewardContent.CurrencyRewardDataList) {
        // The backend refuses an entry below 1 and with it the whole grant, and a Common box
        // rolls 0 gems: such an entry is left out.
        if (currency.Amount < 1) continue;
        grants.push_back({currency.VCType, currency.Amount});
    }
    if (grants.empty()) {
        Log::Info("[{0}] - GiveBoxRewards: no currency above 0; no grant sent", OWNER);
    } else if (RewardManager* reward = App::AppManagerContainer::Find<App::AppManagerSlot::Reward>()) {
        reward->RequestCommand_GrantVirtualCurrency(grants);
    } else {
        Core::Missing(OWNER, "GiveBoxRewards", "RewardManager");
    }

    CurrencyManager* currency = App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
    CardManager* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>();
    for (const Data::BoxRewardData& reward : rewardDataList) {
        switch (reward.RewardType) {
            case Data::BoxRewardType::Coin:
            case Data::BoxRewardType::Gem:
                if (currency == nullptr) {
                    Core::Missing(OWNER, "GiveBoxRewards", "CurrencyManager");
                } else if (reward.RewardType == Data::BoxRewardType::Coin) {
                    currency->IncreaseCoin(reward.RewardAmount);
                } else {
                    currency->IncreaseGem(reward.RewardAmount);
                }
                break;
            case Data::BoxRewardType::Card: {
                const std::optional<Common::CardId> card =
                    Data::ParseExactName<Common::CardId>(reward.CardId);
                if (!card) {
                    Log::Warning("[{0}] - GiveBoxRewards: \"{1}\" is no card; skipped", OWNER, reward.CardId);
                } else if (cards == nullptr) {
                    Core::Missing(OWNER, "GiveBoxRewards", "CardManager");
                } else {
                    cards->AddCardToPlayer(*card, reward.RewardAmount);
                }
                break;
            }
        }
    }

    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (Swishvale::Backend::PlayFabService* playFab =
            services ? services->Get<App::ServiceSlot::PlayFab>() : nullptr)
        playFab->WriteCloudData([](bool) {});
    else
        Core::Missing(OWNER, "GiveBoxRewards", "PlayFabService");
}

// --- inventory ---

void BoxManager::UpdateInventoryBoxItems(const std::vector<Platform::PlayFab::ItemInstance>& inventory) {
    Data::BoxDataRepository* repository = BoxRepository();
    if (repository == nullptr) {
        Core::Missing(OWNER, "UpdateInventoryBoxItems", "BoxDataRepository");
        return;
    }
    std::optional<std::string> counting;
    if (TimedBoxData* box = GetTimedBoxData(DurationEntityState::InProgress)) {
        counting = box->ItemInstanceId;
        if (DurationManager* clock = Clock()) clock->UnRegisterEntity(*box);
    }
    repository->CreateInventoryBoxItems(inventory);
    for (const std::unique_ptr<TimedBoxData>& box : repository->DataCollection()->TimedBoxDataList)
        Extensions::KExtensions::Raise(OnBoxAddedEvent, this, TimedBoxDataEventArgs(*box));
    if (!counting) return;
    if (TimedBoxData* rebuilt = FindBox(*counting)) RegisterOnClock(*rebuilt, "UpdateInventoryBoxItems");
}

void BoxManager::MoveTimedBoxToEnd(const std::string& itemInstanceId) {
    Data::BoxDataRepository* repository = BoxRepository();
    if (repository == nullptr || repository->DataCollection() == nullptr) return;
    auto& boxes = repository->DataCollection()->TimedBoxDataList;
    auto found = std::ranges::find_if(boxes, [&](const std::unique_ptr<TimedBoxData>& box) {
        return box != nullptr && box->ItemInstanceId == itemInstanceId;
    });
    if (found != boxes.end()) std::rotate(found, found + 1, boxes.end());
}

// --- the clock ---

bool BoxManager::IsOnClock(const TimedBoxData& box) {
    const DurationManager* clock = Clock();
    return clock != nullptr && clock->IsRegistered(box);
}

void BoxManager::RegisterOnClock(TimedBoxData& box, const char* step) {
    DurationManager* clock = Clock();
    if (clock == nullptr) {
        Core::Missing(OWNER, step, "DurationManager");
        return;
    }
    if (IsOnClock(box)) {
        clock->ResumeEntity(box);
        return;
    }
    clock->RegisterEntity(box);
}

void BoxManager::CountAgainBeforeRecheck(TimedBoxData& box) {
    if (!IsOnClock(box)) box.Duration = RECHECK_SECONDS;
    RegisterOnClock(box, "CountAgainBeforeRecheck");
}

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
    if (FindBox(itemInstanceId) == nullptr) return;
    AllowStartUnlockProcess(itemInstanceId);
}

void BoxManager::AllowStartUnlockProcess(const std::string& itemInstanceId) {
    if (FindBox(itemInstanceId) == nullptr) return;
    RequestCommand_InventoryAction_AllowStartUnlockProcess(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_AllowStartUnlockProcess(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_AllowStartUnlockProcess");
    if (_command_InventoryAction_AllowStartUnlockProcess == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_AllowStartUnlockProcess",
                      "PFC_AllowStartUnlockProcess");
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    _command_InventoryAction_AllowStartUnlockProcess->RequestWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, false);
}

void BoxManager::OnRequestSuccess_InventoryAction_AllowStartUnlockProcess(Core::KEventSender,
                                                                          const SuccessArgs&) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_AllowStartUnlockProcess");
    const auto& response = _command_InventoryAction_AllowStartUnlockProcess->Response();
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    if (!response->Data->AllowUnlock) {
        Log::Info("BoxManager: AllowStartUnlockProcess: the backend does not allow the unlock of {0}",
                  response->Data->ItemInstanceId);
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    RequestCommand_InventoryAction_StartUnlockProcess(response->Data->ItemInstanceId);
}

void BoxManager::OnRequestFail_InventoryAction_AllowStartUnlockProcess(Core::KEventSender, const FailArgs&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_AllowStartUnlockProcess");
    Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
}

void BoxManager::RequestCommand_InventoryAction_StartUnlockProcess(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_StartUnlockProcess");
    if (_command_InventoryAction_StartUnlockProcess == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_StartUnlockProcess", "PFC_StartUnlockProcess");
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    _command_InventoryAction_StartUnlockProcess->RequestWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, false);
}

void BoxManager::OnRequestSuccess_InventoryAction_StartUnlockProcess(Core::KEventSender, const SuccessArgs&) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_StartUnlockProcess");
    const auto& response = _command_InventoryAction_StartUnlockProcess->Response();
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
        return;
    }
    TimedBoxData* box = FindBox(response->Data->ItemInstanceId);
    if (box == nullptr) return;

    Analytics::FirebaseAnalyticEventData_BoxUnlockStarted started;
    started.BoxName = response->Data->ItemId;
    started.OpenTime = static_cast<int>(std::trunc(box->Duration));
    started.PriceGem = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(started.OpenTime);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxUnlockStarted"))
        firebase->BoxUnlockStarted(started);

    RegisterOnClock(*box, "OnRequestSuccess_InventoryAction_StartUnlockProcess");
    Extensions::KExtensions::Raise(OnBoxUnlockStartedEvent, this, TimedBoxDataEventArgs(*box));
}

void BoxManager::OnRequestFail_InventoryAction_StartUnlockProcess(Core::KEventSender, const FailArgs&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_StartUnlockProcess");
    Extensions::KExtensions::Raise(OnBoxUnlockStartFailedEvent, this);
}

// --- timer end ---

void BoxManager::OnDurationManagerEntityCompleted(Core::KEventSender,
                                                  const DurationManagerEntityCompletedEventArgs& e) {
    for (const std::unique_ptr<TimedBoxData>& box : TimedBoxDataList()) {
        if (box->Id != e.Id) continue;
        IsUnlockTimerCompleted(box->ItemInstanceId);
        return;
    }
}

void BoxManager::IsUnlockTimerCompleted(const std::string& itemInstanceId) {
    TimedBoxData* box = FindBox(itemInstanceId);
    if (box == nullptr) return;
    if (DurationManager* clock = Clock())
        clock->PauseEntity(*box);
    else
        Core::Missing(OWNER, "IsUnlockTimerCompleted", "DurationManager");
    RequestCommand_InventoryAction_IsUnlockTimerCompleted(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_IsUnlockTimerCompleted(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_IsUnlockTimerCompleted");
    if (_command_InventoryAction_IsUnlockTimerCompleted == nullptr) {
        // Nothing will ever answer: the box stays paused until the next synchronisation.
        Core::Missing(OWNER, "RequestCommand_InventoryAction_IsUnlockTimerCompleted",
                      "PFC_IsUnlockTimerCompleted");
        Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
        return;
    }
    _checking.insert(itemInstanceId);
    _command_InventoryAction_IsUnlockTimerCompleted->RequestWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, false);
}

void BoxManager::OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted(Core::KEventSender,
                                                                         const SuccessArgs&) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted");
    const auto& response = _command_InventoryAction_IsUnlockTimerCompleted->Response();
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted: State Fail");
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        LeaveUnlocked(_checking);
        Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
        return;
    }
    const Backend::PFC_IsUnlockTimerCompletedResponseData& data = *response->Data;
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
        box->Duration = std::max(0.0, end.SecondsSince(Platform::DateTime::UtcNow()));
        RegisterOnClock(*box, "OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted");
    }
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted - IsCompleted: {0}",
              box->Duration);
    Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
}

void BoxManager::OnRequestFail_InventoryAction_IsUnlockTimerCompleted(Core::KEventSender, const FailArgs&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_IsUnlockTimerCompleted");
    // Left paused, the box would wait for the next synchronisation: it counts a little and
    // asks again.
    std::set<std::string> checking;
    checking.swap(_checking);
    for (const std::string& itemInstanceId : checking)
        if (TimedBoxData* box = FindBox(itemInstanceId);
            box != nullptr && box->DurationState == DurationEntityState::Paused)
            CountAgainBeforeRecheck(*box);
    Extensions::KExtensions::Raise(OnBoxUnlockCompleteFailedEvent, this);
}

// --- open ---

void BoxManager::FinishUnlockProcess(const std::string& itemInstanceId) {
    TimedBoxData* box = FindBox(itemInstanceId);
    if (box == nullptr) return;
    if (DurationManager* clock = Clock())
        clock->PauseEntity(*box);
    else
        Core::Missing(OWNER, "FinishUnlockProcess", "DurationManager");
    RequestCommand_InventoryAction_FinishUnlockProcess(itemInstanceId);
}

void BoxManager::RequestCommand_InventoryAction_FinishUnlockProcess(const std::string& itemInstanceId) {
    Log::Info("BoxManager.RequestCommand_InventoryAction_FinishUnlockProcess");
    if (_command_InventoryAction_FinishUnlockProcess == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InventoryAction_FinishUnlockProcess", "PFC_FinishUnlockProcess");
        std::set<std::string> box{itemInstanceId};
        LeaveUnlocked(box);
        Extensions::KExtensions::Raise(OnBoxOpenFailedEvent, this);
        return;
    }
    _opening.insert(itemInstanceId);
    _command_InventoryAction_FinishUnlockProcess->RequestWithoutTimer(
        Backend::InventoryItemRequestData{itemInstanceId}, false);
}

void BoxManager::OnRequestSuccess_InventoryAction_FinishUnlockProcess(Core::KEventSender,
                                                                      const SuccessArgs&) {
    Log::Info("BoxManager.OnRequestSuccess_InventoryAction_FinishUnlockProcess");
    const auto& response = _command_InventoryAction_FinishUnlockProcess->Response();
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(response->StatusCode);
        LeaveUnlocked(_opening);
        Extensions::KExtensions::Raise(OnBoxOpenFailedEvent, this);
        return;
    }
    const Backend::PFC_FinishUnlockProcessResponseData& data = *response->Data;
    _opening.erase(data.ItemInstanceId);
    TimedBoxData* found = FindBox(data.ItemInstanceId);
    if (found == nullptr) return;
    TimedBoxData& box = *found;
    auto& list = Boxes()->TimedBoxDataList;

    if (DurationManager* clock = Clock()) clock->UnRegisterEntity(box);
    const Data::BoxRewardContent content = GetTimedBoxRewardContents(data.ItemId, box.CourtId);
    const std::vector<Data::BoxRewardData> rewards = CalculateBoxRewards(content);

    Analytics::FirebaseAnalyticEventData_BoxOpenedOnlyTime opened;
    opened.BoxName = box.ItemId;
    const Data::TimedBoxConfigData* config = box.ConfigData();
    opened.OpenTime = config != nullptr ? config->UnlockDuration : 0;
    opened.PriceGem = Calculators::PriceCalculator::CalculateUnlockingBoxGemPrice(opened.OpenTime);
    opened.EarnGem = EarnedOf(content, CurrencyManager::VIRTUAL_CURRENCY_GEM);
    opened.EarnGold = EarnedOf(content, CurrencyManager::VIRTUAL_CURRENCY_GOLD);
    opened.CardCountInfo = CardCountInfo(content);
    if (Analytics::FirebaseAnalyticModule* firebase =
            Analytics::AnalyticService::Firebase(OWNER, "BoxOpenedOnlyTime"))
        firebase->BoxOpenedOnlyTime(opened);

    Helpers::PopupHelper::ShowBoxRewardPopup({{box.ItemId, rewards}});

    // The record leaves the list but lives on to the end of the grant: the event hands it out.
    std::unique_ptr<TimedBoxData> removed;
    for (auto it = list.begin(); it != list.end();) {
        if ((*it)->ItemInstanceId != data.ItemInstanceId) {
            ++it;
            continue;
        }
        if (!removed)
            removed = std::move(*it);
        else if (DurationManager* clock = Clock(); clock != nullptr && IsOnClock(**it))
            clock->UnRegisterEntity(**it);
        it = list.erase(it);
    }
    Extensions::KExtensions::Raise(OnBoxOpenedEvent, this, TimedBoxDataEventArgs(*removed));
    GiveBoxRewards(rewards, content);
}

void BoxManager::OnRequestFail_InventoryAction_FinishUnlockProcess(Core::KEventSender, const FailArgs&) {
    Log::Info("BoxManager.OnRequestFail_InventoryAction_FinishUnlockProcess");
    LeaveUnlocked(_opening);
    Extensions::KExtensions::Raise(OnBoxOpenFailedEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Managers
