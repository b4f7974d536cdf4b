#pragma once

#include <vector>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/scene/TutorialModel.h"

namespace Tessaly::Platform {
class Canvas;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::App {
class AppLoadingView;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialAnimationController;
class TutorialBallSpawnFieldsContainer;
class TutorialCoinBarUI;
class TutorialDimmingView;
class TutorialGameBallModule;
class TutorialGameplayView;
class TutorialGemBarUI;
class TutorialProfileView;
class TutorialSceneInfoView;
class TutorialStateManager;
struct TutorialScenePartFinishedEventArgs;
struct TutorialScenePartStepStartedEventArgs;

// The tutorial scene's screen: the play field, the skip and tap-to-continue buttons, the
// speech bubble and the dimming, the coin and gem bars that count what the baskets earn,
// and the download screen shown when the tutorial ends before the game's content is on the
// device. While shown it follows the step machine (which buttons and bars show), the ball
// module (each basket's coins, by the order of the baskets in this visit) and the
// animations (the clean-shot animation's end earns the gems). Every reward is saved through
// the lobby's tutorial manager at once.
class TutorialView : public Tessaly::Mvc::KView<TutorialModel> {
public:
    // "TutorialView" of the "Tutorial" group.
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    // Items of the coin and gem flights.
    static constexpr int COIN_FLIGHT_ITEMS = 10;
    static constexpr int GEM_FLIGHT_ITEMS = 5;

    Core::KEventHandler<> OnBtnSkipClickedEvent;
    Core::KEventHandler<> OnBtnTapToContinueClickedEvent;

    struct SceneReferences {
        TutorialGameplayView* GameplayView = nullptr;
        TutorialBallSpawnFieldsContainer* BallSpawnFieldsContainer = nullptr;
        TutorialSceneInfoView* SceneInfoView = nullptr;
        TutorialDimmingView* DimmingView = nullptr;
        App::AppLoadingView* AppLoadingView = nullptr;
        TutorialCoinBarUI* CoinBar = nullptr;
        TutorialGemBarUI* GemBar = nullptr;
        UI::Controls::KButton* BtnSkip = nullptr;
        UI::Controls::KButton* BtnTapToContinue = nullptr;
        Platform::SceneObject* GoOverlay = nullptr;
        std::vector<Platform::Canvas*> Canvases = {};
        // The profile step, hidden until the tutorial's end shows it.
        TutorialProfileView* ProfileView = nullptr;
    };
    // --- scene references, set by the template ---
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }
    TutorialGameplayView* GameplayView() const { return _references.GameplayView; }
    TutorialBallSpawnFieldsContainer* BallSpawnFieldsContainer() const {
        return _references.BallSpawnFieldsContainer;
    }
    Platform::SceneObject* GoOverlay() const { return _references.GoOverlay; }
    TutorialProfileView* ProfileView() const { return _references.ProfileView; }
    App::AppLoadingView* AppLoadingView() const { return _appLoadingView.Get(); }
    // Baskets scored in this visit of the scene.
    int Score() const { return _score; }

    // The buttons' clicks raise the view's events.
    void OnBtnSkipClicked();
    void OnBtnTapToContinueClicked();
    // The content is on the device: the download screen goes for a screen shown before the
    // way out.
    void HideDownloadScreen();

    void OnTutorialStepStarted(Core::KEventSender sender, const TutorialScenePartStepStartedEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);
    // A basket: the next ball-point reward in order for the first three, and coins flying.
    void OnBallScored(Core::KEventSender sender, const Core::KEventArgs& e);
    // A clean basket's celebration has ended: its gems.
    void OnTutorialCleanShotAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // Flies `items` of the currency from the hoop to `end`.
    void PlayFlight(Platform::SceneObject* end, int items, bool gems);
    void ShowDownloadScreen();

    SceneReferences _references;
    // The download screen is a scene singleton: a copy that lost the claim is gone.
    Platform::Weak<App::AppLoadingView> _appLoadingView;
    int _score = 0;
    bool _downloadScreenShown = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
