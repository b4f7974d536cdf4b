#pragma once

#include <vector>

#include "common/CardId.h"

namespace Tessaly::Swishvale::Application::Helpers {

// The card selection's two rules that do not depend on its screen: filling the player's
// selection automatically, and building both match decks from a selection. The selection
// screen calls them on Auto and on confirm; the direct match entry (--match), which shows no
// selection screen, calls them in its place.
class CardSelectionHelper {
public:
    CardSelectionHelper() = delete;

    // Adds random owned, unlocked cards, each at most once and none already selected, until
    // the selection holds as many as the player's level allows or no candidate is left. A
    // full selection is left as it is.
    static void AutoFillDeck(std::vector<Common::CardId>& selection);

    // The player's deck from `playerSelection` (its copies leave the inventory), then the
    // opponent's from up to three random cards of its level. Either side is skipped, with its
    // skip line, while its manager is not there.
    static void BuildDecks(const std::vector<Common::CardId>& playerSelection);

    // Both decks as the selection's time-out builds them: an automatic selection, then BuildDecks.
    static void BuildAutoDecks();
};

}  // namespace Tessaly::Swishvale::Application::Helpers
