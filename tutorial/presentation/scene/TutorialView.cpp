/*
 * Runs the tutorial screen's widgets from events. Step starts switch the buttons and bars; a
 * scored ball and the end of the clean-shot animation set a bar's text, credit a reward and launch
 * a currency flight; the tutorial's end raises the overlay and, when resources are not ready, the
 * download screen. OnAddEvents makes these connections and OnRemoveEvents undoes them, while
 * button clicks are passed on as the view's own events. The basket count and the download flag are
 * not reset on show or hide, so they last as long as the view.
 */
#include "tutorial/presentation/scene/TutorialView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/init/AppLoadingView.h"
#include "app/init/InitializationState.h"
#include "common/BallPoint.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialConfigDataRepository.h"
#include "tutorial/application/scene/TutorialGameBallModule.h"
#include "tutorial/application/scene/TutorialManagerContainer.h"
#include "tutorial/application/scene/TutorialModuleManager.h"
#include "tutorial/application/scene/TutorialStateManager.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialCurrencyBarUI.h"
#include "tutorial/presentation/scene/TutorialDimmingView.h"
#include "tutorial/presentation/scene/TutorialSceneInfoView.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"
#include "ui/assets/ResourceService.h"
#include "ui/controls/KButton.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Data::TutorialScenePartActionType;

constexpr const char* OWNER = "TutorialView";

// For a SceneObject pointer this plain overload wins over the template below, which reaches a
// component's object through Object(). Both ignore null, so callers can pass a reference the
// template left unset.
void SetActive(Platform::SceneObject* object, bool active) {
    if (object != nullptr) object->SetActive(active);
}

template <typename T>
void SetActive(T* part, bool active) {
    if (part != nullptr) part->Object().SetActive(active);
}

// The download screen's canvas group: seen and touchable, or neither.
void SetDownloadScreenVisible(App::AppLoadingView* screen, bool visible) {
    if (screen == nullptr) return;
    if (auto* group = screen->Object().Get<Platform::CanvasGroup>()) {
        // Alpha alone would leave an unseen screen that still catches taps meant for what lies
        // under it, so all three settings change together. The group's object itself stays active;
        // only the effects container is switched on and off as an object.
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetInteractable(visible);
        group->SetBlocksRaycasts(visible);
    }
    SetActive(screen->GoVfxContainer(), visible);
}

// Adds a reward to what the scene collected; the tutorial manager saves it at once.
void CreditReward(const Data::TutorialCurrencyRewardData& reward, const char* step) {
    if (auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, step))
        tutorial->IncreaseSceneTutorialCurrencyRewardValue(reward.VCType, reward.Amount);
}

const Data::SceneTutorialScoreRewardData* ScoreRewards(const char* step) {
    // A missing manager and a manager without reward data end in the same report, and the caller
    // gets null for both.
    auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    const Data::SceneTutorialScoreRewardData* rewards =
        tutorial != nullptr ? tutorial->SceneTutorialScoreRewardData() : nullptr;
    if (rewards == nullptr) Core::Missing(OWNER, step, "TutorialManager.SceneTutorialScoreRewardData");
    return rewards;
}

}  // namespace

void TutorialView::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    _appLoadingView = Platform::Weak<App::AppLoadingView>(references.AppLoadingView);
    // The raw pointer is cleared from the stored copy once the weak one is made, so References()
    // cannot hand out a pointer to a destroyed screen. AppLoadingView() is the way to reach it.
    _references.AppLoadingView = nullptr;
}

// --- shown and hidden ---

void TutorialView::OnShow() {
    // The main camera is looked up at each show instead of being kept, so the canvases get
    // whichever camera is the main one at that time.
    Platform::Camera* camera = Platform::Camera::Main();
    for (Platform::Canvas* canvas : _references.Canvases)
        if (canvas != nullptr) canvas->SetWorldCamera(camera);
    SetActive(_references.BtnSkip, false);
    if (_references.SceneInfoView != nullptr) _references.SceneInfoView->Show();
    if (_references.DimmingView != nullptr) _references.DimmingView->Show();
    // Both bars start hidden; the first step that allows its UI brings them up.
    if (_references.CoinBar != nullptr) _references.CoinBar->Hide();
    if (_references.GemBar != nullptr) _references.GemBar->Hide();
    if (App::AppLoadingView* screen = _appLoadingView.Get()) {
        // The screen is hidden before it is set up, and it stays so until ShowDownloadScreen makes
        // it visible.
        SetDownloadScreenVisible(screen, false);
        screen->Init(App::InitializationState::Downloading);
    }
}

void TutorialView::OnHide() {
    // The parts stop listening with the screen.
    if (_references.SceneInfoView != nullptr) _references.SceneInfoView->Hide();
    if (_references.DimmingView != nullptr) _references.DimmingView->Hide();
    if (_references.CoinBar != nullptr) _references.CoinBar->Hide();
    if (_references.GemBar != nullptr) _references.GemBar->Hide();
}

void TutorialView::OnAddEvents() {
    // Removing first means a repeated call leaves one subscription per event. With two, a single
    // basket would be counted and credited twice.
    OnRemoveEvents();
    // The click listeners hold the view weakly: a click that arrives after the view is gone finds
    // null and does nothing, where a captured this would dangle.
    Platform::Weak<TutorialView> self(this);
    if (UI::Controls::KButton* skip = _references.BtnSkip) {
        skip->AddOnClickListener([self] {
            if (TutorialView* view = self.Get()) view->OnBtnSkipClicked();
        });
    }
    if (UI::Controls::KButton* tap = _references.BtnTapToContinue) {
        tap->AddOnClickListener([self] {
            if (TutorialView* view = self.Get()) view->OnBtnTapToContinueClicked();
        });
    }
    // Each event source is looked up separately, so a missing one costs its own events and leaves
    // the others connected.
    if (TutorialStateManager* state = App::Need<TutorialManagerSlot::State>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(state->OnTutorialStepStartedEvent, this, &TutorialView::OnTutorialStepStarted);
        _subscriptions.Add(state->OnTutorialFinishedEvent, this, &TutorialView::OnTutorialFinished);
    }
    if (TutorialGameBallModule* ball = App::Need<TutorialManagerSlot::Ball>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(ball->OnBallScoredEvent, this, &TutorialView::OnBallScored);
    }
    if (TutorialAnimationController* animations = TutorialAnimationController::Instance()) {
        _subscriptions.Add(animations->OnTutorialCleanShotAnimationFinishedEvent, this,
                           &TutorialView::OnTutorialCleanShotAnimationFinished);
    } else {
        Core::Missing(OWNER, "OnAddEvents", "TutorialAnimationController");
    }
}

void TutorialView::OnRemoveEvents() {
    if (UI::Controls::KButton* skip = _references.BtnSkip) skip->RemoveOnClickListener();
    if (UI::Controls::KButton* tap = _references.BtnTapToContinue) tap->RemoveOnClickListener();
    _subscriptions.Clear();
}

// --- the buttons ---

void TutorialView::OnBtnSkipClicked() {
    // The view changes nothing itself on a click; what a skip does is up to the listeners of this
    // event.
    Extensions::KExtensions::Raise(OnBtnSkipClickedEvent, this);
}

void TutorialView::OnBtnTapToContinueClicked() {
    Extensions::KExtensions::Raise(OnBtnTapToContinueClickedEvent, this);
}

// --- the step machine ---

void TutorialView::OnTutorialStepStarted(Core::KEventSender, const TutorialScenePartStepStartedEventArgs& e) {
    const Data::TutorialScenePartData& step = e.Data;
    // Once shown the bars stay for the rest of the tutorial.
    if (step.ScenePartUIData.Allow) {
        // The Visible check keeps a bar that is already up from being shown again at each later
        // step that allows its UI.
        if (_references.CoinBar != nullptr && !_references.CoinBar->Visible()) _references.CoinBar->Show();
        if (_references.GemBar != nullptr && !_references.GemBar->Visible()) _references.GemBar->Show();
    }
    // Both buttons are set at every step, not just when wanted, so one left on by the step before
    // goes off. A skippable tap-to-continue step shows both.
    SetActive(_references.BtnSkip, step.IsSkippable);
    SetActive(_references.BtnTapToContinue,
              step.ScenePartActionType == TutorialScenePartActionType::TapToContinue);
}

void TutorialView::OnTutorialFinished(Core::KEventSender, const TutorialScenePartFinishedEventArgs&) {
    SetActive(_references.BtnSkip, false);
    SetActive(_references.BtnTapToContinue, false);
    // The overlay goes up whether or not the resources are ready; the check below decides only
    // about the download screen.
    SetActive(_references.GoOverlay, true);
    Infrastructure::Services::ResourceService* resources =
        App::Need<App::ServiceSlot::Resource>(OWNER, "OnTutorialFinished");
    // Without the resource service nothing can become ready: the download screen says so.
    if (resources == nullptr || !resources->IsReady()) ShowDownloadScreen();
}

void TutorialView::HideDownloadScreen() {
    // The shown flag stays set, so a finish event reported after this does not bring the screen
    // back.
    SetDownloadScreenVisible(_appLoadingView.Get(), false);
}

void TutorialView::ShowDownloadScreen() {
    // One screen and one event per visit, however often the end is reported.
    if (_downloadScreenShown) return;
    // The flag is set even if the screen then proves missing, so a repeated finish event neither
    // reports that again nor sends a second analytics event.
    _downloadScreenShown = true;
    if (App::AppLoadingView* screen = _appLoadingView.Get()) {
        SetDownloadScreenVisible(screen, true);
        screen->RefreshContainers(App::InitializationState::Downloading);
    } else {
        Core::Missing(OWNER, "OnTutorialFinished", "AppLoadingView");
    }
    namespace Analytics = Infrastructure::Services::Analytics;
    // This part runs with or without a screen. A break at any link, be it container, service or
    // module, leaves firebase null and ends in the one report below.
    App::ServiceContainer* services = App::ServiceContainer::Instance();
    Analytics::AnalyticService* analytics =
        services != nullptr ? services->Get<App::ServiceSlot::Analytic>() : nullptr;
    Analytics::FirebaseAnalyticModule* firebase =
        analytics != nullptr ? analytics->FirebaseAnalyticModule() : nullptr;
    if (firebase != nullptr)
        firebase->AssetDownloadShown(Analytics::FirebaseAnalyticEventData_AssetDownloadShown{});
    else
        Core::Missing(OWNER, "OnTutorialFinished", "FirebaseAnalyticModule");
}

// --- the rewards ---

void TutorialView::OnBallScored(Core::KEventSender, const Core::KEventArgs&) {
    // Counting comes before the reward check, so _score is already this basket's number: 1 for the
    // first, 3 for the third. The fourth makes it 4 and earns no reward.
    ++_score;
    // The first three baskets of a visit earn the one-, two- and three-point coins in that
    // order, whichever spawn point the ball came from.
    if (_score >= 1 && _score <= 3) {
        if (const Data::SceneTutorialScoreRewardData* rewards = ScoreRewards("OnBallScored")) {
            // The count doubles as the BallPoint value: the second basket looks up the entry for
            // value 2. If the data has no such entry, the bar's text stays as it is and nothing is
            // credited.
            const auto found = rewards->BallPointRewardData.find(static_cast<Common::BallPoint>(_score));
            if (found != rewards->BallPointRewardData.end()) {
                if (_references.CoinBar != nullptr) _references.CoinBar->SetText(found->second.Amount);
                CreditReward(found->second, "OnBallScored");
            }
        }
    }
    // Coins fly for every basket, including those past the third and those without reward data.
    PlayFlight(_references.CoinBar != nullptr ? _references.CoinBar->ImageCoin() : nullptr, COIN_FLIGHT_ITEMS,
               false);
}

void TutorialView::OnTutorialCleanShotAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (const Data::SceneTutorialScoreRewardData* rewards =
            ScoreRewards("OnTutorialCleanShotAnimationFinished")) {
        // There is a single clean-shot reward, so unlike the coins it does not depend on _score
        // and is credited each time the animation ends.
        const Data::TutorialCurrencyRewardData& reward = rewards->CleanShotRewardData;
        if (_references.GemBar != nullptr) _references.GemBar->SetText(reward.Amount);
        CreditReward(reward, "OnTutorialCleanShotAnimationFinished");
    }
    PlayFlight(_references.GemBar != nullptr ? _references.GemBar->ImageGem() : nullptr, GEM_FLIGHT_ITEMS,
               true);
}

void TutorialView::PlayFlight(Platform::SceneObject* end, int items, bool gems) {
    UI::Views::CurrencyAnimationUI* layer = UI::Views::CurrencyAnimationUI::Instance();
    if (layer == nullptr) return Core::Missing(OWNER, "PlayFlight", "CurrencyAnimationUI");
    TutorialHoop* hoop = _references.GameplayView != nullptr ? _references.GameplayView->Hoop() : nullptr;
    Platform::SceneObject* start = hoop != nullptr ? hoop->LeftColliderTransform() : nullptr;
    // A start is required, and a missing gameplay view, hoop or collider all end in this report. A
    // null end is not stopped here: it goes into the data as an empty weak reference.
    if (start == nullptr) return Core::Missing(OWNER, "PlayFlight", "TutorialHoop");
    auto data = std::make_shared<UI::Views::CurrencyAnimationUIData>();
    // Both ends are held weakly, so an object destroyed while the data is still in use reads as
    // null instead of dangling.
    data->StartPosition = Platform::Weak<Platform::SceneObject>(start);
    data->EndPosition = Platform::Weak<Platform::SceneObject>(end);
    data->CurrencyAnimationItemAmount = items;
    data->Type = gems ? UI::Views::AnimationCurrencyType::Gem : UI::Views::AnimationCurrencyType::Coin;
    // The data has to be set before the play call, which takes no arguments of its own.
    layer->SetData(data);
    layer->PlayCurrencyAnimation();
}

}  // namespace Tessaly::Swishvale::Tutorial
