/*
 * Turns a saved player file of an early version into the shipped one. OnUpdateDataCollection()
 * decides by the saved version: it returns the saved collection itself, or has FromV1() build a
 * new one from the saved records and the character configuration. In a migration the configuration
 * sets which characters exist and in what order, so a saved record of an id it does not list is
 * left behind. The saved collection is read, not altered.
 */
#include <algorithm>

#include "app/ConfigRepositoryContainer.h"
#include "characters/application/data/CharacterConfigDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "platform/core/Log.h"

// The migrations of the player file "Character".
namespace Tessaly::Swishvale::Data {
namespace {

using Common::CharacterPeriod;

template <typename T>
const T* SavedWithId(const std::vector<T>& list, const std::string& id) {
    auto found = std::find_if(list.begin(), list.end(), [&id](const T& entry) { return entry.Id == id; });
    return found != list.end() ? &*found : nullptr;
}

// Leaves IsCharacterMaxed and the fields of the derived record to the caller.
template <typename T>
void SetNotOwned(T& record) {
    record.ActivePeriod = CharacterPeriod::None;
    record.PeriodLevel = 0;
    record.TotalLevel = 0;
}

// The first file kept levels of its own: every configured character starts over from the
// configuration, a bought default character at Rookie 1 and an unbought one not owned; the
// premium records stand as saved.
std::shared_ptr<CharacterDataRepositoryCollection> FromV1(const CharacterConfigDataRepository& config,
                                                          const CharacterDataRepositoryCollection& local,
                                                          const CharacterDataRepositoryCollection& saved) {
    auto migrated = std::make_shared<CharacterDataRepositoryCollection>();
    CharacterUserData& data = migrated->UserData;
    const CharacterUserData& old = saved.UserData;
    const std::map<std::string, bool>& oldMap = saved.CharacterItemViewLockAnimationMap;
    std::map<std::string, bool>& map = migrated->CharacterItemViewLockAnimationMap;

    for (const DefaultCharacterConfigData& characterConfig : config.DefaultCharacterConfigDataList()) {
        DefaultCharacterData record;
        if (const DefaultCharacterData* kept =
                SavedWithId(old.DefaultCharacterDataList, characterConfig.Id)) {
            // The copy comes first so that the resets after it win: a bought character saved as
            // maxed with a TotalLevel of 7 ends at Rookie, level 1, not maxed.
            record = *kept;
            record.IsCharacterMaxed = false;
            if (record.IsPurchased) {
                record.ActivePeriod = CharacterPeriod::Rookie;
                record.PeriodLevel = 1;
                record.TotalLevel = 1;
            } else {
                SetNotOwned(record);
            }
        } else {
            record.IsPurchased = false;
            SetNotOwned(record);
        }
        // Written after both branches, so a kept record also takes its card id and type from the
        // configuration.
        record.Id = characterConfig.Id;
        record.CardId = characterConfig.CardId;
        record.Type = characterConfig.Type;
        data.DefaultCharacterDataList.push_back(std::move(record));
    }

    for (const PremiumCharacterConfigData& characterConfig : config.PremiumCharacterConfigDataList()) {
        PremiumCharacterData record;
        if (const PremiumCharacterData* kept =
                SavedWithId(old.PremiumCharacterDataList, characterConfig.Id)) {
            // Unlike a default character, a kept premium record stays whole: levels, card count
            // and card id are the saved ones.
            record = *kept;
        } else {
            record.Id = characterConfig.Id;
            record.CardId = characterConfig.CardId;
            record.Type = characterConfig.Type;
            record.CardCount = 0;
            SetNotOwned(record);
        }
        data.PremiumCharacterDataList.push_back(std::move(record));
    }

    // The unlock-animation flags of the configured characters only; a bought default
    // character has nothing left to show.
    for (const DefaultCharacterData& record : data.DefaultCharacterDataList) {
        // Only a missing flag falls back to the purchase state: a bought character without a flag
        // gets true, but a saved false stays false even when it is bought.
        auto found = oldMap.find(record.Id);
        map[record.Id] = found != oldMap.end() ? found->second : record.IsPurchased;
    }
    for (const PremiumCharacterData& record : data.PremiumCharacterDataList) {
        auto found = oldMap.find(record.Id);
        // The second test runs only when the id was found, as the end iterator must not be read. A
        // missing flag gives false.
        map[record.Id] = found != oldMap.end() && found->second;
    }

    data.HasInitialPackOpened = old.HasInitialPackOpened;
    // The saved choice survives only when the configuration has no default characters; otherwise
    // the first of them is equipped.
    data.EquippedCharacterId = old.EquippedCharacterId;
    if (!config.DefaultCharacterConfigDataList().empty())
        data.EquippedCharacterId = config.DefaultCharacterConfigDataList().front().Id;

    // Not migrated again at the next load.
    migrated->Version = local.Version;
    return migrated;
}

}  // namespace

std::shared_ptr<CharacterDataRepositoryCollection> CharacterDataRepository::OnUpdateDataCollection(
    std::shared_ptr<CharacterDataRepositoryCollection> local,
    std::shared_ptr<CharacterDataRepositoryCollection> saved) {
    const std::string version = saved->Version.value_or("");
    Platform::Log::Info("[{0}] - OnUpdateDataCollection: saved version \"{1}\", default \"{2}\"", ClassName(),
                        version, local->Version.value_or(""));
    // An absent version was read as empty and migrates like 1.0. The shipped default must carry
    // some other version: FromV1() copies it, and with 1.0 there the file would migrate, and reset
    // its default characters' levels, each time it came through here.
    if (!version.empty() && version != "1.0") return saved;

    const CharacterConfigDataRepository* config =
        App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::CharacterConfig>();
    // A repository that exists is not enough: with nothing loaded its list getters return empty
    // lists, which FromV1() could not tell from a configuration without characters.
    if (config == nullptr || config->DataCollection() == nullptr) {
        // Migrating without the configuration would drop every record: keep the old file,
        // which migrates at a later load.
        Platform::Log::Warning(
            "[{0}] - OnUpdateDataCollection: no character configuration; the saved file is kept",
            ClassName());
        return saved;
    }
    return FromV1(*config, *local, *saved);
}

}  // namespace Tessaly::Swishvale::Data
