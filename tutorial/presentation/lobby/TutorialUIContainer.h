#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"
#include "ui/screens/IScreenPart.h"

namespace Tessaly::Platform {
class Button;
class RectTransform;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Components::UI {
class InverseMaskUI;
}

namespace Tessaly::Swishvale::Data {
struct TutorialActionObjectData;
struct TutorialDimData;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {
class TutorialManager;
struct TutorialBoxPartStepFinishedEventArgs;
struct TutorialBoxPartStepStartedEventArgs;
struct TutorialPartFinishedEventArgs;
struct TutorialPartStartedEventArgs;
struct TutorialPlayNormalModePartStepFinishedEventArgs;
struct TutorialPlayNormalModePartStepStartedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Tutorial {

class TutorialInfoView;

// The lobby tutorial's pointers at the control a step asks for: a transparent tutorial button
// over the target (its tap clicks the target itself, so the blocker can cover the target), an
// arrow on Box steps and a dimming that darkens all but a window closing in on the target.
// It follows the tutorial manager's part and step events between Init and DeInit, which the
// scene's root view calls when it is shown and hidden. The lobby and the match place it on
// their tutorial canvas over the tap blocker.
//
// Targets are found by name among the active objects of the loaded scenes; a target may lie
// on another canvas (a popup, a menu, the match-end screen), so its on-screen rectangle is
// what the button, the window and the arrow are placed on. Targets move while their step is
// shown (a list scrolls and springs back, a button pulses, a popup scales in), so all three go
// back on their targets every frame: in the late hook, for what moved before it, and again at
// the end of the frame, after later late hooks (a scroll view's spring) and the drawing's
// layout, so the next frame's taps meet the button exactly where the control is.
class TutorialUIContainer : public Platform::Behaviour, public UI::IScreenPart {
public:
    // The window's resting size, in the tutorial canvas's units: far wider than the screen,
    // so nothing is dimmed until it closes in.
    static constexpr Platform::Vec2 DIM_RESTING_SIZE{7650.0f, 4290.0f};
    static constexpr float DIM_DURATION = 0.5f;

    void Init() override;
    void DeInit() override;
    // Hides the tutorial button and the arrow, then ResetDim.
    void DeactivateTutorialUI();
    // Hides the dimming and puts the window back at the centre at its resting size.
    void ResetDim();
    // The active scene object of the record's name, or none.
    static Platform::SceneObject* GetActionObject(const Data::TutorialActionObjectData& data);

    struct SceneReferences {
        Platform::Button* BtnTutorial = nullptr;
        Platform::SceneObject* Arrow = nullptr;
        Platform::SceneObject* DimContainer = nullptr;
        Components::UI::InverseMaskUI* InverseMask = nullptr;
        Platform::RectTransform* DimMask = nullptr;
        TutorialInfoView* InfoView = nullptr;
    };
    // --- scene references, set by the overlay's layout ---
    void SetSceneReferences(const SceneReferences& references);
    Platform::Button* BtnTutorial() const { return _btnTutorial.Get(); }
    Platform::SceneObject* Arrow() const { return _arrow.Get(); }
    Platform::SceneObject* DimContainer() const { return _goDimContainer.Get(); }
    Components::UI::InverseMaskUI* InverseMask() const { return _inverseMask.Get(); }
    Platform::RectTransform* DimMask() const { return _rectTransformDimMask.Get(); }
    TutorialInfoView* InfoView() const { return _infoView.Get(); }
    // The target the tutorial button clicks; none before the first found target.
    UI::Controls::KButton* ActionButton() const { return _actionGButton.Get(); }

protected:
    void OnLateUpdate() override;

private:
    void OnBtnTutorialClicked();
    void OnTutorialPartStarted(Core::KEventSender sender,
                               const Application::Managers::TutorialPartStartedEventArgs& e);
    void OnTutorialPartFinished(Core::KEventSender sender,
                                const Application::Managers::TutorialPartFinishedEventArgs& e);
    void OnTutorialBoxPartStepStarted(Core::KEventSender sender,
                                      const Application::Managers::TutorialBoxPartStepStartedEventArgs& e);
    void OnTutorialBoxPartStepFinished(Core::KEventSender sender,
                                       const Application::Managers::TutorialBoxPartStepFinishedEventArgs& e);
    void OnTutorialPlayNormalModePartStepStarted(
        Core::KEventSender sender,
        const Application::Managers::TutorialPlayNormalModePartStepStartedEventArgs& e);
    void OnTutorialPlayNormalModePartStepFinished(
        Core::KEventSender sender,
        const Application::Managers::TutorialPlayNormalModePartStepFinishedEventArgs& e);

    // Puts the tutorial button over `target`, shown and enabled, takes its KButton and keeps
    // the button on it until the step finishes.
    void CoverTarget(Platform::SceneObject& target);
    // KButtonFullScreen: the button at the centre, twice the screen on each axis.
    void CoverScreen();
    // The button, the arrow and the dimming's window back on the targets they follow.
    void FollowTargets();
    bool Following() const;
    // Follows again at each frame's end for as long as anything is followed.
    Platform::Routine FollowAtEndOfFrameRoutine();
    // The button's place and size: `target`'s on-screen rectangle.
    void PlaceButtonOver(Platform::SceneObject& target);
    void StepFinished();
    // Dims around the named target, or logs `error` (after the class name) and hides the
    // dimming when none is found; a record that is not active resets the dimming.
    void Dim(const Data::TutorialDimData* dim, const char* error);
    Platform::Routine SetDimToObject(bool allowDelay, float width, float height,
                                     Platform::Weak<Platform::SceneObject> target);
    // One frame later, has the canvases lay the overlay out again.
    Platform::Routine RefreshRoutine();
    // `target`'s on-screen centre in the local units of `rect`'s parent.
    static Platform::Vec2 CentreUnder(const Platform::RectTransform& rect, Platform::SceneObject& target);
    // Moves `rect`'s pivot onto `target`'s on-screen centre.
    static void CentreOn(Platform::RectTransform& rect, Platform::SceneObject& target);

    Platform::Weak<Platform::Button> _btnTutorial;
    Platform::Weak<Platform::SceneObject> _arrow;
    Platform::Weak<Platform::SceneObject> _goDimContainer;
    Platform::Weak<Components::UI::InverseMaskUI> _inverseMask;
    Platform::Weak<Platform::RectTransform> _rectTransformDimMask;
    Platform::Weak<TutorialInfoView> _infoView;
    Platform::Weak<UI::Controls::KButton> _actionGButton;
    // What the button, the arrow and the window follow while shown; none when they rest.
    Platform::Weak<Platform::SceneObject> _buttonTarget;
    Platform::Weak<Platform::SceneObject> _arrowTarget;
    Platform::Weak<Platform::SceneObject> _dimTarget;
    Platform::RoutineHandle _endOfFrameFollow;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Tutorial
