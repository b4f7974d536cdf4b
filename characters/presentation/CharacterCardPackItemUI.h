#pragma once

#include <optional>
#include <string>

#include "common/CharacterData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"
#include "platform/tween/Tween.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class CanvasGroup;
class Image;
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Characters {

// One card of an opened pack: its 1-based place in the reward list, the cards of the character
// the pack gave, and the player's record of the character as it stands after the pack.
struct CharacterCardPackItemUIData : Core::Behaviours::KBehaviourData {
    int SlotNumber = 0;
    int CardAmount = 0;
    Data::PremiumCharacterData PremiumCharacterData;
};

struct CharacterCardPackCardItemClickedEventArgs : Core::KEventArgs {
    int SlotNumber = 0;
};

// What a card-count slider runs between: the count before the pack, the count after it, and
// the next level's card requirement. A character without a next requirement (it is at its
// last level) fills the slider at its count and shows the count alone.
struct CharacterCardPackSliderRange {
    float CountBefore = 0.0f;
    float CountAfter = 0.0f;
    std::optional<float> Required;

    static CharacterCardPackSliderRange Of(const Data::PremiumCharacterData& character, int cardAmount);
    float Maximum() const { return Required.value_or(CountAfter); }
    // "3/10" with the shown count truncated; the count alone without a requirement.
    std::string Text(float shown) const;
    // The upgrade marks show once the count reaches the requirement; never without one.
    bool IsUpgradable() const { return Required.has_value() && CountAfter >= *Required; }
};

// One card of the card-pack popup. The popup shows it at its arrival, plays its states and
// runs its slider after the picked card's return.
class CharacterCardPackItemUI : public Core::Behaviours::KBehaviour<CharacterCardPackItemUIData> {
public:
    // The card's object template, made under the popup's card content.
    static constexpr const char* TEMPLATE_NAME = "CharacterCardPackItemUI";
    static void RegisterTemplate();

    static constexpr const char* IDLE_DEFAULT_STATE = "CharacterCardPackItemDefault";
    static constexpr const char* RARE_ANIMATION = "CharacterCardPackItemRareAnimation";
    static constexpr const char* EPIC_ANIMATION = "CharacterCardPackItemEpicAnimation";
    static constexpr const char* LEGENDARY_ANIMATION = "CharacterCardPackItemLegendaryAnimation";
    static constexpr const char* IDLE_ANIMATION = "CharacterCardPackItemIdleAnimation";
    static constexpr const char* HIGHLIGHTED_FLIP_ANIMATION = "CharacterCardPackItemHighlightedFlipAnimation";
    static constexpr const char* HIGHLIGHTED_CARD_PLACED_ANIMATION =
        "CharacterCardPackItemHighlightedCardPlacedAnimation";
    static constexpr const char* FLIP_ANIMATION = "CharacterCardPackItemFlipAnimation";
    static constexpr const char* YOU_GOT_ANIMATION = "CharacterCardPackItemYouGotAnimation";
    // The clip event at the end of the highlighted flip.
    static constexpr const char* FLIP_HIGHLIGHT_FINISHED_HOOK = "OnFlipHighlightAnimationFinished";
    static constexpr float SLIDER_SECONDS = 0.8f;
    static constexpr float SLIDER_DELAY = 0.2f;

    Core::KEventHandler<CharacterCardPackCardItemClickedEventArgs> OnCardItemClickedEvent;
    Core::KEventHandler<> OnFlipHighlightAnimationFinishedEvent;
    Core::KEventHandler<> OnSliderAnimationFinishedEvent;

    // The slider from the count before the pack to the count after it, after a short wait.
    void SliderAnimation();
    // Called by the end of the highlighted flip clip.
    void OnFlipHighlightAnimationFinished();
    // Plays a state of the card's state machine (nothing without one).
    void Play(const char* state);
    void SetCardInteractable(bool interactable);

    // The character's rarity (Common without a configuration).
    Common::CharacterRarity Rarity() const;
    std::string CharacterName() const;
    float ShownCardCount() const { return _cachedUserCardCount; }

    // --- scene references, set by the card's template ---
    struct SceneReferences {
        Platform::Image* ImgRarityFrame = nullptr;
        Platform::Image* ImgCharacter = nullptr;
        Components::UI::BorderedTextUIComponent* TxtAmount = nullptr;
        Tessaly::UI::Controls::KButton* BtnCard = nullptr;
        Platform::Slider* Slider = nullptr;
        Components::UI::BorderedTextUIComponent* TxtSliderCardCount = nullptr;
        Platform::SceneObject* GoUpgradeContainer = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
        Platform::CanvasGroup* CanvasGroup = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void OnBtnCardClicked();
    void SetSlider(const CharacterCardPackSliderRange& range, float shown);

    SceneReferences _references;
    float _cachedUserCardCount = 0.0f;
    float _userCurrentCardCount = 0.0f;
    float _requiredCardCount = 0.0f;
    bool _listening = false;
    Platform::TweenPtr _sliderTween;
};

}  // namespace Tessaly::Swishvale::Characters
