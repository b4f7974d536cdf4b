#include "framework/data/KTitleDataReader.h"
#include "freetv/application/data/DailyRewardsConfigDataRepository.h"
#include "freetv/application/data/FreeTVRewardConfigDataRepository.h"

// The inject hooks of the Free TV and daily-rewards configs.
namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KJsonSerializerSettings;
using Tessaly::Data::KTitleDataReader;

struct FreeTVRewardConfigTitleData {
    FreeTVGemRewardConfigData GemRewardConfig;
    FreeTVGoldRewardConfigData GoldRewardConfig;
    FreeTVCardRewardConfigData CardRewardConfig;
    FreeTVBoxRewardConfigData BoxRewardConfig;
    std::optional<std::vector<FreeTVCharacterCardPackRewardConfigData>> CharacterCardPackRewardConfigList;
    TESSALY_JSON_FIELDS(GemRewardConfig, GoldRewardConfig, CardRewardConfig, BoxRewardConfig,
                        CharacterCardPackRewardConfigList)
};

// A plain step with the kind's own Type and Amount.
std::unique_ptr<FreeTVBoxRewardContent> Plain(const FreeTVBoxRewardContent& source) {
    auto step = std::make_unique<FreeTVBoxRewardContent>();
    step->Type = source.Type;
    step->Amount = source.Amount;
    return step;
}

// A repeatable box keeps only a box step's Id; every other step becomes plain.
void KeepRepeatableSteps(std::vector<std::unique_ptr<FreeTVBoxRewardContent>>& steps) {
    for (std::unique_ptr<FreeTVBoxRewardContent>& step : steps) {
        if (step && !dynamic_cast<FreeTVBoxRewardBoxContent*>(step.get())) step = Plain(*step);
    }
}

}  // namespace

void FreeTVRewardConfigDataRepository::OnInjectDataCollection(
    FreeTVRewardConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    AddFreeTVBoxContentConverter(settings);
    KTitleDataReader::Take<FreeTVRewardConfigTitleData>(
        ClassName(), "FreeTVRewardConfig_v4",
        [&](FreeTVRewardConfigTitleData& title) {
            FreeTVRewardConfigData& config = collection.FreeTVRewardConfigData;
            config.GemRewardConfig = title.GemRewardConfig;
            config.GoldRewardConfig = title.GoldRewardConfig;
            config.CardRewardConfig = title.CardRewardConfig;
            for (FreeTVRepeatableBoxRewardConfigData& box :
                 title.BoxRewardConfig.RepeatableBoxRewardConfigList) {
                KeepRepeatableSteps(box.RewardList);
            }
            config.BoxRewardConfig = std::move(title.BoxRewardConfig);
            if (title.CharacterCardPackRewardConfigList) {
                config.CharacterCardPackRewardConfigList =
                    std::move(*title.CharacterCardPackRewardConfigList);
            }
        },
        settings.Options());
}

void DailyRewardsConfigDataRepository::OnInjectDataCollection(
    DailyRewardsConfigDataRepositoryCollection& collection) {
    KJsonSerializerSettings settings;
    AddDailyRewardsDayConverter(settings);
    KTitleDataReader::TakeRecord(ClassName(), "DailyRewardsConfig_v3", collection, settings.Options());
}

}  // namespace Tessaly::Swishvale::Data
