#pragma once

#include <functional>

#include "app/init/InitializationState.h"
#include "app/IPlayFabLoadingView.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "ui/assets/IAssetLoadingView.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::App {

class InitializeProgressView;

// The splash and loading screen of the init scene (a second copy serves the tutorial): the
// look's containers, the version and backend-id texts and the progress view. The launch
// chain and the backend push progress into it (IPlayFabLoadingView); the resource service
// switches it to the download look and pushes download progress and speed
// (IAssetLoadingView). When the init ballers' clip ends, the root controller is told that
// the splash has been seen.
//
// One per scene, reached through Instance: a later copy destroys its own object and does
// nothing more; the first stays registered and dies with its scene.
class AppLoadingView : public Platform::Behaviour,
                       public Infrastructure::Services::IAssetLoadingView,
                       public Backend::IPlayFabLoadingView {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    // On the front layer under the no-server view (NoServerConnectionView::SORTING_ORDER),
    // the loading overlay (90) and the scene transition (100).
    static constexpr int SORTING_ORDER = 0;
    // The init ballers' clip; its end tells the root controller the splash has been seen.
    static constexpr const char* BALLER_STATE = "InitBallersAnim";
    static constexpr float BALLER_CLIP_SECONDS = 1.0f;

    // The init scene's "AppLoadingView": the loading screen on its own canvas with the
    // splash (SplashView) over it. The containers are as placed: strip lights on,
    // everything else hidden until a look is chosen. No art ships, so the screen is drawn
    // from coloured shapes and texts at the reference resolution 1920 x 1080.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;

    // The live view, or nullptr.
    static AppLoadingView* Instance() { return _instance.Get(); }

    // What the scene builder sets (the editor's references).
    struct SceneReferences {
        BorderedText* TxtVersion = nullptr;
        BorderedText* TxtPlayFabId = nullptr;
        Platform::SceneObject* GoSwishvaleLogoContainer = nullptr;
        Platform::SceneObject* GoStripLightContainer = nullptr;
        Platform::SceneObject* GoCardsContainer = nullptr;
        Platform::SceneObject* GoInitBallersContainer = nullptr;
        Platform::SceneObject* GoDownloadingBallersContainer = nullptr;
        Platform::SceneObject* GoLoadingBallContainer = nullptr;
        Platform::SceneObject* GoVfxContainer = nullptr;
        App::InitializeProgressView* ProgressView = nullptr;
        UI::Views::AnimViewController* BallerAnimViewController = nullptr;
        // The small failed-download notice and its retry.
        Platform::SceneObject* GoDownloadFailed = nullptr;
        BorderedText* TxtDownloadFailed = nullptr;
        UI::Controls::KButton* BtnDownloadRetry = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The progress view's Init with `state`; the version text; the backend-id text when the
    // login has succeeded (hidden otherwise); listens to the end of the ballers' clip.
    void Init(InitializationState state);
    // "v." followed by the app's version.
    void InitVersionText();
    // "ID: " and the stored backend id, or the text hidden when none is stored.
    void InitPlayFabIdText() override;
    // Shows and hides the look's containers; any other state changes nothing.
    void RefreshContainers(InitializationState state);
    // The download look: containers, then the progress view's download texts.
    void SetStateToDownload() override;
    // Stops listening to the ballers' clip.
    void DeInit();

    // --- what the launch, the backend and the resource service push ---
    void SetLoadingProcessInfo(float processValue) override;
    void SetDownloadSpeedLoadingProcessInfo(float downloadSpeed) override;
    // Shows the failed-download notice; its retry hides the notice and calls `retry`.
    void ShowAssetDownloadFailed(const Infrastructure::Addressables::AssetDownloadsFailedEventArgs& e,
                                 std::function<void()> retry) override;

    // The progress view.
    App::InitializeProgressView* InitializeProgressView() const { return _initializeProgressView.Get(); }
    Platform::SceneObject* GoVfxContainer() const { return _goVfxContainer.Get(); }

    // The ballers' clip has ended: the root controller records that the splash was seen.
    void OnBallerAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& args);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnDownloadRetryClick();

    static inline Platform::Weak<AppLoadingView> _instance;

    Platform::Weak<BorderedText> _txtVersion;
    Platform::Weak<BorderedText> _txtPlayFabId;
    Platform::Weak<Platform::SceneObject> _goSwishvaleLogoContainer;
    Platform::Weak<Platform::SceneObject> _goStripLightContainer;
    Platform::Weak<Platform::SceneObject> _goCardsContainer;
    Platform::Weak<Platform::SceneObject> _goInitBallersContainer;
    Platform::Weak<Platform::SceneObject> _goDownloadingBallersContainer;
    Platform::Weak<Platform::SceneObject> _goLoadingBallContainer;
    Platform::Weak<Platform::SceneObject> _goVfxContainer;
    Platform::Weak<App::InitializeProgressView> _initializeProgressView;
    Platform::Weak<UI::Views::AnimViewController> _ballerAnimViewController;
    Platform::Weak<Platform::SceneObject> _goDownloadFailed;
    Platform::Weak<BorderedText> _txtDownloadFailed;
    Platform::Weak<UI::Controls::KButton> _btnDownloadRetry;
    std::function<void()> _downloadRetry;
    bool _isDuplicate = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::App
