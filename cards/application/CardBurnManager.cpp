/*
 * Keeps a list of copies still free and a list of picked copies, and turns the picks into a coin
 * price, a gem reward and one server request. OnBegin builds the free list and copies the amounts
 * per rarity; until it has run, both sets of amounts are zero. Selecting and discarding then move
 * single copies between the lists. RequestBurnSelectedCards checks coins and picks, takes a
 * snapshot of the picks and sends it as counts. The cards, the task progress and the analytics
 * change only when a success reply arrives, and they follow the snapshot, not the current picks.
 */
#include "cards/application/CardBurnManager.h"

#include <algorithm>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/titledata/PlayFabTitleDataStore.h"
#include "cards/application/CardManager.h"
#include "common/TaskProgress.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/core/Log.h"
#include "platform/playfab/BackendError.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticEventData.h"
#include "services/analytics/FirebaseAnalyticModule.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Common::CardId;
using Common::CardRarity;
using Data::CardBurnItemData;
using Data::CardBurnItemSlotState;
using Extensions::KExtensions;
using Log = Platform::Log;
namespace Analytics = Infrastructure::Services::Analytics;
namespace Commands = Infrastructure::Backend;
namespace TitleData = Swishvale::Backend;

constexpr const char* OWNER = "CardBurnManager";

// Null is passed on after it is reported, so each caller picks its own fallback: level 0 in
// UnlockLevel, zero amounts in OnBegin.
const TitleData::PlayFabCardBurnConfigData* BurnConfig(const char* step) {
    const TitleData::PlayFabCardBurnConfigData* config =
        TitleData::PlayFabTitleDataStore::PlayFabCardBurnConfigTitleData.get();
    if (config == nullptr) Core::Missing(OWNER, step, "CardBurnConfig_v2");
    return config;
}

// The pointer goes into the vector itself, so callers change the entry in place. It holds only
// until that vector grows or is replaced or cleared.
CardBurnItemData* FindEntry(std::vector<CardBurnItemData>& list, CardId cardId) {
    auto found = std::find_if(list.begin(), list.end(),
                              [cardId](const CardBurnItemData& entry) { return entry.CardId == cardId; });
    return found != list.end() ? &*found : nullptr;
}

bool Contains(const std::vector<CardId>& list, CardId cardId) {
    return std::find(list.begin(), list.end(), cardId) != list.end();
}

}  // namespace

int CardBurnManager::RarityAmounts::Of(CardRarity rarity) const {
    switch (rarity) {
        case CardRarity::Common:
            return Common;
        case CardRarity::Rare:
            return Rare;
        case CardRarity::Epic:
            return Epic;
    }
    // Reached only by a value outside the three rarities; such a card adds nothing to a price or
    // reward.
    return 0;
}

int CardBurnManager::UnlockLevel() const {
    const TitleData::PlayFabCardBurnConfigData* config = BurnConfig("UnlockLevel");
    // With the fallback of 0, IsCardBurnUnlocked is true from player level 0 upwards.
    return config != nullptr ? config->UnlockLevel : 0;
}

bool CardBurnManager::IsCardBurnUnlocked() const {
    return Helpers::PlayerLevel::Current() >= UnlockLevel();
}

void CardBurnManager::OnBegin() {
    InitCardBurnDataList();
    // The rebuilt list starts from the full stacks again, so picks kept from an earlier begin
    // would count the same copies twice.
    _selectedCardBurnItemDataList.clear();
    const TitleData::PlayFabCardBurnConfigData* config = BurnConfig("OnBegin");
    // The two blocks are handled apart: one can be missing and read as zeros while the other keeps
    // its values.
    const auto copy = [](const std::optional<TitleData::PlayFabCardBurnConfig>& block, const char* name) {
        if (!block) {
            Log::Warning("[{0}] - OnBegin: \"CardBurnConfig_v2\" has no {1}; it reads 0", OWNER, name);
            return RarityAmounts{};
        }
        return RarityAmounts{block->Common, block->Rare, block->Epic};
    };
    // Stored as values, so the price that is shown and the price that is checked use the same
    // amounts until the next OnBegin.
    _price = config != nullptr ? copy(config->PriceConfig, "PriceConfig") : RarityAmounts{};
    _reward = config != nullptr ? copy(config->RewardConfig, "RewardConfig") : RarityAmounts{};
}

// Joins each configured card with its owned stack. The ids come from the configs, so an owned card
// without a config gets no entry and cannot be picked.
void CardBurnManager::InitCardBurnDataList() {
    CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InitCardBurnDataList");
    if (cards == nullptr) {
        // Emptying the list instead of keeping the old one leaves SelectCardBurnItem nothing to
        // pick.
        _cardBurnItemDataList.clear();
        return;
    }
    std::vector<CardId> order = cards->GetUnlockedCardIdList();
    const std::vector<CardId> locked = cards->GetLockedCardIdList();
    order.insert(order.end(), locked.begin(), locked.end());
    // Used for lookups by id only; the order of the entries comes from the id lists, not from the
    // sort by count.
    const std::vector<Data::CardData> owned = GetCardDataList();

    std::vector<CardBurnItemData> list;
    for (CardId id : order) {
        CardBurnItemData entry;
        entry.CardId = id;
        const Data::CardConfigData* config = cards->GetCardConfigData(id);
        entry.CardRarity = config != nullptr ? config->Rarity : CardRarity::Common;
        auto stack = std::find_if(owned.begin(), owned.end(),
                                  [id](const Data::CardData& card) { return card.CardId == id; });
        // Ownership is tested before the lock: 3 owned copies of a card above the player's level
        // still give a Normal entry with count 3, which can be picked.
        if (stack != owned.end()) {
            entry.CardCount = stack->Count;
            entry.State = CardBurnItemSlotState::Normal;
        } else {
            entry.CardCount = 0;
            // Without a stack, a card above the player's level is Locked and an unlocked one is
            // Disabled.
            entry.State =
                Contains(locked, id) ? CardBurnItemSlotState::Locked : CardBurnItemSlotState::Disabled;
        }
        list.push_back(entry);
    }
    _cardBurnItemDataList = std::move(list);
}

std::vector<Data::CardData> CardBurnManager::GetCardDataList() const {
    CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "GetCardDataList");
    if (cards == nullptr) return {};
    // This copies the list behind the returned reference; sorting that list in place would reorder
    // the player's stored inventory.
    std::vector<Data::CardData> list = cards->PlayerCardDataList();
    std::stable_sort(list.begin(), list.end(),
                     [](const Data::CardData& a, const Data::CardData& b) { return a.Count < b.Count; });
    return list;
}

// With 2 free copies, the first call leaves 1 free and 1 picked, the second 0 free and 2 picked,
// and the third returns at the count check.
void CardBurnManager::SelectCardBurnItem(CardId cardId) {
    CardBurnItemData* item = FindEntry(_cardBurnItemDataList, cardId);
    if (item == nullptr || item->CardCount <= 0) return;
    --item->CardCount;
    CardBurnItemData* selected = FindEntry(_selectedCardBurnItemDataList, cardId);
    if (selected != nullptr) {
        ++selected->CardCount;
    } else {
        // The new entry starts at 1 for the copy just taken. Its address is read after the push,
        // because growing the vector may move the elements; item points into the other list and is
        // not affected.
        _selectedCardBurnItemDataList.push_back({item->CardId, item->CardRarity, 1, item->State});
        selected = &_selectedCardBurnItemDataList.back();
    }
    // Raised after both counts have changed, so a handler that asks for the price already gets the
    // new pick included.
    KExtensions::Raise(OnCardBurnItemSelectedEvent, this,
                       Data::CardBurnItemSelectedEventArgs(selected->CardId, selected->CardRarity));
}

void CardBurnManager::SelectCardBurnDiscardItem(CardId cardId) {
    CardBurnItemData* selected = FindEntry(_selectedCardBurnItemDataList, cardId);
    // An entry put back to 0 is still found, so the count has to be tested as well, or it would go
    // negative.
    if (selected == nullptr || selected->CardCount <= 0) return;
    --selected->CardCount;
    // At this point the pick is lowered but the inventory list is not yet raised; a handler that
    // reads the free count sees the value from before the discard.
    KExtensions::Raise(OnCardBurnDiscardItemSelectedEvent, this,
                       Data::CardBurnDiscardItemSelectedEventArgs(selected->CardId, selected->CardRarity));
    if (CardBurnItemData* item = FindEntry(_cardBurnItemDataList, cardId)) ++item->CardCount;
}

// Sums copies, not entries: 2 copies of one Common card, 1 of another and 1 Epic copy give 3, 0
// and 1.
CardBurnManager::RarityAmounts CardBurnManager::PickedCounts(const std::vector<CardBurnItemData>& picks) {
    RarityAmounts counts;
    for (const CardBurnItemData& entry : picks) {
        switch (entry.CardRarity) {
            case CardRarity::Common:
                counts.Common += entry.CardCount;
                break;
            case CardRarity::Rare:
                counts.Rare += entry.CardCount;
                break;
            case CardRarity::Epic:
                counts.Epic += entry.CardCount;
                break;
        }
    }
    return counts;
}

// With amounts of 10, 20 and 50 per copy, 2 Common and 1 Epic copies give 10 * 2 + 50 * 1 = 70.
// Entries at 0 add nothing.
int CardBurnManager::Total(const std::vector<CardBurnItemData>& picks, const RarityAmounts& perCopy) {
    int total = 0;
    for (const CardBurnItemData& entry : picks) total += perCopy.Of(entry.CardRarity) * entry.CardCount;
    return total;
}

// Summed anew from the current picks at each call, so selecting and discarding need not update a
// price.
int CardBurnManager::CalculateBurnPrice() {
    _cardBurnPrice = Total(_selectedCardBurnItemDataList, _price);
    return _cardBurnPrice;
}

int CardBurnManager::CalculateBurnGemRewardAmount() {
    _cardBurnRewardAmount = Total(_selectedCardBurnItemDataList, _reward);
    return _cardBurnRewardAmount;
}

bool CardBurnManager::AllowCardBurn() {
    const CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "AllowCardBurn");
    // Coins equal to the price are enough. With nothing picked the price is 0, so even an empty
    // purse passes here, and RequestBurnSelectedCards has to test for an empty pick itself.
    return currency != nullptr && currency->Coin().Value >= CalculateBurnPrice();
}

bool CardBurnManager::AllowDiscardCardContainer() const {
    const RarityAmounts counts = PickedCounts(_selectedCardBurnItemDataList);
    // The copies are summed because the list can be non-empty while its entries all stand at 0.
    return counts.Common + counts.Rare + counts.Epic > 0;
}

void CardBurnManager::RequestBurnSelectedCards() {
    constexpr const char* STEP = "RequestBurnSelectedCards";
    if (!AllowCardBurn()) {
        KExtensions::Raise(OnCardBurnRequestFailedEvent, this);
        return;
    }
    const RarityAmounts counts = PickedCounts(_selectedCardBurnItemDataList);
    if (counts.Common + counts.Rare + counts.Epic <= 0) {
        // The server refuses an empty burn; there is nothing to send.
        Log::Warning("[{0}] - {1}: no copy is picked, nothing sent", OWNER, STEP);
        KExtensions::Raise(OnCardBurnFailedEvent, this);
        return;
    }
    auto* command = Commands::Command<Commands::PFC_ProcessCardBurn>();
    if (command == nullptr) {
        Core::Missing(OWNER, STEP, "PFC_ProcessCardBurn");
        KExtensions::Raise(OnCardBurnFailedEvent, this);
        return;
    }
    // The flag and the snapshot are set before the send, so a handler would find them in place
    // however early it ran.
    _isProcessing = true;
    _requestedCardBurnItemDataList = _selectedCardBurnItemDataList;
    // The request carries counts per rarity and no card ids; which cards to remove afterwards is
    // known from the snapshot alone.
    command->SendOnce(
        Contracts::ProcessCardBurn::Request{counts.Common, counts.Rare, counts.Epic}, this,
        [this](const Response& reply) { OnRequestSuccess_ProcessCardBurn(reply); },
        [this](const Platform::BackendError& error) { OnRequestFail_ProcessCardBurn(error); });
}

void CardBurnManager::OnRequestSuccess_ProcessCardBurn(const Response& reply) {
    constexpr const char* STEP = "OnRequestSuccess_ProcessCardBurn";
    Log::Info("{0}.{1}", OWNER, STEP);
    if (reply.Status == Commands::PFCommandResponseState::Fail || !reply.Data) {
        KExtensions::Raise(OnCardBurnFailedEvent, this);
        return;
    }
    // The balances are applied before IsSuccess is read, so a refusal that carries balances still
    // updates the local ones.
    const Commands::PFC_ProcessCardBurnResponseData& data = *reply.Data;
    // The server's balances, unsaved and unannounced: the burn menu refreshes the coin display,
    // the gem flight the gem display. A code the reply lacks keeps its balance.
    for (const char* code : {CurrencyManager::VIRTUAL_CURRENCY_GOLD, CurrencyManager::VIRTUAL_CURRENCY_GEM})
        if (!data.Balance.contains(code))
            Log::Warning("[{0}] - {1}: the reply carries no \"{2}\" balance; it is kept", OWNER, STEP, code);
    if (auto* currencies = App::NeedLoaded<App::RepositorySlot::Currency>(OWNER, STEP))
        currencies->UpdateVirtualCurrencies(data.Balance);

    // The current picks are left alone on a refusal, so the same selection can be tried again.
    if (!data.IsSuccess) {
        _isProcessing = false;
        _requestedCardBurnItemDataList.clear();
        KExtensions::Raise(OnCardBurnFailedEvent, this);
        return;
    }
    // A success reply with no request outstanding ends here. Without this test a second reply
    // would remove the cards and count the task again.
    if (!_isProcessing) return;
    _isProcessing = false;

    // A moved-from vector is valid but its content is unspecified, hence the explicit clear that
    // follows.
    const std::vector<CardBurnItemData> burnt = std::move(_requestedCardBurnItemDataList);
    _requestedCardBurnItemDataList.clear();
    const RarityAmounts counts = PickedCounts(burnt);
    // Entries at 0 are skipped, since RemoveCardFromPlayer saves for any owned card, even when the
    // amount is 0.
    if (CardManager* cards = App::Need<App::AppManagerSlot::Card>(OWNER, STEP))
        for (const CardBurnItemData& entry : burnt)
            if (entry.CardCount > 0) cards->RemoveCardFromPlayer(entry.CardId, entry.CardCount);

    // One report covers the whole burn: counts of 3, 0 and 1 raise the progress by 4.
    if (ITaskReports* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>(OWNER, STEP))
        tasks->IncreaseTaskProgress(
            Data::TaskProgress(Data::TaskSubType::CardBurn, counts.Common + counts.Rare + counts.Epic));

    Analytics::FirebaseAnalyticEventData_CardBurnBurn burn;
    burn.Common_Burn = counts.Common;
    burn.Rare_Burn = counts.Rare;
    burn.Epic_Burn = counts.Epic;
    // Computed from the burnt snapshot and the amounts copied at begin, not read from the reply.
    burn.Earn_Gem = Total(burnt, _reward);
    if (Analytics::FirebaseAnalyticModule* firebase = Analytics::AnalyticService::Firebase(OWNER, STEP))
        firebase->CardBurnBurn(burn);

    // Emptied before the event, so a handler that recalculates the price gets 0.
    _selectedCardBurnItemDataList.clear();
    KExtensions::Raise(OnCardBurnSucceededEvent, this);
}

// No card is removed and the picks stay, so the player can send the same selection again.
// Listeners get the event without the error's details.
void CardBurnManager::OnRequestFail_ProcessCardBurn(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_ProcessCardBurn", OWNER);
    _isProcessing = false;
    _requestedCardBurnItemDataList.clear();
    KExtensions::Raise(OnCardBurnFailedEvent, this);
}

}  // namespace Tessaly::Swishvale::Application::Managers
