#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class SceneObject;
class Typewriter;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {
class TutorialManager;
struct TutorialPartFinishedEventArgs;
struct TutorialPlayNormalModePartStepStartedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Tutorial {

// The lobby tutorial's speech bubble. While shown it follows the PlayNormalMode steps: the
// bubble shows in the steps that allow their text, a new text bounces the bubble and is typed
// in letter by letter (the same text again is left standing), and the part's end hides it.
// Box steps show no bubble.
class TutorialInfoView : public Core::Behaviours::KBehaviour<> {
public:
    // The bubble's bounce: a punch of its scale.
    static constexpr float BOUNCE_STRENGTH = 1.1f;
    static constexpr float BOUNCE_DURATION = 0.2f;
    static constexpr int BOUNCE_VIBRATO = 10;
    static constexpr float BOUNCE_ELASTICITY = 1.0f;

    // Types the remembered text again / bounces the bubble.
    void RefreshInfoText();
    void PlayBubbleBounceAnimation();

    const std::string& InfoText() const { return _infoText; }

    struct SceneReferences {
        Platform::SceneObject* Content = nullptr;
        Platform::SceneObject* BubbleContainer = nullptr;
        Platform::Typewriter* TxtInfoAnimatorPlayer = nullptr;
    };
    // --- scene references, set by the overlay's layout ---
    void SetSceneReferences(const SceneReferences& references);
    Platform::SceneObject* Content() const { return _content.Get(); }
    Platform::SceneObject* BubbleContainer() const { return _goBubbleContainer.Get(); }
    Platform::Typewriter* TxtInfoAnimatorPlayer() const { return _txtInfoAnimatorPlayer.Get(); }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OnTutorialPlayNormalModePartStepStarted(
        Core::KEventSender sender,
        const Application::Managers::TutorialPlayNormalModePartStepStartedEventArgs& e);
    void OnTutorialPartFinished(Core::KEventSender sender,
                                const Application::Managers::TutorialPartFinishedEventArgs& e);

    Platform::Weak<Platform::SceneObject> _content;
    Platform::Weak<Platform::SceneObject> _goBubbleContainer;
    Platform::Weak<Platform::Typewriter> _txtInfoAnimatorPlayer;
    std::string _infoText;
    Platform::Weak<Application::Managers::TutorialManager> _subscribed;
};

}  // namespace Tessaly::Swishvale::Tutorial
