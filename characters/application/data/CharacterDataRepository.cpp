/*
 * Keeps the player's character records in step with three sources: the configuration at load, the
 * server's answers and the backend inventory. Each step finds a record and writes into it in
 * place; the load and server steps append one when the id has none, the inventory step does not.
 * Configuration and server data match by character id, inventory items by card id. The load step
 * also links the configured records, which they need before they can find their configuration. It
 * leaves saving out, while the other two save once at the end.
 */
#include "characters/application/data/CharacterDataRepository.h"

#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Common::CharacterPeriod;
using Platform::PlayFab::ItemInstance;

const CharacterConfigDataRepository* CharacterConfig() {
    return App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
}

template <typename T>
T* FirstWithId(std::vector<T>& list, const std::string& id) {
    auto found = std::find_if(list.begin(), list.end(), [&id](const T& entry) { return entry.Id == id; });
    return found != list.end() ? &*found : nullptr;
}

template <typename T>
T* FirstWithCardId(std::vector<T>& list, const std::string& cardId) {
    auto found =
        std::find_if(list.begin(), list.end(), [&cardId](const T& entry) { return entry.CardId == cardId; });
    return found != list.end() ? &*found : nullptr;
}

// A record of a character the player does not own yet.
template <typename T>
T NotOwned(const CharacterConfigData& config) {
    // Covers the fields both kinds of record share; the caller sets CardCount or IsPurchased and
    // links the record.
    T record;
    record.Id = config.Id;
    record.CardId = config.CardId;
    record.ActivePeriod = CharacterPeriod::None;
    record.PeriodLevel = 0;
    record.TotalLevel = 0;
    return record;
}

// A character whose Rookie period boosts no card cannot be levelled.
bool HasRookieBoosts(const CharacterConfigData& config) {
    const CharacterPeriodConfigData* rookie = config.GetCharacterPeriodConfigData(CharacterPeriod::Rookie);
    // A configuration without a Rookie period counts as one without boosts, so
    // OnInjectDataCollection() marks such a default character as maxed too.
    return rookie != nullptr && !rookie->CharacterPowerUpCardBoostConfigDataList.empty();
}

}  // namespace

CharacterUserData* CharacterDataRepository::UserData() {
    CharacterDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? &collection->UserData : nullptr;
}

std::map<std::string, bool>* CharacterDataRepository::CharacterItemViewLockAnimationMap() {
    CharacterDataRepositoryCollection* collection = DataCollection();
    return collection != nullptr ? &collection->CharacterItemViewLockAnimationMap : nullptr;
}

DefaultCharacterData* CharacterDataRepository::GetDefaultCharacterData(const std::string& characterId) {
    CharacterUserData* data = UserData();
    return data != nullptr ? FirstWithId(data->DefaultCharacterDataList, characterId) : nullptr;
}

PremiumCharacterData* CharacterDataRepository::GetPremiumCharacterData(const std::string& characterId) {
    CharacterUserData* data = UserData();
    return data != nullptr ? FirstWithId(data->PremiumCharacterDataList, characterId) : nullptr;
}

void CharacterDataRepository::OnInjectDataCollection(CharacterDataRepositoryCollection& collection) {
    const CharacterConfigDataRepository* config = CharacterConfig();
    // Without the repository the whole correction is skipped. A repository that has loaded nothing
    // gives empty lists instead, so both loops do nothing and the records are not linked here
    // either, this time without a warning.
    if (config == nullptr) {
        Platform::Log::Warning(
            "[{0}] - OnInjectDataCollection: no character configuration; the records stay unlinked",
            ClassName());
        return;
    }
    CharacterUserData& data = collection.UserData;
    std::map<std::string, bool>& animationMap = collection.CharacterItemViewLockAnimationMap;
    const std::vector<DefaultCharacterConfigData>& defaults = config->DefaultCharacterConfigDataList();

    if (data.EquippedCharacterId.empty() && !defaults.empty()) data.EquippedCharacterId = defaults.front().Id;

    // Walks the configuration, not the file: saved records of ids it does not list stay in the
    // list, but get no link here.
    for (const DefaultCharacterConfigData& characterConfig : defaults) {
        DefaultCharacterData* record = FirstWithId(data.DefaultCharacterDataList, characterConfig.Id);
        if (record == nullptr) {
            DefaultCharacterData created = NotOwned<DefaultCharacterData>(characterConfig);
            created.IsPurchased = false;
            data.DefaultCharacterDataList.push_back(std::move(created));
            // Taken from the list after the push, because the writes below must reach the stored
            // record and not the moved-from local one.
            record = &data.DefaultCharacterDataList.back();
        }
        // Adds false only when the id has no flag yet, so a saved true survives the load.
        animationMap.try_emplace(characterConfig.Id, false);
        // No purchase requirements means no price. The rule is applied at every load, so a file
        // that says not purchased is corrected and the animation counts as played.
        if (!characterConfig.CharacterPurchaseRequirementsConfigData) {
            record->IsPurchased = true;
            animationMap[characterConfig.Id] = true;
        }
        // This overwrites saved levels too: a character saved with a TotalLevel of 4 whose
        // configuration now has no Rookie boosts comes back at Rookie, level 1, maxed. IsPurchased
        // is left alone.
        if (!HasRookieBoosts(characterConfig)) {
            record->ActivePeriod = CharacterPeriod::Rookie;
            record->PeriodLevel = 1;
            record->TotalLevel = 1;
            record->IsCharacterMaxed = true;
        }
        record->Link(CharacterType::Default);
    }

    for (const PremiumCharacterConfigData& characterConfig : config->PremiumCharacterConfigDataList()) {
        PremiumCharacterData* record = FirstWithId(data.PremiumCharacterDataList, characterConfig.Id);
        if (record == nullptr) {
            PremiumCharacterData created = NotOwned<PremiumCharacterData>(characterConfig);
            created.CardCount = 0;
            data.PremiumCharacterDataList.push_back(std::move(created));
            record = &data.PremiumCharacterDataList.back();
        }
        animationMap.try_emplace(characterConfig.Id, false);
        record->Link(CharacterType::Premium);
    }
}

void CharacterDataRepository::InjectCharacterUserData(const CharacterUserData* serverData) {
    CharacterDataRepositoryCollection* collection = DataCollection();
    if (serverData == nullptr) return;
    if (collection == nullptr) {
        Platform::Log::Warning(
            "[{0}] - InjectCharacterUserData: nothing loaded; the server's data is dropped", ClassName());
        return;
    }
    CharacterUserData& data = collection->UserData;
    data.EquippedCharacterId = serverData->EquippedCharacterId;
    data.HasInitialPackOpened = serverData->HasInitialPackOpened;
    // May be null: the merge still goes through, with a warning for each character and without the
    // rule for price-less ones.
    const CharacterConfigDataRepository* config = CharacterConfig();

    // Records that the answer does not mention keep their local values; nothing is removed.
    for (const DefaultCharacterData& server : serverData->DefaultCharacterDataList) {
        DefaultCharacterData* record = FirstWithId(data.DefaultCharacterDataList, server.Id);
        if (record == nullptr) {
            DefaultCharacterData created;
            created.Id = server.Id;
            // Links even when the id has no configuration; the look-up by id then simply finds
            // nothing.
            created.Link(CharacterType::Default);
            data.DefaultCharacterDataList.push_back(std::move(created));
            record = &data.DefaultCharacterDataList.back();
        }
        // Copied field by field, so the local record keeps its type and link. A record built from
        // the server's contract has not been through Link(), and assigning it whole would carry
        // that state over.
        record->IsPurchased = server.IsPurchased;
        record->CardId = server.CardId;
        record->ActivePeriod = server.ActivePeriod;
        record->PeriodLevel = server.PeriodLevel;
        record->TotalLevel = server.TotalLevel;
        record->IsCharacterMaxed = server.IsCharacterMaxed;
        const DefaultCharacterConfigData* characterConfig =
            config != nullptr ? config->GetDefaultCharacterConfigData(server.Id) : nullptr;
        if (characterConfig == nullptr) {
            Platform::Log::Warning(
                "[{0}] - InjectCharacterUserData: no configuration of the default character {1}", ClassName(),
                server.Id);
        } else if (!characterConfig->CharacterPurchaseRequirementsConfigData) {
            // Must come after the copy: for a character without purchase requirements it overrides
            // a server value of not purchased, the same rule as at load. The index operator also
            // creates the flag when the id has none.
            record->IsPurchased = true;
            collection->CharacterItemViewLockAnimationMap[server.Id] = true;
        }
    }

    for (const PremiumCharacterData& server : serverData->PremiumCharacterDataList) {
        PremiumCharacterData* record = FirstWithId(data.PremiumCharacterDataList, server.Id);
        if (record == nullptr) {
            PremiumCharacterData created;
            created.Id = server.Id;
            created.Link(CharacterType::Premium);
            data.PremiumCharacterDataList.push_back(std::move(created));
            record = &data.PremiumCharacterDataList.back();
        }
        record->ActivePeriod = server.ActivePeriod;
        record->PeriodLevel = server.PeriodLevel;
        record->TotalLevel = server.TotalLevel;
        record->IsCharacterMaxed = server.IsCharacterMaxed;
        record->CardCount = server.CardCount;
        record->CardId = server.CardId;
        if (config == nullptr || config->GetPremiumCharacterConfigData(server.Id) == nullptr) {
            Platform::Log::Warning(
                "[{0}] - InjectCharacterUserData: no configuration of the premium character {1}", ClassName(),
                server.Id);
        }
    }
    // One save after both lists, so this method does not write a half-merged answer to the file.
    Save();
}

void CharacterDataRepository::UpdateCharactersWithInventoryCharacterCards(
    const std::vector<ItemInstance>& inventory) {
    if (DataCollection() == nullptr) {
        Platform::Log::Warning("[{0}] - UpdateCharactersWithInventoryCharacterCards: nothing loaded",
                               ClassName());
        return;
    }
    for (const ItemInstance& item : inventory) {
        // An item without a class reads as empty and is skipped like one of another class.
        if (item.ItemClass.value_or("") != CHARACTER_CARD_ITEM_CLASS) continue;
        // The premium step runs only when no default character has the card, so one item changes
        // at most one record.
        if (!UpdateDefaultCharacterCountData(item) && !UpdatePremiumCharacterCountData(item)) {
            Platform::Log::Info(
                "[{0}] - UpdateCharactersWithInventoryCharacterCards: no character has the card {1}",
                ClassName(), item.ItemId);
        }
    }
    // Saves even when no item matched. The per-item steps do not save, so code that calls them
    // directly has to.
    Save();
}

// Zero uses takes the purchase back: RemainingUses 0 gives false, 1 gives true. Period and levels
// are not touched.
bool CharacterDataRepository::UpdateDefaultCharacterCountData(const ItemInstance& item) {
    CharacterUserData* data = UserData();
    DefaultCharacterData* record =
        data != nullptr ? FirstWithCardId(data->DefaultCharacterDataList, item.ItemId) : nullptr;
    if (record == nullptr) return false;
    // An item without a count counts as one.
    record->IsPurchased = item.RemainingUses.value_or(1) > 0;
    return true;
}

bool CharacterDataRepository::UpdatePremiumCharacterCountData(const ItemInstance& item) {
    CharacterUserData* data = UserData();
    PremiumCharacterData* record =
        data != nullptr ? FirstWithCardId(data->PremiumCharacterDataList, item.ItemId) : nullptr;
    if (record == nullptr) return false;
    // Set, not added: with 5 cards recorded and an item with RemainingUses 3 the count becomes 3,
    // so applying the same inventory twice changes nothing.
    record->CardCount = item.RemainingUses.value_or(1);
    return true;
}

}  // namespace Tessaly::Swishvale::Data
