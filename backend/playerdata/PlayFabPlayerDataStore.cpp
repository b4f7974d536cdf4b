/*
 * Turns the raw text entries of a read-only reply into typed records held in static members that
 * the whole process shares. Save handles each key on its own, so one bad entry doesn't cost the
 * others, and UpdateRepository tells readers whether the last reply carried data.
 */
#include "backend/playerdata/PlayFabPlayerDataStore.h"

#include "platform/core/Log.h"
#include "platform/json/JsonCodec.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::Log;

template <typename T>
std::shared_ptr<const T> Entry(const std::map<std::string, Platform::PlayFab::UserDataRecord>& data,
                               const std::string& key) {
    auto it = data.find(key);
    if (it == data.end()) return nullptr;
    // The record is filled while still private and handed out as const only after a full parse.
    auto record = std::make_shared<T>();
    if (auto error = Platform::JsonCodec::FromText(it->second.Value, *record)) {
        Log::Error(
            "PlayFabService.PlayFabServiceModulePlayerData.SavePlayerReadOnlyData: {0} does not read ({1})",
            key, error->Text());
        return nullptr;
    }
    return record;
}

}  // namespace

void PlayFabPlayerDataStore::Save(const std::map<std::string, Platform::PlayFab::UserDataRecord>* data) {
    Log::Info("PlayFabService.PlayFabServiceModulePlayerData.SavePlayerReadOnlyData");
    if (data == nullptr) {
        Log::Info(
            "PlayFabService.PlayFabServiceModulePlayerData.SaveTitleData: Acquired PlayerReadOnly is null!");
        UpdateRepository = false;
        return;
    }
    UpdateRepository = true;
    // Each assignment replaces the old record, even with null when the key is missing. The type
    // needs its namespace because the member of the same name hides it here.
    PlayFabFreeBoxPlayerReadOnlyData = Entry<Backend::PlayFabFreeBoxPlayerReadOnlyData>(*data, "FreeBoxData");
    PlayFabFreeTVRewardsPlayerReadOnlyData =
        Entry<Backend::PlayFabFreeTVRewardsPlayerReadOnlyData>(*data, "FreeTVRewardData");
    PlayFabCharacterUserReadOnlyData =
        Entry<Infrastructure::Backend::PlayFabCharacterUserReadOnlyData>(*data, "CharacterData");
}

void PlayFabPlayerDataStore::Reset() {
    UpdateRepository = false;
    PlayFabFreeBoxPlayerReadOnlyData.reset();
    PlayFabFreeTVRewardsPlayerReadOnlyData.reset();
    PlayFabCharacterUserReadOnlyData.reset();
}

}  // namespace Tessaly::Swishvale::Backend
