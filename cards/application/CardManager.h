#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/ICards.h"
#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "common/CardRarity.h"
#include "common/UserType.h"
#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Application::Managers {

// The one place where the player's power-up card inventory changes and where the card
// configs are looked up; `Card` of the app manager container. It keeps no state: the owned
// stacks are the "Card" player repository's, the configs the "ConfigCard" repository's, both
// read at each call, so a tuned config counts at the next lookup. At most one stack per card;
// a stack that falls below one copy is removed. The player level is read at each call.
// Main thread only.
class CardManager : public Core::Managers::KManager, public ICards {
public:
    using ConfigList = std::vector<std::unique_ptr<Data::CardConfigData>>;

    // The configs in use and the backend's published copies; empty while "ConfigCard" is not
    // loaded.
    const ConfigList& CardConfigDataList() const;
    const ConfigList& OriginalCardConfigDataList() const;
    // The owned stacks, in the order they were made; empty while "Card" is not loaded.
    std::vector<Data::CardData>& PlayerCardDataList();
    void SetPlayerCardDataList(std::vector<Data::CardData> list);

    // --- inventory changes; each saves "Card" ---
    // Copies added to an owned stack count for the EarnPowerUpCard tasks and the career card
    // total; a new stack counts for neither. The amount is not checked.
    void AddCardToPlayer(Common::CardId cardId, int amount) override;
    void AddCardListToPlayer(const std::vector<Data::CardData>& list);
    // Nothing at all for a card not owned. The career used-card total grows by the whole
    // amount asked, even when the stack held fewer.
    void RemoveCardFromPlayer(Common::CardId cardId, int amount);

    // --- queries ---
    // The owned stack of the card, or nullptr.
    Data::CardData* GetCardPlayerData(Common::CardId cardId) override;
    int GetTotalPlayerCardCount();
    // 1 at level 1, 2 at level 2, otherwise Config::NORMAL_MODE_MAX_DECK_COUNT.
    int GetSelectableCardCountByLevel() const;
    // The config in use, or its published copy; nullptr for a card without a config.
    Data::CardConfigData* GetCardConfigData(Common::CardId cardId) const override;
    Data::CardConfigData* GetOriginalCardConfigData(Common::CardId cardId) const;
    // Below the card's unlock level. A card without a config is locked (logged).
    bool IsCardLocked(Common::CardId cardId) const;
    // Common for a card without a config (logged).
    Common::CardRarity GetCardRarity(Common::CardId cardId) const;
    // The lists below are new lists, in config order unless told otherwise.
    std::vector<Common::CardId> GetUnlockedCardIdList() const;
    // The cards that reaching the current level unlocked.
    std::vector<Common::CardId> GetListOfCardsEqualToPlayerLevel() const override;
    // Each card above the player level once, by unlock level ascending; equal levels keep
    // config order.
    std::vector<Common::CardId> GetLockedCardIdList() const;
    std::vector<Common::CardId> GetAllCardList() const;
    // The stored stacks themselves, in inventory order.
    std::vector<Data::CardData*> GetPlayerCardListByRarity(Common::CardRarity rarity);
    std::vector<Common::CardId> GetUnlockedCardIdListByRarity(Common::CardRarity rarity) const;
    // Seconds: the configured duration plus the side's character boost; 0 for a card without a
    // config (logged).
    float GetCardDuration(Common::CardId cardId, Common::UserType userType) const;
    // Seconds the side's character adds to the card: the equipped character's for the player,
    // the generated opponent's character's for the enemy (0 without an opponent).
    float GetCharacterCardBoostValue(Common::CardId cardId, Common::UserType userType) const;
    // The character's current period boosts the card (not the card's synergy list).
    bool DoesCardHaveCharacterSynergy(const std::string& characterId, Common::CardId cardId) const;

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    void SaveCards() const;

    // What the lists read as while their repository is not loaded.
    ConfigList _noConfigs;
    std::vector<Data::CardData> _noCards;
};

}  // namespace Tessaly::Swishvale::Application::Managers
