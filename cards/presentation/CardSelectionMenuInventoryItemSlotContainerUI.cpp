/*
 * Builds the inventory grid, keeps its cells in step with the selection and turns slot clicks into
 * select or unselect events. On show the cards are put in order, each gets a slot object with a
 * filled record, and the clicks are subscribed once the slots exist. A click changes no cell by
 * itself: it raises an event with the card id, and the look follows when DeckUpdated is called
 * with the new selection. The slot list and the list of self-made objects describe one showing,
 * and OnHide empties both.
 */
#include "cards/presentation/CardSelectionMenuInventoryItemSlotContainerUI.h"

#include <algorithm>
#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/LobbyPoolContainer.h"
#include "lobby/application/PlayerLevel.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Common::CardId;
using Data::CardConfigData;
using Data::CardData;

constexpr const char* OWNER = "CardSelectionMenuInventoryItemSlotContainerUI";

// Returns the address of the list's own element, not a copy, or nullptr for a card the player has
// no stack of. Use it at once and do not keep it across changes to the inventory.
const CardData* FindStack(Application::Managers::CardManager& cards, CardId cardId) {
    for (const CardData& stack : cards.PlayerCardDataList())
        if (stack.CardId == cardId) return &stack;
    return nullptr;
}

bool Contains(const std::vector<CardId>& list, CardId cardId) {
    return std::find(list.begin(), list.end(), cardId) != list.end();
}

// The comparison is strict: for an unlock level of 5, a player at level 4 finds the card locked
// and a player at level 5 does not.
bool IsLockedAtPlayerLevel(const CardConfigData& config) {
    return Application::Helpers::PlayerLevel::Current() < config.UnlockLevel;
}

}  // namespace

// Three groups are appended in turn, and the filters keep them apart. Say the stacks are A 1, B 3,
// C 3 and E 4, with A to D unlocked and E locked. Sorting gives E, B, C, A; E is dropped as
// locked; only D remains in the unlocked list; the result is B, C, A, D, E.
std::vector<CardConfigData> CardSelectionMenuInventoryItemSlotContainerUI::GetArrangedCardConfigDataList() {
    Application::Managers::CardManager* cards =
        App::Need<App::AppManagerSlot::Card>(OWNER, "GetArrangedCardConfigDataList");
    if (cards == nullptr) return {};
    std::vector<CardId> unlocked = cards->GetUnlockedCardIdList();
    const std::vector<CardId> locked = cards->GetLockedCardIdList();

    std::vector<CardData> owned = cards->PlayerCardDataList();
    // Sorts a local copy, so the player's inventory keeps its order. A stack with a count of 0
    // stays in and ends up last of the owned group, ahead of the unlocked cards with no stack.
    std::stable_sort(owned.begin(), owned.end(),
                     [](const CardData& a, const CardData& b) { return a.Count > b.Count; });
    // Without this a locked card that has a stack would be appended twice, here and with the
    // locked ids.
    std::erase_if(owned, [&](const CardData& stack) { return !Contains(unlocked, stack.CardId); });
    std::erase_if(unlocked, [&](CardId id) {
        return std::any_of(owned.begin(), owned.end(),
                           [id](const CardData& stack) { return stack.CardId == id; });
    });

    std::vector<CardConfigData> arranged;
    const auto append = [&](CardId id) {
        if (const CardConfigData* config = cards->GetCardConfigData(id)) arranged.push_back(*config);
    };
    for (const CardData& stack : owned) append(stack.CardId);
    for (CardId id : unlocked) append(id);
    for (CardId id : locked) append(id);
    return arranged;
}

// With 3 copies the cell shows 3, or 2 while the card is selected. The zero test comes before the
// subtraction, so a selected card with an empty stack shows 0 and not -1.
int CardSelectionMenuInventoryItemSlotContainerUI::CalculateCardSelectionMenuInventoryItemSlotCardCount(
    const CardData* stack, const CardConfigData& config, bool selected) {
    if (stack == nullptr || IsLockedAtPlayerLevel(config)) return 0;
    if (stack->Count == 0) return 0;
    return selected ? stack->Count - 1 : stack->Count;
}

// The order of the tests matters. A locked card is Locked even if it is in the selection, and a
// selected card stays Selected even with an empty stack, so it can still be clicked off.
CardSelectionMenuInventoryItemSlotState
CardSelectionMenuInventoryItemSlotContainerUI::CalculateCardSelectionMenuInventoryItemSlotState(
    const CardData* stack, const CardConfigData& config, bool selected) {
    if (IsLockedAtPlayerLevel(config)) return State::Locked;
    if (selected) return State::Selected;
    if (stack != nullptr && stack->Count != 0) return State::Normal;
    return State::Disabled;
}

void CardSelectionMenuInventoryItemSlotContainerUI::OnShow() {
    InitInventoryCardSlots();
    for (CardSelectionMenuInventoryItemSlot* slot : _inventoryCardSlotList)
        _subscriptions.Add(slot->OnInventoryItemSlotBtnClickedEvent, this,
                           &CardSelectionMenuInventoryItemSlotContainerUI::OnInventoryItemSlotBtnClicked);
}

void CardSelectionMenuInventoryItemSlotContainerUI::OnHide() {
    _subscriptions.Clear();
    for (CardSelectionMenuInventoryItemSlot* slot : _inventoryCardSlotList) {
        // Hiding hands a pooled object back to its pool, under the template's name again, so
        // the grid's names belong to the current showing only.
        slot->Hide();
        slot->Object().SetName(CardSelectionMenuInventoryItemSlot::TEMPLATE.Name);
    }
    _inventoryCardSlotList.clear();
    for (const Platform::Weak<Platform::SceneObject>& made : _madeSlotObjects)
        if (Platform::SceneObject* object = made.Get()) Platform::SceneObject::Destroy(object);
    _madeSlotObjects.clear();
}

// When the lobby's pool exists its answer is final, even nullptr; the template is copied only when
// there is no pool. Only the copies are noted in _madeSlotObjects, so OnHide does not destroy
// pooled objects.
Platform::SceneObject* CardSelectionMenuInventoryItemSlotContainerUI::TakeSlotObject() {
    if (Lobby::LobbyPoolContainer* pools = Lobby::LobbyPoolContainer::Instance())
        return pools->GetCardSelectionMenuInventoryItem();
    Platform::SceneObject* container = _cardContainer.Get();
    if (container == nullptr) return nullptr;
    Platform::SceneObject* object =
        Platform::ObjectTemplates::Instantiate(CardSelectionMenuInventoryItemSlot::TEMPLATE.Name, container);
    if (object != nullptr) {
        object->SetActive(false);
        _madeSlotObjects.emplace_back(object);
    }
    return object;
}

void CardSelectionMenuInventoryItemSlotContainerUI::InitInventoryCardSlots() {
    // A grid still shown from before is given back first, so each card has one cell.
    if (!_inventoryCardSlotList.empty() || !_madeSlotObjects.empty()) OnHide();
    Application::Managers::CardManager* cards =
        App::Need<App::AppManagerSlot::Card>(OWNER, "InitInventoryCardSlots");
    Platform::SceneObject* container = _cardContainer.Get();
    if (cards == nullptr || container == nullptr) return;
    CardSelectionMenuInventoryItemSlot::TEMPLATE.Register();
    for (const CardConfigData& config : GetArrangedCardConfigDataList()) {
        const CardData* stack = FindStack(*cards, config.Id);
        Platform::SceneObject* object = TakeSlotObject();
        CardSelectionMenuInventoryItemSlot* slot =
            object != nullptr ? object->Get<CardSelectionMenuInventoryItemSlot>() : nullptr;
        if (slot == nullptr) {
            Platform::Log::Warning("[{0}] - InitInventoryCardSlots: no slot object for card {1}, left out",
                                   OWNER, Platform::EnumName(config.Id));
            continue;
        }
        object->SetParent(container, false);
        object->GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
        object->SetName(CardSelectionMenuInventoryItemSlot::ObjectName(config.Id));
        auto data = std::make_shared<CardSelectionMenuInventoryItemSlotData>();
        data->CardConfigData = config;
        // A fresh grid starts with nothing selected, hence the false here and in the next call.
        // Cards already chosen get their look from DeckUpdated.
        data->CardCount = CalculateCardSelectionMenuInventoryItemSlotCardCount(stack, config, false);
        data->State = CalculateCardSelectionMenuInventoryItemSlotState(stack, config, false);
        slot->SetData(std::move(data));
        slot->Show();
        _inventoryCardSlotList.push_back(slot);
    }
}

// Expects the whole selection, not just the change. Count and state are worked out afresh from the
// player's stacks, so a second call with the same selection and stacks gives the same grid. Cells
// keep their places even if the counts would now sort differently.
void CardSelectionMenuInventoryItemSlotContainerUI::DeckUpdated(const std::vector<CardId>& selection) {
    Application::Managers::CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "DeckUpdated");
    if (cards == nullptr) return;
    for (CardSelectionMenuInventoryItemSlot* slot : _inventoryCardSlotList) {
        const std::shared_ptr<CardSelectionMenuInventoryItemSlotData>& data = slot->Data();
        if (!data) continue;
        const CardId id = data->CardConfigData.Id;
        if (const CardConfigData* current = cards->GetCardConfigData(id)) data->CardConfigData = *current;
        const CardData* stack = FindStack(*cards, id);
        const bool selected = Contains(selection, id);
        data->CardCount =
            CalculateCardSelectionMenuInventoryItemSlotCardCount(stack, data->CardConfigData, selected);
        data->State = CalculateCardSelectionMenuInventoryItemSlotState(stack, data->CardConfigData, selected);
        slot->Refresh();
    }
}

void CardSelectionMenuInventoryItemSlotContainerUI::RefreshInventoryCardSlots() {
    for (CardSelectionMenuInventoryItemSlot* slot : _inventoryCardSlotList) slot->Refresh();
}

void CardSelectionMenuInventoryItemSlotContainerUI::OnInventoryItemSlotBtnClicked(
    Core::KEventSender, const InventoryItemSlotBtnClickedEventArgs& e) {
    const std::shared_ptr<CardSelectionMenuInventoryItemSlotData>& data = e.InventoryItemSlot.Data();
    if (!data) return;
    const CardId id = data->CardConfigData.Id;
    // The record's state tells which way the click goes. It is not altered here, so until
    // DeckUpdated runs a second click raises the same event again.
    switch (data->State) {
        case State::Selected:
            return Extensions::KExtensions::Raise(OnInventoryItemSlotUnselectedEvent, this,
                                                  InventoryItemSlotUnselectedEventArgs(id));
        case State::Normal:
            return Extensions::KExtensions::Raise(OnInventoryItemSlotSelectedEvent, this,
                                                  InventoryItemSlotSelectedEventArgs(id));
        case State::Disabled:
        case State::Locked:
            return;
    }
}

}  // namespace Tessaly::Swishvale::Cards
