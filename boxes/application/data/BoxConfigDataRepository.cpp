#include "boxes/application/data/BoxConfigDataRepository.h"

#include <optional>

#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

// Title data "BoxConfig_v4" as it arrives: enumerations as names, a few members named apart
// from the config's.
struct CardDropRateTitleData {
    std::string Rarity;
    int Percentage = 0;
    TESSALY_JSON_FIELDS(Rarity, Percentage)
};

struct CardRewardsTitleData {
    int TotalCardCount = 0;
    int UniqueCardCount = 0;
    std::vector<CardDropRateTitleData> DropRates;
    TESSALY_JSON_FIELDS(TotalCardCount, UniqueCardCount, DropRates)
};

struct PrizeTableTitleData {
    std::vector<BoxPrizeCurrencyConfigData> CurrencyRewards;
    CardRewardsTitleData CardRewards;
    TESSALY_JSON_FIELDS(CurrencyRewards, CardRewards)
};

struct BoxTitleData {
    std::string Id;
    std::string Name;
    std::string BoxType;
    std::string Rarity;
    int UnlockDuration = 0;
    std::string VCType;
    int InstantUnlockBasePrice = 0;
    int Price = 0;
    std::vector<PrizeTableTitleData> PrizeDropRateConfigList;
    TESSALY_JSON_FIELDS(Id, Name, BoxType, Rarity, UnlockDuration, VCType, InstantUnlockBasePrice, Price,
                        PrizeDropRateConfigList)
};

struct FreeBoxTitleData {
    std::string Id;
    std::string BoxType;
    PrizeTableTitleData PrizeDropRateConfig;
    TESSALY_JSON_FIELDS(Id, BoxType, PrizeDropRateConfig)
};

struct FreeBoxConfigTitleData {
    int Duration = 0;
    std::vector<FreeBoxTitleData> FreeBoxConfigList;
    std::vector<FreeBoxCourtBasedDropRateConfig> DropRates;
    TESSALY_JSON_FIELDS(Duration, FreeBoxConfigList, DropRates)
};

struct BoxConfigTitleData {
    int RequiredLevelForLastBoxSlot = 0;
    int MaxInventoryBoxCount = 0;
    BoxPriceConfigData PriceConfig;
    std::map<std::string, int> RequiredAdByRarityConfig;
    std::vector<BoxTitleData> TimedBoxConfigList;
    std::vector<BoxTitleData> DefaultBoxConfigList;
    BoxTitleData TutorialBoxConfig;
    FreeBoxConfigTitleData FreeBoxConfigData;
    TESSALY_JSON_FIELDS(RequiredLevelForLastBoxSlot, MaxInventoryBoxCount, PriceConfig,
                        RequiredAdByRarityConfig, TimedBoxConfigList, DefaultBoxConfigList, TutorialBoxConfig,
                        FreeBoxConfigData)
};

template <typename E>
std::optional<E> Parse(const std::string& name) {
    return Platform::EnumFromName<E>(name);
}

BoxPrizeDropRateConfigData ToPrizeTable(const PrizeTableTitleData& source) {
    BoxPrizeDropRateConfigData table;
    table.CurrencyRewards = source.CurrencyRewards;
    table.CardRewards.TotalCardsCount = source.CardRewards.TotalCardCount;
    table.CardRewards.UniqueCardCount = source.CardRewards.UniqueCardCount;
    for (const CardDropRateTitleData& rate : source.CardRewards.DropRates) {
        if (std::optional<Common::CardRarity> rarity = Parse<Common::CardRarity>(rate.Rarity)) {
            table.CardRewards.DropRates.push_back({*rarity, rate.Percentage});
        }
    }
    return table;
}

std::vector<BoxPrizeDropRateConfigData> ToPrizeTables(const std::vector<PrizeTableTitleData>& sources) {
    std::vector<BoxPrizeDropRateConfigData> tables;
    for (const PrizeTableTitleData& source : sources) tables.push_back(ToPrizeTable(source));
    return tables;
}

// The box's type and rarity, or nothing (logged) when either does not parse.
bool ParseKinds(const std::string& owner, const BoxTitleData& source, BoxType& type,
                Common::BoxRarity& rarity) {
    std::optional<BoxType> parsedType = Parse<BoxType>(source.BoxType);
    if (!parsedType) {
        Platform::Log::Info("[{0}] - OnInjectDataCollection: BoxId: {1} - BoxType can't be parsed", owner,
                            source.Id);
        return false;
    }
    std::optional<Common::BoxRarity> parsedRarity = Parse<Common::BoxRarity>(source.Rarity);
    if (!parsedRarity) {
        Platform::Log::Info("[{0}] - OnInjectDataCollection: BoxId: {1} - BoxRarity can't be parsed", owner,
                            source.Id);
        return false;
    }
    type = *parsedType;
    rarity = *parsedRarity;
    return true;
}

std::optional<TimedBoxConfigData> ToTimedBox(const std::string& owner, const BoxTitleData& source) {
    TimedBoxConfigData box;
    if (!ParseKinds(owner, source, box.BoxType, box.Rarity)) return std::nullopt;
    box.Id = source.Id;
    box.Name = source.Name;
    box.UnlockDuration = source.UnlockDuration;
    box.VCType = source.VCType;
    box.InstantUnlockBasePrice = source.InstantUnlockBasePrice;
    box.PrizeDropRateConfigList = ToPrizeTables(source.PrizeDropRateConfigList);
    return box;
}

std::optional<DefaultBoxConfigData> ToDefaultBox(const std::string& owner, const BoxTitleData& source) {
    DefaultBoxConfigData box;
    if (!ParseKinds(owner, source, box.BoxType, box.Rarity)) return std::nullopt;
    box.Id = source.Id;
    box.Name = source.Name;
    box.VCType = source.VCType;
    box.Price = source.Price;
    box.PrizeDropRateConfigList = ToPrizeTables(source.PrizeDropRateConfigList);
    return box;
}

}  // namespace

void BoxConfigDataRepository::OnInjectDataCollection(BoxConfigDataCollection& collection) {
    const std::string owner = ClassName();
    KTitleDataReader::Take<BoxConfigTitleData>(owner, "BoxConfig_v4", [&](BoxConfigTitleData& title) {
        collection.RequiredLevelForLastBoxSlot = title.RequiredLevelForLastBoxSlot;
        collection.MaxInventoryBoxCount = title.MaxInventoryBoxCount;
        collection.PriceConfigData = title.PriceConfig;

        collection.RequiredAdByRarityConfig.clear();
        for (const auto& [name, count] : title.RequiredAdByRarityConfig) {
            if (std::optional<Common::BoxRarity> rarity = Parse<Common::BoxRarity>(name)) {
                collection.RequiredAdByRarityConfig[*rarity] = count;
            }
        }

        collection.TimedBoxConfigDataList.clear();
        for (const BoxTitleData& source : title.TimedBoxConfigList) {
            if (auto box = ToTimedBox(owner, source))
                collection.TimedBoxConfigDataList.push_back(std::move(*box));
        }
        collection.DefaultBoxConfigDataList.clear();
        for (const BoxTitleData& source : title.DefaultBoxConfigList) {
            if (auto box = ToDefaultBox(owner, source))
                collection.DefaultBoxConfigDataList.push_back(std::move(*box));
        }
        if (auto tutorial = ToTimedBox(owner, title.TutorialBoxConfig)) {
            tutorial->VCType.clear();
            tutorial->InstantUnlockBasePrice = 0;
            collection.TutorialBoxConfigData = std::move(*tutorial);
        }

        Data::FreeBoxConfigData freeBox;
        freeBox.Duration = title.FreeBoxConfigData.Duration;
        for (const FreeBoxTitleData& source : title.FreeBoxConfigData.FreeBoxConfigList) {
            FreeBoxConfig config;
            config.Id = source.Id;
            config.BoxType = Parse<BoxType>(source.BoxType).value_or(BoxType::Free);
            config.PrizeDropRateConfig = ToPrizeTable(source.PrizeDropRateConfig);
            freeBox.FreeBoxConfigList.push_back(std::move(config));
        }
        freeBox.DropRates = title.FreeBoxConfigData.DropRates;
        collection.FreeBoxConfigData = std::move(freeBox);
    });
}

}  // namespace Tessaly::Swishvale::Data
