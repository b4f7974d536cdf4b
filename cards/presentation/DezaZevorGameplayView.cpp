/*
 * Stages each round on the board. ShuffleHiddenCards deals the open shuffle cards, a timed call to
 * OnHiddenCardsShuffled swaps them for the face-down ones, and after ActivateHiddenCards a tap is
 * raised as an event; RevealHiddenCard then turns the picked card. The round's result is read from
 * the DezaZevor manager at the reveal, and until then the face-down cards' records hold just their
 * slot numbers. The shuffle and the reveal share _fillerCardIdList, so both draw on the same
 * fillers. Delayed calls keep the _roundStaging value they started with and do nothing once a new
 * shuffle or OnHide has raised it.
 */
#include "cards/presentation/DezaZevorGameplayView.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/presentation/DezaZevorFoulPopup.h"
#include "cards/presentation/DezaZevorGameplaySelectedCardItem.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "framework/core/KMono.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/popups/PopupManager.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Common::CardId;
using Data::DezaZevorGameplayRoundData;
using Data::DezaZevorGameplayState;
using Extensions::KExtensions;

constexpr const char* OWNER = "DezaZevorGameplayView";

// With a count of 5, rounds 5, 10 and 15 are guarantee rounds. The test for a count above zero
// comes first, so a count of 0 means no guarantee rounds instead of a division by zero.
bool IsGuaranteeRound(const DezaZevorGameplayRoundData& round, int everyGuaranteeRoundCount) {
    return everyGuaranteeRoundCount > 0 && round.RoundCount % everyGuaranteeRoundCount == 0;
}

// Tweens a canvas group's alpha; `onComplete` runs at the end.
Platform::TweenPtr FadeGroup(Platform::CanvasGroup* group, float alpha, float seconds,
                             std::function<void()> onComplete = {}) {
    // With no group there is nothing to wait for: the follow-up runs at once, so the caller's next
    // step still happens, and the returned tween is null.
    if (group == nullptr) {
        if (onComplete) onComplete();
        return nullptr;
    }
    // The tween can outlast the group, so the getter and setter look it up on every call and do
    // nothing to one that is gone.
    const Platform::Weak<Platform::CanvasGroup> weak(group);
    Platform::TweenPtr tween = Platform::Tweens::To(
        Platform::WeakAny(weak),
        [weak] {
            const Platform::CanvasGroup* g = weak.Get();
            return g != nullptr ? g->Alpha() : 0.0f;
        },
        [weak](float value) {
            if (Platform::CanvasGroup* g = weak.Get()) g->SetAlpha(value);
        },
        alpha, seconds);
    if (onComplete) tween->OnComplete(std::move(onComplete));
    return tween;
}

void SetAlpha(Platform::CanvasGroup* group, float alpha) {
    if (group != nullptr) group->SetAlpha(alpha);
}

}  // namespace

void DezaZevorGameplayView::SetSceneReferences(const SceneReferences& references) {
    _references = references;
    // The shuffle clip's event reaches the cards through this hook. Cards are read from the board
    // when the event fires, and those not visible at that moment are passed over.
    if (Platform::AnimationPlayer* animator = _references.ShuffleAnimator)
        animator->AddHook(this, SHUFFLE_CARD_EVENT, [self = Platform::Weak<DezaZevorGameplayView>(this)] {
            DezaZevorGameplayView* view = self.Get();
            if (view == nullptr) return;
            for (DezaZevorGameplayShuffleCardItem* card : view->_references.ShuffleCardItemList)
                if (card->Visible()) card->ShuffleCard();
        });
}

// Builds the board from the run as the manager holds it now, so a run that is already some rounds
// in gets its won cards back in the strip.
void DezaZevorGameplayView::Init() {
    InitButtons();
    InitHiddenCardItems();
    InitSelectedCardItems();
}

void DezaZevorGameplayView::InitButtons() {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "InitButtons");
    // Collect depends on the number of round records: with one in the list the button stays
    // hidden, with two or more it shows. No active run also hides it.
    const bool laterRound = dezaZevor != nullptr && dezaZevor->ActiveDezaZevorGameplayData().has_value() &&
                            dezaZevor->ActiveDezaZevorGameplayData()->RoundDataList.size() > 1;
    SetCollectShown(laterRound);
}

void DezaZevorGameplayView::SetCollectShown(bool shown) {
    if (Tessaly::UI::Controls::KButton* button = _references.BtnCollect) button->Object().SetActive(shown);
}

// Both card groups start transparent. ShuffleHiddenCards brings up the shuffle group, and
// OnHiddenCardsShuffled changes over to the hidden one.
void DezaZevorGameplayView::InitHiddenCardItems() {
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList) card->Hide();
    SetAlpha(_references.HiddenContainerGroup, 0.0f);
    SetAlpha(_references.ShuffleContainerGroup, 0.0f);
}

void DezaZevorGameplayView::InitSelectedCardItems() {
    // The list holds plain pointers to items inside the container, so it is emptied before the
    // container's children are destroyed below.
    for (DezaZevorGameplaySelectedCardItem* item : _selectedCardItemList) item->Hide();
    _selectedCardItemList.clear();
    Platform::SceneObject* container = _references.SelectedItemContainer;
    const Tessaly::Mvc::KViewTemplate* slotTemplate = _references.SelectedItemTemplate;
    if (container == nullptr || slotTemplate == nullptr) return;
    // Their destruction waits for the end of the frame: switched off now.
    for (const auto& child : container->Children()) child->SetActive(false);
    KExtensions::Clear(container->GetTransform());
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "InitSelectedCardItems");
    if (dezaZevor == nullptr) return;
    // Instantiate is given only the template's name, so the template is registered before the
    // loop.
    slotTemplate->Register();
    const int total = dezaZevor->TotalRoundCount();
    const int every = dezaZevor->EveryGuaranteeRoundCount();
    for (int n = 1; n <= total; ++n) {
        Platform::SceneObject* object = Platform::ObjectTemplates::Instantiate(slotTemplate->Name, container);
        auto* item = object != nullptr ? object->Get<DezaZevorGameplaySelectedCardItem>() : nullptr;
        if (item == nullptr) continue;
        object->SetName(DezaZevorGameplaySelectedCardItem::OBJECT_NAME_PREFIX + std::to_string(n));
        auto data = std::make_shared<DezaZevorGameplaySelectedCardItemData>();
        data->SlotNumber = n;
        data->IsEmpty = true;
        // The same rule as IsGuaranteeRound, worked from the slot's number because no round record
        // is at hand here. With every = 3, slots 3, 6 and 9 are marked.
        data->IsGuarantee = every > 0 && n % every == 0;
        // The record goes in before Show, because the item's OnShow runs Init, which returns early
        // without one.
        item->SetData(std::move(data));
        item->Show();
        _selectedCardItemList.push_back(item);
    }
    // Every slot was just made empty; this fills those of rounds already won and scrolls to the
    // current one.
    RefreshSelectedCardItems();
}

void DezaZevorGameplayView::RefreshSelectedCardItems() {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "RefreshSelectedCardItems");
    if (dezaZevor != nullptr && dezaZevor->ActiveDezaZevorGameplayData()) {
        const auto& rounds = dezaZevor->ActiveDezaZevorGameplayData()->RoundDataList;
        // Rounds and slots are paired by index: rounds[0] belongs to the slot numbered 1. The loop
        // ends with the shorter list, so slots of rounds not yet reached stay empty.
        for (std::size_t i = 0; i < rounds.size() && i < _selectedCardItemList.size(); ++i) {
            // Just the Revealed state counts as won; a failed or still open round leaves its slot
            // as it is.
            if (rounds[i].State != DezaZevorGameplayState::Revealed) continue;
            DezaZevorGameplaySelectedCardItem* item = _selectedCardItemList[i];
            if (!item->Data()) continue;
            item->Data()->IsEmpty = false;
            item->Data()->CardId = rounds[i].CardId;
            item->Data()->CardRarity = rounds[i].CardRarity;
            // Slots filled earlier are refreshed again too. Their card has normally finished
            // fading in by then, so the new tween goes from 1 to 1 and nothing visible changes.
            item->Refresh();
        }
    }
    SnapToCurrentRoundSelectedItem();
}

DezaZevorGameplaySelectedCardItem* DezaZevorGameplayView::SelectedItemOfCurrentRound() const {
    const auto* dezaZevor = App::AppManagerContainer::Find<App::AppManagerSlot::DezaZevor>();
    const DezaZevorGameplayRoundData* round =
        dezaZevor != nullptr ? dezaZevor->GetCurrentRoundData() : nullptr;
    // Before any round exists the strip's first slot stands in, so snapping has a target. With an
    // empty strip the result is null, which callers must check.
    if (round == nullptr) return _selectedCardItemList.empty() ? nullptr : _selectedCardItemList.front();
    DezaZevorGameplaySelectedCardItem* found = nullptr;
    // The slot is looked up by its number and not by its place in the list; if no slot carries the
    // round's number the result stays null.
    for (DezaZevorGameplaySelectedCardItem* item : _selectedCardItemList)
        if (item->Data() && item->Data()->SlotNumber == round->RoundCount) found = item;
    return found;
}

void DezaZevorGameplayView::SnapToCurrentRoundSelectedItem() {
    DezaZevorGameplaySelectedCardItem* target = SelectedItemOfCurrentRound();
    Components::UI::KScrollRect* scroll = _references.ScrollSelectedItemContainer;
    if (target == nullptr || scroll == nullptr) return;
    float padding = 0.0f;
    // Both side paddings are added together and passed on to the scroll: a left of 20 and a right
    // of 30 give 50. Without a layout it is 0.
    if (const Platform::HorizontalLayoutGroup* layout = _references.SelectedItemLayout)
        padding = layout->GetPadding().left + layout->GetPadding().right;
    scroll->SnapToHorizontalTarget(&Platform::RectTransform::Of(target->Object()), SNAP_SECONDS,
                                   Platform::Ease::InOutExpo, padding);
}

// Draws the fillers for the current round. It must run before CalculateShuffleItemDataList, which
// reads the list. Without a round or the card manager the list stays empty.
void DezaZevorGameplayView::RefreshFillerCardIdList() {
    _fillerCardIdList.clear();
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "RefreshFillerCardIdList");
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "RefreshFillerCardIdList");
    const DezaZevorGameplayRoundData* round =
        dezaZevor != nullptr ? dezaZevor->GetCurrentRoundData() : nullptr;
    if (round == nullptr || cards == nullptr) return;
    // The count brings the round to four cards: prize, foul card and 2 fillers, or on a guarantee
    // round, which has no foul card, prize and 3 fillers.
    const int fillerCount = IsGuaranteeRound(*round, dezaZevor->EveryGuaranteeRoundCount()) ? 3 : 2;
    // The tally starts with the prize, so the limit of two of a kind covers prize and fillers
    // together. With prize A and a first filler A, a further draw of A is refused.
    std::vector<CardId> tally{round->CardId};
    for (int i = 0; i < fillerCount; ++i) {
        // Each filler starts from a full pool, because refused draws are erased from it.
        std::vector<CardId> pool = cards->GetUnlockedCardIdList();
        CardId chosen = CardId::CleanShot;
        while (true) {
            if (pool.empty()) {
                // Fewer than two unlocked cards: any unlocked card, twice or not.
                const std::vector<CardId> unlocked = cards->GetUnlockedCardIdList();
                chosen = unlocked.empty() ? CardId::CleanShot : KExtensions::GetRandomItem(unlocked);
                break;
            }
            const CardId drawn = KExtensions::GetRandomItem(pool);
            if (std::ranges::count(tally, drawn) >= 2) {
                // A refused id leaves the pool for good, so the loop must end. If A is the one
                // unlocked card and the prize too, the first filler is A, the second draw is
                // refused, the pool runs empty and the fallback above gives A again.
                std::erase(pool, drawn);
                continue;
            }
            chosen = drawn;
            break;
        }
        tally.push_back(chosen);
        _fillerCardIdList.push_back(chosen);
    }
}

std::vector<DezaZevorGameplayShuffleCardItemData> DezaZevorGameplayView::CalculateShuffleItemDataList()
    const {
    std::vector<DezaZevorGameplayShuffleCardItemData> records;
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "CalculateShuffleItemDataList");
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "CalculateShuffleItemDataList");
    const DezaZevorGameplayRoundData* round =
        dezaZevor != nullptr ? dezaZevor->GetCurrentRoundData() : nullptr;
    // Without a round the list is empty, and ShuffleHiddenCards then gives its cards default
    // records.
    if (round == nullptr) return records;
    DezaZevorGameplayShuffleCardItemData prize;
    prize.CardId = round->CardId;
    prize.CardRarity = round->CardRarity;
    records.push_back(prize);
    // A foul record is added in every round but a guarantee one, whatever the round's outcome, so
    // the shuffle shows that the risk is there without telling how the pick will end.
    if (!IsGuaranteeRound(*round, dezaZevor->EveryGuaranteeRoundCount())) {
        DezaZevorGameplayShuffleCardItemData foul;
        foul.IsFoulCard = true;
        records.push_back(foul);
    }
    for (CardId id : _fillerCardIdList) {
        DezaZevorGameplayShuffleCardItemData filler;
        filler.CardId = id;
        filler.CardRarity = cards != nullptr ? cards->GetCardRarity(id) : Common::CardRarity::Common;
        records.push_back(filler);
    }
    // The records were added prize first; mixing them keeps the prize from sitting at a fixed
    // place.
    KExtensions::Shuffle(records);
    return records;
}

void DezaZevorGameplayView::ShuffleHiddenCards() {
    // Raising the counter first cuts off delayed calls left from the previous round; this round's
    // calls carry the new value.
    const std::uint64_t staging = ++_roundStaging;
    RefreshFillerCardIdList();
    const std::vector<DezaZevorGameplayShuffleCardItemData> records = CalculateShuffleItemDataList();
    for (std::size_t i = 0; i < _references.ShuffleCardItemList.size(); ++i) {
        DezaZevorGameplayShuffleCardItem* card = _references.ShuffleCardItemList[i];
        // Data is set before Show, since showing the card puts the record on its face.
        card->SetData(std::make_shared<DezaZevorGameplayShuffleCardItemData>(
            i < records.size() ? records[i] : DezaZevorGameplayShuffleCardItemData{}));
        card->Show();
    }
    SetAlpha(_references.HiddenContainerGroup, 0.0f);
    const Platform::Weak<DezaZevorGameplayView> self(this);
    // The fade has zero length and serves to start the animation from its completion, when the
    // group is opaque. With no group the callback runs straight away.
    FadeGroup(_references.ShuffleContainerGroup, 1.0f, 0.0f, [self] {
        if (DezaZevorGameplayView* view = self.Get()) view->PlayShuffleAnimation();
    });
    Core::KMono* mono = Core::KMono::Instance();
    if (mono == nullptr) return Core::Missing(OWNER, "ShuffleHiddenCards", "KMono");
    // The shuffle's end is timed by this call and not by the animation, so the round moves on even
    // when PlayShuffleAnimation finds no active animator.
    mono->Call(
        Platform::WeakAny(self),
        [self, staging] {
            DezaZevorGameplayView* view = self.Get();
            if (view != nullptr && view->_roundStaging == staging) view->OnHiddenCardsShuffled();
        },
        SHUFFLE_SECONDS);
}

void DezaZevorGameplayView::PlayShuffleAnimation() {
    Platform::AnimationPlayer* animator = _references.ShuffleAnimator;
    if (animator != nullptr && animator->IsActiveAndEnabled()) animator->Play(SHUFFLE_STATE);
}

void DezaZevorGameplayView::OnHiddenCardsShuffled() {
    for (std::size_t i = 0; i < _references.HiddenCardItemList.size(); ++i) {
        auto data = std::make_shared<DezaZevorGameplayHiddenCardItemData>();
        // Slot numbers start at 1: index 0 becomes slot 1. Nothing else is set, as the card's
        // content is first written at the reveal.
        data->SlotNumber = static_cast<int>(i) + 1;
        DezaZevorGameplayHiddenCardItem* card = _references.HiddenCardItemList[i];
        card->SetData(std::move(data));
        card->Show();
    }
    SetAlpha(_references.HiddenContainerGroup, 1.0f);
    for (DezaZevorGameplayShuffleCardItem* card : _references.ShuffleCardItemList) card->Hide();
    SetAlpha(_references.ShuffleContainerGroup, 0.0f);
    // Raised last, so listeners find the hidden cards shown and the shuffle cards gone. The new
    // cards can't be tapped until ActivateHiddenCards is called.
    KExtensions::Raise(OnHiddenCardsShuffledEvent, this);
}

void DezaZevorGameplayView::ActivateHiddenCards() {
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList)
        if (card->Visible()) card->ActivateCard();
}

void DezaZevorGameplayView::ResetHiddenCards() {
    const Platform::Weak<DezaZevorGameplayView> self(this);
    // The cards are hidden in the fade's completion; hiding them here would make them vanish
    // before the fade could be seen.
    FadeGroup(_references.HiddenContainerGroup, 0.0f, HIDE_FADE_SECONDS, [self] {
        if (DezaZevorGameplayView* view = self.Get())
            for (DezaZevorGameplayHiddenCardItem* card : view->_references.HiddenCardItemList) card->Hide();
    });
}

// Cards not visible are skipped, so a foul card put away by ContinueAfterFoulCard is no longer
// found under its slot. Callers must handle null.
DezaZevorGameplayHiddenCardItem* DezaZevorGameplayView::VisibleHiddenCard(int slotNumber) const {
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList)
        if (card->Visible() && card->Data() && card->Data()->SlotNumber == slotNumber) return card;
    return nullptr;
}

void DezaZevorGameplayView::RevealHiddenCard(int slotNumber) {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "RevealHiddenCard");
    const DezaZevorGameplayRoundData* round =
        dezaZevor != nullptr ? dezaZevor->GetCurrentRoundData() : nullptr;
    DezaZevorGameplayHiddenCardItem* picked = VisibleHiddenCard(slotNumber);
    if (round == nullptr || picked == nullptr || !picked->Data()) return;
    // Both conditions are needed: a round whose IsFoulCard is set but whose state is not Failed
    // takes the other branch and shows the prize.
    if (round->IsFoulCard && round->State == DezaZevorGameplayState::Failed) {
        picked->Data()->IsFoulCard = true;
    } else {
        picked->Data()->IsFoulCard = false;
        picked->Data()->CardId = round->CardId;
        picked->Data()->CardRarity = round->CardRarity;
        FlyToSelectedItem(*picked);
    }
    // The record has to be complete by now, because the flip shows what it holds.
    picked->RevealCard(true);
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList)
        if (card != picked && card->Visible()) card->ShrinkCard();
    // The other cards are opened only after a win. After a foul they stay face down, so
    // ContinueAfterFoulCard can offer them for another pick.
    if (round->State == DezaZevorGameplayState::Revealed) RevealAllFillerHiddenCards(slotNumber);
}

void DezaZevorGameplayView::FlyToSelectedItem(DezaZevorGameplayHiddenCardItem& card) {
    DezaZevorGameplaySelectedCardItem* slot = SelectedItemOfCurrentRound();
    if (slot == nullptr) return;
    Platform::SceneObject& object = card.Object();
    // Place and sibling index are saved before SetAsLastSibling changes the order; the move's
    // completion needs both to put the card back.
    const Platform::Vec3 position = object.GetTransform().Position();
    const int siblingIndex = object.SiblingIndex();
    object.SetAsLastSibling();
    const Platform::Transform& target = slot->Object().GetTransform();
    Platform::TweenPtr scale = Platform::Tweens::Scale(&object, MOVE_SCALE, MOVE_SECONDS);
    Platform::TweenPtr rotate = Platform::Tweens::Rotate(&object, target.Rotation(), MOVE_SECONDS);
    Platform::TweenPtr move = Platform::Tweens::Move(&object, target.Position(), MOVE_SECONDS);
    for (const Platform::TweenPtr& tween : {scale, rotate, move}) tween->SetEase(Platform::Ease::Linear);
    const Platform::Weak<Platform::SceneObject> weak(&object);
    // On arrival the card is switched off and returned to its old place and order, ready for the
    // next round. Scale and rotation are not restored here; the card's next show starts upright at
    // scale 1.
    move->OnComplete([weak, position, siblingIndex] {
        Platform::SceneObject* moved = weak.Get();
        if (moved == nullptr) return;
        moved->SetActive(false);
        moved->GetTransform().SetPosition(position);
        moved->SetSiblingIndex(siblingIndex);
    });
    _cardMoveAnimationSequence = Platform::Tweens::NewSequence();
    // All three tweens are inserted at the same time, so the card shrinks or grows, turns and
    // travels together.
    _cardMoveAnimationSequence->Insert(MOVE_START, scale).Insert(MOVE_START, rotate).Insert(MOVE_START, move);
    _cardMoveAnimationSequence->SetAutoKill(false);
    _cardMoveAnimationSequence->SetTarget(Platform::WeakAny(weak));
}

void DezaZevorGameplayView::RevealAllFillerHiddenCards(int slotNumber) {
    // The counter is read and not raised: this reveal belongs to the running round, and is dropped
    // if the board hides or a new shuffle starts during the delay.
    const std::uint64_t staging = _roundStaging;
    Core::KMono* mono = Core::KMono::Instance();
    if (mono == nullptr) return Core::Missing(OWNER, "RevealAllFillerHiddenCards", "KMono");
    const Platform::Weak<DezaZevorGameplayView> self(this);
    mono->Call(
        Platform::WeakAny(self),
        [self, staging, slotNumber] {
            DezaZevorGameplayView* view = self.Get();
            if (view != nullptr && view->_roundStaging == staging)
                view->RevealAllFillerHiddenCardsNow(slotNumber);
        },
        FILLER_REVEAL_DELAY);
}

void DezaZevorGameplayView::RevealAllFillerHiddenCardsNow(int slotNumber) {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "RevealAllFillerHiddenCards");
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "RevealAllFillerHiddenCards");
    const DezaZevorGameplayRoundData* round =
        dezaZevor != nullptr ? dezaZevor->GetCurrentRoundData() : nullptr;
    if (round == nullptr) return;
    std::vector<DezaZevorGameplayHiddenCardItem*> others;
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList)
        if (card->Visible() && card->Data() && card->Data()->SlotNumber != slotNumber) others.push_back(card);
    // One other card is turned as the foul one, but not on a guarantee round, nor when the round's
    // own IsFoulCard is set. On a plain win with four cards, three are left: one becomes the foul
    // card and two take the two fillers. On a guarantee round all three take fillers.
    if (!IsGuaranteeRound(*round, dezaZevor->EveryGuaranteeRoundCount()) && !round->IsFoulCard &&
        !others.empty()) {
        DezaZevorGameplayHiddenCardItem* foul = KExtensions::GetRandomItem(others);
        foul->Data()->IsFoulCard = true;
        foul->RevealCard(false);
        // Taken out of the list so the loop below doesn't turn it back into a normal card.
        std::erase(others, foul);
    }
    for (DezaZevorGameplayHiddenCardItem* card : others) {
        card->Data()->IsFoulCard = false;
        // If the fillers run out, the card keeps the id and rarity already in its record.
        if (!_fillerCardIdList.empty()) {
            const CardId id = KExtensions::GetRandomItem(_fillerCardIdList);
            // Removes one entry, not every equal one: fillers A and A still give two cards showing
            // A. The id was just drawn from this list, so find has a match.
            _fillerCardIdList.erase(std::ranges::find(_fillerCardIdList, id));
            card->Data()->CardId = id;
            card->Data()->CardRarity =
                cards != nullptr ? cards->GetCardRarity(id) : Common::CardRarity::Common;
        }
        card->RevealCard(false);
    }
}

void DezaZevorGameplayView::ContinueAfterFoulCard(int slotNumber) {
    // The foul card is hidden first, so the loop below passes over it and only the remaining cards
    // can be picked again.
    if (DezaZevorGameplayHiddenCardItem* foul = VisibleHiddenCard(slotNumber)) foul->Hide();
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList) {
        if (!card->Visible()) continue;
        card->ResetCard();
        card->ActivateCard();
    }
}

// Shows the hand on the first visible card only, then stops.
void DezaZevorGameplayView::ShowHandAnimations() {
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList) {
        if (!card->Visible()) continue;
        card->ShowHandAnimation();
        return;
    }
}

// Goes through every visible card, so it need not know which one was given the hand.
void DezaZevorGameplayView::HideHandAnimations() {
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList)
        if (card->Visible()) card->HideHandAnimation();
}

void DezaZevorGameplayView::OnHide() {
    // The round's delayed steps find the board gone.
    ++_roundStaging;
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList) card->Hide();
    // Hiding drops the strip; InitSelectedCardItems makes a new one, so no item pointers are kept
    // past this point.
    for (DezaZevorGameplaySelectedCardItem* item : _selectedCardItemList) item->Hide();
    _selectedCardItemList.clear();
}

void DezaZevorGameplayView::OnAddEvents() {
    // Clearing first makes a repeated call harmless: without it, each click or event would be
    // handled twice.
    OnRemoveEvents();
    if (Tessaly::UI::Controls::KButton* button = _references.BtnCollect)
        button->AddOnClickListener([self = Platform::Weak<DezaZevorGameplayView>(this)] {
            if (DezaZevorGameplayView* view = self.Get()) view->OnBtnCollectClicked();
        });
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList)
        _subscriptions.Add(card->OnCardItemClickedEvent, this,
                           &DezaZevorGameplayView::OnHiddenCardItemClicked);
    // A manager that can't be found costs only its own subscription; the others are still made.
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnAddEvents"))
        _subscriptions.Add(dezaZevor->OnDezaZevorRoundFinishedEvent, this,
                           &DezaZevorGameplayView::OnDezaZevorRoundFinished);
    if (auto* popups = App::Need<App::AppManagerSlot::Popup>(OWNER, "OnAddEvents"))
        _subscriptions.Add(popups->OnShowPopupEvent, this, &DezaZevorGameplayView::OnShowPopup);
}

void DezaZevorGameplayView::OnRemoveEvents() {
    if (Tessaly::UI::Controls::KButton* button = _references.BtnCollect) button->RemoveOnClickListener();
    // Drops the subscriptions to the cards, the DezaZevor manager and the popup manager in one go;
    // the button's listener is separate and is removed above.
    _subscriptions.Clear();
}

void DezaZevorGameplayView::OnBtnCollectClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnCollectClicked");
    // The board only reports the click; collecting is left to whoever listens.
    KExtensions::Raise(OnBtnCollectClickedEvent, this);
}

void DezaZevorGameplayView::OnHiddenCardItemClicked(
    Core::KEventSender, const DezaZevorGameplayHiddenCardItemClickedEventArgs& e) {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnHiddenCardItemClicked");
    // A tap the manager doesn't allow ends here, before anything changes, so the cards stay
    // tappable and Collect stays as it was.
    if (dezaZevor == nullptr || !dezaZevor->AllowSelectRoundCard()) return;
    // All cards are made untappable before the event goes out, so a second tap can't pick another
    // card while this one is being played out.
    for (DezaZevorGameplayHiddenCardItem* card : _references.HiddenCardItemList) card->DeactivateCard();
    // Collect stays away during the pick and comes back through OnDezaZevorRoundFinished, or
    // through OnShowPopup when the foul popup opens.
    SetCollectShown(false);
    KExtensions::Raise(OnHiddenCardItemClickedEvent, this, e);
}

void DezaZevorGameplayView::OnDezaZevorRoundFinished(Core::KEventSender, const Core::KEventArgs&) {
    SetCollectShown(true);
}

void DezaZevorGameplayView::OnShowPopup(Core::KEventSender,
                                        const Application::Managers::OnPopupShowEventArgs& e) {
    // A foul brings Collect back as its popup shows; other popups leave the button unchanged.
    if (e.PopupName == DezaZevorFoulPopup::POPUP_NAME) SetCollectShown(true);
}

}  // namespace Tessaly::Swishvale::Cards
