#pragma once

#include <cstdint>
#include <string_view>

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Application::Managers {
class CurrencyManager;
}

namespace Tessaly::Swishvale::Tutorial {

// What the tutorial's coin bar and gem bar share: the amount collected in this visit of the
// scene, counted up on every SetText, and the flip the bar plays when a flying coin or gem
// reaches it. Each bar names its flip request and its flip state.
class TutorialCurrencyBarUI : public Core::Behaviours::KBehaviour<> {
public:
    // Seconds of the count from the shown number to the new total (out-quart).
    static constexpr float COUNT_DURATION = 0.8f;

    // Adds `amount` to the total and counts the text from the number it shows to the total;
    // a text that is no number jumps to the total at once.
    void SetText(std::int32_t amount);
    // The currency manager asks for the flip: a coin or gem has arrived.
    void OnFlipAnimationRequested(Core::KEventSender sender, const Core::KEventArgs& e);

    std::int32_t ManipulatedAmount() const { return _manipulatedAmount; }

    // --- scene references, set by the screen's template ---
    void SetSceneReferences(Components::UI::BorderedTextUIComponent* text, Platform::SceneObject* icon,
                            Platform::AnimationPlayer* animator);
    Components::UI::BorderedTextUIComponent* Text() const { return _text.Get(); }

protected:
    explicit TutorialCurrencyBarUI(std::string_view flipState) : _flipState(flipState) {}

    // The currency manager's flip request of this bar.
    virtual Core::KEventHandler<>& FlipRequest(Application::Managers::CurrencyManager& currency) = 0;
    Platform::SceneObject* Icon() const { return _icon.Get(); }

    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void WriteText(std::int32_t value);

    std::string_view _flipState;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _text;
    Platform::Weak<Platform::SceneObject> _icon;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    std::int32_t _manipulatedAmount = 0;
    Platform::Subscriptions _subscriptions;
};

// The coins collected from the scene's baskets; its coin image is where the flying coins end.
class TutorialCoinBarUI final : public TutorialCurrencyBarUI {
public:
    static constexpr std::string_view COIN_BAR_FLIP_ANIMATION = "CoinBarFlipAnimation";
    TutorialCoinBarUI() : TutorialCurrencyBarUI(COIN_BAR_FLIP_ANIMATION) {}
    Platform::SceneObject* ImageCoin() const { return Icon(); }

protected:
    Core::KEventHandler<>& FlipRequest(Application::Managers::CurrencyManager& currency) override;
};

// The gems of the scene's clean baskets; its gem image is where the flying gems end.
class TutorialGemBarUI final : public TutorialCurrencyBarUI {
public:
    static constexpr std::string_view GEM_BAR_FLIP_ANIMATION = "GemBarFlipAnimation";
    TutorialGemBarUI() : TutorialCurrencyBarUI(GEM_BAR_FLIP_ANIMATION) {}
    Platform::SceneObject* ImageGem() const { return Icon(); }

protected:
    Core::KEventHandler<>& FlipRequest(Application::Managers::CurrencyManager& currency) override;
};

}  // namespace Tessaly::Swishvale::Tutorial
