#pragma once

#include <functional>
#include <list>

#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/controls/KControl.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Button;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::UI::Controls {

// The button of every popup and view. A press first plays the press animation
// ("Button_Click" on the button's animation player) and only 0.1 s later calls the one
// callback the screen attached; a second press during that time is swallowed unless the
// button allows several. The button plays no sound: a screen that wants a click sound
// plays it in its callback.
//
// A screen attaches its callback when it shows and detaches it when it hides. Each
// AddOnClickListener adds the press handler to the platform button once more, so call it
// once per show and RemoveOnClickListener once per hide.
//
// The delayed call survives the button's object being deactivated in between (a popup
// closed by the press itself), so the pending press always ends; it is dropped only when
// the button is destroyed.
class KButton : public KControl {
public:
    static constexpr const char* ANIMATION_CLICK = "Button_Click";
    // Seconds from an accepted press to its callback.
    static constexpr float CLICK_DELAY = 0.1f;

    using Callback = std::function<void()>;

    // Stores the callback (replacing any earlier one) and adds the press handler to the
    // platform button's click listeners.
    void AddOnClickListener(Callback callback);
    // Forgets the callback and removes one press handler from the click listeners.
    void RemoveOnClickListener();
    void SetInteractable(bool interactable);
    // Only with a disabled look: the normal look shows exactly when `value` is false, the
    // disabled look exactly when it is true. Interactability is not touched.
    void SetDisable(bool value);

    Platform::Button* Button() const { return _btn.Get(); }
    // A press is pending: accepted and its callback not yet run.
    bool IsClickPending() const { return _onClick; }

    // --- scene references, set by the button's template ---
    void SetButton(Platform::Button* button) { _btn = button; }
    void SetContainers(Platform::SceneObject* normal, Platform::SceneObject* disable);
    void SetAnimator(Platform::AnimationPlayer* animator) { _animator = animator; }
    void SetHasDisable(bool hasDisable) { _hasDisable = hasDisable; }
    void SetMultiClick(bool multiClick) { _multiClick = multiClick; }
    bool MultiClick() const { return _multiClick; }

protected:
    // Turns the platform button's own transitions off (the animation gives the feedback)
    // and takes the animation player of the button's object when none was set. Without
    // one the button is set up wrongly: throws std::logic_error "Animator is NULL!".
    void OnStart() override;

private:
    void OnButtonClick();
    void InvokePlay();

    Platform::Weak<Platform::Button> _btn;
    Platform::Weak<Platform::SceneObject> _containerNormal;
    Platform::Weak<Platform::SceneObject> _containerDisable;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    bool _hasDisable = false;
    bool _multiClick = false;
    bool _onClick = false;
    Callback _onClickCallback;
    // One per AddOnClickListener, each holding one press handler; a remove takes the last.
    std::list<Platform::Subscriptions> _pressHandlers;
};

}  // namespace Tessaly::UI::Controls
