#include "lobby/application/data/LevelDataRepository.h"

#include <string_view>

#include "backend/titledata/PlayFabLevelConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"
#include "lobby/application/data/LevelTable.h"
#include "platform/core/Log.h"
#include "platform/numeric/Saturating.h"

namespace Tessaly::Swishvale::Data {
namespace {

// Turns the stored XP into as many levels as it pays for. A table no level can be reckoned
// with (taken from title data) gives way to the shipped one; when that one is unsound too,
// level and XP stay as stored. True when level or XP changed.
bool NormaliseLevel(std::string_view owner, LevelDataRepositoryCollection& collection,
                    const std::vector<LevelInfoData>& shippedTable,
                    const LevelInfoConfigData& shippedConfig) {
    if (auto fault = LevelTable::Fault(collection.LevelInfoDataList, collection.LevelInfoConfigData)) {
        Platform::Log::Error(
            "[{0}] - OnInjectDataCollection: the level table is unusable ({1}); the shipped "
            "table stays",
            owner, *fault);
        collection.LevelInfoDataList = shippedTable;
        collection.LevelInfoConfigData = shippedConfig;
        if (auto shippedFault = LevelTable::Fault(shippedTable, shippedConfig)) {
            Platform::Log::Error(
                "[{0}] - OnInjectDataCollection: the shipped level table is unusable too ({1}); "
                "level and XP stay as stored",
                owner, *shippedFault);
            return false;
        }
    }
    const PlayerLevelData stored = collection.PlayerLevelData;
    LevelTable::Normalise(collection.PlayerLevelData, collection.LevelInfoDataList,
                          collection.LevelInfoConfigData);
    const bool changed =
        collection.PlayerLevelData.Level != stored.Level || collection.PlayerLevelData.Xp != stored.Xp;
    if (changed) {
        Platform::Log::Info(
            "[{0}] - OnInjectDataCollection: level {1} with {2} XP becomes level {3} with {4} XP", owner,
            stored.Level, stored.Xp, collection.PlayerLevelData.Level, collection.PlayerLevelData.Xp);
    }
    return changed;
}

}  // namespace

using Tessaly::Data::KTitleDataReader;

void LevelDataRepository::OnInjectDataCollection(LevelDataRepositoryCollection& collection) {
    // The shipped table (the merge put it here), kept should title data give an unusable one.
    const std::vector<LevelInfoData> shippedTable = collection.LevelInfoDataList;
    const LevelInfoConfigData shippedConfig = collection.LevelInfoConfigData;

    using Backend::PlayFabLevelConfigTitleData;
    KTitleDataReader::Take<PlayFabLevelConfigTitleData>(
        ClassName(), "LevelConfig", [&](PlayFabLevelConfigTitleData& title) {
            collection.LevelInfoDataList = std::move(title.RequiredXpPerLevel);
            collection.LevelInfoConfigData.RepeatingIncreaseXp = title.RepeatingIncreaseXp;
        });

    using Platform::Saturating;
    PlayerLevelData& player = collection.PlayerLevelData;
    const bool levelInside =
        Saturating::ClampLoaded(player.Level, 1, Saturating::MAX, ClassName(), "PlayerLevelData.Level");
    const bool xpInside = Saturating::ClampLoadedCount(player.Xp, ClassName(), "PlayerLevelData.Xp");

    // Saved only when it changed: a load by itself writes no player file (a first start keeps
    // the shipped defaults until the first save).
    const bool normalised = NormaliseLevel(ClassName(), collection, shippedTable, shippedConfig);
    if (normalised || !levelInside || !xpInside) Save();
}

}  // namespace Tessaly::Swishvale::Data
