/*
 * Turns a card record into its processor by looking up the record's id in a table of maker
 * functions. Each maker casts the record to the config class its processor expects and passes it
 * on with the user. The caller owns the result and has to handle nullptr.
 */
#include "game/application/cards/CardProcessorFactory.h"

#include "common/CardConfigData.h"
#include "game/application/cards/CardProcessors.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::CardId;

// Binds a processor class to its config class at compile time, so the lambda captures nothing and
// all makers share one signature.
template <typename TProcessor, typename TData>
CardProcessorFactory::Maker MakerOf() {
    return [](const Data::CardConfigData* configData,
              Common::UserType userType) -> std::unique_ptr<ICardProcessor> {
        // A record of the wrong class becomes nullptr here instead of being read as something
        // else. For example, id Gravity on a MagnetCardConfigData gives a GravityCardProcessor
        // with no record.
        return std::make_unique<TProcessor>(dynamic_cast<const TData*>(configData), userType);
    };
}

}  // namespace

const std::map<CardId, CardProcessorFactory::Maker>& CardProcessorFactory::CardProcessorMap() {
    // Built on the first call and kept for the life of the process. A new card id needs a line
    // here, or CreateCardProcessor logs an error and returns nullptr for it.
    static const std::map<CardId, Maker> cardProcessorMap{
        {CardId::CleanShot, MakerOf<CleanShotCardProcessor, Data::CleanShotCardConfigData>()},
        {CardId::SlowMo, MakerOf<SlowMoCardProcessor, Data::SlowMoCardConfigData>()},
        {CardId::Multiplier2x, MakerOf<Multiplier2xCardProcessor, Data::Multiplier2xCardConfigData>()},
        {CardId::Pistons, MakerOf<PistonsCardProcessor, Data::PistonsCardConfigData>()},
        {CardId::Gravity, MakerOf<GravityCardProcessor, Data::GravityCardConfigData>()},
        {CardId::Locked3Pts, MakerOf<Locked3PtsCardProcessor, Data::Locked3PtsCardConfigData>()},
        {CardId::ClutchPlus10, MakerOf<ClutchPlus10CardProcessor, Data::ClutchPlus10CardConfigData>()},
        {CardId::FreeZone, MakerOf<FreeZoneCardProcessor, Data::FreeZoneCardConfigData>()},
        {CardId::DrDiet, MakerOf<DrDietCardProcessor, Data::DrDietCardConfigData>()},
        {CardId::XLarge, MakerOf<XLargeCardProcessor, Data::XLargeCardConfigData>()},
        {CardId::BlindTest, MakerOf<BlindTestCardProcessor, Data::BlindTestCardConfigData>()},
        {CardId::Magnet, MakerOf<MagnetCardProcessor, Data::MagnetCardConfigData>()},
    };
    return cardProcessorMap;
}

std::unique_ptr<ICardProcessor> CardProcessorFactory::CreateCardProcessor(
    const Data::CardConfigData* configData, Common::UserType userType) {
    // Must come before the lookup, which reads the id from the record.
    if (configData == nullptr) return nullptr;
    const auto& map = CardProcessorMap();
    auto it = map.find(configData->Id);
    if (it == map.end()) {
        // Only an id outside the enumeration gets here (a broken record).
        Platform::Log::Error("[CardProcessorFactory] - CreateCardProcessor: no processor for card {0}",
                             static_cast<int>(configData->Id));
        return nullptr;
    }
    return it->second(configData, userType);
}

}  // namespace Tessaly::Swishvale::Game
