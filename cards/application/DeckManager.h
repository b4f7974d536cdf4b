#pragma once

#include <map>
#include <vector>

#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "common/UserType.h"
#include "framework/core/KManager.h"

namespace Tessaly::Swishvale::Application::Managers {

// The two match decks, one per side, from the card selection's confirmation until the match
// is left; `Deck` of the app manager container, so the decks outlive the scene change into
// the match. A deck entry is one card with Count 1, in the order chosen. Putting a card into
// the player's deck spends one copy of it at once, whether or not it is played; the
// opponent's deck costs nothing. In memory only, never saved. Main thread only.
class DeckManager : public Core::Managers::KManager {
public:
    using Deck = std::vector<Data::CardData>;

    // Both sides' lists; the list objects stay the same for the manager's life.
    const std::map<Common::UserType, Deck>& DeckMap() const { return _deckMap; }

    // Appends one entry per id, in order (the caller clears between matches). For the player,
    // each card is spent and reported, then "Amount_Card_Choose" tells how many were chosen.
    void CreateDeckFromCardIdList(Common::UserType userType, const std::vector<Common::CardId>& cardIdList);
    // A new entry of the card with Count 1.
    Data::CardData CreateCardData(Common::CardId cardId) const;
    // Appends the entry. For the player also: one copy removed from the inventory, the two
    // use-card task reports and "Card_Choose_" + the card's name.
    void AddCard(Common::UserType userType, const Data::CardData& cardData);
    // That side's list itself, not a copy.
    Deck& GetDeck(Common::UserType userType) { return _deckMap[userType]; }
    // Empties the player's deck, then the enemy's, in place.
    void Clear();
    void Clear(Common::UserType userType);

protected:
    // Both lists, empty (a second build empties the same lists again).
    void OnBuild() override;
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override {}
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    std::map<Common::UserType, Deck> _deckMap;
};

}  // namespace Tessaly::Swishvale::Application::Managers
