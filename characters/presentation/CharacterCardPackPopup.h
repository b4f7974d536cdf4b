/*
 * Declares the popup that walks a player through opening a card pack, together with the bundle of
 * scene pointers it works on. The template builds the scene first and then hands the bundle over
 * through SetSceneReferences. Progress lives in plain fields (a step number, the clicked slot, a
 * first-click flag) beside handles for the sequences, the tween and the routine. Taps on the step
 * and collect buttons come in through the two public handlers, while the private ones take events.
 * Cards are held by weak handle, so the popup doesn't keep them alive.
 */
#pragma once

#include <string>
#include <vector>

#include "characters/application/data/CharacterCardPackPopupData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Color.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
// Names are enough here because the header holds these types by pointer; a source file that calls
// into one includes its full header, as the template does.
class AnimationPlayer;
class Button;
class Image;
class RectTransform;
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Characters {

class CharacterCardPackItemUI;
struct CharacterCardPackCardItemClickedEventArgs;

// "CharacterCardPackPopup": the opening of a character card pack whose cards the backend has
// already given, step by step under the player's taps: the closed pack, the swipe that tears
// it open and brings the cards, the pick of one card revealed large with its name, level,
// rarity and count slider, its return while the others flip, and the you-got summary whose
// Collect All closes the popup. It only shows: nothing is granted, saved or sent.
class CharacterCardPackPopup : public Tessaly::UI::KPopup<Data::CharacterCardPackPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CharacterCardPackPopup"

    // Serves as both state name and clip name when the template registers the swipe, so code that
    // plays it through this constant can't miss it by spelling.
    static constexpr const char* PACK_SWIPE_ANIMATION = "PackOpeningAnimation_PackSwipe";
    // "CardPack_Opening_1" ... "_4": the arrival of that many cards; other counts play none.
    static constexpr int OPENING_STATE_COUNT = 4;
    // The template registers its opening states under the strings returned here, so a state should
    // be played by this call too and not by a hand-written name.
    static std::string OpeningState(int cardCount);

    static constexpr float MOVE_SECONDS = 0.5f;
    static constexpr float HIGHLIGHT_SCALE = 1.25f;
    static constexpr float GLOW_SECONDS = 0.5f;
    static constexpr float GLOW_DELAY = 2.0f;
    static constexpr float POPUP_SLIDER_SECONDS = 0.6f;
    static constexpr float UPGRADE_TEXT_SECONDS = 0.2f;
    static constexpr float RETURN_X_SECONDS = 0.3f;
    static constexpr float SELECTED_FADE_SECONDS = 0.2f;
    static constexpr float CARD_FADE_IN_SECONDS = 0.3f;
    static constexpr float GLOW_BACK_SECONDS = 0.7f;
    static constexpr float FLIP_INTERVAL = 0.15f;

    // --- scene references, set by the popup's template ---
    struct SceneReferences {
        // The pointers in this struct own nothing and stay null until the template's builder fills
        // them; the objects belong to the scene.
        Platform::Button* BtnStep = nullptr;
        Tessaly::UI::Controls::KButton* BtnCollectAll = nullptr;
        Platform::Image* ImgClosedCardPack = nullptr;
        Platform::Image* ImgOpenedCardPackBottom = nullptr;
        Platform::Image* ImgOpenedCardPackTop = nullptr;
        // The outer glow comes first, the inner one second.
        std::vector<Platform::Image*> ImgPackGlowList;
        Platform::SceneObject* GoPackContainer = nullptr;
        Platform::SceneObject* GoYouGotContainer = nullptr;
        Platform::SceneObject* GoCardContainer = nullptr;
        Platform::SceneObject* GoSelectedCardContainer = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCharacterName = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCharacterRarity = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCharacterLevel = nullptr;
        Platform::Image* ImgGlow = nullptr;
        Platform::RectTransform* RtClosedCardContent = nullptr;
        Platform::AnimationPlayer* AnimatorCardPackPopup = nullptr;
        // Drives the pack and card-row states; the next controller drives the pop of the picked
        // card's info.
        Tessaly::UI::Views::AnimViewController* AnimViewController = nullptr;
        Tessaly::UI::Views::AnimViewController* SelectedCardContainerAnimViewController = nullptr;
        std::string PrefabCharacterCardPackItemUI;  // the card's object template
        // Places from left to right, index 0 being CardPlace_1. The opening clips move
        // RtClosedCardContent, not these.
        std::vector<Platform::SceneObject*> AnimationCardItemList;
        Platform::Slider* Slider = nullptr;
        Components::UI::BorderedTextUIComponent* TxtSliderCardCount = nullptr;
        // Both upgrade marks are built active inside a hidden container, so they appear with it
        // unless switched off.
        Platform::SceneObject* GoUpgradeContainer = nullptr;
        Platform::SceneObject* GoTxtUpgradeAvailable = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    // The reference points into the popup, so it must not be kept longer than the popup lives.
    const SceneReferences& References() const { return _references; }

    void OnBtnStepClicked();
    void OnBtnCollectAllClicked();

    // --- read by tests ---
    int StepNumber() const { return _stepNumber; }
    std::vector<CharacterCardPackItemUI*> CardItems() const;
    int ClickedSlotNumber() const { return _cachedClickedCardItemSlotNumber; }
    float ShownCardCount() const { return _cachedUserCardCount; }

protected:
    void OnShow() override;
    // A refresh leaves the step, the picked card and the running animations as they stand.
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitImages();
    void InitCardItems();
    void SetStepButton(bool interactable, bool shown);
    void OnPackOpened(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnSelectedCardContainerShown(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCardItemClicked(Core::KEventSender sender, const CharacterCardPackCardItemClickedEventArgs& e);
    void OnFlipHighlightAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnSliderAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void HighlightCard(int slotNumber);
    void PopupSliderAnimation();
    void ReturnSelectedCard();
    Platform::Routine FlipOtherCards();
    void ShowYouGot();
    CharacterCardPackItemUI* PickedCard() const;
    Platform::Color PackColor() const;

    SceneReferences _references;
    // A card destroyed elsewhere leaves an expired handle here instead of a dangling pointer, so
    // an entry has to be checked before use.
    std::vector<Platform::Weak<CharacterCardPackItemUI>> _cardItemList;
    std::vector<Platform::Weak<CharacterCardPackItemUI>> _cachedCardItemList;
    int _cachedClickedCardItemSlotNumber = 0;
    int _stepNumber = 0;
    bool _hasCardBeenClickedBefore = false;
    Platform::SequencePtr _cardAnimationSequence;
    Platform::SequencePtr _selectedCardAnimationSequence;
    Platform::TweenPtr _sliderTween;
    float _cachedCardItemPosition = 0.0f;
    int _cachedCardItemCachedSibling = 0;
    // The counts are floats, so a value can stand between two whole cards; round it before showing
    // it as a number of cards.
    float _cachedUserCardCount = 0.0f;
    float _userCurrentCardCount = 0.0f;
    float _requiredCardCount = 0.0f;
    Platform::RoutineHandle _flipRoutine;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Characters
