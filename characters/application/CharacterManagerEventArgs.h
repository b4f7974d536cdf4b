#pragma once

#include <map>
#include <string>
#include <utility>

#include "characters/application/data/CharacterCardPackConfigDataRepository.h"
#include "characters/application/data/CharacterCardPackRewardContent.h"
#include "framework/core/KEventArgs.h"
#include "lobby/application/data/EquippedCharacterUpdatedEventArgs.h"

namespace Tessaly::Swishvale::Application::Managers {

// A character levelled up (either level-up function).
struct CharacterLeveledUpEventArgs : Core::KEventArgs {
    CharacterLeveledUpEventArgs(std::string characterId, bool isPeriodUpgraded)
        : CharacterId(std::move(characterId)), IsPeriodUpgraded(isPeriodUpgraded) {}
    const std::string CharacterId;
    // The level-up moved the character into its next period.
    const bool IsPeriodUpgraded;
};

// The backend bought a default character's card: the character's id.
struct UpdateCharacterPurchaseStateSucceededEventArgs : Core::KEventArgs {
    explicit UpdateCharacterPurchaseStateSucceededEventArgs(std::string characterId)
        : CharacterId(std::move(characterId)) {}
    const std::string CharacterId;
};

// A card pack was opened; its cards are already in the player's characters.
struct OpenCardPackSucceededEventArgs : Core::KEventArgs {
    OpenCardPackSucceededEventArgs(Data::CharacterCardPackConfigData config,
                                   Data::CharacterCardPackRewardContent content)
        : CharacterCardPackConfigData(std::move(config)),
          CharacterCardPackRewardContent(std::move(content)) {}
    // A copy of the pack's configuration; for a pack id without one, a record with only that
    // id (rarity Common).
    const Data::CharacterCardPackConfigData CharacterCardPackConfigData;
    const Data::CharacterCardPackRewardContent CharacterCardPackRewardContent;

    // Whether the pack gave cards of this character (never of no character).
    bool Rewards(const std::string& characterId) const {
        if (characterId.empty()) return false;
        for (const Data::CharacterCardPackRewardData& reward :
             CharacterCardPackRewardContent.CharacterCardPackRewardDataList)
            if (reward.CharacterId == characterId) return true;
        return false;
    }
};

// Cards were added to characters (debug panel).
struct CharactersIncreaseCardSucceededEventArgs : Core::KEventArgs {
    explicit CharactersIncreaseCardSucceededEventArgs(std::map<std::string, int> amounts)
        : CharacterIdRewardedCardAmountMap(std::move(amounts)) {}
    // Character id to the cards the backend added.
    const std::map<std::string, int> CharacterIdRewardedCardAmountMap;
};

struct OpenTutorialCharacterCardPackSuccessEventArgs : Core::KEventArgs {};
struct OpenTutorialCharacterCardPackFailEventArgs : Core::KEventArgs {};

}  // namespace Tessaly::Swishvale::Application::Managers
