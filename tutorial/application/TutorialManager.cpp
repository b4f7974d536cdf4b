/*
 * Leads the player through the scene reward and the PlayNormalMode and Box parts by moving states
 * in the saved tutorial data and raising events on the way. Lobby start-up steps ask an Allow
 * method and then run its Start or Open method; after that, a Complete call finishes the running
 * step and starts the next open one, or finishes the part. Giving the scene reward makes
 * PlayNormalMode Ready, and finishing PlayNormalMode makes Box Ready. OnBegin repairs states left
 * by an earlier session and takes the timer, so it has to run before OnRegister subscribes to that
 * timer.
 */
#include "tutorial/application/TutorialManager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/ServiceContainer.h"
#include "backend/PlayFabService.h"
#include "backend/commands/PFCommandParameters.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/calculators/PriceCalculator.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "boxes/application/data/BoxRewardData.h"
#include "framework/core/KMissing.h"
#include "app/timing/DurationManager.h"
#include "app/timing/DurationManagerEntityCompletedEventArgs.h"
#include "framework/timing/KTimer.h"
#include "framework/timing/KTimerService.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/RewardManager.h"
#include "lobby/presentation/LobbyStartUpSteps.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/numeric/Saturating.h"
#include "platform/storage/SettingsStore.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "services/infrastructure/TimerService.h"
#include "app/TutorialHelper.h"
#include "tutorial/application/TutorialRewardPopupData.h"
#include "tutorial/application/data/TutorialConfigDataRepository.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

constexpr const char* OWNER = "TutorialManager";
constexpr const char* REWARD_POPUP = "TutorialRewardPopup";
// COIN and GEM are lookup keys for the configured amounts and the collected scene rewards, and GEM
// also for the gem entry in the tutorial box's content. A code that matches no entry gives 0 in
// the first two and leaves the content as it is in the third.
constexpr const char* COIN = "GO";
constexpr const char* GEM = "GM";
// "tutorial_step" ids of the analytics step table.
constexpr int STEP_CONGRATULATIONS_SCREEN = 5;
constexpr int STEP_MATCHMAKING = 10;
constexpr int STEP_UNLOCK_BUTTON_CLICK = 15;
constexpr int STEP_BOX_UNLOCK_WITH_GEM = 16;
constexpr int STEP_BOX_UNLOCK_WITH_TIME = 17;
constexpr int STEP_BOX_OPENING = 18;

using Data::TutorialPartState;
using Data::TutorialStepState;
using Analytics = Infrastructure::Services::Analytics::AnalyticService;

// Null until the repository exists and holds a collection. The pointer leads into the repository's
// live data, so what is written through it still needs a SaveTutorial call to be stored.
Data::TutorialDataRepositoryCollection* Collection() {
    Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

void SaveTutorial() {
    if (Data::TutorialDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Tutorial>())
        repository->Save();
}

// The result callback is empty: callers learn nothing of the outcome, and a failed write is not
// repeated from here.
void WriteCloudData(const char* step) {
    Backend::PlayFabService* playFab = App::Need<App::ServiceSlot::PlayFab>(OWNER, step);
    if (playFab == nullptr) return;
    playFab->WriteCloudData([](bool) {});
}

// The first configured amount of a currency code (0 when the config has none).
int ConfiguredAmount(const char* code) {
    const Data::TutorialConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::TutorialConfig>();
    if (config == nullptr) return 0;
    for (const Data::TutorialCurrencyRewardData& reward : config->GetCurrencyRewardDataList())
        if (reward.VCType == code) return reward.Amount;
    return 0;
}

// The tutorial box counts down on the duration clock; a box the clock holds already is not
// added twice, which would count it down twice a second.
void CountDown(Data::TimedBoxData& box, const char* step) {
    DurationManager* duration = App::Need<App::AppManagerSlot::Duration>(OWNER, step);
    if (duration != nullptr && !duration->IsRegistered(box)) duration->RegisterEntity(box);
}

}  // namespace

TutorialManager::TutorialManager() = default;
TutorialManager::~TutorialManager() = default;

// --- the live records ---

Data::TutorialData* TutorialManager::TutorialData() const {
    Data::TutorialDataRepositoryCollection* collection = Collection();
    return collection != nullptr ? &collection->TutorialData : nullptr;
}

// Null both while nothing is loaded and when the player's data has no scene reward record. The
// callers below do not tell the two apart: either way there is nothing to give.
Data::SceneTutorialRewardData* TutorialManager::SceneTutorialRewardData() const {
    Data::TutorialDataRepositoryCollection* collection = Collection();
    return collection != nullptr && collection->SceneTutorialRewardData
               ? &*collection->SceneTutorialRewardData
               : nullptr;
}

const Data::SceneTutorialScoreRewardData* TutorialManager::SceneTutorialScoreRewardData() const {
    const Data::TutorialConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::TutorialConfig>();
    const Data::TutorialConfigDataCollection* collection =
        config != nullptr ? config->DataCollection() : nullptr;
    return collection != nullptr ? &collection->SceneTutorialScoreRewardData : nullptr;
}

// The box lives in the Box repository, not in the tutorial data, so it is saved separately. Null
// means that the data is not loaded or that the box was cleared by OpenTutorialBox, and the Box
// part's checks take null as the box being gone. The pointer is borrowed and must not be used
// after ClearTutorialBoxData.
Data::TimedBoxData* TutorialManager::TutorialBoxData() const {
    const Data::BoxDataRepository* boxes = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>();
    const Data::BoxDataRepositoryCollection* collection =
        boxes != nullptr ? boxes->DataCollection() : nullptr;
    return collection != nullptr ? collection->TutorialBoxData.get() : nullptr;
}

// --- life cycle ---

namespace {

// A lobby start-up step this manager answers with `allow` and `show`, each named in its skip
// line. The manager is looked up when the step runs, so one put in the slot later answers.
template <typename TAllow, typename TShow>
void JoinLobbyStartUp(Lobby::LobbyStartUpSteps::Step step, const char* allowName, TAllow allow,
                      const char* showName, TShow show) {
    // Captures nothing, so the two callbacks below can hold it by value after this function has
    // returned. They copy the name pointers, not the text, so the names must live as long as the
    // table keeps the callbacks; string literals do.
    auto self = [](const char* name) {
        auto* manager = App::Need<App::AppManagerSlot::Tutorial>(Lobby::LobbyStartUpSteps::OWNER, name);
        return manager;
    };
    Lobby::LobbyStartUpSteps::Table().Register(
        step,
        [=] {
            // An empty slot answers false, so the step is not allowed. The second callback looks
            // the manager up and tests it again, since the slot may have been emptied between the
            // two.
            auto* manager = self(allowName);
            return manager != nullptr && (manager->*allow)();
        },
        [=] {
            if (auto* manager = self(showName)) (manager->*show)();
        });
}

// AllowOpenTutorialRewardPopup is const while the other two Allow methods are not; the template
// parameters let both kinds of member pointer through.
void JoinLobbyStartUp() {
    using Steps = Lobby::LobbyStartUpSteps;
    JoinLobbyStartUp(Steps::TUTORIAL_REWARD_POPUP, "AllowOpenTutorialRewardPopup",
                     &TutorialManager::AllowOpenTutorialRewardPopup, "OpenTutorialRewardPopup",
                     &TutorialManager::OpenTutorialRewardPopup);
    JoinLobbyStartUp(Steps::PLAY_NORMAL_MODE_PART_TUTORIAL, "AllowStartPlayNormalModePartTutorial",
                     &TutorialManager::AllowStartPlayNormalModePartTutorial,
                     "StartPlayNormalModePartTutorial", &TutorialManager::StartPlayNormalModePartTutorial);
    JoinLobbyStartUp(Steps::BOX_PART_TUTORIAL, "AllowStartBoxPartTutorial",
                     &TutorialManager::AllowStartBoxPartTutorial, "StartBoxPartTutorial",
                     &TutorialManager::StartBoxPartTutorial);
}

}  // namespace

// Only fills the start-up table. The manager, the tutorial data and the services are not touched
// until a step runs.
void TutorialManager::OnBuild() {
    JoinLobbyStartUp();
}

void TutorialManager::OnBegin() {
    Platform::SettingsStore& settings = Platform::SettingsStore::Shared();
    // The flag is written before the event is sent, so the begin event goes out at most once for
    // these settings, and a first start without the Firebase module does not send it later.
    if (settings.GetInt(TUTORIAL_BEGIN_PREFS_KEY, 0) == 0) {
        settings.SetInt(TUTORIAL_BEGIN_PREFS_KEY, 1);
        if (auto* firebase = Analytics::Firebase(OWNER, "OnBegin"))
            firebase->TutorialBegin(
                Infrastructure::Services::Analytics::FirebaseAnalyticEventData_TutorialBegin{});
    }
    TakeTimer();
    // Both repairs change the records in memory only; the changes are stored with the next
    // SaveTutorial call.
    VerifyPlayNormalModeTutorialDataIntegrity();
    VerifyBoxTutorialDataIntegrity();

    // A tutorial box counting down (or paused when the app left) goes on counting.
    Data::TimedBoxData* box = TutorialBoxData();
    // Idle and Completed boxes are left out: the first has not been started and the second has
    // nothing left to count.
    if (box != nullptr && (box->DurationState == Data::DurationEntityState::InProgress ||
                           box->DurationState == Data::DurationEntityState::Paused)) {
        CountDown(*box, "OnBegin");
    }
}

// The query repairs the part's steps before it answers and may even finish the part, so this call
// can change data although nothing is started.
void TutorialManager::OnReBegin() {
    if (AllowStartPlayNormalModePartTutorial()) StartPlayNormalModePartTutorial();
}

void TutorialManager::OnRegister() {
    // Registering again must not double the handlers.
    _subscriptions.Clear();
    // The stop event belongs to the timer itself, so without the timer from OnBegin there is
    // nothing to subscribe to and the other handlers are still added.
    if (_timer) _subscriptions.Add(_timer->OnStop, this, &TutorialManager::OnTimerStop);
    if (DurationManager* duration = App::Need<App::AppManagerSlot::Duration>(OWNER, "OnRegister")) {
        _subscriptions.Add(duration->OnDurationManagerEntityCompletedEvent, this,
                           &TutorialManager::OnDurationManagerEntityCompleted);
    }
    if (RewardManager* reward = App::Need<App::AppManagerSlot::Reward>(OWNER, "OnRegister")) {
        _subscriptions.Add(reward->OnGrantVirtualCurrencyRequestSucceededEvent, this,
                           &TutorialManager::OnGrantVirtualCurrencyRequestSucceeded);
    }
}

void TutorialManager::OnUnRegister() {
    _subscriptions.Clear();
}

void TutorialManager::OnEnd() {
    // The service container itself may be null here, so it is tested before its slot is read. The
    // manager's hold on the timer is dropped in any case.
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    if (auto* timers = services ? services->Get<App::ServiceSlot::Timer>() : nullptr)
        timers->ClearTimer(TIMER_ID, false);
    _timer.reset();
}

void TutorialManager::TakeTimer() {
    auto* timers = App::Need<App::ServiceSlot::Timer>(OWNER, "OnBegin");
    if (timers == nullptr) {
        // Drops a timer kept from an earlier begin, so that OnRegister and the Time steps do not
        // work with one the service no longer stands behind.
        _timer.reset();
        return;
    }
    _timer = timers->CreateTimer(TIMER_ID);
}

// --- repair at begin ---

void TutorialManager::VerifyPlayNormalModeTutorialDataIntegrity() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    Data::TutorialPlayNormalModePartData& part = *tutorial->PlayNormalModePartData;
    // AllowStartPlayNormalModePartTutorial accepts only Ready, so a part cut off while InProgress
    // could not be started again without this.
    if (part.State == TutorialPartState::InProgress) part.State = TutorialPartState::Ready;

    std::vector<Data::TutorialPlayNormalModePartStepData>& steps = part.StepDataList;
    if (steps.empty()) return;
    // The value steps.size() stands for "no completed save point". The scan runs from the back, so
    // the latest one wins, and `i-- > 0` tests before it decrements, which lets it reach index 0
    // without using a wrapped unsigned index.
    std::size_t savePoint = steps.size();
    for (std::size_t i = steps.size(); i-- > 0;) {
        if (steps[i].IsSavePoint && steps[i].State == TutorialStepState::Complete) {
            savePoint = i;
            break;
        }
    }
    const std::size_t last = steps.size() - 1;
    // Without a save point the whole part is played again. Otherwise the step after it becomes
    // Ready: with 7 steps and the save point at index 3, steps[4] is opened, while a save point at
    // index 5 leaves only steps[6] and the part is closed. A save point on the last step changes
    // nothing here.
    if (savePoint == steps.size()) {
        for (Data::TutorialPlayNormalModePartStepData& step : steps) step.State = TutorialStepState::Wait;
        steps.front().State = TutorialStepState::Ready;
    } else if (savePoint + 1 == last) {
        // Only the first match is left: it is not played again.
        steps[last].State = TutorialStepState::Complete;
        part.State = TutorialPartState::Complete;
        // Only a Box part still in Wait is opened, so one that has already moved on keeps its
        // progress.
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
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    Data::TutorialBoxPartData& part = *tutorial->BoxPartData;
    if (part.State == TutorialPartState::InProgress) part.State = TutorialPartState::Ready;

    std::vector<Data::TutorialBoxPartStepData>& steps = part.StepDataList;
    const auto running =
        std::ranges::find(steps, TutorialStepState::InProgress, &Data::TutorialBoxPartStepData::State);
    // With no running step there is nothing to roll back, and the part's own return to Ready is
    // the whole repair.
    if (running == steps.end()) return;
    // Back to the last save point at or before the running step; the steps passed on the way
    // are played again. Later steps keep their states.
    for (auto step = running;; --step) {
        // Example: with step 2 a save point and step 4 running, steps 4 and 3 become Wait and step
        // 2 becomes Ready. If no save point is met, the first step ends the walk, so the iterator
        // does not go past begin().
        if (step->IsSavePoint || step == steps.begin()) {
            step->State = TutorialStepState::Ready;
            return;
        }
        step->State = TutorialStepState::Wait;
    }
}

// --- the PlayNormalMode part ---

Data::TutorialPlayNormalModePartStepData* TutorialManager::GetPlayNormalModePartStepData(int stepId) const {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return nullptr;
    // The pointer leads into the vector itself, so it becomes invalid when the list is replaced or
    // reallocated.
    for (Data::TutorialPlayNormalModePartStepData& step : tutorial->PlayNormalModePartData->StepDataList)
        if (step.Id == stepId) return &step;
    return nullptr;
}

// Closes the match step once it is Ready or InProgress, without raising its finished event. If
// that leaves no open step, the part is finished on the spot, with its own event, saves and cloud
// write. An empty list counts as having no open step.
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
    // Has to come before the reads below: it may finish the part, and the state seen afterwards is
    // then Complete and the answer false.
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
    // The menu is changed before the started event goes out; a missing lobby manager does not stop
    // the part.
    if (LobbyManager* lobby =
            App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "StartPlayNormalModePartTutorial"))
        lobby->ChangeLobbyMenu(Lobby::LobbyMenu::Home);

    // Set before the event, so a handler sees the part as InProgress. No step has been started at
    // that moment, so RunningPlayNormalModePartStep usually gives null there, while
    // NextPlayNormalModePartStep already gives the step to come.
    tutorial->PlayNormalModePartData->State = TutorialPartState::InProgress;
    OnTutorialPartStartedEvent.Raise(this,
                                     TutorialPartStartedEventArgs(Common::TutorialPartId::PlayNormalMode));
    // A handler may have moved on already; the list is read afresh.
    if (!tutorial->PlayNormalModePartData) return;
    for (const Data::TutorialPlayNormalModePartStepData& step :
         tutorial->PlayNormalModePartData->StepDataList) {
        if (step.State == TutorialStepState::Ready) {
            // Leaves the loop right after the start, because the handlers of the step's event may
            // change the list being walked.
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
    // A Time step is ended by the timer, whose stop leads to OnTimerStop. Other steps wait for a
    // call to CompletePlayNormalModePartTutorialStep.
    if (step->PartActionType != Data::TutorialActionType::Time) return;
    if (_timer)
        _timer->StartTimer(step->Time, step->Time, false);
    else
        Core::Missing(OWNER, "StartPlayNormalModePartTutorialStep", "TimerService");
}

void TutorialManager::FinishPlayNormalModePartTutorialStep() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    // Only the first running step is finished. When none is running, no state changes and no event
    // is raised.
    for (Data::TutorialPlayNormalModePartStepData& step : tutorial->PlayNormalModePartData->StepDataList) {
        if (step.State == TutorialStepState::InProgress) {
            step.State = TutorialStepState::Complete;
            OnTutorialPlayNormalModePartStepFinishedEvent.Raise(
                this, TutorialPlayNormalModePartStepFinishedEventArgs(step));
            return;
        }
    }
}

// Finishes the running step first, so that the search for the next one passes over it. The next
// step is the first that is not Complete, whatever its state, so a step in Wait needs no move to
// Ready. The save comes after the start and stores the new step as InProgress, which is the state
// the repair in OnBegin has to deal with if the session ends there.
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
    // The part's own state is tested first, so a step left open in a part that is not running is
    // not reported.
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

// Differs from RunningPlayNormalModePartStep between two steps: with step 2 Complete and step 3
// still in Wait, nothing is running, but this gives step 3.
const Data::TutorialPlayNormalModePartStepData* TutorialManager::NextPlayNormalModePartStep() const {
    return FirstStepOfRunningPart(TutorialData(),
                                  [](TutorialStepState s) { return s != TutorialStepState::Complete; });
}

// The stop may come while a step of another kind is running, or none at all; the test keeps it
// from completing a step that does not wait for time.
void TutorialManager::OnTimerStop(Services::Timer::KTimer&, float) {
    const Data::TutorialPlayNormalModePartStepData* running = RunningPlayNormalModePartStep();
    if (running != nullptr && running->PartActionType == Data::TutorialActionType::Time)
        CompletePlayNormalModePartTutorialStep();
}

void TutorialManager::FinishPlayNormalModePartTutorial() {
    // The analytics step is sent here and not in SetPlayNormalModePartCompleted, so calling that
    // method directly completes the part without reporting it.
    Analytics::SendTutorialStep(OWNER, "FinishPlayNormalModePartTutorial", STEP_MATCHMAKING, "False");
    SetPlayNormalModePartCompleted();
}

void TutorialManager::SetPlayNormalModePartCompleted() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData) return;
    tutorial->PlayNormalModePartData->State = TutorialPartState::Complete;
    for (Data::TutorialPlayNormalModePartStepData& step : tutorial->PlayNormalModePartData->StepDataList)
        step.State = TutorialStepState::Complete;
    // Stores the finished part before any listener runs; the second save, after the event, adds
    // the change to the Box part.
    SaveTutorial();
    // Listeners still see the Box part as it was.
    OnTutorialPartFinishedEvent.Raise(this,
                                      TutorialPartFinishedEventArgs(Common::TutorialPartId::PlayNormalMode));

    // Fetched again, because a handler of the event above may have changed what the repository
    // holds.
    tutorial = TutorialData();
    if (tutorial != nullptr && tutorial->BoxPartData) {
        tutorial->BoxPartData->State = TutorialPartState::Ready;
        for (Data::TutorialBoxPartStepData& step : tutorial->BoxPartData->StepDataList) {
            // Only the first step is opened, and one that is already Complete keeps its state. The
            // later steps are opened in turn by the Box part's own checks.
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
    // The [] operator inserts a missing currency with 0, so the first reward of a kind needs no
    // setup: 0 increased by 5 gives 5. RequestTutorialScenePartRewards later adds this total to
    // the configured amount.
    if (Data::SceneTutorialRewardData* reward = SceneTutorialRewardData())
        Platform::Saturating::Increase(reward->RewardPairs[currencyType], value);
    SaveTutorial();
}

// False both when there is no reward record and when the reward was given already.
// AllowGiveTutorialScenePartRewards uses the same test, so the popup and the grant are allowed
// together.
bool TutorialManager::AllowOpenTutorialRewardPopup() const {
    const Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    return reward != nullptr && !reward->IsRewardGiven;
}

void TutorialManager::OpenTutorialRewardPopup() {
    PopupManager* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OpenTutorialRewardPopup");
    if (popups == nullptr) return;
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
    // The amount collected in the scene, or 0 for a code without an entry. It uses find because
    // the record is const here and asking must not add entries.
    auto collected = [&](const char* code) {
        const auto it = reward->RewardPairs.find(code);
        return it != reward->RewardPairs.end() ? it->second : 0;
    };
    RewardManager* rewards = App::Need<App::AppManagerSlot::Reward>(OWNER, "RequestTutorialScenePartRewards");
    if (rewards == nullptr) return;
    // Each grant is the configured amount plus the collected one: 100 configured and 30 collected
    // ask for 130.
    const std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData> grants = {
        {COIN, ConfiguredAmount(COIN) + collected(COIN)},
        {GEM, ConfiguredAmount(GEM) + collected(GEM)},
    };
    // The ticket ties the answer to this request. The reward is not marked as given here; that
    // waits for the success event carrying the same ticket, so a failed request can be made again.
    _rewardGrantTicket = rewards->RequestCommand_GrantVirtualCurrency(grants);
}

void TutorialManager::OnGrantVirtualCurrencyRequestSucceeded(Core::KEventSender,
                                                             const GrantVirtualCurrencyRequestEventArgs& e) {
    // Success events of other grants are passed over. The ticket is cleared before the rewards are
    // given, so a repeated event for the same grant finds no open ticket.
    if (!_rewardGrantTicket || e.Ticket != *_rewardGrantTicket) return;
    _rewardGrantTicket.reset();
    const Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    if (reward != nullptr && !reward->IsRewardGiven) GiveTutorialScenePartRewards();
}

void TutorialManager::GiveTutorialScenePartRewards() {
    Data::SceneTutorialRewardData* reward = SceneTutorialRewardData();
    if (reward == nullptr) return;
    // Has to be set before the query at the end of this method, which refuses to start the
    // PlayNormalMode part while the rewards count as not given.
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
    // The flag and the Ready state set above let the part start right away, without waiting for
    // the next lobby start-up.
    if (AllowStartPlayNormalModePartTutorial()) StartPlayNormalModePartTutorial();
}

// --- the Box part ---

namespace {

using Data::DurationEntityState;
using Data::TutorialBoxPartStepId;
using Prices = Application::Calculators::PriceCalculator;

constexpr const char* BOX_INFO_POPUP = "BoxInfoPopup";

// The gem price of skipping what is left of the tutorial box's countdown.
int SkipPrice(const Data::TimedBoxData& box) {
    // Depends on the time left at the moment of the call. The payment in
    // SkipUnlockProcessTutorialBox and the deduction in OpenTutorialBox both use it, so the two
    // amounts agree only while the box's Duration stays the same in between.
    return Prices::CalculateUnlockingBoxGemPrice(Prices::ToWholeSeconds(box.Duration));
}

bool IsBoxInfoPopupOpen(const char* step) {
    PopupManager* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, step);
    // A missing popup manager counts as a closed popup, so the checks do not pass steps that need
    // it open.
    if (popups == nullptr) return false;
    return popups->IsPopupOpen(BOX_INFO_POPUP);
}

void SaveBoxes() {
    if (Data::BoxDataRepository* boxes = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>()) boxes->Save();
}

}  // namespace

Data::TutorialBoxPartStepData* TutorialManager::GetBoxPartStepData(int stepId) const {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return nullptr;
    for (Data::TutorialBoxPartStepData& step : tutorial->BoxPartData->StepDataList)
        if (step.Id == stepId) return &step;
    return nullptr;
}

bool TutorialManager::IsBoxStep(int stepId, TutorialStepState state) const {
    const Data::TutorialBoxPartStepData* step = GetBoxPartStepData(stepId);
    return step != nullptr && step->State == state;
}

void TutorialManager::SetBoxStepState(int stepId, TutorialStepState state) {
    // An unknown id is ignored. Only the state is written: no event is raised and nothing is
    // saved.
    if (Data::TutorialBoxPartStepData* step = GetBoxPartStepData(stepId)) step->State = state;
}

bool TutorialManager::AllowStartBoxPartTutorial() {
    const Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->PlayNormalModePartData ||
        tutorial->PlayNormalModePartData->State != TutorialPartState::Complete) {
        Platform::Log::Info(
            "TutorialManager.AllowStartBoxPartTutorial - false - PlayNormalMode Part is not completed!");
        return false;
    }
    // Any state short of Complete will do, Wait and InProgress included, whereas the
    // PlayNormalMode part has to be Ready.
    if (tutorial->BoxPartData && tutorial->BoxPartData->State != TutorialPartState::Complete) {
        Platform::Log::Info("TutorialManager.AllowStartBoxPartTutorial - true");
        return true;
    }
    const std::string_view state =
        tutorial->BoxPartData ? Platform::EnumName(tutorial->BoxPartData->State) : std::string_view("None");
    Platform::Log::Info(
        "TutorialManager.AllowStartBoxPartTutorial - false - TutorialData.BoxPartData.State: {0}", state);
    return false;
}

void TutorialManager::StartBoxPartTutorial() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    std::vector<Data::TutorialBoxPartStepData>& steps = tutorial->BoxPartData->StepDataList;
    const auto running =
        std::ranges::find(steps, TutorialStepState::InProgress, &Data::TutorialBoxPartStepData::State);
    // Put back to Ready so that the step is started again with its event; the search for a Ready
    // step further down would not find it otherwise.
    if (running != steps.end()) running->State = TutorialStepState::Ready;

    // The first check derives states from the popup and the box, and the second moves on from the
    // steps that are Ready, so the order matters. With nothing done, the popup closed and the box
    // Idle, the first leaves step 1 Ready; the second completes it and opens step 2, and the part
    // starts there.
    CheckBoxTutorialStepStateIntegrity();
    CheckBoxTutorialStepIntegrity();

    // The checks may have finished the part (the box is gone) or left nothing to run: the part
    // is not marked running then, so nothing waits for a step that never starts.
    tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData ||
        tutorial->BoxPartData->State == TutorialPartState::Complete)
        return;
    const auto ready = std::ranges::find(tutorial->BoxPartData->StepDataList, TutorialStepState::Ready,
                                         &Data::TutorialBoxPartStepData::State);
    if (ready == tutorial->BoxPartData->StepDataList.end()) return;
    // The id is kept instead of the iterator, which a handler of the event below could make
    // invalid.
    const int readyId = ready->Id;

    tutorial->BoxPartData->State = TutorialPartState::InProgress;
    OnTutorialPartStartedEvent.Raise(this, TutorialPartStartedEventArgs(Common::TutorialPartId::Box));
    // A handler may have moved on already; the list is read afresh.
    if (IsBoxStep(readyId, TutorialStepState::Ready)) StartBoxPartTutorialStep(readyId);
}

void TutorialManager::StartBoxPartTutorialStep(int id) {
    Data::TutorialBoxPartStepData* step = GetBoxPartStepData(id);
    if (step == nullptr) return;
    step->State = TutorialStepState::InProgress;
    OnTutorialBoxPartStepStartedEvent.Raise(this, TutorialBoxPartStepStartedEventArgs(*step));
}

void TutorialManager::FinishBoxPartTutorialStep() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    // As in the PlayNormalMode part, one step is finished per call, and without a running step
    // nothing happens.
    for (Data::TutorialBoxPartStepData& step : tutorial->BoxPartData->StepDataList) {
        if (step.State == TutorialStepState::InProgress) {
            step.State = TutorialStepState::Complete;
            OnTutorialBoxPartStepFinishedEvent.Raise(this, TutorialBoxPartStepFinishedEventArgs(step));
            return;
        }
    }
}

void TutorialManager::CompleteBoxPartTutorialStep() {
    FinishBoxPartTutorialStep();
    // This may pass steps whose condition is met already, so the loop below can start a later one:
    // finishing step 1 with the popup open and the box Idle passes steps 2 and 3 and starts step
    // 4.
    CheckBoxTutorialStepStateIntegrity();
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    // The state check finishes the part itself when the box is gone: it ends once.
    if (tutorial->BoxPartData->State == TutorialPartState::Complete) return;
    for (const Data::TutorialBoxPartStepData& step : tutorial->BoxPartData->StepDataList) {
        if (step.State != TutorialStepState::Complete) {
            StartBoxPartTutorialStep(step.Id);
            SaveTutorial();
            return;
        }
    }
    FinishBoxPartTutorial();
}

void TutorialManager::CheckBoxTutorialStepStateIntegrity() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    const Data::TimedBoxData* box = TutorialBoxData();
    // The box is tested first, so the popup manager is not asked once the box is gone. All three
    // facts are false then, the conditional moves below do nothing, and only the closing of the
    // part remains. Counting means anything but Idle, so a Paused or Completed box passes step 4
    // as well.
    const bool popupOpen = box != nullptr && IsBoxInfoPopupOpen("CheckBoxTutorialStepStateIntegrity");
    const bool counting = box != nullptr && box->DurationState != DurationEntityState::Idle;
    const bool counted = box != nullptr && box->DurationState == DurationEntityState::Completed;
    auto done = [this](int id) { return IsBoxStep(id, TutorialStepState::Complete); };
    // Step `id` Complete and the next one Ready when `reached` and `id` is not Complete yet.
    auto advance = [&](int id, bool reached) {
        // Steps passed here raise no started or finished event. The calls below run in step order,
        // so one check can pass several steps in a row.
        if (!reached || done(id)) return;
        SetBoxStepState(id, TutorialStepState::Complete);
        SetBoxStepState(id + 1, TutorialStepState::Ready);
    };

    // An open step 1 goes back to Ready for the moment; the fill at the end makes it Complete
    // after all when a later step is Complete.
    if (!done(TutorialBoxPartStepId::Step_1))
        SetBoxStepState(TutorialBoxPartStepId::Step_1, TutorialStepState::Ready);
    advance(TutorialBoxPartStepId::Step_2, popupOpen);
    advance(TutorialBoxPartStepId::Step_3, popupOpen);
    advance(TutorialBoxPartStepId::Step_4, counting);
    // From here on each step also needs the one before it to be done, so an open popup alone
    // cannot carry the player past step 4, which needs the countdown to have been started.
    advance(TutorialBoxPartStepId::Step_5, popupOpen && done(TutorialBoxPartStepId::Step_4));
    advance(TutorialBoxPartStepId::Step_6, popupOpen && done(TutorialBoxPartStepId::Step_5));
    advance(TutorialBoxPartStepId::Step_7, counted && done(TutorialBoxPartStepId::Step_6));
    advance(TutorialBoxPartStepId::Step_8, counted && done(TutorialBoxPartStepId::Step_7));
    // With the box gone, step 9 has nothing left to open, so the whole part is closed. That raises
    // the finished event, which is why the data is fetched again below.
    if (box == nullptr && !done(TutorialBoxPartStepId::Step_9)) FinishBoxPartTutorial();

    tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    std::vector<Data::TutorialBoxPartStepData>& steps = tutorial->BoxPartData->StepDataList;
    // Closes gaps before the last Complete step. Example: step 1 is Complete, step 2 open, the
    // popup closed and the box counting. Step 4 was passed above, so steps 2 and 3 become Complete
    // too and step 5 stays Ready. With no Complete step the search ends at rend() and the loop
    // does not run.
    const auto lastComplete = std::ranges::find(steps.rbegin(), steps.rend(), TutorialStepState::Complete,
                                                &Data::TutorialBoxPartStepData::State);
    for (auto step = lastComplete; step != steps.rend(); ++step) step->State = TutorialStepState::Complete;
    SaveTutorial();
}

void TutorialManager::CheckBoxTutorialStepIntegrity() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    Data::TimedBoxData* box = TutorialBoxData();
    const bool popupOpen = box != nullptr && IsBoxInfoPopupOpen("CheckBoxTutorialStepIntegrity");
    // Ready step `id` Complete and the next one Ready when `reached`.
    auto advance = [&](int id, bool reached) {
        // Moves a step only from Ready, unlike the helper in CheckBoxTutorialStepStateIntegrity,
        // so the chain stops at the first condition that is not met. With step 2 Ready, the popup
        // open and the box Idle, steps 2 and 3 become Complete and step 4 stays Ready.
        if (!reached || !IsBoxStep(id, TutorialStepState::Ready)) return;
        SetBoxStepState(id, TutorialStepState::Complete);
        SetBoxStepState(id + 1, TutorialStepState::Ready);
    };

    if (!IsBoxStep(TutorialBoxPartStepId::Step_1, TutorialStepState::Complete)) {
        SetBoxStepState(TutorialBoxPartStepId::Step_1, TutorialStepState::Complete);
        SetBoxStepState(TutorialBoxPartStepId::Step_2, TutorialStepState::Ready);
    }
    advance(TutorialBoxPartStepId::Step_2, popupOpen);
    advance(TutorialBoxPartStepId::Step_3, popupOpen);
    advance(TutorialBoxPartStepId::Step_4, box != nullptr && box->DurationState != DurationEntityState::Idle);
    advance(TutorialBoxPartStepId::Step_5, popupOpen);
    advance(TutorialBoxPartStepId::Step_6, popupOpen);
    advance(TutorialBoxPartStepId::Step_7,
            box != nullptr && box->DurationState == DurationEntityState::Completed);
    // Step 8 waits for the end of the countdown. A box that is still counting is put on the
    // duration clock if it is not there yet, so that its end can be reported; a Completed box
    // passes the step at once.
    if (box != nullptr && IsBoxStep(TutorialBoxPartStepId::Step_8, TutorialStepState::Ready)) {
        if (box->DurationState == DurationEntityState::InProgress) {
            CountDown(*box, "CheckBoxTutorialStepIntegrity");
        } else if (box->DurationState == DurationEntityState::Completed) {
            advance(TutorialBoxPartStepId::Step_8, true);
        }
    }
    if (box == nullptr && IsBoxStep(TutorialBoxPartStepId::Step_9, TutorialStepState::Ready))
        SetBoxStepState(TutorialBoxPartStepId::Step_9, TutorialStepState::Complete);
    SaveTutorial();
}

bool TutorialManager::AllowStartUnlockProcessTutorialBox() {
    return TutorialBoxData() != nullptr &&
           IsBoxStep(TutorialBoxPartStepId::Step_4, TutorialStepState::InProgress);
}

void TutorialManager::StartUnlockProcessTutorialBox() {
    Data::TimedBoxData* box = TutorialBoxData();
    if (box == nullptr) return;
    // The tutorial box counts down on this device only; the backend is not asked.
    CountDown(*box, "StartUnlockProcessTutorialBox");
    // With the info popup open, finishing step 4 lets the state check pass steps 5 and 6, so step
    // 7 is started, which is the step AllowSkipUnlockProcessTutorialBox asks for.
    CompleteBoxPartTutorialStep();
    Analytics::SendTutorialStep(OWNER, "StartUnlockProcessTutorialBox", STEP_UNLOCK_BUTTON_CLICK, "");
}

bool TutorialManager::AllowSkipUnlockProcessTutorialBox() {
    // A skip needs step 7 to be running and the countdown to be going on; a Completed box has no
    // time left to buy off. The price is worked out anew at each query, and without a currency
    // manager the answer is false.
    const Data::TimedBoxData* box = TutorialBoxData();
    if (box == nullptr || !IsBoxStep(TutorialBoxPartStepId::Step_7, TutorialStepState::InProgress) ||
        box->DurationState != DurationEntityState::InProgress)
        return false;
    CurrencyManager* currency =
        App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowSkipUnlockProcessTutorialBox");
    if (currency == nullptr) return false;
    return currency->AllowBuyWithGem(SkipPrice(*box));
}

void TutorialManager::SkipUnlockProcessTutorialBox() {
    Data::TimedBoxData* box = TutorialBoxData();
    if (box == nullptr) return;
    // Completed at once, the time left kept: the open takes the price off the granted gems.
    if (DurationManager* duration =
            App::Need<App::AppManagerSlot::Duration>(OWNER, "SkipUnlockProcessTutorialBox"))
        duration->UnRegisterEntity(*box);
    // The local balance only; the backend is charged through the open's smaller gem grant.
    if (CurrencyManager* currency =
            App::Need<App::AppManagerSlot::Currency>(OWNER, "SkipUnlockProcessTutorialBox"))
        currency->DecreaseGem(SkipPrice(*box));
    // Finishes step 7. With the box Completed, the state check then passes step 8 and step 9 is
    // started, which is what the query below needs before the box can be opened in the same call.
    CompleteBoxPartTutorialStep();
    Analytics::SendTutorialStep(OWNER, "SkipUnlockProcessTutorialBox", STEP_BOX_UNLOCK_WITH_GEM, "");
    if (AllowOpenTutorialBox()) OpenTutorialBox();
}

bool TutorialManager::AllowOpenTutorialBox() {
    return TutorialBoxData() != nullptr &&
           IsBoxStep(TutorialBoxPartStepId::Step_9, TutorialStepState::InProgress);
}

void TutorialManager::OpenTutorialBox() {
    Data::TimedBoxData* box = TutorialBoxData();
    if (box == nullptr) return;
    BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OpenTutorialBox");
    if (boxes == nullptr) return;

    // The content is fetched once, and the reward list is calculated from it before any price is
    // taken off, so the popup and the local rewards show the full amounts.
    Data::BoxRewardContent content = boxes->GetTutorialBoxRewardContents();
    const std::vector<Data::BoxRewardData> rewards = boxes->CalculateBoxRewards(content);
    Data::BoxRewardPopupDataContent shown;
    shown.BoxId = box->ItemId;
    // The popup gets copies, apart from the list handed to the box manager further down.
    for (const Data::BoxRewardData& reward : rewards) shown.BoxRewardDataList.push_back(reward.Copy());
    Helpers::PopupHelper::ShowBoxRewardPopup({shown});

    // A skipped countdown has time left: the skip's price comes off the granted gems. The local
    // balance paid it at the skip already, so the reward list added locally keeps the full
    // amount; a gem entry taken to 0 or below is left out of the grant by the box manager.
    if (box->Duration > 0.0) {
        // With 30 gems in the content and a price of 6, the grant goes out with 24 while `rewards`
        // still holds 30. Locally the skip took 6 and the rewards add 30, so both sides end 24
        // higher.
        const int price = SkipPrice(*box);
        const auto gem = std::ranges::find(content.CurrencyRewardDataList, std::string(GEM),
                                           &Data::BoxCurrencyRewardData::VCType);
        if (gem != content.CurrencyRewardDataList.end()) gem->Amount -= price;
    }

    if (Data::BoxDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Box>())
        repository->ClearTutorialBoxData();
    // The record may be gone after the clear, so the pointer is dropped; its id and Duration were
    // read above for that reason.
    box = nullptr;

    boxes->GiveBoxRewards(rewards, content);
    SaveBoxes();
    // The box is cleared by now, but this call completes the running step 9 before the state check
    // looks at it, so the check does not close the part. The loop then finds no open step and
    // finishes it, once.
    CompleteBoxPartTutorialStep();
    Analytics::SendTutorialStep(OWNER, "OpenTutorialBox", STEP_BOX_OPENING, "");
}

void TutorialManager::FinishBoxPartTutorial() {
    // The states, the save and the cloud write come before the event, so listeners see the part as
    // Complete.
    SetBoxPartCompleted();
    OnTutorialPartFinishedEvent.Raise(this, TutorialPartFinishedEventArgs(Common::TutorialPartId::Box));
}

void TutorialManager::SetBoxPartCompleted() {
    Data::TutorialData* tutorial = TutorialData();
    if (tutorial == nullptr || !tutorial->BoxPartData) return;
    tutorial->BoxPartData->State = TutorialPartState::Complete;
    for (Data::TutorialBoxPartStepData& step : tutorial->BoxPartData->StepDataList)
        step.State = TutorialStepState::Complete;
    SaveTutorial();
    WriteCloudData("SetBoxPartCompleted");
    if (auto* firebase = Analytics::Firebase(OWNER, "SetBoxPartCompleted"))
        firebase->TutorialComplete(
            Infrastructure::Services::Analytics::FirebaseAnalyticEventData_TutorialComplete{});
}

void TutorialManager::OnDurationManagerEntityCompleted(Core::KEventSender,
                                                       const DurationManagerEntityCompletedEventArgs& e) {
    const Data::TimedBoxData* box = TutorialBoxData();
    // Other entities on the duration clock raise the same event, so the id has to be the tutorial
    // box's.
    if (box == nullptr || e.Id != box->Id) return;
    // The countdown's end passes the steps that waited for it without their events.
    for (int id :
         {TutorialBoxPartStepId::Step_5, TutorialBoxPartStepId::Step_6, TutorialBoxPartStepId::Step_7}) {
        // Example: with step 5 InProgress, steps 5, 6 and 7 become Complete in turn and step 8 is
        // left InProgress. The CompleteBoxPartTutorialStep call below then finishes step 8 with
        // its event and goes on to step 9.
        Data::TutorialBoxPartStepData* step = GetBoxPartStepData(id);
        Data::TutorialBoxPartStepData* next = GetBoxPartStepData(id + 1);
        if (step == nullptr || step->State == TutorialStepState::Complete) continue;
        step->State = TutorialStepState::Complete;
        if (next != nullptr) next->State = TutorialStepState::InProgress;
    }
    const Data::TutorialData* tutorial = TutorialData();
    // The states set above stay even when this returns; only the analytics step and the move to
    // the next step are held back. A Complete step 8 means that the countdown's end was dealt with
    // before.
    if (IsBoxStep(TutorialBoxPartStepId::Step_8, TutorialStepState::Complete) || tutorial == nullptr ||
        !tutorial->BoxPartData || tutorial->BoxPartData->State != TutorialPartState::InProgress)
        return;
    Analytics::SendTutorialStep(OWNER, "OnDurationManagerEntityCompleted", STEP_BOX_UNLOCK_WITH_TIME, "");
    CompleteBoxPartTutorialStep();
}

}  // namespace Tessaly::Swishvale::Application::Managers
