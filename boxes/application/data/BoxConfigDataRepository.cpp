#include "boxes/application/data/BoxConfigDataRepository.h"

#include <optional>

#include "backend/titledata/PlayFabBoxConfigTitleData.h"
#include "framework/data/KTitleDataReader.h"

namespace Tessaly::Swishvale::Data {
namespace {

using Tessaly::Data::KTitleDataReader;

// Title data "BoxConfig_v4" in the backend's own record of its format.
using Backend::PlayFabBoxConfigTitleData;
using Backend::PlayFabBoxPrizeDropRateConfigData;
using Backend::PlayFabDefaultBoxConfigData;
using Backend::PlayFabFreeBoxConfig;
using Backend::PlayFabTimedBoxConfigData;

template <typename E>
std::optional<E> Parse(const std::string& name) {
    return Platform::EnumFromName<E>(name);
}

BoxPrizeDropRateConfigData ToPrizeTable(const PlayFabBoxPrizeDropRateConfigData& source) {
    BoxPrizeDropRateConfigData table;
    for (const auto& reward : source.CurrencyRewards)
        table.CurrencyRewards.push_back({reward.VCType, reward.MinAmount, reward.MaxAmount});
    table.CardRewards.TotalCardsCount = source.CardRewards.TotalCardCount;
    table.CardRewards.UniqueCardCount = source.CardRewards.UniqueCardCount;
    for (const auto& rate : source.CardRewards.DropRates) {
        if (std::optional<Common::CardRarity> rarity = Parse<Common::CardRarity>(rate.Rarity)) {
            table.CardRewards.DropRates.push_back({*rarity, rate.Percentage});
        }
    }
    return table;
}

std::vector<BoxPrizeDropRateConfigData> ToPrizeTables(
    const std::vector<PlayFabBoxPrizeDropRateConfigData>& sources) {
    std::vector<BoxPrizeDropRateConfigData> tables;
    for (const auto& source : sources) tables.push_back(ToPrizeTable(source));
    return tables;
}

// The box's type and rarity, or nothing (logged) when either does not parse.
template <typename TSource>
bool ParseKinds(const std::string& owner, const TSource& source, BoxType& type, Common::BoxRarity& rarity) {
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

std::optional<TimedBoxConfigData> ToTimedBox(const std::string& owner,
                                             const PlayFabTimedBoxConfigData& source) {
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

std::optional<DefaultBoxConfigData> ToDefaultBox(const std::string& owner,
                                                 const PlayFabDefaultBoxConfigData& source) {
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
    KTitleDataReader::Take<
        PlayFabBoxConfigTitleData>(owner, "BoxConfig_v4", [&](PlayFabBoxConfigTitleData& title) {
        collection.RequiredLevelForLastBoxSlot = title.RequiredLevelForLastBoxSlot;
        collection.MaxInventoryBoxCount = title.MaxInventoryBoxCount;
        collection.PriceConfigData.PriceUpdateInterval = title.PriceConfig.PriceUpdateInterval;
        collection.PriceConfigData.InstantUnlockSlotFullPricePercentage =
            title.PriceConfig.InstantUnlockSlotFullPricePercentage;
        collection.PriceConfigData.InstantUnlockActiveProcessPricePercentage =
            title.PriceConfig.InstantUnlockActiveProcessPricePercentage;
        collection.PriceConfigData.BoxPriceDurationValueConfigList.clear();
        for (const auto& step : title.PriceConfig.BoxPriceDurationValueConfigList)
            collection.PriceConfigData.BoxPriceDurationValueConfigList.push_back({step.Duration, step.Value});

        collection.RequiredAdByRarityConfig.clear();
        for (const auto& [name, count] : title.RequiredAdByRarityConfig) {
            if (std::optional<Common::BoxRarity> rarity = Parse<Common::BoxRarity>(name)) {
                collection.RequiredAdByRarityConfig[*rarity] = count;
            }
        }

        collection.TimedBoxConfigDataList.clear();
        for (const auto& source : title.TimedBoxConfigList) {
            if (auto box = ToTimedBox(owner, source))
                collection.TimedBoxConfigDataList.push_back(std::move(*box));
        }
        collection.DefaultBoxConfigDataList.clear();
        for (const auto& source : title.DefaultBoxConfigList) {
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
        for (const PlayFabFreeBoxConfig& source : title.FreeBoxConfigData.FreeBoxConfigList) {
            FreeBoxConfig config;
            config.Id = source.Id;
            config.BoxType = Parse<BoxType>(source.BoxType).value_or(BoxType::Free);
            config.PrizeDropRateConfig = ToPrizeTable(source.PrizeDropRateConfig);
            freeBox.FreeBoxConfigList.push_back(std::move(config));
        }
        for (const auto& court : title.FreeBoxConfigData.DropRates) {
            FreeBoxCourtBasedDropRateConfig rates;
            rates.CourtId = court.CourtId;
            for (const auto& rate : court.DropRate) rates.DropRate.push_back({rate.Id, rate.Percentage});
            freeBox.DropRates.push_back(std::move(rates));
        }
        collection.FreeBoxConfigData = std::move(freeBox);
    });
}

}  // namespace Tessaly::Swishvale::Data
