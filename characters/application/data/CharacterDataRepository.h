#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CharacterData.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Swishvale::Data {

// Player file "Character".
struct CharacterDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    CharacterUserData UserData;
    // Character id to: the unlock animation of its item has been played.
    std::map<std::string, bool> CharacterItemViewLockAnimationMap;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, UserData,
                                  CharacterItemViewLockAnimationMap)
};

// The player's characters on the device: one record per configured character, the equipped
// one, the tutorial-pack flag and the items' unlock-animation flags. The server is the
// authority: its character data replaces the local values whenever a character function
// answers, and the launch's inventory gives the card counts. Every load corrects the file
// against the character configuration (which loads first).
//
// Records are values in their lists: a pointer from a getter stays good only until the next
// merge, which may append.
class CharacterDataRepository : public Tessaly::Data::KRepositorySingle<CharacterDataRepositoryCollection> {
public:
    // Item class of the character cards in the backend inventory.
    static constexpr const char* CHARACTER_CARD_ITEM_CLASS = "CharacterCardStoreProductData";

    using KRepositorySingle::KRepositorySingle;

    // None while nothing is loaded.
    CharacterUserData* UserData();
    std::map<std::string, bool>* CharacterItemViewLockAnimationMap();

    // The first record of that id in its list; none when missing.
    DefaultCharacterData* GetDefaultCharacterData(const std::string& characterId);
    PremiumCharacterData* GetPremiumCharacterData(const std::string& characterId);

    // Merges the server's character data and saves; null changes and saves nothing.
    void InjectCharacterUserData(const CharacterUserData* serverData);

    // The card counts from the launch's inventory (character-card items only), then saves.
    void UpdateCharactersWithInventoryCharacterCards(
        const std::vector<Platform::PlayFab::ItemInstance>& inventory);
    // The per-item steps: true when a record of that card id took the item.
    bool UpdateDefaultCharacterCountData(const Platform::PlayFab::ItemInstance& item);
    bool UpdatePremiumCharacterCountData(const Platform::PlayFab::ItemInstance& item);
    // (An item without a remaining-uses count counts as one card.)

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Saved versions "" and "1.0" migrate into the shipped version; any other passes unchanged.
    std::shared_ptr<CharacterDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<CharacterDataRepositoryCollection> local,
        std::shared_ptr<CharacterDataRepositoryCollection> saved) override;
    // Every load: a record per configured character, the price-less defaults owned, the
    // characters without boosts maxed at Rookie 1, the first default equipped when none is,
    // the records linked. Does not save.
    void OnInjectDataCollection(CharacterDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
