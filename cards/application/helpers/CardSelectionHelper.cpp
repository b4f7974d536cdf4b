/*
 * Turns a list of card ids into the two decks of a match, and can first complete that list at
 * random from the player's inventory. Nothing is kept between calls: the selection vector carries
 * the result of the fill step into the build step, and the managers are looked up on each call.
 */
#include "cards/application/helpers/CardSelectionHelper.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "cards/application/DeckManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/managers/OpponentManager.h"

namespace Tessaly::Swishvale::Application::Helpers {

using Common::CardId;

namespace {
constexpr const char* OWNER = "CardSelectionHelper";
// The opponent brings this many distinct cards.
constexpr int ENEMY_CARD_COUNT = 3;
}  // namespace

void CardSelectionHelper::AutoFillDeck(std::vector<CardId>& selection) {
    auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "AutoFillDeck");
    if (cards == nullptr) return;
    // The clamp has to come before the cast: a count of -1 would otherwise become a huge unsigned
    // limit and let every candidate in.
    const std::size_t limit = static_cast<std::size_t>(std::max(0, cards->GetSelectableCardCountByLevel()));
    if (selection.size() >= limit) return;

    std::vector<CardId> candidates;
    for (const Data::CardData& stack : cards->PlayerCardDataList()) {
        const bool selected = std::find(selection.begin(), selection.end(), stack.CardId) != selection.end();
        // A stack without a copy cannot go into a deck: choosing it would spend nothing.
        if (selected || stack.Count < 1 || cards->IsCardLocked(stack.CardId)) continue;
        candidates.push_back(stack.CardId);
    }
    // With a limit of 5, two cards selected and four candidates, three are drawn and one is left
    // over. Erasing each pick keeps a card from being drawn twice and ends the loop when the
    // candidates run out.
    while (selection.size() < limit && !candidates.empty()) {
        const CardId picked = Extensions::KExtensions::GetRandomItem(candidates);
        selection.push_back(picked);
        std::erase(candidates, picked);
    }
}

void CardSelectionHelper::BuildDecks(const std::vector<CardId>& playerSelection) {
    auto* decks = App::Need<App::AppManagerSlot::Deck>(OWNER, "BuildDecks");
    if (decks == nullptr) return;
    decks->CreateDeckFromCardIdList(Common::UserType::Player, playerSelection);
    if (auto* opponents = App::Need<App::AppManagerSlot::Opponent>(OWNER, "BuildDecks"))
        decks->CreateDeckFromCardIdList(Common::UserType::Enemy,
                                        opponents->GetRandomCardIdList(ENEMY_CARD_COUNT));
}

void CardSelectionHelper::BuildAutoDecks() {
    std::vector<CardId> selection;
    AutoFillDeck(selection);
    BuildDecks(selection);
}

}  // namespace Tessaly::Swishvale::Application::Helpers
