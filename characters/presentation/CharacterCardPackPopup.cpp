/*
 * Leads the player through the opening of a card pack. Three presses of the step button play the
 * pack's swipe, return the picked card and show the summary, where the collect button closes the
 * popup. Between presses the flow is carried by events: the opened pack places the cards, a tapped
 * card moves to the centre and flips, and the flip opens a detail view whose slider brings the
 * step button back. Cards are held by weak handles and looked up anew at each stage. OnHide resets
 * the step, the pick, the tweens and the lists for the next showing.
 */
#include "characters/presentation/CharacterCardPackPopup.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "characters/application/CharacterManager.h"
#include "characters/presentation/CharacterCardPackItemUI.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/assets/Sprite.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Characters {

TESSALY_POPUP(CharacterCardPackPopup, Lobby | Game);

namespace {

using Infrastructure::Services::SpriteResourceProvider;
using Platform::Tweens;
using Utilities::KRarityColor;

constexpr const char* OWNER = "CharacterCardPackPopup";

// The pack's picture, or its placeholder of the same name while the art is not loaded.
void SetPackPicture(Platform::Image* image, const SpriteResourceProvider::Sprite& sprite,
                    const std::string& name) {
    if (image == nullptr) return;
    image->SetSprite(sprite ? sprite->name : name);
    image->SetColor(sprite ? sprite->color : Platform::Sprite::ColorFor(name));
}

// The start value is read from the group, so a fade begun halfway goes on from there. Without a
// group the result is null, and a caller that wants to add a handler has to check for it.
Platform::TweenPtr FadeCanvas(Platform::CanvasGroup* group, float alpha, float seconds) {
    if (group == nullptr) return nullptr;
    return Tweens::To(
        group, [group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha,
        seconds);
}

// The glows take a rarity's red, green and blue and keep their own see-through alpha.
Platform::Color KeepAlpha(const Platform::Image& image, Platform::Color color) {
    color.a = image.GetColor().a;
    return color;
}

Platform::TweenPtr TintImage(Platform::Image* image, Platform::Color color, float seconds) {
    if (image == nullptr) return nullptr;
    // The end colour takes over the image's present alpha, so the tween changes the tint and not
    // how strongly the glow shows.
    color = KeepAlpha(*image, color);
    return Tweens::To(
        image, [image] { return image->GetColor(); },
        [image](Platform::Color value) { image->SetColor(value); }, color, seconds);
}

}  // namespace

// Names the opening animation for a number of cards: 3 gives CardPack_Opening_3. Zero, or more
// than OPENING_STATE_COUNT, gives an empty string, which OnPackOpened takes as nothing to play.
std::string CharacterCardPackPopup::OpeningState(int cardCount) {
    if (cardCount < 1 || cardCount > OPENING_STATE_COUNT) return {};
    return "CardPack_Opening_" + std::to_string(cardCount);
}

void CharacterCardPackPopup::SetSceneReferences(const SceneReferences& references) {
    _references = references;
}

// Turns the weak handles into plain pointers and drops those whose card is gone, so a place in the
// result can differ from the place in the list. The pointers are for use at once; code that runs
// later holds a weak handle instead.
std::vector<CharacterCardPackItemUI*> CharacterCardPackPopup::CardItems() const {
    std::vector<CharacterCardPackItemUI*> items;
    for (const auto& item : _cardItemList)
        if (CharacterCardPackItemUI* card = item.Get()) items.push_back(card);
    return items;
}

Platform::Color CharacterCardPackPopup::PackColor() const {
    const auto rarity =
        Data() ? Data()->CharacterCardPackConfigData.Rarity : Common::CharacterCardPackRarity::Common;
    return KRarityColor::GetCardPackRarityColor(rarity);
}

// --- show and hide ---

void CharacterCardPackPopup::OnShow() {
    if (Data()) {
        std::string cards;
        for (const Data::CharacterCardPackRewardData& reward :
             Data()->CharacterCardPackRewardContent.CharacterCardPackRewardDataList)
            cards += (cards.empty() ? "" : ", ") + reward.CharacterId + " x" + std::to_string(reward.Amount);
        Platform::Log::Info("[{0}] - OnShow: {1} pack, {2}", OWNER,
                            Platform::EnumName(Data()->CharacterCardPackConfigData.Rarity), cards);
    }
    InitImages();
    // The cards must exist before AddEvents below, because OnAddEvents subscribes to the cards in
    // the list at that moment.
    InitCardItems();
    // At step 0 the button is visible and active, so the next press is the one that opens the
    // pack.
    _stepNumber = 0;
    SetStepButton(true, true);
    UI::Controls::SetShown(_references.GoYouGotContainer, false);
    UI::Controls::SetShown(_references.GoSelectedCardContainer, false);
    UI::Controls::SetShown(_references.GoPackContainer, true);
    UI::Controls::SetShown(_references.GoCardContainer, false);
    _cachedCardItemList.clear();
    AddEvents();
    if (Platform::AnimationPlayer* animator = _references.AnimatorCardPackPopup) animator->Rebind();
}

void CharacterCardPackPopup::InitImages() {
    const auto rarity =
        Data() ? Data()->CharacterCardPackConfigData.Rarity : Common::CharacterCardPackRarity::Common;
    // The rarity's name completes the placeholder names. A Common pack looks for
    // Image_CharacterCardPack_Common, and the same string yields the placeholder's colour when the
    // sprite is not there.
    const std::string name(Platform::EnumName(rarity));
    SetPackPicture(_references.ImgClosedCardPack, SpriteResourceProvider::GetCharacterCardPack(rarity),
                   "Image_CharacterCardPack_" + name);
    SetPackPicture(_references.ImgOpenedCardPackBottom,
                   SpriteResourceProvider::GetCharacterCardPackRippedBottom(rarity),
                   "Image_CharacterCardPack_Ripped_Bottom_" + name);
    SetPackPicture(_references.ImgOpenedCardPackTop,
                   SpriteResourceProvider::GetCharacterCardPackRippedTop(rarity),
                   "Image_CharacterCardPack_Ripped_Top_" + name);
    const Platform::Color color = PackColor();
    // The glows start in the pack's colour. HighlightCard later tints the main glow with the
    // character's colour and ReturnSelectedCard brings the pack's back.
    if (_references.ImgGlow != nullptr) _references.ImgGlow->SetColor(KeepAlpha(*_references.ImgGlow, color));
    for (Platform::Image* glow : _references.ImgPackGlowList)
        if (glow != nullptr) glow->SetColor(KeepAlpha(*glow, color));
    // Both upgrade marks start hidden, since only the end of the detail slider's run can tell
    // whether they apply.
    UI::Controls::SetShown(_references.GoTxtUpgradeAvailable, false);
    UI::Controls::SetShown(_references.GoUpgradeContainer, false);
    // Closed again: the last opening's swipe left the halves out.
    if (_references.ImgClosedCardPack != nullptr) _references.ImgClosedCardPack->Object().SetActive(true);
    if (_references.ImgOpenedCardPackBottom != nullptr)
        _references.ImgOpenedCardPackBottom->Object().SetActive(false);
    if (_references.ImgOpenedCardPackTop != nullptr)
        _references.ImgOpenedCardPackTop->Object().SetActive(false);
}

// Makes one hidden card for each reward whose character is found in the player's data. The cards
// wait under the content object until OnPackOpened places and shows them. Without popup data or a
// content object the list stays empty.
void CharacterCardPackPopup::InitCardItems() {
    _cardItemList.clear();
    Platform::RectTransform* content = _references.RtClosedCardContent;
    if (!Data() || content == nullptr) return;
    auto* characters = App::Need<App::AppManagerSlot::Character>(OWNER, "GetPremiumCharacterData");
    int slot = 0;
    for (const Data::CharacterCardPackRewardData& reward :
         Data()->CharacterCardPackRewardContent.CharacterCardPackRewardDataList) {
        // Counted before the checks below, so a reward that is left out still uses up its number:
        // if the second of three is skipped, the others are 1 and 3. A slot number is therefore a
        // place in the reward list and not an index into the card list.
        ++slot;
        const Data::PremiumCharacterData* record =
            characters != nullptr ? characters->GetPremiumCharacterData(reward.CharacterId) : nullptr;
        if (record == nullptr) {
            // The backend names only characters the player's data holds; a card of any other
            // id would have nothing to show.
            Platform::Log::Warning("[{0}] - InitCardItems: no premium character {1}; its card is left out",
                                   OWNER, reward.CharacterId);
            continue;
        }
        Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(
            _references.PrefabCharacterCardPackItemUI, &content->Object());
        CharacterCardPackItemUI* item = object != nullptr ? object->Get<CharacterCardPackItemUI>() : nullptr;
        if (item == nullptr) continue;
        // A stable name per place in the pack: "CharacterCardPackItemUI_1", ...
        object->SetName(std::string(CharacterCardPackItemUI::TEMPLATE_NAME) + "_" + std::to_string(slot));
        object->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        // Kept inactive so that the cards do not show through while the pack is still closed.
        object->SetActive(false);
        auto data = std::make_shared<CharacterCardPackItemUIData>();
        data->SlotNumber = slot;
        data->CardAmount = reward.Amount;
        // The card gets its own copy of the record as it stands now. It finds the earlier count by
        // taking the reward's amount off this one, so the reward must already be counted in the
        // record when the popup is shown.
        data->PremiumCharacterData = *record;
        item->SetData(std::move(data));
        // The list only refers to the card; the object itself belongs to the content object it was
        // made under, which OnHide clears.
        _cardItemList.emplace_back(item);
    }
    // The cards refuse taps until OnPackOpened has laid them out.
    for (CharacterCardPackItemUI* item : CardItems()) item->SetCardInteractable(false);
}

void CharacterCardPackPopup::OnHide() {
    _stepNumber = 0;
    // Allows a pick again at the next showing; nothing else clears this flag.
    _hasCardBeenClickedBefore = false;
    // A waiting flip routine would otherwise wake up later and switch the step button on in a
    // popup that is already closed.
    if (_flipRoutine.IsSet()) _flipRoutine.Stop();
    _flipRoutine = {};
    // These sequences are made with auto-kill off, so they stay alive after their last frame until
    // they are killed by hand.
    for (Platform::SequencePtr* sequence : {&_cardAnimationSequence, &_selectedCardAnimationSequence}) {
        if (*sequence) (*sequence)->Kill();
        sequence->reset();
    }
    if (_sliderTween) _sliderTween->Kill();
    _sliderTween.reset();
    // The cards are hidden while the list still names them; after the clear below CardItems would
    // return nothing.
    for (CharacterCardPackItemUI* item : CardItems()) item->Hide();
    _cardItemList.clear();
    _cachedCardItemList.clear();
    if (Platform::RectTransform* content = _references.RtClosedCardContent) {
        // Out of sight at once; the objects go at the end of the frame.
        for (const auto& child : content->Object().Children()) child->SetActive(false);
        Extensions::KExtensions::Clear(content->Object().GetTransform());
    }
    RemoveEvents();
}

void CharacterCardPackPopup::OnAddEvents() {
    // Starting from a clean slate keeps a repeated call from subscribing twice, which would run a
    // step's handler two times for one event.
    OnRemoveEvents();
    if (Platform::Button* step = _references.BtnStep)
        step->Clicked.Add(this, &CharacterCardPackPopup::OnBtnStepClicked);
    if (auto* collect = _references.BtnCollectAll)
        collect->AddOnClickListener([this] { OnBtnCollectAllClicked(); });
    // The two view controllers move the flow on without a press. The end of the pack's animation
    // leads to the layout of the cards, the end of the detail view's animation to its slider run.
    if (auto* pack = _references.AnimViewController)
        _subscriptions.Add(pack->AnimationFinishedEvent, this, &CharacterCardPackPopup::OnPackOpened);
    if (auto* selected = _references.SelectedCardContainerAnimViewController)
        _subscriptions.Add(selected->AnimationFinishedEvent, this,
                           &CharacterCardPackPopup::OnSelectedCardContainerShown);
    // Covers the cards that exist now, so cards made after this call would tap and flip without
    // the popup hearing of it.
    for (CharacterCardPackItemUI* item : CardItems()) {
        _subscriptions.Add(item->OnCardItemClickedEvent, this, &CharacterCardPackPopup::OnCardItemClicked);
        _subscriptions.Add(item->OnFlipHighlightAnimationFinishedEvent, this,
                           &CharacterCardPackPopup::OnFlipHighlightAnimationFinished);
        _subscriptions.Add(item->OnSliderAnimationFinishedEvent, this,
                           &CharacterCardPackPopup::OnSliderAnimationFinished);
    }
}

void CharacterCardPackPopup::OnRemoveEvents() {
    _subscriptions.Clear();
    if (Platform::Button* step = _references.BtnStep) step->Clicked.RemoveOwner(this);
    if (auto* collect = _references.BtnCollectAll) collect->RemoveOnClickListener();
}

// Sets both properties together, which suits the change from one step to the next. FlipOtherCards
// needs the button blocked but its visibility untouched, and so goes to the button directly.
void CharacterCardPackPopup::SetStepButton(bool interactable, bool shown) {
    if (Platform::Button* step = _references.BtnStep) {
        step->SetInteractable(interactable);
        step->Object().SetActive(shown);
    }
}

// --- the steps ---

void CharacterCardPackPopup::OnBtnStepClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnStepClicked");
    // Each press hides the button, so a second tap cannot skip a stage that is still running.
    // After the first press the end of the detail slider brings it back, after the second the end
    // of the card's own slider. After the third it stays away, as the collect button takes over.
    if (_stepNumber >= 3) {
        SetStepButton(false, false);
    } else if (_stepNumber == 2) {
        _stepNumber = 3;
        ShowYouGot();
        SetStepButton(false, false);
    } else if (_stepNumber == 1) {
        // The detail view and the pack are cleared away before the picked card starts its way back
        // to the row.
        _stepNumber = 2;
        UI::Controls::SetShown(_references.GoSelectedCardContainer, false);
        UI::Controls::SetShown(_references.GoPackContainer, false);
        ReturnSelectedCard();
        SetStepButton(false, false);
    } else {
        _stepNumber = 1;
        if (Platform::AnimationPlayer* animator = _references.AnimatorCardPackPopup)
            animator->Play(PACK_SWIPE_ANIMATION);
        SetStepButton(false, false);
    }
}

void CharacterCardPackPopup::OnPackOpened(Core::KEventSender, const Core::KEventArgs&) {
    UI::Controls::SetShown(_references.GoPackContainer, false);
    // The container is hidden while its cards are placed and shown, and comes back below with all
    // of them in position.
    UI::Controls::SetShown(_references.GoCardContainer, false);
    const std::vector<CharacterCardPackItemUI*> items = CardItems();
    const int count =
        Data()
            ? static_cast<int>(Data()->CharacterCardPackRewardContent.CharacterCardPackRewardDataList.size())
            : 0;
    // The number of rewards chooses the animation. An empty name skips only the animation; the
    // cards are still placed and shown.
    const std::string opening = OpeningState(count);
    if (!opening.empty())
        if (Platform::AnimationPlayer* animator = _references.AnimatorCardPackPopup) animator->Play(opening);
    // A card takes the position of the anchor object with the same index. A card beyond the anchor
    // list, or one whose anchor is null, stays where InitCardItems put it.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i < _references.AnimationCardItemList.size() && _references.AnimationCardItemList[i] != nullptr)
            items[i]->Object().GetTransform().SetPosition(
                _references.AnimationCardItemList[i]->GetTransform().Position());
        items[i]->Show();
    }
    UI::Controls::SetShown(_references.GoCardContainer, true);
    // The entry animations start in a second pass, when the container and its cards are all on.
    for (CharacterCardPackItemUI* item : items) {
        switch (item->Rarity()) {
            case Common::CharacterRarity::Rare:
                item->Play(CharacterCardPackItemUI::RARE_ANIMATION);
                break;
            case Common::CharacterRarity::Epic:
                item->Play(CharacterCardPackItemUI::EPIC_ANIMATION);
                break;
            case Common::CharacterRarity::Legendary:
                item->Play(CharacterCardPackItemUI::LEGENDARY_ANIMATION);
                break;
            // Common cards, and with them cards without a configuration, get no animation of their
            // own.
            default:
                break;
        }
        // This is the one place where a card becomes tappable, and OnCardItemClicked takes it away
        // again at the first pick.
        item->SetCardInteractable(true);
    }
}

void CharacterCardPackPopup::OnCardItemClicked(Core::KEventSender,
                                               const CharacterCardPackCardItemClickedEventArgs& e) {
    // Only the first tap of a showing counts. The flag holds until OnHide, so a click event that
    // still arrives after the cards are switched off changes nothing.
    if (_hasCardBeenClickedBefore) return;
    _hasCardBeenClickedBefore = true;
    for (CharacterCardPackItemUI* item : CardItems()) item->SetCardInteractable(false);
    // Starts as a copy of the full list; HighlightCard then takes the picked card out, which
    // leaves the cards to fade out, fade in and flip later.
    _cachedCardItemList = _cardItemList;
    // Stored before the call below because HighlightCard ignores its argument and finds the card
    // through this field.
    _cachedClickedCardItemSlotNumber = e.SlotNumber;
    HighlightCard(e.SlotNumber);
}

CharacterCardPackItemUI* CharacterCardPackPopup::PickedCard() const {
    // The card is searched for by slot number at every stage instead of being kept as a pointer. A
    // card that was destroyed or switched off in the meantime gives null, and the caller can stop
    // there.
    for (CharacterCardPackItemUI* item : CardItems())
        if (item->Object().ActiveInHierarchy() && item->Data() &&
            item->Data()->SlotNumber == _cachedClickedCardItemSlotNumber)
            return item;
    return nullptr;
}

void CharacterCardPackPopup::HighlightCard(int) {
    CharacterCardPackItemUI* picked = PickedCard();
    if (picked == nullptr) return;
    const Common::CharacterRarity rarity = picked->Rarity();
    if (auto* name = _references.TxtCharacterName) name->SetText(picked->CharacterName());
    if (auto* level = _references.TxtCharacterLevel)
        level->SetText("Level " + std::to_string(picked->Data()->PremiumCharacterData.TotalLevel));
    if (auto* text = _references.TxtCharacterRarity) {
        text->SetText(std::string(Platform::EnumName(rarity)));
        text->SetTextColor(KRarityColor::GetCharacterAvatarFrameHex(rarity));
    }
    Platform::SceneObject& card = picked->Object();
    // The x position and the place among the siblings are noted before the lines below change
    // them. ReturnSelectedCard needs both to put the card back in its row.
    _cachedCardItemPosition = card.GetTransform().Position().x;
    _cachedCardItemCachedSibling = card.SiblingIndex();
    // Handles whose card is gone are dropped along with the picked card.
    std::erase_if(_cachedCardItemList,
                  [picked](const auto& item) { return item.Get() == picked || item.Get() == nullptr; });
    card.SetAsLastSibling();

    Platform::RectTransform& rect = Platform::RectTransform::Of(card);
    Platform::RectTransform* rectPointer = &rect;
    if (_cardAnimationSequence) _cardAnimationSequence->Kill();
    _cardAnimationSequence = Tweens::NewSequence();
    // Without auto-kill the finished sequence stays in existence, so it has to be killed
    // explicitly: above before a new one is made, and in OnHide.
    _cardAnimationSequence->SetAutoKill(false);
    _cardAnimationSequence->SetTarget(Platform::WeakAny(this));
    auto linear = [](Platform::TweenPtr tween) {
        tween->SetEase(Platform::Ease::Linear);
        return tween;
    };
    // All parts start at 0 and last MOVE_SECONDS with a linear ease, so anchors, scale and
    // position arrive together.
    _cardAnimationSequence->Insert(0.0f,
                                   linear(Tweens::To(
                                       &card, [rectPointer] { return rectPointer->AnchorMax(); },
                                       [rectPointer](Platform::Vec2 v) { rectPointer->SetAnchorMax(v); },
                                       Platform::Vec2{0.0f, 0.0f}, MOVE_SECONDS)));
    _cardAnimationSequence->Insert(0.0f,
                                   linear(Tweens::To(
                                       &card, [rectPointer] { return rectPointer->AnchorMin(); },
                                       [rectPointer](Platform::Vec2 v) { rectPointer->SetAnchorMin(v); },
                                       Platform::Vec2{0.0f, 0.0f}, MOVE_SECONDS)));
    _cardAnimationSequence->Insert(0.0f, linear(Tweens::Scale(&card, HIGHLIGHT_SCALE, MOVE_SECONDS)));
    Platform::TweenPtr move = linear(Tweens::Move(&card, {0.0f, 0.0f, 0.0f}, MOVE_SECONDS));
    // The callbacks run after this method has returned, when the popup or the card may be gone.
    // They hold weak handles and check them on each call.
    const Platform::Weak<CharacterCardPackPopup> self(this);
    const Platform::Weak<CharacterCardPackItemUI> weakPicked(picked);
    move->OnUpdate([self] {
        CharacterCardPackPopup* popup = self.Get();
        if (popup == nullptr) return;
        // The picked card has already been taken out of this list, so it stays visible while the
        // others fade.
        for (const auto& other : popup->_cachedCardItemList)
            if (CharacterCardPackItemUI* item = other.Get()) {
                FadeCanvas(item->References().CanvasGroup, 0.0f, MOVE_SECONDS);
                item->Play(CharacterCardPackItemUI::IDLE_ANIMATION);
            }
    });
    // The flip waits for the card to reach the centre. The event at the end of its clip comes back
    // as OnFlipHighlightAnimationFinished and opens the detail view.
    move->OnComplete([self, weakPicked] {
        CharacterCardPackPopup* popup = self.Get();
        CharacterCardPackItemUI* item = weakPicked.Get();
        if (popup == nullptr || item == nullptr) return;
        item->Play(CharacterCardPackItemUI::HIGHLIGHTED_FLIP_ANIMATION);
        // The result is null when there is no glow image, so the delay is set only on a tween that
        // exists.
        if (Platform::TweenPtr glow =
                TintImage(popup->_references.ImgGlow,
                          KRarityColor::GetCharacterAvatarFrameColor(item->Rarity()), GLOW_SECONDS))
            glow->SetDelay(GLOW_DELAY);
    });
    // The tween is moved into the sequence and the local pointer is empty afterwards, which is why
    // its handlers are attached above.
    _cardAnimationSequence->Insert(0.0f, std::move(move));
}

void CharacterCardPackPopup::OnFlipHighlightAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // The slider does not start here. It waits for the finished event of the container's view
    // controller, so that it runs in a view that is fully open.
    UI::Controls::SetShown(_references.GoSelectedCardContainer, true);
}

void CharacterCardPackPopup::OnSelectedCardContainerShown(Core::KEventSender, const Core::KEventArgs&) {
    PopupSliderAnimation();
}

void CharacterCardPackPopup::PopupSliderAnimation() {
    CharacterCardPackItemUI* picked = PickedCard();
    // If the picked card is gone there is no count to show, and the run is left out.
    if (picked == nullptr || !picked->Data()) return;
    const CharacterCardPackSliderRange range =
        CharacterCardPackSliderRange::Of(picked->Data()->PremiumCharacterData, picked->Data()->CardAmount);
    // Shrunk to nothing in width and height so that the end of the run can let it grow to full
    // size.
    if (Platform::SceneObject* upgrade = _references.GoTxtUpgradeAvailable)
        upgrade->GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    _cachedUserCardCount = range.CountBefore;
    _userCurrentCardCount = range.CountAfter;
    _requiredCardCount = range.Maximum();
    // The range is copied into the function because the tween calls it long after this method's
    // locals are gone. With 7 cards before, 12 after and 10 required, the text runs from 7/10 to
    // 12/10.
    auto apply = [this, range](float shown) {
        if (auto* text = _references.TxtSliderCardCount) text->SetText(range.Text(shown));
        if (Platform::Slider* slider = _references.Slider) {
            slider->SetRange(0.0f, range.Maximum());
            slider->SetValueWithoutNotify(shown);
        }
    };
    // Puts the old count on the bar and in the text before the tween's first step, so nothing from
    // an earlier pick is seen.
    apply(_cachedUserCardCount);
    // Only one run may write the cached count at a time.
    if (_sliderTween) _sliderTween->Kill();
    _sliderTween = Tweens::To(
        this, [this] { return _cachedUserCardCount; },
        [this, apply](float value) {
            _cachedUserCardCount = value;
            apply(value);
        },
        range.CountAfter, POPUP_SLIDER_SECONDS);
    _sliderTween->SetEase(Platform::Ease::OutQuart);
    const Platform::Weak<CharacterCardPackPopup> self(this);
    _sliderTween->OnComplete([self, range] {
        CharacterCardPackPopup* popup = self.Get();
        if (popup == nullptr) return;
        // Decided from the final count and not from the value on display: 12 of 10 shows the
        // marks, 7 of 10 does not, and a character without a next requirement never does.
        const bool upgradable = range.IsUpgradable();
        UI::Controls::SetShown(popup->_references.GoUpgradeContainer, upgradable);
        if (Platform::SceneObject* text = popup->_references.GoTxtUpgradeAvailable) {
            text->SetActive(upgradable);
            Tweens::Scale(text, 1.0f, UPGRADE_TEXT_SECONDS);
        }
        // Only now can the player go on, and since the step is 1 the next press returns the card.
        popup->SetStepButton(true, true);
    });
}

void CharacterCardPackPopup::ReturnSelectedCard() {
    CharacterCardPackItemUI* picked = PickedCard();
    if (picked == nullptr) {
        // Nothing was picked: the player goes straight on to the summary.
        SetStepButton(true, true);
        return;
    }
    Platform::SceneObject& card = picked->Object();
    // A return that is still running is stopped first, so two sequences do not pull the same card.
    if (_selectedCardAnimationSequence) _selectedCardAnimationSequence->Kill();
    _selectedCardAnimationSequence = Tweens::NewSequence();
    _selectedCardAnimationSequence->SetAutoKill(false);
    _selectedCardAnimationSequence->SetTarget(Platform::WeakAny(this));
    Platform::TweenPtr scale = Tweens::Scale(&card, 1.0f, MOVE_SECONDS);
    scale->SetEase(Platform::Ease::Linear);
    _selectedCardAnimationSequence->Insert(0.0f, std::move(scale));
    // Only x is animated, back to the value HighlightCard noted. The scale runs beside it with its
    // own length, and the next stage hangs on the end of this move alone.
    Platform::TweenPtr moveX = Tweens::MoveX(&card, _cachedCardItemPosition, RETURN_X_SECONDS);
    moveX->SetEase(Platform::Ease::Linear);
    const Platform::Weak<CharacterCardPackPopup> self(this);
    const Platform::Weak<CharacterCardPackItemUI> weakPicked(picked);
    moveX->OnUpdate([self] {
        CharacterCardPackPopup* popup = self.Get();
        if (popup == nullptr) return;
        Platform::SceneObject* selected = popup->_references.GoSelectedCardContainer;
        UI::Controls::SetShown(selected, false);
        auto* selectedGroup = selected != nullptr ? selected->Get<Platform::CanvasGroup>() : nullptr;
        for (const auto& other : popup->_cachedCardItemList) {
            CharacterCardPackItemUI* item = other.Get();
            if (item == nullptr) continue;
            // Once faded out, the group's alpha is put back to 1. The container is hidden by then,
            // and without this it would be transparent the next time it is shown.
            if (Platform::TweenPtr fade = FadeCanvas(selectedGroup, 0.0f, SELECTED_FADE_SECONDS))
                fade->OnComplete([selectedGroup] { selectedGroup->SetAlpha(1.0f); });
            FadeCanvas(item->References().CanvasGroup, 1.0f, CARD_FADE_IN_SECONDS);
            TintImage(popup->_references.ImgGlow, popup->PackColor(), GLOW_BACK_SECONDS);
        }
    });
    moveX->OnComplete([self, weakPicked] {
        CharacterCardPackPopup* popup = self.Get();
        CharacterCardPackItemUI* item = weakPicked.Get();
        if (popup == nullptr || item == nullptr) return;
        UI::Controls::SetShown(popup->_references.GoSelectedCardContainer, false);
        // Undoes SetAsLastSibling, so the card has its old place in the row again.
        item->Object().SetSiblingIndex(popup->_cachedCardItemCachedSibling);
        item->Play(CharacterCardPackItemUI::HIGHLIGHTED_CARD_PLACED_ANIMATION);
        // The popup listens for the end of this run in OnSliderAnimationFinished, which shows the
        // step button again. The flips of the other cards start at the same time and run beside
        // it.
        item->SliderAnimation();
        // A routine left from before is stopped, so the cards are not flipped by two at once.
        if (popup->_flipRoutine.IsSet()) popup->_flipRoutine.Stop();
        popup->_flipRoutine = popup->StartRoutine(popup->FlipOtherCards());
    });
    _selectedCardAnimationSequence->Insert(0.0f, std::move(moveX));
}

void CharacterCardPackPopup::OnSliderAnimationFinished(Core::KEventSender, const Core::KEventArgs&) {
    // The step is 2 by now, so the next press leads to the summary.
    SetStepButton(true, true);
    UI::Controls::SetShown(_references.GoSelectedCardContainer, false);
}

Platform::Routine CharacterCardPackPopup::FlipOtherCards() {
    // Blocks the button without hiding or showing it; its visibility is the business of the
    // slider's handler.
    if (Platform::Button* step = _references.BtnStep) step->SetInteractable(false);
    // A copy: the list is emptied when the popup hides while the routine waits.
    const std::vector<Platform::Weak<CharacterCardPackItemUI>> others = _cachedCardItemList;
    // The cards turn one after another, and each handle is resolved only when its turn comes. A
    // card that is gone is not played but still costs its interval, so three others take three
    // times FLIP_INTERVAL.
    for (const auto& other : others) {
        if (CharacterCardPackItemUI* item = other.Get()) item->Play(CharacterCardPackItemUI::FLIP_ANIMATION);
        co_await Platform::WaitForSeconds(FLIP_INTERVAL);
    }
    if (Platform::Button* step = _references.BtnStep) step->SetInteractable(true);
}

void CharacterCardPackPopup::ShowYouGot() {
    SetStepButton(false, false);
    UI::Controls::SetShown(_references.GoSelectedCardContainer, false);
    UI::Controls::SetShown(_references.GoYouGotContainer, true);
    // Goes through the full card list, which still holds the picked card, so that one joins the
    // summary animation too.
    for (CharacterCardPackItemUI* item : CardItems()) item->Play(CharacterCardPackItemUI::YOU_GOT_ANIMATION);
}

void CharacterCardPackPopup::OnBtnCollectAllClicked() {
    UI::Controls::SetShown(_references.GoYouGotContainer, false);
    // Closing is all that happens here. The amounts are already part of the records the cards were
    // made from, so the player's data is not changed by this press.
    Hide();
}

}  // namespace Tessaly::Swishvale::Characters
