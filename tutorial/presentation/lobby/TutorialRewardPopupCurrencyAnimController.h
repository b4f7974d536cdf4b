#pragma once

#include <vector>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"
#include "ui/screens/IScreenPart.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::Swishvale::Lobby {
class ProfileBarUI;
}
namespace Tessaly::UI {
struct ScreenSite;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialRewardPopup;

// The lobby's flight of coins and gems from the tutorial reward popup to the top bar's coin
// and gem counters, played on the popup's claim (not on its automatic claim). Every image
// appears on the popup's display, waits 0.4 s, scatters for 0.5 s to its position times a
// random 0.7 to 1.5, then the images leave 0.1 s apart and fly 0.6 s each to the counter
// (a random ±0.2 world units up or down); each arrival bounces the counter. The lobby view
// calls Init when it shows and DeInit when it hides. It keeps no state between claims.
class TutorialRewardPopupCurrencyAnimController : public Platform::Behaviour, public UI::IScreenPart {
public:
    static constexpr float SCATTER_DELAY = 0.4f;
    static constexpr float SCATTER_DURATION = 0.5f;
    static constexpr float SCATTER_MIN = 0.7f;
    static constexpr float SCATTER_MAX = 1.5f;
    static constexpr float LEAVE_INTERVAL = 0.1f;
    static constexpr float FLY_DURATION = 0.6f;
    // World units the end point may lie above or below the counter.
    static constexpr float END_SPREAD = 0.2f;
    static constexpr int IMAGE_COUNT = 5;

    struct SceneReferences {
        Tutorial::TutorialRewardPopup* Popup = nullptr;
        std::vector<Platform::SceneObject*> CoinAnimatedImages;
        Platform::SceneObject* RectTutorialPopupCoinContainer = nullptr;
        Platform::SceneObject* CoinDisappearPoint = nullptr;
        std::vector<Platform::SceneObject*> GemAnimatedImages;
        Platform::SceneObject* RectTutorialPopupGemContainer = nullptr;
        Platform::SceneObject* GemDisappearPoint = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // Builds the controller on `root` with five coin and five gem images ("Coin_0".. and
    // "Gem_0".., hidden) under `layer`, starting on the popup's displays and ending on the
    // bar's counters.
    static TutorialRewardPopupCurrencyAnimController* Build(Platform::SceneObject& root,
                                                            Platform::SceneObject& layer,
                                                            TutorialRewardPopup* popup,
                                                            Lobby::ProfileBarUI* bar);

    // Builds it as the lobby's template places it: on the screen's root, its images on the
    // site's popup layer, from the reward popup placed in that layer's popup container to the
    // lobby's top bar.
    static TutorialRewardPopupCurrencyAnimController* Place(const UI::ScreenSite& site);

    // Listens to the popup's claim (once, however often it is called); DeInit stops.
    void Init() override;
    void DeInit() override;

    // Starts every coin's and gem's flight.
    void OnClaimButtonClicked(Core::KEventSender sender, const Core::KEventArgs& e);

    const std::vector<Platform::Weak<Platform::SceneObject>>& CoinImages() const {
        return _coinAnimatedImageList;
    }
    const std::vector<Platform::Weak<Platform::SceneObject>>& GemImages() const {
        return _gemAnimatedImageList;
    }

private:
    // One image from `start` to `end` (plus its random spread), leaving `delay` after the
    // scatter; its arrival bounces `target`.
    static void Fly(Platform::SceneObject* image, Platform::SceneObject* start, Platform::Vec3 end,
                    Platform::SceneObject* target, float delay);
    static void PlayBounceAnimation(Platform::SceneObject* target);
    static void FlyAll(const std::vector<Platform::Weak<Platform::SceneObject>>& images,
                       const Platform::Weak<Platform::SceneObject>& start,
                       const Platform::Weak<Platform::SceneObject>& disappearPoint);

    Platform::Weak<TutorialRewardPopup> _tutorialRewardPopup;
    std::vector<Platform::Weak<Platform::SceneObject>> _coinAnimatedImageList;
    Platform::Weak<Platform::SceneObject> _rectTutorialPopupCoinContainer;
    Platform::Weak<Platform::SceneObject> _coinDisappearPoint;
    std::vector<Platform::Weak<Platform::SceneObject>> _gemAnimatedImageList;
    Platform::Weak<Platform::SceneObject> _rectTutorialPopupGemContainer;
    Platform::Weak<Platform::SceneObject> _gemDisappearPoint;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
