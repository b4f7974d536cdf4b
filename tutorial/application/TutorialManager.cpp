#include "tutorial/application/TutorialManager.h"

#include <memory>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PFCommandParameters.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "framework/core/KMissing.h"
#include "framework/timing/DurationManager.h"
#include "framework/timing/DurationManagerEntityCompletedEventArgs.h"
#include "framework/timing/KTimer.h"
#include "framework/timing/KTimerService.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/RewardManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/storage/SettingsStore.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/TimerService.h"
#include "tutorial/application/TutorialHelper.h"
#include "tutorial/application/TutorialRewardPopupData.h"
#include "tutorial/application/data/TutorialConfigDataRepository.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "TutorialManager";
// The Box part's operations come with the tutorial box's steps.
constexpr const char* BOX_PART = "TutorialBoxPart";
constexpr const char* REWARD_POPUP = "TutorialRewardPopup";
constexpr const char* COIN = "GO";
constexpr const char* GEM = "GM";
// "tutorial_step" ids of the analytics step table.
constexpr int STEP_CONGRATULATIONS_SCREEN = 5;
constexpr int STEP_MATCHMAKING = 10;

using Data::TutorialPartState;
using Data::TutorialStepState;
using Analytics = Infrastructure::Services::Analytics::AnalyticService;

Data::TutorialDataRepositoryCollection* Collection() {
    Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

void SaveTutorial() {
    if (Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Tutorial())
        repository->Save();
}

void WriteCloudData(const char* step) {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    Backend::PlayFabService* playFab = services ? services->Get<App::ServiceSlot::PlayFab>() : nullptr;
    if (playFab == nullptr) return Core::Missing(OWNER, step, "PlayFabService");
    playFab->WriteCloudData([](bool) {});
}

// The first configured amount of a currency code (0 when the config has none).
int ConfiguredAmount(const char* code) {
    const Data::TutorialConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().TutorialConfig();
    if (config == nullptr) return 0;
    for (const Data::TutorialCurrencyRewardData& reward : config->GetCurrencyRewardDataList())
        if (reward.VCType == code) return reward.Amount;
    return 0;
}

}  // namespace

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

// --- the live records ---

Data::TutorialData* TutorialManager::TutorialData() const {
    Data::TutorialDataRepositoryCollection* collection = Collection();
    return collection != nullptr ? &collection->TutorialData : nullptr;
}

Data::SceneTutorialRewardData* TutorialManager::SceneTutorialRewardData() const {
    Data::TutorialDataRepositoryCollection* collection = Collection();
    return collection != nullptr && collection->SceneTutorialRewardData
               ? &*collection->SceneTutorialRewardData
               : nullptr;
}

const Data::SceneTutorialScoreRewardData* TutorialManager::SceneTutorialScoreRewardData() const {
    const Data::TutorialConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().TutorialConfig();
    const Data::TutorialConfigDataCollection* collection =
        config != nullptr ? config->DataCollection() : nullptr;
    return collection != nullptr ? &collection->SceneTutorialScoreRewardData : nullptr;
}

Data::TimedBoxData* TutorialManager::TutorialBoxData() const {
    const Data::BoxDataRepository* boxes = App::RepositoryContainer::Instance().Box();
    const Data::BoxDataRepositoryCollection* collection =
        boxes != nullptr ? boxes->DataCollection() : nullptr;
    return collection != nullptr ? collection->TutorialBoxData.get() : nullptr;
}

// --- life cycle ---

void TutorialManager::OnBuild() {}

void TutorialManager::OnBegin() {
    Platform::SettingsStore& settings = Platform::SettingsStore::Shared();
    if (settings.GetInt(TUTORIAL_BEGIN_PREFS_KEY, 0) == 0) {
        settings.SetInt(TUTORIAL_BEGIN_PREFS_KEY, 1);
        if (auto* firebase = Analytics::Firebase(OWNER, "OnBegin"))
            firebase->TutorialBegin(
                Infrastructure::Services::Analytics::FirebaseAnalyticEventData_TutorialBegin{});
    }
    TakeTimer();
    VerifyPlayNormalModeTutorialDataIntegrity();
    VerifyBoxTutorialDataIntegrity();

    // A tutorial box counting down (or paused when the app left) goes on counting.
    Data::TimedBoxData* box = TutorialBoxData();
    if (box != nullptr && (box->DurationState == Data::DurationEntityState::InProgress ||
                           box->DurationState == Data::DurationEntityState::Paused)) {
        if (DurationManager* duration = App::AppManagerContainer::Find<App::AppManagerSlot::Duration>())
            duration->RegisterEntity(*box);
        else
            Core::Missing(OWNER, "OnBegin", "DurationManager");
    }
}

void TutorialManager::OnReBegin() {
    if (AllowStartPlayNormalModePartTutorial()) StartPlayNormalModePartTutorial();
}

void TutorialManager::OnRegister() {
    if (_timer) {
        _timer->OnStop.Remove(this, &TutorialManager::OnTimerStop);
        _timer->OnStop.Add(this, &TutorialManager::OnTimerStop);
    }
    if (DurationManager* duration = App::AppManagerContainer::Find<App::AppManagerSlot::Duration>()) {
        duration->OnDurationManagerEntityCompletedEvent.Remove(
            this, &TutorialManager::OnDurationManagerEntityCompleted);
        duration->OnDurationManagerEntityCompletedEvent.Add(
            this, &TutorialManager::OnDurationManagerEntityCompleted);
    } else {
        Core::Missing(OWNER, "OnRegister", "DurationManager");
    }
    if (RewardManager* reward = App::AppManagerContainer::Find<App::AppManagerSlot::Reward>()) {
        reward->OnGrantVirtualCurrencyRequestSucceededEvent.Remove(
            this, &TutorialManager::OnGrantVirtualCurrencyRequestSucceeded);
        reward->OnGrantVirtualCurrencyRequestSucceededEvent.Add(
            this, &TutorialManager::OnGrantVirtualCurrencyRequestSucceeded);
    } else {
        Core::Missing(OWNER, "OnRegister", "RewardManager");
    }
}

void TutorialManager::OnUnRegister() {
    if (_timer) _timer->OnStop.Remove(this, &TutorialManager::OnTimerStop);
    if (DurationManager* duration = App::AppManagerContainer::Find<App::AppManagerSlot::Duration>())
        duration->OnDurationManagerEntityCompletedEvent.Remove(
            this, &TutorialManager::OnDurationManagerEntityCompleted);
    if (RewardManager* reward = App::AppManagerContainer::Find<App::AppManagerSlot::Reward>())
        reward->OnGrantVirtualCurrencyRequestSucceededEvent.Remove(
            this, &TutorialManager::OnGrantVirtualCurrencyRequestSucceeded);
}

void TutorialManager::OnEnd() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* timers = services ? services->Get<App::ServiceSlot::Timer>() : nullptr)
        timers->ClearTimer(TIMER_ID, false);
    _timer.reset();
}

void TutorialManager::TakeTimer() {
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    auto* timers = services ? services->Get<App::ServiceSlot::Timer>() : nullptr;
    if (timers == nullptr) {
        _timer.reset();
        return Core::Missing(OWNER, "OnBegin", "TimerService");
    }
    _timer = timers->CreateTimer(TIMER_ID);
}

// --- repair at begin ---

void TutorialManager::VerifyPlayNormalModeTutorialDataIntegrity() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    Data::TutorialPlayNormalModePartData& part = *tutorial->PlayNormalModePartData;
    if (part.State == TutorialPartState::InProgress) part.State = TutorialPartState::Ready;

    std::vector<Data::TutorialPlayNormalModePartStepData>& steps = part.StepDataList;
    if (steps.empty()) return;
    std::size_t savePoint = steps.size();
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (steps[i].IsSavePoint && steps[i].State == TutorialStepState::Complete) {
            savePoint = i;
            break;
        }
    }
    const std::size_t last = steps.size() - 1;
    if (savePoint == steps.size()) {
        for (Data::TutorialPlayNormalModePartStepData& step : steps) step.State = TutorialStepState::Wait;
        steps.front().State = TutorialStepState::Ready;
    } else if (savePoint + 1 == last) {
        // Only the first match is left: it is not played again.
        steps[last].State = TutorialStepState::Complete;
        part.State = TutorialPartState::Complete;
        if (tutorial->BoxPartData && tutorial->BoxPartData->State == TutorialPartState::Wait) {
            tutorial->BoxPartData->State = TutorialPartState::Ready;
            if (!tutorial->BoxPartData->StepDataList.empty())
                tutorial->BoxPartData->StepDataList.front().State = TutorialStepState::Ready;
        }
    } else if (savePoint < last) {
        steps[savePoint + 1].State = TutorialStepState::Ready;
    }
}

void TutorialManager::VerifyBoxTutorialDataIntegrity() {
    Core::Missing(OWNER, "VerifyBoxTutorialDataIntegrity", BOX_PART);
}

// --- the PlayNormalMode part ---

Data::TutorialPlayNormalModePartStepData* TutorialManager::GetPlayNormalModePartStepData(int stepId) const {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return nullptr;
    for (Data::TutorialPlayNormalModePartStepData& step : tutorial->PlayNormalModePartData->StepDataList)
        if (step.Id == stepId) return &step;
    return nullptr;
}

void TutorialManager::CheckPlayNormalModeTutorialStepIntegrity() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    if (Data::TutorialPlayNormalModePartStepData* match =
            GetPlayNormalModePartStepData(Data::TutorialPlayNormalModePartStepId::Step_7)) {
        if (match->State == TutorialStepState::InProgress || match->State == TutorialStepState::Ready)
            match->State = TutorialStepState::Complete;
    }
    const Data::TutorialPlayNormalModePartData& part = *tutorial->PlayNormalModePartData;
    for (const Data::TutorialPlayNormalModePartStepData& step : part.StepDataList)
        if (step.State != TutorialStepState::Complete) return;
    if (part.State != TutorialPartState::Complete) FinishPlayNormalModePartTutorial();
}

bool TutorialManager::AllowStartPlayNormalModePartTutorial() {
    CheckPlayNormalModeTutorialStepIntegrity();
    const Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    if (reward == nullptr || !reward->IsRewardGiven) {
        Platform::Log::Info(
            "TutorialManager.AllowStartPlayNormalModePartTutorial - SceneTutorialRewardData.IsRewardGiven: "
            "False");
        return false;
    }
    const Data::TutorialData* tutorial = TutorialData();
    if (tutorial != nullptr && tutorial->PlayNormalModePartData &&
        tutorial->PlayNormalModePartData->State == TutorialPartState::Ready)
        return true;
    const std::string_view state = tutorial != nullptr && tutorial->PlayNormalModePartData
                                       ? Platform::EnumName(tutorial->PlayNormalModePartData->State)
                                       : std::string_view("None");
    Platform::Log::Info(
        "TutorialManager.AllowStartPlayNormalModePartTutorial - TutorialData.PlayNormalModePartData.State != "
        "TutorialPartState.Ready - State: {0}",
        state);
    return false;
}

void TutorialManager::StartPlayNormalModePartTutorial() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    Lobby::LobbyManagerContainer* lobbies = Lobby::LobbyManagerContainer::Instance();
    if (LobbyManager* lobby = lobbies != nullptr ? lobbies->Lobby() : nullptr)
        lobby->ChangeLobbyMenu(Lobby::LobbyMenu::Home);
    else
        Core::Missing(OWNER, "StartPlayNormalModePartTutorial", "LobbyManager");

    tutorial->PlayNormalModePartData->State = TutorialPartState::InProgress;
    OnTutorialPartStartedEvent.Raise(this,
                                     TutorialPartStartedEventArgs(Common::TutorialPartId::PlayNormalMode));
    // A handler may have moved on already; the list is read afresh.
    if (!tutorial->PlayNormalModePartData) return;
    for (const Data::TutorialPlayNormalModePartStepData& step :
         tutorial->PlayNormalModePartData->StepDataList) {
        if (step.State == TutorialStepState::Ready) {
            StartPlayNormalModePartTutorialStep(step.Id);
            return;
        }
    }
}

void TutorialManager::StartPlayNormalModePartTutorialStep(int id) {
    Data::TutorialPlayNormalModePartStepData* step = GetPlayNormalModePartStepData(id);
    if (step == nullptr) return;
    step->State = TutorialStepState::InProgress;
    OnTutorialPlayNormalModePartStepStartedEvent.Raise(this,
                                                       TutorialPlayNormalModePartStepStartedEventArgs(*step));
    if (step->PartActionType != Data::TutorialActionType::Time) return;
    if (_timer)
        _timer->StartTimer(step->Time, step->Time, false);
    else
        Core::Missing(OWNER, "StartPlayNormalModePartTutorialStep", "TimerService");
}

void TutorialManager::FinishPlayNormalModePartTutorialStep() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    for (Data::TutorialPlayNormalModePartStepData& step : tutorial->PlayNormalModePartData->StepDataList) {
        if (step.State == TutorialStepState::InProgress) {
            step.State = TutorialStepState::Complete;
            OnTutorialPlayNormalModePartStepFinishedEvent.Raise(
                this, TutorialPlayNormalModePartStepFinishedEventArgs(step));
            return;
        }
    }
}

void TutorialManager::CompletePlayNormalModePartTutorialStep() {
    FinishPlayNormalModePartTutorialStep();
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    for (const Data::TutorialPlayNormalModePartStepData& step :
         tutorial->PlayNormalModePartData->StepDataList) {
        if (step.State != TutorialStepState::Complete) {
            StartPlayNormalModePartTutorialStep(step.Id);
            SaveTutorial();
            return;
        }
    }
    FinishPlayNormalModePartTutorial();
}

namespace {

template <typename TPredicate>
const Data::TutorialPlayNormalModePartStepData* FirstStepOfRunningPart(const Data::TutorialData* tutorial,
                                                                       TPredicate predicate) {
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData ||
        tutorial->PlayNormalModePartData->State != TutorialPartState::InProgress)
        return nullptr;
    for (const Data::TutorialPlayNormalModePartStepData& step :
         tutorial->PlayNormalModePartData->StepDataList)
        if (predicate(step.State)) return &step;
    return nullptr;
}

}  // namespace

const Data::TutorialPlayNormalModePartStepData* TutorialManager::RunningPlayNormalModePartStep() const {
    return FirstStepOfRunningPart(TutorialData(),
                                  [](TutorialStepState s) { return s == TutorialStepState::InProgress; });
}

const Data::TutorialPlayNormalModePartStepData* TutorialManager::NextPlayNormalModePartStep() const {
    return FirstStepOfRunningPart(TutorialData(),
                                  [](TutorialStepState s) { return s != TutorialStepState::Complete; });
}

void TutorialManager::OnTimerStop(Services::Timer::KTimer&, float) {
    const Data::TutorialPlayNormalModePartStepData* running = RunningPlayNormalModePartStep();
    if (running != nullptr && running->PartActionType == Data::TutorialActionType::Time)
        CompletePlayNormalModePartTutorialStep();
}

void TutorialManager::FinishPlayNormalModePartTutorial() {
    Analytics::SendTutorialStep(OWNER, "FinishPlayNormalModePartTutorial", STEP_MATCHMAKING, "False");
    SetPlayNormalModePartCompleted();
}

void TutorialManager::SetPlayNormalModePartCompleted() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    tutorial->PlayNormalModePartData->State = TutorialPartState::Complete;
    for (Data::TutorialPlayNormalModePartStepData& step : tutorial->PlayNormalModePartData->StepDataList)
        step.State = TutorialStepState::Complete;
    SaveTutorial();
    // Listeners still see the Box part as it was.
    OnTutorialPartFinishedEvent.Raise(this,
                                      TutorialPartFinishedEventArgs(Common::TutorialPartId::PlayNormalMode));

    tutorial = TutorialData();
    if (tutorial != nullptr && tutorial->BoxPartData) {
        tutorial->BoxPartData->State = TutorialPartState::Ready;
        for (Data::TutorialBoxPartStepData& step : tutorial->BoxPartData->StepDataList) {
            if (step.Id != Data::TutorialBoxPartStepId::Step_1) continue;
            if (step.State != TutorialStepState::Complete) step.State = TutorialStepState::Ready;
            break;
        }
    }
    SaveTutorial();
    WriteCloudData("SetPlayNormalModePartCompleted");
}

// --- the scene part ---

void TutorialManager::SetScenePartCompleted() {
    if (Data::TutorialData* data = TutorialData()) data->ScenePartState = TutorialPartState::Complete;
    SaveTutorial();
}

void TutorialManager::IncreaseSceneTutorialCurrencyRewardValue(const std::string& currencyType, int value) {
    if (Data::SceneTutorialRewardData* reward = SceneTutorialRewardData())
        reward->RewardPairs[currencyType] += value;
    SaveTutorial();
}

bool TutorialManager::AllowOpenTutorialRewardPopup() const {
    const Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    return reward != nullptr && !reward->IsRewardGiven;
}

void TutorialManager::OpenTutorialRewardPopup() {
    PopupManager* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    if (popups == nullptr) return Core::Missing(OWNER, "OpenTutorialRewardPopup", "PopupManager");
    auto data = std::make_shared<Data::TutorialRewardPopupData>();
    data->GoldAmount = ConfiguredAmount(COIN);
    data->GemAmount = ConfiguredAmount(GEM);
    popups->Show(PopupManager::CreatePopupConfigData(REWARD_POPUP, data, false));
}

bool TutorialManager::AllowGiveTutorialScenePartRewards() const {
    return AllowOpenTutorialRewardPopup();
}

void TutorialManager::RequestTutorialScenePartRewards() {
    const Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    if (reward == nullptr) return;
    auto collected = [&](const char* code) {
        const auto it = reward->RewardPairs.find(code);
        return it != reward->RewardPairs.end() ? it->second : 0;
    };
    RewardManager* rewards = App::AppManagerContainer::Find<App::AppManagerSlot::Reward>();
    if (rewards == nullptr) return Core::Missing(OWNER, "RequestTutorialScenePartRewards", "RewardManager");
    const std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData> grants = {
        {COIN, ConfiguredAmount(COIN) + collected(COIN)},
        {GEM, ConfiguredAmount(GEM) + collected(GEM)},
    };
    _rewardGrantTicket = rewards->RequestCommand_GrantVirtualCurrency(grants);
}

void TutorialManager::OnGrantVirtualCurrencyRequestSucceeded(Core::KEventSender,
                                                             const GrantVirtualCurrencyRequestEventArgs& e) {
    if (!_rewardGrantTicket || e.Ticket != *_rewardGrantTicket) return;
    _rewardGrantTicket.reset();
    const Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    if (reward != nullptr && !reward->IsRewardGiven) GiveTutorialScenePartRewards();
}

void TutorialManager::GiveTutorialScenePartRewards() {
    Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    if (reward == nullptr) return;
    reward->IsRewardGiven = true;
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial != nullptr && tutorial->PlayNormalModePartData) {
        tutorial->PlayNormalModePartData->State = TutorialPartState::Ready;
        if (Data::TutorialPlayNormalModePartStepData* first =
                GetPlayNormalModePartStepData(Data::TutorialPlayNormalModePartStepId::Step_1))
            first->State = TutorialStepState::Ready;
    }
    SaveTutorial();
    WriteCloudData("GiveTutorialScenePartRewards");
    Analytics::SendTutorialStep(OWNER, "GiveTutorialScenePartRewards", STEP_CONGRATULATIONS_SCREEN, "False");
    OnTutorialBoxInitialRewardsGivenEvent.Raise(this, Core::KEventArgs::Empty());
    if (AllowStartPlayNormalModePartTutorial()) StartPlayNormalModePartTutorial();
}

// --- the Box part ---

bool TutorialManager::AllowStartBoxPartTutorial() {
    Core::Missing(OWNER, "AllowStartBoxPartTutorial", BOX_PART);
    return false;
}
void TutorialManager::StartBoxPartTutorial() {
    Core::Missing(OWNER, "StartBoxPartTutorial", BOX_PART);
}
void TutorialManager::CompleteBoxPartTutorialStep() {
    Core::Missing(OWNER, "CompleteBoxPartTutorialStep", BOX_PART);
}
bool TutorialManager::AllowStartUnlockProcessTutorialBox() {
    Core::Missing(OWNER, "AllowStartUnlockProcessTutorialBox", BOX_PART);
    return false;
}
void TutorialManager::StartUnlockProcessTutorialBox() {
    Core::Missing(OWNER, "StartUnlockProcessTutorialBox", BOX_PART);
}
bool TutorialManager::AllowSkipUnlockProcessTutorialBox() {
    Core::Missing(OWNER, "AllowSkipUnlockProcessTutorialBox", BOX_PART);
    return false;
}
void TutorialManager::SkipUnlockProcessTutorialBox() {
    Core::Missing(OWNER, "SkipUnlockProcessTutorialBox", BOX_PART);
}
bool TutorialManager::AllowOpenTutorialBox() {
    Core::Missing(OWNER, "AllowOpenTutorialBox", BOX_PART);
    return false;
}
void TutorialManager::OpenTutorialBox() {
    Core::Missing(OWNER, "OpenTutorialBox", BOX_PART);
}

void TutorialManager::OnDurationManagerEntityCompleted(Core::KEventSender,
                                                       const DurationManagerEntityCompletedEventArgs& e) {
    if (e.Id != Helpers::TutorialHelper::GetTutorialBoxId()) return;
    Core::Missing(OWNER, "OnDurationManagerEntityCompleted", BOX_PART);
}

}  // namespace Tessaly::Swishvale::Application::Managers
