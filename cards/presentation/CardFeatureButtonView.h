#pragma once

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KModel.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Cards {

// The two card features with an entry button on Home and on the Cards tab.
enum class CardFeature : int { CardBurn = 0, DezaZevor = 1 };

// What a card feature's entry button reads of its feature: the unlock level, whether the
// player's level reaches it and the menu-state id that remembers the one-time unlock animation.
struct CardFeatureButtonRules {
    CardFeatureButtonRules() = delete;
    // 0 (with the manager's skip line) without the feature's manager.
    static int UnlockLevel(CardFeature feature, const char* owner);
    static bool IsUnlocked(CardFeature feature, const char* owner);
    static const char* MenuStateIdOf(CardFeature feature);
};

// The look every card feature button shares. Shown: locked below the unlock level (the lock
// overlay with the level, the locked part tinted "#281779", the button not interactable), or
// unlocked; a feature unlocked whose unlock animation has not played keeps the locked look with
// the button interactable, and 0.2 s after the show records the animation as played and plays
// "UnlockAnimation", whose end shows the unlocked look. Hidden within the 0.2 s, it records
// nothing and plays at the next show. A tap on the unlocked button calls OnButtonClicked; a
// tap on the overlay does nothing. DezaZevor buttons also bounce ("isDezaZevorUnlocked") while
// unlocked.
class CardFeatureButtonViewBase {
public:
    static constexpr const char* UNLOCK_ANIMATION_STATE = "UnlockAnimation";
    static constexpr const char* BOUNCE_PARAMETER = "isDezaZevorUnlocked";
    static constexpr const char* LOCKED_COLOR = "#281779";
    static constexpr const char* UNLOCKED_COLOR = "#FFFFFF";
    static constexpr float UNLOCK_ANIMATION_DELAY = 0.2f;

    struct SceneReferences {
        Platform::SceneObject* LockedStateManipulationContainer = nullptr;
        Components::UI::BorderedTextUIComponent* TxtRequiredLevel = nullptr;
        UI::Controls::KButton* BtnFeature = nullptr;
        UI::Controls::KButton* BtnLocked = nullptr;
        Platform::AnimationPlayer* UnlockAnimator = nullptr;
        UI::Views::AnimViewController* UnlockAnimController = nullptr;
        // DezaZevor only.
        Platform::AnimationPlayer* BounceAnimator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    virtual ~CardFeatureButtonViewBase() = default;

protected:
    CardFeatureButtonViewBase(CardFeature feature, const char* owner) : _feature(feature), _owner(owner) {}

    // The view's own show, add-events and remove-events steps.
    void ShowButton();
    void AddButtonEvents();
    void RemoveButtonEvents();

    virtual void OnButtonClicked() = 0;
    // The behaviour that hosts the unlock routine: the view itself.
    virtual Platform::Behaviour& Host() = 0;

public:
    void RefreshStates();
    void InitButtons();
    bool AllowPlayUnlockAnimation() const;
    void InitUnlockAnimation();
    void ShowLockedState();
    void HideLockedState();
    void OnUnlockAnimationFinished(Core::KEventSender, const Core::KEventArgs&) { RefreshStates(); }

private:
    static Platform::Routine PlayUnlockAnimationRoutine(Platform::Weak<Platform::Behaviour> host,
                                                        CardFeatureButtonViewBase* self);
    void SetLockedTint(const char* color);

    CardFeature _feature;
    const char* _owner;
    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

// One member of the family: a view of `TModel` for `FEATURE`.
template <typename TModel>
class CardFeatureButtonView : public Tessaly::Mvc::KView<TModel>, public CardFeatureButtonViewBase {
protected:
    CardFeatureButtonView(CardFeature feature, const char* owner)
        : CardFeatureButtonViewBase(feature, owner) {}

    void OnShow() override { ShowButton(); }
    void OnHide() override {}
    void OnAddEvents() override { AddButtonEvents(); }
    void OnRemoveEvents() override { RemoveButtonEvents(); }
    Platform::Behaviour& Host() override { return *this; }
};

// --- the four members ---

class HomeMenuCardBurnButtonModel : public Tessaly::Mvc::KModel {};
class HomeMenuDezaZevorButtonModel : public Tessaly::Mvc::KModel {};
class CardsMenuCardBurnButtonModel : public Tessaly::Mvc::KModel {};
class CardsMenuDezaZevorButtonModel : public Tessaly::Mvc::KModel {};

// Home's card-burn button "Btn_HomeMenu_CardBurn" (template "HomeMenuCardBurnButtonView").
class HomeMenuCardBurnButtonView : public CardFeatureButtonView<HomeMenuCardBurnButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    HomeMenuCardBurnButtonView()
        : CardFeatureButtonView(CardFeature::CardBurn, "HomeMenuCardBurnButtonView") {}
    Core::KEventHandler<> OnBtnCardBurnClickedEvent;

protected:
    void OnRefresh() override {}
    void OnButtonClicked() override;
};

// Home's DezaZevor button "Btn_HomeMenu_DezaZevor" (template "HomeMenuDezaZevorButtonView").
class HomeMenuDezaZevorButtonView : public CardFeatureButtonView<HomeMenuDezaZevorButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    HomeMenuDezaZevorButtonView()
        : CardFeatureButtonView(CardFeature::DezaZevor, "HomeMenuDezaZevorButtonView") {}
    Core::KEventHandler<> OnBtnDezaZevorClickedEvent;

protected:
    void OnButtonClicked() override;
};

// The Cards tab's card-burn button "Btn_CardsMenu_CardBurn" (template
// "CardsMenuCardBurnButtonView"); the cards menu's view relays its tap.
class CardsMenuCardBurnButtonView : public CardFeatureButtonView<CardsMenuCardBurnButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    CardsMenuCardBurnButtonView()
        : CardFeatureButtonView(CardFeature::CardBurn, "CardsMenuCardBurnButtonView") {}
    Core::KEventHandler<> OnBtnCardBurnClickedEvent;

protected:
    void OnRefresh() override {}
    void OnButtonClicked() override;
};

// The Cards tab's DezaZevor button "Btn_CardsMenu_DezaZevor" (template
// "CardsMenuDezaZevorButtonView").
class CardsMenuDezaZevorButtonView : public CardFeatureButtonView<CardsMenuDezaZevorButtonModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;
    CardsMenuDezaZevorButtonView()
        : CardFeatureButtonView(CardFeature::DezaZevor, "CardsMenuDezaZevorButtonView") {}
    Core::KEventHandler<> OnBtnDezaZevorClickedEvent;

protected:
    void OnButtonClicked() override;
};

}  // namespace Tessaly::Swishvale::Cards
