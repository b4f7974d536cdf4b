/*
 * Keeps a running total for a coin or gem bar and animates its text towards it. SetText adds to
 * the total and starts a count from the displayed number, so the text itself is the starting point
 * of the next count. Separately, between OnShow and OnHide the bar listens to the currency manager
 * and plays its flip; the derived bars differ in the event they return from FlipRequest and in the
 * state name they pass up.
 */
#include "tutorial/presentation/scene/TutorialCurrencyBarUI.h"

#include <charconv>
#include <optional>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "ui/controls/BorderedTextUIComponent.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

// The whole text as a 32-bit integer, or none.
std::optional<std::int32_t> ReadNumber(const std::string& text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The stop check refuses a number with anything after it: "120" gives 120, but "1,200" stops
    // at the comma and gives none. "3000000000" is out of the 32-bit range and gives none too.
    if (text.empty() || error != std::errc{} || stop != end) return std::nullopt;
    return value;
}

}  // namespace

void TutorialCurrencyBarUI::SetSceneReferences(Components::UI::BorderedTextUIComponent* text,
                                               Platform::SceneObject* icon,
                                               Platform::AnimationPlayer* animator) {
    _text = Platform::Weak<Components::UI::BorderedTextUIComponent>(text);
    _icon = Platform::Weak<Platform::SceneObject>(icon);
    _animator = Platform::Weak<Platform::AnimationPlayer>(animator);
}

void TutorialCurrencyBarUI::OnShow() {
    // Clears first, so showing twice doesn't play the flip twice for one request. The total is
    // left alone by both show and hide.
    OnHide();
    auto* currency = App::Need<App::AppManagerSlot::Currency>("TutorialCurrencyBarUI", "OnShow");
    if (currency == nullptr) return;
    _subscriptions.Add(FlipRequest(*currency), this, &TutorialCurrencyBarUI::OnFlipAnimationRequested);
}

void TutorialCurrencyBarUI::OnHide() {
    _subscriptions.Clear();
}

void TutorialCurrencyBarUI::SetText(std::int32_t amount) {
    // Added before the text is looked at, so the total stays right even when there is no text to
    // write to.
    _manipulatedAmount += amount;
    // A copy for this count: later calls raise the total without moving the end of a count already
    // running. With "0" shown, SetText(5) counts 0 to 5; another SetText(5) while 3 is shown
    // counts 3 to 10.
    const std::int32_t target = _manipulatedAmount;
    Components::UI::BorderedTextUIComponent* text = _text.Get();
    if (text == nullptr) return;
    const std::optional<std::int32_t> shown = ReadNumber(text->Text());
    if (!shown) {
        WriteText(target);
        return;
    }
    // Each call counts on its own from what the text shows now; the last one to end, the
    // newest total, is what stays.
    Platform::Tweens::FromTo<int>(this, *shown, target, COUNT_DURATION, [this](int value) {
        WriteText(value);
    })->SetEase(Platform::Ease::OutQuart);
}

void TutorialCurrencyBarUI::WriteText(std::int32_t value) {
    if (auto* text = _text.Get()) text->SetText(std::to_string(value));
}

void TutorialCurrencyBarUI::OnFlipAnimationRequested(Core::KEventSender, const Core::KEventArgs&) {
    if (Platform::AnimationPlayer* animator = _animator.Get()) animator->Play(_flipState);
}

// Returns the manager's own handler by reference, since OnShow subscribes to the very object the
// manager raises.
Core::KEventHandler<>& TutorialCoinBarUI::FlipRequest(Application::Managers::CurrencyManager& currency) {
    return currency.OnRequestPlayCoinBarUIFlipAnimationEvent;
}

Core::KEventHandler<>& TutorialGemBarUI::FlipRequest(Application::Managers::CurrencyManager& currency) {
    return currency.OnRequestPlayGemBarUIFlipAnimationEvent;
}

}  // namespace Tessaly::Swishvale::Tutorial
