/*
 * Copies card tuning between the designer's assets and the loaded card configurations, in either
 * direction. Init and SetCardConfigData write the assets over the live list, ResetCardConfig
 * brings the original title data back through the asset, and TakeCardAssetsFromTitleData builds a
 * new set of assets from the originals. Each copy goes through CopyCardValues, which picks the
 * expected classes by card id and writes nothing when either side is of another class. Init
 * applies the assets held at that moment, so the asset list has to be set or taken before it runs.
 */
#include "app/configurator/ConfigDataConfigurator.h"

#include <cmath>
#include <limits>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "app/ConfigRepositoryContainer.h"
#include "cards/application/data/CardConfigDataRepository.h"
#include "common/CardConfigData.h"
#include "framework/core/KSceneSingleton.h"
#include "framework/data/KRepository.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"

namespace Tessaly::Swishvale::App {
namespace {

using Common::CardId;

// Which way one card's values cross: the asset over the live configuration (apply), or the
// title data's copy over the asset (reset).
enum class Direction { AssetToConfig, ConfigToAsset };

std::string ClassName(const std::type_info& type) {
    return Tessaly::Data::KRepositoryDetail::ClassName(type);
}

// As is, except a float going into an int field, which is truncated toward zero; a value
// beyond int's range (title data can say anything) is clamped and NaN reads as 0, so the
// conversion is always defined.
template <typename To, typename From>
To ConvertValue(From value) {
    // Only a float going into an integer needs care. An enum is not an integral type for this
    // test, so enum fields take the plain cast below, as does an int going into a float.
    if constexpr (std::is_integral_v<To> && std::is_floating_point_v<From>) {
        // A double holds every 32-bit int exactly, so the limits compare without rounding; as a
        // float, 2147483647 would become 2147483648.
        const double wide = static_cast<double>(value);
        // This must come before the limits: NaN compares false with both and would reach the cast,
        // which is undefined for it.
        if (std::isnan(wide)) return To{0};
        // For a 32-bit int, 3e9 gives 2147483647, while 2.9 passes both limits and becomes 2, and
        // -2.9 becomes -2.
        if (wide >= static_cast<double>(std::numeric_limits<To>::max()))
            return std::numeric_limits<To>::max();
        if (wide <= static_cast<double>(std::numeric_limits<To>::min()))
            return std::numeric_limits<To>::min();
        return static_cast<To>(wide);
    } else {
        return static_cast<To>(value);
    }
}

// Whether `asset` is the class that `cardId` names; a configuration error is logged when not.
template <typename TAsset>
bool AssetIs(CardId cardId, const CardConfigConfiguratorObject& asset, const char* operation) {
    // The cast looks at the object's real class, not at its Id, and also accepts a class derived
    // from TAsset.
    if (dynamic_cast<const TAsset*>(&asset) != nullptr) return true;
    Platform::Log::Error(
        "[ConfigDataConfigurator] - {0}: configuration error: the asset of {1} is a {2}, not a {3}; "
        "the card is left as it is",
        operation, Platform::EnumName(cardId), ClassName(typeid(asset)), ClassName(typeid(TAsset)));
    return false;
}

// Whether `config` is the class that `cardId` names (or, where `plainToo`, the plain base);
// a configuration error is logged when not.
template <typename TConfig>
bool ConfigIs(CardId cardId, const Data::CardConfigData& config, const char* operation,
              bool plainToo = false) {
    if (dynamic_cast<const TConfig*>(&config) != nullptr) return true;
    // The typeid comparison accepts exactly the plain class. A dynamic_cast to that base would
    // succeed for every configuration, so another card's class would pass as well.
    if (plainToo && typeid(config) == typeid(Data::CardConfigData)) return true;
    Platform::Log::Error(
        "[ConfigDataConfigurator] - {0}: configuration error: the card configuration of {1} is a {2}, "
        "not a {3}; the card is left as it is",
        operation, Platform::EnumName(cardId), ClassName(typeid(config)), ClassName(typeid(TConfig)));
    return false;
}

// Duration is a member of both base classes, so this part of the copy needs no typed cast.
void CopyDuration(CardConfigConfiguratorObject& asset, Data::CardConfigData& config, Direction direction) {
    if (direction == Direction::AssetToConfig) {
        config.Duration = asset.Duration;
    } else {
        asset.Duration = config.Duration;
    }
}

// A card that tunes its duration only. Having nothing of their own, these cards' title-data
// copies are plain CardConfigData, so the plain class passes for theirs.
template <typename TAsset, typename TConfig>
bool CopyCard(CardId cardId, CardConfigConfiguratorObject& asset, Data::CardConfigData& config,
              Direction direction, const char* operation) {
    // Both checks run before either result is used, so that when both sides are wrong both get
    // logged; joining the calls with && would stop at the first.
    const bool assetIs = AssetIs<TAsset>(cardId, asset, operation);
    const bool configIs = ConfigIs<TConfig>(cardId, config, operation, true);
    if (!assetIs || !configIs) return false;
    CopyDuration(asset, config, direction);
    return true;
}

// A card with one value: the duration first, then the value.
template <typename TAsset, typename TConfig, typename TAssetValue, typename TConfigValue>
bool CopyCard(CardId cardId, CardConfigConfiguratorObject& asset, Data::CardConfigData& config,
              Direction direction, const char* operation, TAssetValue TAsset::*assetField,
              TConfigValue TConfig::*configField) {
    const bool assetIs = AssetIs<TAsset>(cardId, asset, operation);
    // The plain base is not accepted here, because it has no field for configField to point to.
    const bool configIs = ConfigIs<TConfig>(cardId, config, operation);
    if (!assetIs || !configIs) return false;
    // These static casts are valid only because the two dynamic casts above succeeded.
    auto& typedAsset = static_cast<TAsset&>(asset);
    auto& typedConfig = static_cast<TConfig&>(config);
    CopyDuration(asset, config, direction);
    if (direction == Direction::AssetToConfig) {
        // The receiving field decides the conversion. For ClutchPlus10 an asset value of 10 is
        // stored as 10.0 in the configuration, and a configuration value of 10.75 comes back to
        // the asset as 10.
        typedConfig.*configField = ConvertValue<TConfigValue>(typedAsset.*assetField);
    } else {
        typedAsset.*assetField = ConvertValue<TAssetValue>(typedConfig.*configField);
    }
    return true;
}

// Copies one card's duration and value in `direction`; false (logged) when either side is not
// the class the card's id names, and then nothing was written.
bool CopyCardValues(CardId cardId, CardConfigConfiguratorObject& asset, Data::CardConfigData& config,
                    Direction direction, const char* operation) {
    // MakeAsset has to name the same asset class for each id as this switch; otherwise
    // TakeCardAssetsFromTitleData would have its own new asset refused by AssetIs.
    switch (cardId) {
        case CardId::CleanShot:
            // The two member pointers give the classes as well as the fields: TAsset and TConfig
            // are deduced from them, and the class checks use those types. The field must
            // therefore be declared in the card's own class, since one inherited from a base would
            // deduce that base.
            return CopyCard(cardId, asset, config, direction, operation,
                            &CleanShotCardConfigConfiguratorObject::IncreaseValue,
                            &Data::CleanShotCardConfigData::IncreaseValue);
        case CardId::SlowMo:
            return CopyCard(cardId, asset, config, direction, operation,
                            &SlowMoCardConfigConfiguratorObject::ExtraSpawnDuration,
                            &Data::SlowMoCardConfigData::ExtraSpawnDuration);
        case CardId::Multiplier2x:
            return CopyCard(cardId, asset, config, direction, operation,
                            &Multiplier2XCardConfigConfiguratorObject::ExtraMultiplierValue,
                            &Data::Multiplier2xCardConfigData::ExtraMultiplierValue);
        case CardId::Pistons:
            return CopyCard(cardId, asset, config, direction, operation,
                            &PistonsCardConfigConfiguratorObject::ExtraSpawnDuration,
                            &Data::PistonsCardConfigData::ExtraSpawnDuration);
        case CardId::Gravity:
            return CopyCard(cardId, asset, config, direction, operation,
                            &GravityCardConfigConfiguratorObject::ExtraGravityScaleYValue,
                            &Data::GravityCardConfigData::ExtraGravityScaleYValue);
        case CardId::Locked3Pts:
            return CopyCard(cardId, asset, config, direction, operation,
                            &Locked3PtsCardConfigConfiguratorObject::BallScoreValue,
                            &Data::Locked3PtsCardConfigData::BallScoreValue);
        case CardId::ClutchPlus10:
            return CopyCard(cardId, asset, config, direction, operation,
                            &ClutchPlus10CardConfigConfiguratorObject::Value,
                            &Data::ClutchPlus10CardConfigData::Value);
        case CardId::FreeZone:
            return CopyCard(cardId, asset, config, direction, operation,
                            &FreeZoneCardConfigConfiguratorObject::BallScoreValue,
                            &Data::FreeZoneCardConfigData::BallScoreValue);
        case CardId::DrDiet:
            return CopyCard(cardId, asset, config, direction, operation,
                            &DrDietCardConfigConfiguratorObject::RimScale,
                            &Data::DrDietCardConfigData::RimScale);
        case CardId::XLarge:
            return CopyCard(cardId, asset, config, direction, operation,
                            &XLargeCardConfigConfiguratorObject::RimScale,
                            &Data::XLargeCardConfigData::RimScale);
        case CardId::BlindTest:
            // With no field to deduce the classes from, they are written out, which selects the
            // overload that copies the duration alone.
            return CopyCard<BlindTestCardConfigConfiguratorObject, Data::BlindTestCardConfigData>(
                cardId, asset, config, direction, operation);
        case CardId::Magnet:
            return CopyCard<MagnetCardConfigConfiguratorObject, Data::MagnetCardConfigData>(
                cardId, asset, config, direction, operation);
    }
    // Only a value outside the enumerators gets here, so it is logged as a number, not by name.
    Platform::Log::Error("[ConfigDataConfigurator] - {0}: configuration error: no card has id {1}", operation,
                         static_cast<int>(cardId));
    return false;
}

// The first configuration of the card in `list`, or nullptr.
Data::CardConfigData* FindConfig(const std::vector<std::unique_ptr<Data::CardConfigData>>& list,
                                 CardId cardId) {
    // Null entries are skipped. When an id occurs twice the first entry is used, so a later
    // duplicate is neither read nor changed. The list keeps ownership of what is returned.
    for (const std::unique_ptr<Data::CardConfigData>& config : list)
        if (config != nullptr && config->Id == cardId) return config.get();
    return nullptr;
}

// An asset of the class `cardId` names, with that class's initial values.
std::unique_ptr<CardConfigConfiguratorObject> MakeAsset(CardId cardId) {
    switch (cardId) {
        case CardId::CleanShot:
            return std::make_unique<CleanShotCardConfigConfiguratorObject>();
        case CardId::SlowMo:
            return std::make_unique<SlowMoCardConfigConfiguratorObject>();
        case CardId::Multiplier2x:
            return std::make_unique<Multiplier2XCardConfigConfiguratorObject>();
        case CardId::Pistons:
            return std::make_unique<PistonsCardConfigConfiguratorObject>();
        case CardId::Gravity:
            return std::make_unique<GravityCardConfigConfiguratorObject>();
        case CardId::Locked3Pts:
            return std::make_unique<Locked3PtsCardConfigConfiguratorObject>();
        case CardId::ClutchPlus10:
            return std::make_unique<ClutchPlus10CardConfigConfiguratorObject>();
        case CardId::FreeZone:
            return std::make_unique<FreeZoneCardConfigConfiguratorObject>();
        case CardId::DrDiet:
            return std::make_unique<DrDietCardConfigConfiguratorObject>();
        case CardId::XLarge:
            return std::make_unique<XLargeCardConfigConfiguratorObject>();
        case CardId::BlindTest:
            return std::make_unique<BlindTestCardConfigConfiguratorObject>();
        case CardId::Magnet:
            return std::make_unique<MagnetCardConfigConfiguratorObject>();
    }
    // An id that is none of the cards gets no asset, and the caller skips it.
    return nullptr;
}

}  // namespace

ConfigDataConfigurator* ConfigDataConfigurator::Create(Platform::Scene& scene) {
    Platform::SceneObject* root = scene.CreateObject("ConfigDataConfigurator");
    return root->AddBehaviour<ConfigDataConfigurator>();
}

void ConfigDataConfigurator::OnCreate() {
    // Nothing follows the claim, so both outcomes end here; a step added below would run only in
    // the instance that won it.
    if (!Core::ClaimSceneSingleton(_instance, this, Core::SingletonScope::KeptAcrossLoads)) return;
}

void ConfigDataConfigurator::SetManipulatorObjectList(CardAssetList manipulatorObjectList) {
    // The old assets are destroyed with the old list, so pointers that FindAsset gave out before
    // are no longer valid. The new values reach the live configurations only with the next Init or
    // SetCardConfigData.
    _manipulatorObjectList = std::move(manipulatorObjectList);
}

void ConfigDataConfigurator::TakeCardAssetsFromTitleData() {
    const Data::CardConfigDataCollection* collection = CardConfigCollection("TakeCardAssetsFromTitleData");
    // Without a loaded collection the present assets stay as they are.
    if (collection == nullptr) return;
    CardAssetList assets;
    // Walking the ids, not the title data's list, gives each card at most one asset even if the
    // list repeats an id.
    for (CardId cardId : Platform::EnumValues<CardId>()) {
        // The originals are read, not the live list, so values that an earlier Init applied do not
        // come back as if they were title data.
        Data::CardConfigData* original = FindConfig(collection->OriginalCardConfigDataList, cardId);
        std::unique_ptr<CardConfigConfiguratorObject> asset = MakeAsset(cardId);
        // A card without an original gets no asset, and SetCardConfigData then leaves that card
        // alone.
        if (original == nullptr || asset == nullptr) continue;
        if (CopyCardValues(cardId, *asset, *original, Direction::ConfigToAsset,
                           "TakeCardAssetsFromTitleData"))
            assets.push_back(std::move(asset));
    }
    // The new list is built apart and replaces the old one as a whole, so edits made to the
    // previous assets are lost.
    _manipulatorObjectList = std::move(assets);
}

void ConfigDataConfigurator::SetKingsCupConfiguratorObject(EventConfigConfiguratorObject kingsCup) {
    // The object is only stored: Init walks the cards and does not apply it.
    _kingsCupConfiguratorObject = std::move(kingsCup);
}

void ConfigDataConfigurator::SetGOATConfiguratorObject(EventConfigConfiguratorObject goat) {
    _goatConfiguratorObject = std::move(goat);
}

void ConfigDataConfigurator::Init() {
    const Data::CardConfigDataCollection* collection = CardConfigCollection("Init");
    if (collection == nullptr) return;
    // The ids first: applying never changes the list, but the walk should not depend on it.
    std::vector<CardId> cardIds;
    // An id that is listed twice is applied twice to its first configuration, which leaves the
    // same values as applying it once.
    for (const std::unique_ptr<Data::CardConfigData>& config : collection->CardConfigDataList)
        if (config != nullptr) cardIds.push_back(config->Id);
    for (CardId cardId : cardIds) SetCardConfigData(cardId);
}

void ConfigDataConfigurator::SetCardConfigData(CardId cardId) {
    CardConfigConfiguratorObject* asset = FindAsset(cardId);
    // A card without an asset keeps its present configuration. This test comes before the
    // collection is asked for, so such a card writes no log line even when nothing is loaded.
    if (asset == nullptr) return;
    Data::CardConfigDataCollection* collection = CardConfigCollection("SetCardConfigData");
    if (collection == nullptr) return;
    Data::CardConfigData* config = FindConfig(collection->CardConfigDataList, cardId);
    if (config == nullptr) return;
    // The result can be ignored: a mismatch has already been logged, and nothing was written.
    CopyCardValues(cardId, *asset, *config, Direction::AssetToConfig, "SetCardConfigData");
}

// Restores a card in two steps, from the original to the asset and from the asset to the live
// configuration, so that all three agree afterwards. With an original duration of 5 and a tuned 8
// in the asset and the live entry, the asset becomes 5 first and the live entry follows. Without
// an asset there is nothing to carry the values, and the live entry stays as it is.
void ConfigDataConfigurator::ResetCardConfig(CardId cardId) {
    CardConfigConfiguratorObject* asset = FindAsset(cardId);
    if (asset == nullptr) return;
    Data::CardConfigDataCollection* collection = CardConfigCollection("ResetCardConfig");
    if (collection == nullptr) return;
    // The original is only read in this direction, so a reset can be repeated.
    Data::CardConfigData* original = FindConfig(collection->OriginalCardConfigDataList, cardId);
    if (original == nullptr) return;
    // Stopping here matters: going on after a failed copy would apply the asset's old values
    // again.
    if (!CopyCardValues(cardId, *asset, *original, Direction::ConfigToAsset, "ResetCardConfig")) return;
    SetCardConfigData(cardId);
}

void ConfigDataConfigurator::ResetAllCardConfigs() {
    // Cards without an asset return at once. If no collection is loaded, each card that has an
    // asset logs its own line.
    for (CardId cardId : Platform::EnumValues<CardId>()) ResetCardConfig(cardId);
}

CardConfigConfiguratorObject* ConfigDataConfigurator::FindAsset(CardId cardId) const {
    // The search goes by the authored Id and not by the class. An asset with the wrong Id is
    // therefore found under that Id, and the class check in CopyCardValues then refuses it. Of two
    // assets with the same Id only the first is used.
    for (const std::unique_ptr<CardConfigConfiguratorObject>& asset : _manipulatorObjectList)
        if (asset != nullptr && asset->Id == cardId) return asset.get();
    return nullptr;
}

Data::CardConfigDataCollection* ConfigDataConfigurator::CardConfigCollection(const char* operation) {
    // The repository is asked again on every call and no pointer is kept between operations, so
    // each one works on the collection held at that time. The collection comes back writable
    // although the repository is const, and that is how the asset values reach the live list.
    const Data::CardConfigDataRepository* repository =
        ConfigRepositoryContainer::Instance().Get<ConfigRepositorySlot::CardConfig>();
    Data::CardConfigDataCollection* collection =
        repository != nullptr ? repository->DataCollection() : nullptr;
    // An empty repository slot and a repository without data both end here with the same line. The
    // callers return on nullptr without logging again, so `operation` must name the method that
    // was called.
    if (collection == nullptr) {
        Platform::Log::Info(
            "[ConfigDataConfigurator] - {0}: no card config loaded (ConfigCard); the card configurations are "
            "not touched",
            operation);
    }
    return collection;
}

}  // namespace Tessaly::Swishvale::App
