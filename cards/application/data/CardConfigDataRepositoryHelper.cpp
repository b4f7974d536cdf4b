/*
 * Builds the JSON settings that turn a stored card into its own config class, and clones lists of
 * such cards. Both work through the CardConfigData base: the settings pick the class from the id,
 * while the copy relies on each config's own Copy, so callers need not know the concrete type.
 */
#include "cards/application/data/CardConfigDataRepositoryHelper.h"

namespace Tessaly::Swishvale::Data {

using Common::CardId;

std::shared_ptr<Tessaly::Data::KJsonSerializerSettings>
CardConfigDataRepositoryHelper::CreateSerializerSettings() {
    auto settings = std::make_shared<Tessaly::Data::KJsonSerializerSettings>();
    settings->AddSubTypeConverter<CardConfigData>("Id")
        .Register<CleanShotCardConfigData>(CardId::CleanShot)
        .Register<SlowMoCardConfigData>(CardId::SlowMo)
        .Register<Multiplier2xCardConfigData>(CardId::Multiplier2x)
        .Register<PistonsCardConfigData>(CardId::Pistons)
        .Register<GravityCardConfigData>(CardId::Gravity)
        .Register<Locked3PtsCardConfigData>(CardId::Locked3Pts)
        .Register<ClutchPlus10CardConfigData>(CardId::ClutchPlus10)
        .Register<FreeZoneCardConfigData>(CardId::FreeZone)
        .Register<DrDietCardConfigData>(CardId::DrDiet)
        .Register<XLargeCardConfigData>(CardId::XLarge)
        .Register<BlindTestCardConfigData>(CardId::BlindTest)
        .Register<MagnetCardConfigData>(CardId::Magnet);
    return settings;
}

std::vector<std::unique_ptr<CardConfigData>> CardConfigDataRepositoryHelper::CopyCardConfigData(
    const std::vector<std::unique_ptr<CardConfigData>>& configs) {
    std::vector<std::unique_ptr<CardConfigData>> copies;
    copies.reserve(configs.size());
    for (const std::unique_ptr<CardConfigData>& config : configs) {
        // Null entries are dropped, so a list of 12 with one null gives 11 copies, and positions
        // after the gap move down by one.
        if (config) copies.push_back(config->Copy());
    }
    return copies;
}

}  // namespace Tessaly::Swishvale::Data
