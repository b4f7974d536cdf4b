/*
 * Draws one cell of the burn grid from the manager's entry and sends taps back to the manager.
 * Showing, refreshing and tapping all go through Init, which looks the entry up afresh, fills the
 * images and the count, derives the state and then applies its look. The state lives in the
 * manager's entry and not in the cell, so SetInteractableByState can later reread what the last
 * Init wrote.
 */
#include "cards/presentation/CardBurnMenuItem.h"

#include <algorithm>
#include <string>
#include <vector>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardBurnManager.h"
#include "cards/application/CardManager.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/assets/SpriteResourceProvider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Data::CardBurnItemData;
using State = Data::CardBurnItemSlotState;
using Provider = Infrastructure::Services::SpriteResourceProvider;

constexpr const char* OWNER = "CardBurnMenuItem";

}  // namespace

std::string CardBurnMenuItem::ObjectName(Common::CardId cardId) {
    return std::string(OBJECT_NAME_PREFIX) + std::string(Platform::EnumName(cardId));
}

CardBurnItemData* CardBurnMenuItem::Entry() const {
    if (!Data()) return nullptr;
    auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "Entry");
    if (burn == nullptr) return nullptr;
    // A reference to the manager's own list, so SetState writes through the returned pointer. The
    // pointer holds only until that list grows or is rebuilt: use it at once and do not keep it.
    std::vector<CardBurnItemData>& list = burn->CardBurnItemDataList();
    const Common::CardId id = Data()->CardId;
    auto found =
        std::find_if(list.begin(), list.end(), [id](const CardBurnItemData& e) { return e.CardId == id; });
    return found != list.end() ? &*found : nullptr;
}

void CardBurnMenuItem::Init() {
    CardBurnItemData* entry = Entry();
    if (entry == nullptr) return;
    const std::string name(Platform::EnumName(entry->CardId));
    if (Platform::Image* card = _references.ImgCard) {
        const Provider::Sprite sprite = Provider::GetCardBurnSprite(name);
        // The placeholder carries the small card's name while the art is not loaded.
        card->SetSprite(sprite ? sprite->name : Provider::CardSpriteSmallName(name));
    }
    Provider::SetPicture(_references.ImgCardFrame, Provider::GetCardBurnRarityFrameSprite(
                                                       std::string(Platform::EnumName(entry->CardRarity))));
    if (BorderedText* count = _references.TxtCount) count->SetText(std::to_string(entry->CardCount));
    // SetContents reads entry.State, so the state has to be derived first.
    SetState(*entry);
    SetContents(*entry);
}

void CardBurnMenuItem::SetState(CardBurnItemData& entry) {
    // The copies left decide first: with CardCount 2 the card is Normal even if it is in the
    // locked list. At 0 that list separates Locked from Disabled; without a card manager the list
    // is empty and the result is Disabled.
    if (entry.CardCount != 0) {
        entry.State = State::Normal;
        return;
    }
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "SetState");
    const std::vector<Common::CardId> locked =
        cards != nullptr ? cards->GetLockedCardIdList() : std::vector<Common::CardId>{};
    entry.State = std::find(locked.begin(), locked.end(), entry.CardId) != locked.end() ? State::Locked
                                                                                        : State::Disabled;
}

void CardBurnMenuItem::SetContents(const CardBurnItemData& entry) {
    const bool normal = entry.State == State::Normal;
    if (UI::Controls::KButton* button = _references.BtnCard) button->SetInteractable(normal);
    if (BorderedText* count = _references.TxtCount)
        count->SetTextColor(normal ? COUNT_HEX : COUNT_DISABLED_HEX);
    // Disabled keeps the red count and adds the dimming; Locked swaps the count for the lock and
    // is dimmed too.
    UI::Controls::SetShown(_references.InfoContainer, entry.State != State::Locked);
    UI::Controls::SetShown(_references.LockContainer, entry.State == State::Locked);
    UI::Controls::SetShown(_references.DeactiveContainer, !normal);
}

void CardBurnMenuItem::SetInteractableByState() {
    const CardBurnItemData* entry = Entry();
    if (UI::Controls::KButton* button = _references.BtnCard)
        button->SetInteractable(entry != nullptr && entry->State == State::Normal);
}

void CardBurnMenuItem::OnShow() {
    Init();
    if (UI::Controls::KButton* button = _references.BtnCard)
        button->AddOnClickListener([self = Platform::Weak<CardBurnMenuItem>(this)] {
            if (CardBurnMenuItem* item = self.Get()) item->OnBtnCardClicked();
        });
}

// One hidden cell clears the picks of the whole grid, so a cell must not be hidden alone while
// picking goes on.
void CardBurnMenuItem::OnHide() {
    if (UI::Controls::KButton* button = _references.BtnCard) button->RemoveOnClickListener();
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnHide"))
        burn->ClearSelectedCardBurnItemDataList();
}

void CardBurnMenuItem::OnBtnCardClicked() {
    App::Feedback::PlayHaptic(OWNER, "OnBtnCardClicked");
    if (!Data()) return;
    // The pick comes first so that Init draws the count it leaves, and the event last so that
    // listeners read totals with this pick in them. If the pick takes CardCount from 1 to 0, Init
    // turns the cell Disabled or Locked and its button stops.
    if (auto* burn = App::Need<App::AppManagerSlot::CardBurn>(OWNER, "OnBtnCardClicked"))
        burn->SelectCardBurnItem(Data()->CardId);
    Init();
    Extensions::KExtensions::Raise(OnCardBurnItemBtnClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Cards
