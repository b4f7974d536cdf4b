/*
 * Finds, changes and saves the player's card stacks, and answers questions about the card configs.
 * Stacks and configs are read from their repositories at each call, and lists read as empty while
 * a repository is absent. Config queries either take the first match through FindConfig or filter
 * the whole list through IdsWhere. Adding and removing edit the stored stack in place and save,
 * and report to the career totals only after the save. Pointers and references handed out lead
 * into the stored data, so they hold only until the list behind them changes.
 */
#include "cards/application/CardManager.h"

#include <algorithm>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/ConfigRepositoryContainer.h"
#include "app/ITaskReports.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "cards/application/data/CardDataRepository.h"
#include "common/CharacterData.h"
#include "common/TaskProgress.h"
#include "framework/core/KMissing.h"
#include "lobby/application/ICharacters.h"
#include "lobby/application/PlayerLevel.h"
#include "lobby/application/StatsManager.h"
#include "matchmaking/application/managers/OpponentManager.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

using Common::CardId;
using Common::CardRarity;
using Common::UserType;
using Data::CardConfigData;
using Data::CardData;

// A missing repository is passed on as a missing collection, so the caller needs just one null
// check.
Data::CardConfigDataCollection* ConfigCollection() {
    Data::CardConfigDataRepository* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CardConfig>();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

// Serves the reads. The methods that change the inventory fetch the collection through
// App::NeedData instead, under their own step names.
Data::CardDataRepositoryCollection* CardCollection() {
    Data::CardDataRepository* repository =
        App::RepositoryContainer::Instance().Get<App::RepositorySlot::Card>();
    return repository != nullptr ? repository->DataCollection() : nullptr;
}

// The first match wins if an id is configured twice, and empty slots are skipped. The config stays
// owned by the list, so callers must not delete it.
CardConfigData* FindConfig(const CardManager::ConfigList& list, CardId cardId) {
    for (const auto& config : list)
        if (config != nullptr && config->Id == cardId) return config.get();
    return nullptr;
}

// The ids of the configs that pass, in config order.
template <typename TPass>
std::vector<CardId> IdsWhere(const CardManager::ConfigList& list, TPass pass) {
    // Ids are not made unique: two passing configs with the same id give that id twice.
    // GetLockedCardIdList removes repeats itself.
    std::vector<CardId> ids;
    for (const auto& config : list)
        if (config != nullptr && pass(*config)) ids.push_back(config->Id);
    return ids;
}

// A lookup that needs the card's config found none: every card is configured by title data,
// so this is a broken or missing "PowerUpCardConfig"; the caller answers its safe default.
void NoConfig(const char* step, CardId cardId, const char* answer) {
    Platform::Log::Warning("[CardManager] - {0}: no config for card {1}, answered {2}", step,
                           Platform::EnumName(cardId), answer);
}

}  // namespace

const CardManager::ConfigList& CardManager::CardConfigDataList() const {
    Data::CardConfigDataRepository* repository =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CardConfig>();
    // The fallback is a member and not a local, because the method returns a reference that has to
    // outlive the call.
    return repository != nullptr ? repository->GetCardConfigDataList() : _noConfigs;
}

const CardManager::ConfigList& CardManager::OriginalCardConfigDataList() const {
    Data::CardConfigDataCollection* collection = ConfigCollection();
    return collection != nullptr ? collection->OriginalCardConfigDataList : _noConfigs;
}

// Returns the stored list itself, so writing to it changes the inventory without saving it. Copy
// it before sorting or filtering, as CardBurnManager::GetCardDataList does.
std::vector<CardData>& CardManager::PlayerCardDataList() {
    Data::CardDataRepositoryCollection* collection = CardCollection();
    if (collection != nullptr) return collection->CardDataList;
    // Nothing written here reaches the player's file; start empty at every read.
    _noCards.clear();
    return _noCards;
}

// Takes the list as it is and does not save. It has to hold one stack per card: of two stacks for
// the same card, GetCardPlayerData would find only the first.
void CardManager::SetPlayerCardDataList(std::vector<CardData> list) {
    Data::CardDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Card>("CardManager", "SetPlayerCardDataList");
    if (collection == nullptr) return;
    collection->CardDataList = std::move(list);
}

void CardManager::SaveCards() const {
    Data::CardDataRepository* repository = App::Need<App::RepositorySlot::Card>("CardManager", "Save");
    if (repository == nullptr) return;
    repository->Save();
}

// --- inventory changes ---

void CardManager::AddCardToPlayer(CardId cardId, int amount) {
    Data::CardDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Card>("CardManager", "AddCardToPlayer");
    if (collection == nullptr) return;
    // The collection was checked above, so null here means that the card is not owned yet.
    CardData* stack = GetCardPlayerData(cardId);
    if (stack == nullptr) {
        // A new stack counts for no task and no career total: only copies added to a card
        // already owned do.
        collection->CardDataList.push_back(CardData{cardId, amount});
        // The push may have moved the stacks in memory, so CardData pointers taken before it no
        // longer hold.
        SaveCards();
        return;
    }
    // A plain += could overflow the int, which is undefined behaviour, so the sum goes through the
    // saturating helper.
    Platform::Saturating::Increase(stack->Count, amount);
    // The amount added is reported, not the new count: 2 copies added to a stack of 3 make 5,
    // while the task and the career total each get 2.
    if (auto* tasks = App::NeedAs<App::AppManagerSlot::Tasks, ITaskReports>("CardManager", "AddCardToPlayer"))
        tasks->IncreaseTaskProgress(Data::TaskProgress(Data::TaskSubType::EarnPowerUpCard, amount));
    SaveCards();
    // Looked up after the save, so without a StatsManager the copies are still stored and only the
    // career total misses them.
    if (StatsManager* stats = App::Need<App::AppManagerSlot::Stats>("CardManager", "AddCardToPlayer"))
        stats->AddTotalCardDataAmount(amount);
}

// Each entry is added and saved on its own and sees the result of the one before. If a card not
// yet owned is listed twice, the first entry makes the stack and the second counts for the task
// and the career total.
void CardManager::AddCardListToPlayer(const std::vector<CardData>& list) {
    for (const CardData& entry : list) AddCardToPlayer(entry.CardId, entry.Count);
}

void CardManager::RemoveCardFromPlayer(CardId cardId, int amount) {
    Data::CardDataRepositoryCollection* collection =
        App::NeedData<App::RepositorySlot::Card>("CardManager", "RemoveCardFromPlayer");
    if (collection == nullptr) return;
    std::vector<CardData>& cards = collection->CardDataList;
    auto stack =
        std::find_if(cards.begin(), cards.end(), [cardId](const CardData& c) { return c.CardId == cardId; });
    // Returning here keeps a card that is not owned from causing a save or raising the used total.
    if (stack == cards.end()) return;
    // From a stack of 3, removing 2 leaves 1. Removing 3 gives 0 and removing 5 gives -2; both are
    // below 1, so the stack is erased.
    stack->Count -= amount;
    // Erasing shifts the later stacks forward and invalidates the iterator, so stack must not be
    // used after this line.
    if (stack->Count < 1) cards.erase(stack);
    SaveCards();
    if (StatsManager* stats = App::Need<App::AppManagerSlot::Stats>("CardManager", "RemoveCardFromPlayer"))
        stats->AddTotalUsedCardDataAmount(amount);
}

// --- queries ---

CardData* CardManager::GetCardPlayerData(CardId cardId) {
    // The result points into the stored list, so a change made through it alters the inventory but
    // is not saved by itself.
    Data::CardDataRepositoryCollection* collection = CardCollection();
    if (collection == nullptr) return nullptr;
    for (CardData& stack : collection->CardDataList)
        if (stack.CardId == cardId) return &stack;
    return nullptr;
}

// Counts copies, not different cards: stacks of 3 and 2 give 5.
int CardManager::GetTotalPlayerCardCount() {
    int total = 0;
    for (const CardData& stack : PlayerCardDataList()) total += stack.Count;
    return total;
}

int CardManager::GetSelectableCardCountByLevel() const {
    switch (Helpers::PlayerLevel::Current()) {
        case 1:
            return 1;
        case 2:
            return 2;
        // This also takes any level below 1, so level 0 gets the full deck count and not a smaller
        // one.
        default:
            return App::Config::NORMAL_MODE_MAX_DECK_COUNT;
    }
}

// The const covers this manager, not the config: a write through the pointer changes the config in
// use, and later lookups see it.
CardConfigData* CardManager::GetCardConfigData(CardId cardId) const {
    return FindConfig(CardConfigDataList(), cardId);
}

CardConfigData* CardManager::GetOriginalCardConfigData(CardId cardId) const {
    return FindConfig(OriginalCardConfigDataList(), cardId);
}

bool CardManager::IsCardLocked(CardId cardId) const {
    const CardConfigData* config = GetCardConfigData(cardId);
    // Such a card counts as locked here, yet it appears in neither the unlocked nor the locked id
    // list, as both are built from the configs.
    if (config == nullptr) {
        NoConfig("IsCardLocked", cardId, "locked");
        return true;
    }
    // Reaching the unlock level is enough: a card with unlock level 5 is locked at level 4 and
    // open at level 5. The comparisons in the id lists have to keep the same boundary.
    return Helpers::PlayerLevel::Current() < config->UnlockLevel;
}

CardRarity CardManager::GetCardRarity(CardId cardId) const {
    const CardConfigData* config = GetCardConfigData(cardId);
    // The fallback applies to this lookup only; GetPlayerCardListByRarity leaves out a stack
    // without a config instead of treating it as Common.
    if (config == nullptr) {
        NoConfig("GetCardRarity", cardId, "Common");
        return CardRarity::Common;
    }
    return config->Rarity;
}

std::vector<CardId> CardManager::GetUnlockedCardIdList() const {
    // The level is read once, before the filter runs, so each config is compared with the same
    // value.
    const int level = Helpers::PlayerLevel::Current();
    return IdsWhere(CardConfigDataList(),
                    [level](const CardConfigData& c) { return c.UnlockLevel <= level; });
}

std::vector<CardId> CardManager::GetListOfCardsEqualToPlayerLevel() const {
    const int level = Helpers::PlayerLevel::Current();
    return IdsWhere(CardConfigDataList(),
                    [level](const CardConfigData& c) { return c.UnlockLevel == level; });
}

// For example, at player level 2 with unlock levels 7, 4, 1 and 7 in config order, the third card
// drops out, the second comes first, and the two at 7 follow in their config order.
std::vector<CardId> CardManager::GetLockedCardIdList() const {
    const int level = Helpers::PlayerLevel::Current();
    const ConfigList& configs = CardConfigDataList();
    std::vector<CardId> ids;
    // Keeps the first place of a repeated id, so the stable sort below starts from config order.
    for (CardId id : IdsWhere(configs, [level](const CardConfigData& c) { return c.UnlockLevel > level; }))
        if (std::find(ids.begin(), ids.end(), id) == ids.end()) ids.push_back(id);
    // Each id sorts by its first config's level, which is the one FindConfig answers.
    std::stable_sort(ids.begin(), ids.end(), [&configs](CardId a, CardId b) {
        // Neither lookup can give null, because each id was taken from this same config list.
        return FindConfig(configs, a)->UnlockLevel < FindConfig(configs, b)->UnlockLevel;
    });
    return ids;
}

std::vector<CardId> CardManager::GetAllCardList() const {
    return IdsWhere(CardConfigDataList(), [](const CardConfigData&) { return true; });
}

std::vector<CardData*> CardManager::GetPlayerCardListByRarity(CardRarity rarity) {
    std::vector<CardData*> stacks;
    // Iterates by reference because the address of each stack is kept; a copy would be gone after
    // its turn. The pointers hold until a stack is added or removed.
    for (CardData& stack : PlayerCardDataList()) {
        const CardConfigData* config = GetCardConfigData(stack.CardId);
        if (config != nullptr && config->Rarity == rarity) stacks.push_back(&stack);
    }
    return stacks;
}

std::vector<CardId> CardManager::GetUnlockedCardIdListByRarity(CardRarity rarity) const {
    const int level = Helpers::PlayerLevel::Current();
    // Uses the same level test as GetUnlockedCardIdList and adds the rarity, so the result is a
    // subset of that list in the same order.
    return IdsWhere(CardConfigDataList(), [level, rarity](const CardConfigData& c) {
        return c.Rarity == rarity && c.UnlockLevel <= level;
    });
}

float CardManager::GetCardDuration(CardId cardId, UserType userType) const {
    const CardConfigData* config = GetCardConfigData(cardId);
    // Returns before the boost is asked for, so a boost alone never passes for a duration.
    if (config == nullptr) {
        NoConfig("GetCardDuration", cardId, "0 s");
        return 0.0f;
    }
    // A configured 5 s with a boost of 1.5 s gives 6.5 s; a boost of 0 leaves the configured
    // value.
    return config->Duration + GetCharacterCardBoostValue(cardId, userType);
}

float CardManager::GetCharacterCardBoostValue(CardId cardId, UserType userType) const {
    const ICharacters* characters =
        App::NeedAs<App::AppManagerSlot::Character, ICharacters>("CardManager", "GetCharacterCardBoostValue");
    if (characters == nullptr) return 0.0f;
    switch (userType) {
        case UserType::Player:
            return characters->GetEquippedCharacterCurrentDurationBoostValue(cardId);
        case UserType::Enemy: {
            // The generated opponent's character; without an opponent there is no boost.
            const auto* opponents =
                App::Need<App::AppManagerSlot::Opponent>("CardManager", "GetCharacterCardBoostValue");
            if (opponents == nullptr) return 0.0f;
            const Data::OpponentInfo* opponent = opponents->OpponentInfo();
            // Both pointers are tested because the character is dereferenced in the call below.
            if (opponent == nullptr || opponent->CharacterData == nullptr) return 0.0f;
            return characters->GetCharacterCurrentDurationBoostValue(*opponent->CharacterData, cardId);
        }
    }
    // Reached only by a value that is neither Player nor Enemy.
    return 0.0f;
}

bool CardManager::DoesCardHaveCharacterSynergy(const std::string& characterId, CardId cardId) const {
    const ICharacters* characters = App::NeedAs<App::AppManagerSlot::Character, ICharacters>(
        "CardManager", "DoesCardHaveCharacterSynergy");
    if (characters == nullptr) return false;
    // The character's active period boosts the card.
    const Data::CharacterData* character = characters->GetCharacterData(characterId);
    // Null is handed down the chain: an unknown character, one without a config, or one without a
    // period for its ActivePeriod ends in false.
    const Data::CharacterConfigData* config = character != nullptr ? character->ConfigData() : nullptr;
    // character needs no test of its own here, because config can be non-null only when character
    // is.
    const Data::CharacterPeriodConfigData* period =
        config != nullptr ? config->GetCharacterPeriodConfigData(character->ActivePeriod) : nullptr;
    // The entry's presence decides; its boost value is not read, so an entry with a boost of 0
    // would count as synergy too.
    return period != nullptr && period->GetCharacterPowerUpCardBoostConfigData(cardId) != nullptr;
}

}  // namespace Tessaly::Swishvale::Application::Managers
