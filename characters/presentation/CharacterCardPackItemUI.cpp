/*
 * Fills one pack card from its data and runs the card's count slider. OnShow sets the amount,
 * picture, frame colour and click listener, and leaves the bar at the count held before the pack.
 * SliderAnimation runs the bar up later and ends by setting the upgrade mark and raising an event.
 * Both use the same cached count, so OnShow has to come first. A click and the end of the
 * highlighted flip also leave as events, so what follows them is decided by the subscriber.
 */
#include "characters/presentation/CharacterCardPackItemUI.h"

#include <cmath>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterPictureSprites.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Characters {
namespace {

using Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "CharacterCardPackItemUI";

}  // namespace

// The record's CardCount already includes the pack, so the count before it is found by
// subtraction: 12 cards with 5 from this pack give a run from 7 to 12. Required stays empty when
// the manager is missing or returns no requirement, and Maximum then falls back to CountAfter,
// here 12.
CharacterCardPackSliderRange CharacterCardPackSliderRange::Of(const Data::PremiumCharacterData& character,
                                                              int cardAmount) {
    CharacterCardPackSliderRange range;
    range.CountAfter = static_cast<float>(character.CardCount);
    range.CountBefore = static_cast<float>(character.CardCount - cardAmount);
    const auto* characters =
        App::Need<App::AppManagerSlot::Character>(OWNER, "GetNextLevelRequirementsConfigData");
    const Data::CharacterLevelUpRequirementsConfigData* requirement =
        characters != nullptr
            ? characters->GetNextLevelRequirementsConfigData(Data::CharacterType::Premium, character.Id)
            : nullptr;
    // Left unset rather than zero when there is no requirement: a zero would make IsUpgradable
    // true for a count of 0 or more and give the slider a range with no length.
    if (requirement != nullptr) range.Required = static_cast<float>(requirement->CardAmount);
    return range;
}

std::string CharacterCardPackSliderRange::Text(float shown) const {
    // Cutting off the fraction means a number appears only once the run has fully reached it: at
    // 11.9 with 20 required the text is still 11/20.
    const long whole = static_cast<long>(std::trunc(shown));
    if (!Required) return std::to_string(whole);
    return std::to_string(whole) + "/" + std::to_string(static_cast<long>(*Required));
}

void CharacterCardPackItemUI::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    // The highlighted flip clip carries an event with this hook name at its end. The hook turns
    // that clip event into the item's own event, which the popup waits for before it opens the
    // detail view.
    if (Platform::AnimationPlayer* animator = references.Animator)
        animator->AddHook(this, FLIP_HIGHLIGHT_FINISHED_HOOK, [this] { OnFlipHighlightAnimationFinished(); });
}

Common::CharacterRarity CharacterCardPackItemUI::Rarity() const {
    // Data that is not set yet and a record without a configuration end in the same fallback. The
    // popup starts no entry animation for Common, so such a card simply appears.
    const Data::PremiumCharacterConfigData* config =
        Data() ? Data()->PremiumCharacterData.GetConfigData() : nullptr;
    return config != nullptr ? config->Rarity : Common::CharacterRarity::Common;
}

std::string CharacterCardPackItemUI::CharacterName() const {
    const Data::PremiumCharacterConfigData* config =
        Data() ? Data()->PremiumCharacterData.GetConfigData() : nullptr;
    return config != nullptr ? config->Name : std::string();
}

void CharacterCardPackItemUI::OnShow() {
    // Without data the widgets keep what they had and no click listener is attached.
    if (!Data()) return;
    const CharacterCardPackItemUIData& data = *Data();
    if (_references.TxtAmount != nullptr)
        _references.TxtAmount->SetText("x" + std::to_string(data.CardAmount));
    const std::string name = CharacterName();
    CharacterPictureSprites::Show(
        _references.ImgCharacter,
        SpriteResourceProvider::GetCharacterLarge(name, Data::CharacterEmotionType::Idle),
        CharacterPictureSprites::LargeName(name, Data::CharacterEmotionType::Idle));
    if (_references.ImgRarityFrame != nullptr)
        _references.ImgRarityFrame->SetColor(Utilities::KRarityColor::GetCharacterAvatarFrameColor(Rarity()));
    // This is also the start value of the later run, because SliderAnimation reads the field and
    // does not work it out again.
    _cachedUserCardCount = static_cast<float>(data.PremiumCharacterData.CardCount - data.CardAmount);
    if (_references.Slider != nullptr) {
        // Ranged now, so the bar reads the count before the pack until its own run.
        const CharacterCardPackSliderRange range =
            CharacterCardPackSliderRange::Of(data.PremiumCharacterData, data.CardAmount);
        _references.Slider->SetRange(0.0f, range.Maximum());
        _references.Slider->SetValueWithoutNotify(_cachedUserCardCount);
    }
    // The flag allows one attachment between two hides, so a repeated show does not add the
    // listener again.
    if (_references.BtnCard != nullptr && !_listening) {
        _references.BtnCard->AddOnClickListener([this] { OnBtnCardClicked(); });
        _listening = true;
    }
}

void CharacterCardPackItemUI::OnHide() {
    if (_references.BtnCard != nullptr && _listening) _references.BtnCard->RemoveOnClickListener();
    _listening = false;
    // The tween's callbacks write to this item and its widgets, so the run is stopped here instead
    // of going on behind a hidden card.
    if (_sliderTween) _sliderTween->Kill();
    _sliderTween.reset();
}

void CharacterCardPackItemUI::OnBtnCardClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnCardClicked");
    CharacterCardPackCardItemClickedEventArgs args;
    // The popup numbers its cards from 1, so 0 matches none of them.
    args.SlotNumber = Data() ? Data()->SlotNumber : 0;
    Extensions::KExtensions::Raise(OnCardItemClickedEvent, this, args);
}

void CharacterCardPackItemUI::SetCardInteractable(bool interactable) {
    if (_references.BtnCard != nullptr) _references.BtnCard->SetInteractable(interactable);
}

void CharacterCardPackItemUI::Play(const char* state) {
    if (Platform::AnimationPlayer* animator = _references.Animator) animator->Play(state);
}

void CharacterCardPackItemUI::OnFlipHighlightAnimationFinished() {
    Extensions::KExtensions::Raise(OnFlipHighlightAnimationFinishedEvent, this);
}

// Draws one moment of the run, with bar and text taken from the same value so they stay in step.
// The bar gets the fraction and the text does not: 9.6 of 20 sets the bar to 9.6 and the text to
// 9/20.
void CharacterCardPackItemUI::SetSlider(const CharacterCardPackSliderRange& range, float shown) {
    if (_references.Slider != nullptr) {
        _references.Slider->SetRange(0.0f, range.Maximum());
        _references.Slider->SetValueWithoutNotify(shown);
    }
    if (_references.TxtSliderCardCount != nullptr) _references.TxtSliderCardCount->SetText(range.Text(shown));
}

void CharacterCardPackItemUI::SliderAnimation() {
    if (!Data()) return;
    const CharacterCardPackSliderRange range =
        CharacterCardPackSliderRange::Of(Data()->PremiumCharacterData, Data()->CardAmount);
    _userCurrentCardCount = range.CountAfter;
    _requiredCardCount = range.Maximum();
    // Drawn before the tween begins because the run waits SLIDER_DELAY first. It is also the first
    // time the count text is set, since OnShow sets only the bar.
    SetSlider(range, _cachedUserCardCount);
    // A second call replaces the running tween; two of them would write the same cached count in
    // turn.
    if (_sliderTween) _sliderTween->Kill();
    const Platform::Weak<CharacterCardPackItemUI> self(this);
    _sliderTween = Platform::Tweens::To(
        this, [this] { return _cachedUserCardCount; },
        [this, range](float value) {
            _cachedUserCardCount = value;
            SetSlider(range, value);
        },
        range.CountAfter, SLIDER_SECONDS);
    _sliderTween->SetDelay(SLIDER_DELAY).SetEase(Platform::Ease::OutQuart);
    // The end comes about one second after the call, 0.2 of waiting and 0.8 of running. The mark
    // is set before the event is raised, so a listener already finds the card in its final state.
    _sliderTween->OnComplete([self, range] {
        CharacterCardPackItemUI* item = self.Get();
        if (item == nullptr) return;
        if (item->_references.GoUpgradeContainer != nullptr)
            item->_references.GoUpgradeContainer->SetActive(range.IsUpgradable());
        Extensions::KExtensions::Raise(item->OnSliderAnimationFinishedEvent, item);
    });
}

}  // namespace Tessaly::Swishvale::Characters
