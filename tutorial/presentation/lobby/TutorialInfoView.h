#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/TutorialSpeechBubble.h"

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
    // Types the remembered text again / bounces the bubble.
    void RefreshInfoText() { _bubble.RefreshInfoText(); }
    void PlayBubbleBounceAnimation() { _bubble.PlayBubbleBounceAnimation(); }

    const std::string& InfoText() const { return _bubble.InfoText(); }

    struct SceneReferences {
        Platform::SceneObject* Content = nullptr;
        Platform::SceneObject* BubbleContainer = nullptr;
        Platform::Typewriter* TxtInfoAnimatorPlayer = nullptr;
    };
    // --- scene references, set by the overlay's layout ---
    void SetSceneReferences(const SceneReferences& references);
    Platform::SceneObject* Content() const { return _bubble.Content(); }
    Platform::SceneObject* BubbleContainer() const { return _bubble.BubbleContainer(); }
    Platform::Typewriter* TxtInfoAnimatorPlayer() const { return _bubble.TxtInfoAnimatorPlayer(); }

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

    TutorialSpeechBubble _bubble;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
