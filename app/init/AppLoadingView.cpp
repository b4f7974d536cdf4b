/*
 * Turns calls from the launch, the backend and the resource service into changes on the loading
 * screen: a state picks which containers show, progress and speed go on to the progress view, and
 * a failure raises the notice. SetSceneReferences has to run before Init, because an unset
 * reference is skipped silently and its part of the screen stays as placed. References are weak
 * and looked up at each use, so a widget that dies early costs only its own update. Two signals
 * travel back out: the end of the ballers' clip and the retry click.
 */
#include "app/init/AppLoadingView.h"

#include <utility>

#include "app/IAppController.h"
#include "app/IPlayFabStartUp.h"
#include "app/init/InitializeProgressView.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "framework/core/KSceneSingleton.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/views/AnimViewController.h"
#include "framework/core/KMissing.h"

namespace Tessaly::Swishvale::App {
namespace {

// An unset or destroyed object is skipped, so a caller can go through its whole list of containers
// with some of them missing.
void SetActive(const Platform::Weak<Platform::SceneObject>& object, bool active) {
    if (Platform::SceneObject* live = object.Get()) live->SetActive(active);
}

}  // namespace

void AppLoadingView::SetSceneReferences(const SceneReferences& references) {
    _txtVersion = Platform::Weak<BorderedText>(references.TxtVersion);
    _txtPlayFabId = Platform::Weak<BorderedText>(references.TxtPlayFabId);
    _goSwishvaleLogoContainer = Platform::Weak<Platform::SceneObject>(references.GoSwishvaleLogoContainer);
    _goStripLightContainer = Platform::Weak<Platform::SceneObject>(references.GoStripLightContainer);
    _goCardsContainer = Platform::Weak<Platform::SceneObject>(references.GoCardsContainer);
    _goInitBallersContainer = Platform::Weak<Platform::SceneObject>(references.GoInitBallersContainer);
    _goDownloadingBallersContainer =
        Platform::Weak<Platform::SceneObject>(references.GoDownloadingBallersContainer);
    _goLoadingBallContainer = Platform::Weak<Platform::SceneObject>(references.GoLoadingBallContainer);
    _goVfxContainer = Platform::Weak<Platform::SceneObject>(references.GoVfxContainer);
    _initializeProgressView = Platform::Weak<App::InitializeProgressView>(references.ProgressView);
    _ballerAnimViewController =
        Platform::Weak<UI::Views::AnimViewController>(references.BallerAnimViewController);
    _goDownloadFailed = Platform::Weak<Platform::SceneObject>(references.GoDownloadFailed);
    _txtDownloadFailed = Platform::Weak<BorderedText>(references.TxtDownloadFailed);
    _btnDownloadRetry = Platform::Weak<UI::Controls::KButton>(references.BtnDownloadRetry);
}

void AppLoadingView::OnCreate() {
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::ItsScene)) {
        // Kept for OnDestroy, which skips the teardown in a copy that lost the claim.
        _isDuplicate = true;
        return;
    }
}

void AppLoadingView::OnDestroy() {
    if (_isDuplicate) return;
    DeInit();
    if (UI::Controls::KButton* retry = _btnDownloadRetry.Get()) retry->RemoveOnClickListener();
}

void AppLoadingView::Init(InitializationState state) {
    if (App::InitializeProgressView* progress = _initializeProgressView.Get()) progress->Init(state);
    InitVersionText();
    // If the login has already succeeded, the id is written here. If it has not, the text stays
    // hidden until a later InitPlayFabIdText call finds a stored id.
    if (IPlayFabStartUp::PLAYFAB_LOGIN_SUCCESS) {
        InitPlayFabIdText();
    } else if (BorderedText* id = _txtPlayFabId.Get()) {
        id->Object().SetActive(false);
    }
    if (UI::Views::AnimViewController* ballers = _ballerAnimViewController.Get()) {
        // Once however often Init runs: the splash is reported once per clip end.
        _subscriptions.Clear();
        _subscriptions.Add(ballers->AnimationFinishedEvent, this, &AppLoadingView::OnBallerAnimationFinished);
    }
}

void AppLoadingView::InitVersionText() {
    if (BorderedText* version = _txtVersion.Get()) version->SetText("v." + Platform::Device::AppVersion());
}

void AppLoadingView::InitPlayFabIdText() {
    BorderedText* id = _txtPlayFabId.Get();
    if (id == nullptr) return;
    const std::string playFabId = Backend::PlayFabLoginDataStore::PlayFabId();
    if (playFabId.empty()) {
        id->Object().SetActive(false);
        return;
    }
    // Undoes the hiding done by Init or by an earlier call that found no id.
    id->Object().SetActive(true);
    id->SetText("ID: " + playFabId);
}

void AppLoadingView::RefreshContainers(InitializationState state) {
    bool downloading = false;
    switch (state) {
        case InitializationState::Initialization:
            downloading = false;
            break;
        case InitializationState::Downloading:
            downloading = true;
            break;
        // Leaves before the first SetActive, so the current look stays whole instead of half
        // switched.
        default:
            return;
    }
    // One flag drives both looks as opposites, so a logo and the cards never come out of this call
    // both switched on. The vfx container belongs to neither look and keeps its state.
    SetActive(_goLoadingBallContainer, downloading);
    SetActive(_goSwishvaleLogoContainer, !downloading);
    SetActive(_goCardsContainer, downloading);
    SetActive(_goInitBallersContainer, !downloading);
    SetActive(_goDownloadingBallersContainer, downloading);
    SetActive(_goStripLightContainer, true);
}

void AppLoadingView::SetStateToDownload() {
    RefreshContainers(InitializationState::Downloading);
    if (App::InitializeProgressView* progress = _initializeProgressView.Get())
        progress->SetDownloadStateLoadingProcessInfo();
}

void AppLoadingView::DeInit() {
    _subscriptions.Clear();
}

void AppLoadingView::SetLoadingProcessInfo(float processValue) {
    if (App::InitializeProgressView* progress = _initializeProgressView.Get())
        progress->SetLoadingProcessInfo(processValue);
}

void AppLoadingView::SetDownloadSpeedLoadingProcessInfo(float downloadSpeed) {
    if (App::InitializeProgressView* progress = _initializeProgressView.Get())
        progress->SetDownloadSpeedLoadingProcessInfo(downloadSpeed);
}

void AppLoadingView::ShowAssetDownloadFailed(
    const Infrastructure::Addressables::AssetDownloadsFailedEventArgs& e, std::function<void()> retry) {
    // A second failure replaces the callback of the first, so a click runs only the latest one.
    _downloadRetry = std::move(retry);
    if (BorderedText* text = _txtDownloadFailed.Get()) {
        const std::size_t count = e.FailedGroups.size();
        text->SetText(count == 1 ? "1 game pack could not be downloaded."
                                 : std::to_string(count) + " game packs could not be downloaded.");
    }
    if (UI::Controls::KButton* button = _btnDownloadRetry.Get()) {
        // One listener however many failures are shown before the player retries.
        button->RemoveOnClickListener();
        // The button may outlive this view, so its listener holds the view weakly and does nothing
        // once it is gone.
        Platform::Weak<AppLoadingView> self(this);
        button->AddOnClickListener([self] {
            if (AppLoadingView* live = self.Get()) live->OnDownloadRetryClick();
        });
    }
    SetActive(_goDownloadFailed, true);
}

void AppLoadingView::OnDownloadRetryClick() {
    SetActive(_goDownloadFailed, false);
    if (UI::Controls::KButton* button = _btnDownloadRetry.Get()) button->RemoveOnClickListener();
    // Taken out and cleared before the call, because the retry may fail at once and come back
    // through ShowAssetDownloadFailed. That stores a new callback and shows the notice again;
    // clearing or hiding after the call would wipe both.
    std::function<void()> retry = std::move(_downloadRetry);
    _downloadRetry = nullptr;
    if (retry) retry();
}

void AppLoadingView::OnBallerAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (IAppController* controller = IAppController::Instance()) {
        controller->SplashAnimationCompleted();
        return;
    }
    // With no controller the signal is only reported here; it is not kept for a later one.
    Core::Missing("AppLoadingView", "OnBallerAnimationFinished", "AppController");
}

}  // namespace Tessaly::Swishvale::App
