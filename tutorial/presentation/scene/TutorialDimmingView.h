#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class Image;
}

namespace Tessaly::Swishvale::Tutorial {

class TutorialStateManager;
struct TutorialScenePartFinishedEventArgs;
struct TutorialScenePartStepStartedEventArgs;

// The full-screen dimming layer: while shown it fades to DIMMED_ALPHA in the steps that dim
// and to clear in the others, and goes when the tutorial ends.
class TutorialDimmingView : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr float DIMMED_ALPHA = 0.7f;

    void OnTutorialStepStarted(Core::KEventSender sender, const TutorialScenePartStepStartedEventArgs& e);
    void OnTutorialFinished(Core::KEventSender sender, const TutorialScenePartFinishedEventArgs& e);

    // --- scene references, set by the screen's template ---
    void SetSceneReferences(Platform::Image* imgDimming) {
        _imgDimming = Platform::Weak<Platform::Image>(imgDimming);
    }
    Platform::Image* ImgDimming() const { return _imgDimming.Get(); }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    Platform::Weak<Platform::Image> _imgDimming;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
