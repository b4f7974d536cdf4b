#pragma once

#include <vector>

#include "backend/commands/PFC_ProcessCardBurn.h"
#include "cards/application/data/CardBurnItemData.h"
#include "common/CardConfigData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ILobbyCardBurn.h"
#include "lobby/application/LobbyMenu.h"

namespace Tessaly::Platform {
struct BackendError;
}

namespace Tessaly::Swishvale::Application::Managers {

// Card burning: the player picks owned copies of power-up cards, pays coins per copy by
// rarity and gets gems per copy by rarity; `CardBurn` of the app manager container. It holds
// the burn menu's state (the inventory list with the copies still free, the picked copies,
// the price and reward) and sends the one call, "CardBurn_Process", whose reply carries the
// server's balances. The prices and rewards are taken from "CardBurnConfig_v2" at begin; the
// unlock level is read at each call. Main thread only.
class CardBurnManager : public Core::Managers::KManager, public ILobbyCardBurn {
public:
    using Response =
        Infrastructure::Backend::PFCommandResponse<Infrastructure::Backend::PFC_ProcessCardBurnResponseData>;

    Core::KEventHandler<Data::CardBurnItemSelectedEventArgs> OnCardBurnItemSelectedEvent;
    Core::KEventHandler<Data::CardBurnDiscardItemSelectedEventArgs> OnCardBurnDiscardItemSelectedEvent;
    // The server confirmed the burn and the cards are gone.
    Core::KEventHandler<> OnCardBurnSucceededEvent;
    // The call failed, or the server refused.
    Core::KEventHandler<> OnCardBurnFailedEvent;
    // Nothing was sent: the coins do not cover the price.
    Core::KEventHandler<> OnCardBurnRequestFailedEvent;

    // "UnlockLevel" of the title data (0, logged, without it).
    int UnlockLevel() const override;
    bool IsCardBurnUnlocked() const;

    // One entry per card: the unlocked cards in config order, then the locked by unlock level.
    const std::vector<Data::CardBurnItemData>& CardBurnItemDataList() const { return _cardBurnItemDataList; }
    std::vector<Data::CardBurnItemData>& CardBurnItemDataList() { return _cardBurnItemDataList; }
    // One entry per picked card, in the order of first pick; an entry put back to 0 stays.
    const std::vector<Data::CardBurnItemData>& SelectedCardBurnItemDataList() const {
        return _selectedCardBurnItemDataList;
    }

    // Rebuilds the inventory list from the player's cards; the picks are not touched.
    void InitCardBurnDataList();
    // A copy of the owned stacks, fewest copies first (equal counts keep inventory order).
    std::vector<Data::CardData> GetCardDataList() const;
    // Picks one copy; nothing (and no event) when no copy is left.
    void SelectCardBurnItem(Common::CardId cardId);
    // Puts one picked copy back; nothing when none of the card is picked.
    void SelectCardBurnDiscardItem(Common::CardId cardId);
    void ClearSelectedCardBurnItemDataList() { _selectedCardBurnItemDataList.clear(); }

    int CalculateBurnPrice();
    int CalculateBurnGemRewardAmount();
    // The coins cover the price.
    bool AllowCardBurn();
    // At least one copy is picked.
    bool AllowDiscardCardContainer() const;
    // Sends the picked counts per rarity, or refuses (OnCardBurnRequestFailedEvent) when the
    // coins are short. One timed try: a retry after a lost answer would pay twice.
    void RequestBurnSelectedCards();

    // The tab the burn menu was opened from, where its close returns.
    void CacheLobbyMenu(Lobby::LobbyMenu menu) { _cachedLobbyMenu = menu; }
    Lobby::LobbyMenu CachedLobbyMenu() const { return _cachedLobbyMenu; }

    // The call's answers (public for the tests that drive them).
    void OnRequestSuccess_ProcessCardBurn(const Response& reply);
    void OnRequestFail_ProcessCardBurn(const Platform::BackendError& error);

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    struct RarityAmounts {
        int Common = 0;
        int Rare = 0;
        int Epic = 0;
        int Of(Common::CardRarity rarity) const;
    };
    // The picked copies per rarity.
    static RarityAmounts PickedCounts(const std::vector<Data::CardBurnItemData>& picks);
    static int Total(const std::vector<Data::CardBurnItemData>& picks, const RarityAmounts& perCopy);

    int _cardBurnPrice = 0;
    int _cardBurnRewardAmount = 0;
    std::vector<Data::CardBurnItemData> _cardBurnItemDataList;
    std::vector<Data::CardBurnItemData> _selectedCardBurnItemDataList;
    RarityAmounts _price;
    RarityAmounts _reward;
    bool _isProcessing = false;
    // The picks the request outstanding was sent with: its confirmation burns these, whatever
    // the menu picked or dropped while it waited.
    std::vector<Data::CardBurnItemData> _requestedCardBurnItemDataList;
    Lobby::LobbyMenu _cachedLobbyMenu = Lobby::LobbyMenu::Home;
};

}  // namespace Tessaly::Swishvale::Application::Managers
