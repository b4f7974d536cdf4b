/*
 * Turns a platform click into a delayed callback. OnButtonClick accepts the press, starts the
 * animation and schedules InvokePlay, which runs the stored callback and ends the pending state.
 * _onClick links the two: set on acceptance, it blocks further presses until the callback has
 * returned, unless multi-click is on.
 */
#include "ui/controls/KButton.h"

#include <stdexcept>

#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Button.h"

namespace Tessaly::UI::Controls {

void KButton::AddOnClickListener(Callback callback) {
    _onClickCallback = std::move(callback);
    if (Platform::Button* button = _btn.Get()) {
        // After two adds a single click reaches OnButtonClick twice; without multi-click the
        // second call is dropped, with it the callback is scheduled twice.
        _pressHandlers.emplace_back().Add(button->Clicked, this, &KButton::OnButtonClick);
    } else {
        Platform::Log::Warning("[KButton] - AddOnClickListener: Button is NULL! (Object: {0})",
                               Object().Path());
    }
}

void KButton::RemoveOnClickListener() {
    // A press still waiting then finds no callback in InvokePlay and merely clears _onClick.
    _onClickCallback = nullptr;
    if (!_pressHandlers.empty()) _pressHandlers.pop_back();
}

void KButton::SetInteractable(bool interactable) {
    if (Platform::Button* button = _btn.Get()) button->SetInteractable(interactable);
}

void KButton::SetDisable(bool value) {
    if (!_hasDisable) return;
    if (Platform::SceneObject* normal = _containerNormal.Get()) normal->SetActive(!value);
    if (Platform::SceneObject* disable = _containerDisable.Get()) disable->SetActive(value);
}

void KButton::SetContainers(Platform::SceneObject* normal, Platform::SceneObject* disable) {
    _containerNormal = normal;
    _containerDisable = disable;
}

void KButton::OnStart() {
    if (Platform::Button* button = _btn.Get()) button->SetTransition(Platform::Selectable::Transition::None);
    if (!_animator) _animator = Object().Get<Platform::AnimationPlayer>();
    if (!_animator) throw std::logic_error("Animator is NULL!");
}

void KButton::OnButtonClick() {
    Platform::Button* button = _btn.Get();
    // Interactability is checked at the press only: turning it off during the delay does not stop
    // the callback.
    if (!button || !button->IsInteractable()) return;
    if (_onClick && !_multiClick) return;
    _onClick = true;
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(ANIMATION_CLICK, 0.0f);
    Platform::Engine::Current().CallLater(Platform::WeakAny(this), CLICK_DELAY, [this] { InvokePlay(); });
}

void KButton::InvokePlay() {
    // A copy, since the callback may detach itself (RemoveOnClickListener) while it runs.
    if (Callback callback = _onClickCallback) callback();
    _onClick = false;
}

}  // namespace Tessaly::UI::Controls
