#include "framework/data/KTitleDataReader.h"
#include "game/application/data/AICardConfigDataRepository.h"
#include "game/application/data/AICharacterConfigDataRepository.h"
#include "game/application/data/AIConfigDataRepository.h"
#include "game/application/data/AILevelCourtConfigDataRepository.h"
#include "game/application/data/AIShotConfigDataRepository.h"

// The inject hooks of the opponent's config repositories.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

struct PremiumCharacterSelectionTitleData {
    int MaxLevel = 0;
    std::string Period;
    std::map<std::string, int> RatioList;
    TESSALY_JSON_FIELDS(MaxLevel, Period, RatioList)
};

struct AICharacterConfigTitleData {
    PremiumCharacterSelectionTitleData PremiumCharacterSelectionConfig;
    TESSALY_JSON_FIELDS(PremiumCharacterSelectionConfig)
};

struct AIConfigTitleData {
    std::vector<std::string> AIPlayFabIdList;
    TESSALY_JSON_FIELDS(AIPlayFabIdList)
};

}  // namespace

void AICardConfigDataRepository::OnInjectDataCollection(AICardConfigDataCollection& collection) {
    KTitleDataReader::Take<AICardConfigDataCollection>(
        ClassName(), "AICardConfig_v2", [&](AICardConfigDataCollection& title) {
            collection.ManipulatedLevel = title.ManipulatedLevel;
            collection.AICardUseClutchPlus10ScoreThreshold = title.AICardUseClutchPlus10ScoreThreshold;
            collection.AICardUseTimeCourtConfigDataList = std::move(title.AICardUseTimeCourtConfigDataList);
            collection.ManipulatedAICardUseTimeCourtConfigDataList =
                std::move(title.ManipulatedAICardUseTimeCourtConfigDataList);
        });
}

void AIShotConfigDataRepository::OnInjectDataCollection(AIShotConfigDataCollection& collection) {
    KTitleDataReader::Take<AIShotConfigDataCollection>(
        ClassName(), "AIShotConfig_v2", [&](AIShotConfigDataCollection& title) {
            collection.ShootTimeCourtConfigDataList = std::move(title.ShootTimeCourtConfigDataList);
            collection.ShotLevelConfigDataList = std::move(title.ShotLevelConfigDataList);
            collection.ShotRollCourtConfigDataList = std::move(title.ShotRollCourtConfigDataList);
            collection.MatchStreakConfigData = std::move(title.MatchStreakConfigData);
            collection.ManipulatedAIShotConfigData = std::move(title.ManipulatedAIShotConfigData);
        });
}

void AILevelCourtConfigDataRepository::OnInjectDataCollection(AILevelCourtConfigDataCollection& collection) {
    KTitleDataReader::Take<AILevelCourtConfigDataCollection>(
        ClassName(), "AILevelCourtConfig", [&](AILevelCourtConfigDataCollection& title) {
            collection.AILevelCourtConfigDataList = std::move(title.AILevelCourtConfigDataList);
            collection.AILevelRangeCourtConfigDataList = std::move(title.AILevelRangeCourtConfigDataList);
        });
}

void AICharacterConfigDataRepository::OnInjectDataCollection(AICharacterConfigDataCollection& collection) {
    KTitleDataReader::Take<AICharacterConfigTitleData>(
        ClassName(), "AICharacterConfig", [&](AICharacterConfigTitleData& title) {
            const PremiumCharacterSelectionTitleData& source = title.PremiumCharacterSelectionConfig;
            PremiumCharacterSelectionConfig config;
            config.MaxLevel = source.MaxLevel;
            config.Period = Platform::EnumFromName<Common::CharacterPeriod>(source.Period)
                                .value_or(Common::CharacterPeriod::Rookie);
            config.RatioList = source.RatioList;
            collection.PremiumCharacterSelectionConfigData = std::move(config);
        });
}

void AIConfigDataRepository::OnInjectDataCollection(AIConfigDataCollection& collection) {
    KTitleDataReader::Take<AIConfigTitleData>(ClassName(), "AIConfig", [&](AIConfigTitleData& title) {
        collection.AIPlayFabIdList = std::move(title.AIPlayFabIdList);
    });
}

}  // namespace Tessaly::Swishvale::Data
