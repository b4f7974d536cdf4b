/*
 * Turns the backend's box title data into the typed collection and answers lookups from it.
 * OnInjectDataCollection uses the record in two forms, typed for the values and raw JSON to see
 * which members are present. Enumeration names go through Parse, boxes and prize tables through
 * the To helpers. Larger parts are built in locals and moved in, so each replaces the shipped part
 * whole instead of adding to it. The order of lists is kept, because lookups take the first match
 * and prize tables are picked by index.
 */
#include "boxes/application/data/BoxConfigDataRepository.h"

#include <optional>

#include "backend/titledata/PlayFabBoxConfigTitleData.h"
#include "boxes/application/data/BoxNameParse.h"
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

// A name that matches no enumerator gives nullopt, and the caller decides what is lost with it: a
// whole box, one drop rate or one map entry.
template <typename E>
std::optional<E> Parse(const std::string& name) {
    return ParseExactName<E>(name);
}

// Returns a pointer into the list itself, so it dangles once the list is replaced or grows. With
// duplicate ids the earliest entry hides the rest.
template <typename T>
const T* FindById(const std::vector<T>& list, const std::string& id) {
    for (const T& entry : list)
        if (entry.Id == id) return &entry;
    return nullptr;
}

BoxPrizeDropRateConfigData ToPrizeTable(const PlayFabBoxPrizeDropRateConfigData& source) {
    BoxPrizeDropRateConfigData table;
    // The braces fill the target by position, so its fields must stay in the order type, minimum,
    // maximum.
    for (const auto& reward : source.CurrencyRewards)
        table.CurrencyRewards.push_back({reward.VCType, reward.MinAmount, reward.MaxAmount});
    table.CardRewards.TotalCardsCount = source.CardRewards.TotalCardCount;
    table.CardRewards.UniqueCardCount = source.CardRewards.UniqueCardCount;
    for (const auto& rate : source.CardRewards.DropRates) {
        // A rate with an unknown rarity is left out without a log line, and the others are not
        // rescaled: 70, 20 and 10 with the middle one unknown leaves 70 and 10, a sum of 80.
        if (std::optional<Common::CardRarity> rarity = Parse<Common::CardRarity>(rate.Rarity)) {
            table.CardRewards.DropRates.push_back({*rarity, rate.Percentage});
        }
    }
    return table;
}

std::vector<BoxPrizeDropRateConfigData> ToPrizeTables(
    const std::vector<PlayFabBoxPrizeDropRateConfigData>& sources) {
    std::vector<BoxPrizeDropRateConfigData> tables;
    // One table out for each table in, in the same order. A timed box won on court "3" uses index
    // 2, so leaving one out here would shift the later courts to the wrong table.
    for (const auto& source : sources) tables.push_back(ToPrizeTable(source));
    return tables;
}

// The box's type and rarity, or nothing (logged) when either does not parse.
template <typename TSource>
bool ParseKinds(const std::string& owner, const TSource& source, BoxType& type, Common::BoxRarity& rarity) {
    // The type is checked first, so a box with both names unknown logs only its type.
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
    // Written only after both names have parsed, so a failure leaves the caller's values
    // untouched.
    type = *parsedType;
    rarity = *parsedRarity;
    return true;
}

// Gives nullopt when the type or rarity is unknown, after ParseKinds has logged the box id. Serves
// the timed list and the tutorial box alike.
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

// The store box counterpart of ToTimedBox: it carries a Price and has no unlock duration.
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

// nullptr means either that nothing is loaded or that no timed box has this id.
const TimedBoxConfigData* BoxConfigDataRepository::GetTimedBoxConfigData(const std::string& id) const {
    const BoxConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? FindById(collection->TimedBoxConfigDataList, id) : nullptr;
}

const DefaultBoxConfigData* BoxConfigDataRepository::GetDefaultBoxConfigData(const std::string& id) const {
    const BoxConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? FindById(collection->DefaultBoxConfigDataList, id) : nullptr;
}

// Once a collection is loaded this is not null, even if the record brought no usable tutorial box;
// the answer is then the value the collection already held.
const TimedBoxConfigData* BoxConfigDataRepository::GetTutorialBoxConfigData() const {
    const BoxConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? &collection->TutorialBoxConfigData : nullptr;
}

const BoxPriceConfigData* BoxConfigDataRepository::GetBoxPriceConfigData() const {
    const BoxConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? &collection->PriceConfigData : nullptr;
}

const Data::FreeBoxConfigData* BoxConfigDataRepository::GetFreeBoxConfigData() const {
    const BoxConfigDataCollection* collection = DataCollection();
    return collection != nullptr ? &collection->FreeBoxConfigData : nullptr;
}

void BoxConfigDataRepository::OnInjectDataCollection(BoxConfigDataCollection& collection) {
    constexpr const char* KEY = "BoxConfig_v4";
    const std::string owner = ClassName();
    const Platform::Json* record = KTitleDataReader::Record(owner, KEY);
    // This return and the one after the typed read come before the first write to the collection,
    // so a record that can't be had or read leaves it as it was.
    if (record == nullptr) return;
    std::optional<PlayFabBoxConfigTitleData> read =
        KTitleDataReader::Read<PlayFabBoxConfigTitleData>(owner, KEY, *record);
    if (!read) return;
    const PlayFabBoxConfigTitleData& title = *read;
    // A record without a member would otherwise read as an empty one: no boxes, no prices.
    auto has = [&](const char* name) { return KTitleDataReader::Member(*record, name) != nullptr; };

    // Presence decides, not the value: a level of 0 in the record replaces the shipped one.
    if (has("RequiredLevelForLastBoxSlot"))
        collection.RequiredLevelForLastBoxSlot = title.RequiredLevelForLastBoxSlot;
    if (has("MaxInventoryBoxCount")) collection.MaxInventoryBoxCount = title.MaxInventoryBoxCount;
    if (has("PriceConfig")) {
        // Starts from an empty price config, so the record's price points are not appended to the
        // shipped ones. Presence is checked for PriceConfig as a whole, not for the fields inside
        // it.
        BoxPriceConfigData price;
        price.PriceUpdateInterval = title.PriceConfig.PriceUpdateInterval;
        price.InstantUnlockSlotFullPricePercentage = title.PriceConfig.InstantUnlockSlotFullPricePercentage;
        price.InstantUnlockActiveProcessPricePercentage =
            title.PriceConfig.InstantUnlockActiveProcessPricePercentage;
        for (const auto& step : title.PriceConfig.BoxPriceDurationValueConfigList)
            price.BoxPriceDurationValueConfigList.push_back({step.Duration, step.Value});
        collection.PriceConfigData = std::move(price);
    }
    if (has("RequiredAdByRarityConfig")) {
        // A rarity the record doesn't name ends up with no entry at all, since the new map
        // replaces the shipped one instead of merging with it.
        std::map<Common::BoxRarity, int> ads;
        for (const auto& [name, count] : title.RequiredAdByRarityConfig) {
            if (std::optional<Common::BoxRarity> rarity = Parse<Common::BoxRarity>(name))
                ads[*rarity] = count;
        }
        collection.RequiredAdByRarityConfig = std::move(ads);
    }

    // Both box lists are converted here but stored at the end, under their own presence checks.
    std::vector<DefaultBoxConfigData> defaults;
    for (const auto& source : title.DefaultBoxConfigList) {
        if (auto box = ToDefaultBox(owner, source)) defaults.push_back(std::move(*box));
    }
    std::vector<TimedBoxConfigData> timed;
    for (const auto& source : title.TimedBoxConfigList) {
        if (auto box = ToTimedBox(owner, source)) timed.push_back(std::move(*box));
    }
    if (has("TutorialBoxConfig")) {
        // A tutorial box that doesn't parse leaves the shipped one in place, unlike the lists,
        // where a rejected box is simply missing from the new list.
        if (auto tutorial = ToTimedBox(owner, title.TutorialBoxConfig)) {
            // The tutorial box is never bought or skipped with gems.
            tutorial->VCType.clear();
            tutorial->InstantUnlockBasePrice = 0;
            collection.TutorialBoxConfigData = std::move(*tutorial);
        }
    }

    if (has("FreeBoxConfigData")) {
        Data::FreeBoxConfigData freeBox;
        freeBox.Duration = title.FreeBoxConfigData.Duration;
        for (const PlayFabFreeBoxConfig& source : title.FreeBoxConfigData.FreeBoxConfigList) {
            std::optional<BoxType> type = Parse<BoxType>(source.BoxType);
            // Skips only this free box, without a log line; the ones after it are still read.
            if (!type) continue;
            FreeBoxConfig config;
            config.Id = source.Id;
            config.BoxType = *type;
            config.PrizeDropRateConfig = ToPrizeTable(source.PrizeDropRateConfig);
            freeBox.FreeBoxConfigList.push_back(std::move(config));
        }
        for (const auto& court : title.FreeBoxConfigData.DropRates) {
            FreeBoxCourtBasedDropRateConfig rates;
            rates.CourtId = court.CourtId;
            // The order of the rates is kept because the free box roll adds percentages up in this
            // order, so it decides which draws pick which box.
            for (const auto& rate : court.DropRate) rates.DropRate.push_back({rate.Id, rate.Percentage});
            freeBox.DropRates.push_back(std::move(rates));
        }
        collection.FreeBoxConfigData = std::move(freeBox);
    }

    // A list that is present but has no box left after parsing still replaces the shipped list,
    // with an empty one.
    if (has("DefaultBoxConfigList")) collection.DefaultBoxConfigDataList = std::move(defaults);
    if (has("TimedBoxConfigList")) collection.TimedBoxConfigDataList = std::move(timed);
}

}  // namespace Tessaly::Swishvale::Data
