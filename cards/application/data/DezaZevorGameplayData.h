#pragma once

#include <vector>

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Data {

// Where a round of the card-reveal game stands.
enum class DezaZevorGameplayState : int {
    // Made; the board shuffles its hidden cards.
    Started = 0,
    // The player may pick a hidden card.
    Selectable = 1,
    // The pick won the round's prize card.
    Revealed = 2,
    // The pick revealed the foul card.
    Failed = 3,
};
TESSALY_ENUM_NAMES(DezaZevorGameplayState, Started, Selectable, Revealed, Failed)

// One round of a run. Its outcome (foul and prize) is decided when it starts; the pick only
// reveals it.
struct DezaZevorGameplayRoundData {
    // From 1.
    int RoundCount = 0;
    DezaZevorGameplayState State = DezaZevorGameplayState::Started;
    bool IsFoulCard = false;
    // The foul was shown once; the next pick of this round wins.
    bool IsFoulRevealed = false;
    Common::CardId CardId = Common::CardId::CleanShot;
    // The rarity drawn, kept even when the prize fell back to a card of another rarity.
    Common::CardRarity CardRarity = Common::CardRarity::Common;
};

// The active run, held in memory only: a restart loses it (the entry gems stay spent).
struct DezaZevorGameplayData {
    // The rounds started so far; element i is round i + 1, the last is the current round.
    std::vector<DezaZevorGameplayRoundData> RoundDataList;
    // From a revealed foul until the run goes on; false at the start of every round.
    bool IsInFailedState = false;
    // Gems paid for continues in this run (the entry is not counted).
    int TotalGemSpent = 0;
};

}  // namespace Tessaly::Swishvale::Data
