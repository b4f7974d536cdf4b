#pragma once

#include "common/BallPoint.h"
#include "common/CardId.h"

namespace Tessaly::Swishvale::App {

// A designer's tuning of one power-up card: its duration and its one card-specific value,
// copied over the title data's configuration of the card at launch so the designer's values
// win. Each card has its own asset class; the value means the same as the field of that
// name in the card's configuration. An asset lives in memory only: the tuning menu's edits
// are gone at the next start.
//
// `Id` is authored separately from the class, so the two can disagree; the configurator
// treats that as a configuration error and leaves the card alone.
struct CardConfigConfiguratorObject {
    virtual ~CardConfigConfiguratorObject() = default;

    Common::CardId Id = Common::CardId::CleanShot;
    // Seconds.
    float Duration = 0.0f;

protected:
    explicit CardConfigConfiguratorObject(Common::CardId id) : Id(id) {}
};

// An asset class with one value; it starts with the Id of its own card.
#define SWISHVALE_CARD_CONFIGURATOR_OBJECT(ClassName, Card, FieldType, Field, Initial) \
    struct ClassName : CardConfigConfiguratorObject {                                  \
        ClassName() : CardConfigConfiguratorObject(Common::CardId::Card) {}            \
        FieldType Field = Initial;                                                     \
    };

SWISHVALE_CARD_CONFIGURATOR_OBJECT(CleanShotCardConfigConfiguratorObject, CleanShot, int, IncreaseValue, 0)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(SlowMoCardConfigConfiguratorObject, SlowMo, float, ExtraSpawnDuration,
                                   0.0f)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(Multiplier2XCardConfigConfiguratorObject, Multiplier2x, int,
                                   ExtraMultiplierValue, 0)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(PistonsCardConfigConfiguratorObject, Pistons, float, ExtraSpawnDuration,
                                   0.0f)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(GravityCardConfigConfiguratorObject, Gravity, float,
                                   ExtraGravityScaleYValue, 0.0f)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(Locked3PtsCardConfigConfiguratorObject, Locked3Pts, Common::BallPoint,
                                   BallScoreValue, Common::BallPoint::ThreePts)
// A whole number here; the card's configuration holds it as a float.
SWISHVALE_CARD_CONFIGURATOR_OBJECT(ClutchPlus10CardConfigConfiguratorObject, ClutchPlus10, int, Value, 0)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(FreeZoneCardConfigConfiguratorObject, FreeZone, Common::BallPoint,
                                   BallScoreValue, Common::BallPoint::ThreePts)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(DrDietCardConfigConfiguratorObject, DrDiet, float, RimScale, 0.0f)
SWISHVALE_CARD_CONFIGURATOR_OBJECT(XLargeCardConfigConfiguratorObject, XLarge, float, RimScale, 0.0f)

#undef SWISHVALE_CARD_CONFIGURATOR_OBJECT

// These two tune the duration only.
struct BlindTestCardConfigConfiguratorObject : CardConfigConfiguratorObject {
    BlindTestCardConfigConfiguratorObject() : CardConfigConfiguratorObject(Common::CardId::BlindTest) {}
};
struct MagnetCardConfigConfiguratorObject : CardConfigConfiguratorObject {
    MagnetCardConfigConfiguratorObject() : CardConfigConfiguratorObject(Common::CardId::Magnet) {}
};

}  // namespace Tessaly::Swishvale::App
