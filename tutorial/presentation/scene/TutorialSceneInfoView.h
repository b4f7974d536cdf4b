#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "tutorial/presentation/TutorialSpeechBubble.h"

namespace Tessaly::Platform {
class Routine;
class SceneObject;
class Typewriter;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TutorialStateManager;
struct TutorialScenePartFinishedEventArgs;
struct TutorialScenePartStepStartedEventArgs;

// The speech bubble with the step's text and the tap-to-continue hint. While shown it
// follows the step machine: the bubble shows in the steps that allow their text, a new text
// bounces the bubble and is typed in letter by letter (the same text again is left alone),
// and a tap-to-continue step shows the hint a moment after it starts.
class TutorialSceneInfoView : public Core::Behaviours::KBehaviour<> {
public:
    // Game seconds from a tap-to-continue step's start to its hint.
    static constexpr float TAP_TO_CONTINUE_DELAY = 0.4f;

    void OnTutorialStepStarted(Core::KEventSender sender, const TutorialScenePartStepStartedEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);

    // The text player types the text now shown.
    void RefreshInfoText() { _bubble.RefreshInfoText(); }
    void PlayBubbleBounceAnimation() { _bubble.PlayBubbleBounceAnimation(); }
    // Waits `delay` game seconds, then shows the hint when the step then current still asks.
    void PlayTapToContinueAnimation(float delay);

    const std::string& InfoText() const { return _bubble.InfoText(); }

    struct SceneReferences {
        Platform::SceneObject* Content = nullptr;
        Platform::SceneObject* BubbleContainer = nullptr;
        Platform::SceneObject* TapToContinueContainer = nullptr;
        Platform::Typewriter* TxtInfoAnimatorPlayer = nullptr;
    };
    // --- scene references, set by the screen's template ---
    void SetSceneReferences(const SceneReferences& references);
    Platform::SceneObject* Content() const { return _bubble.Content(); }
    Platform::SceneObject* BubbleContainer() const { return _bubble.BubbleContainer(); }
    Platform::SceneObject* TapToContinueContainer() const { return _goTapToContinueContainer.Get(); }
    Platform::Typewriter* TxtInfoAnimatorPlayer() const { return _bubble.TxtInfoAnimatorPlayer(); }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Platform::Routine TapToContinueRoutine(float delay);

    TutorialSpeechBubble _bubble;
    Platform::Weak<Platform::SceneObject> _goTapToContinueContainer;
    bool _allowShowTapToContinue = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
