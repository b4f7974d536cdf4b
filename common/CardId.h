/*
 * Gives card configs, owned stacks and character boosts one shared key for a power-up card.
 */
#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The twelve power-up cards.
enum class CardId : int {
    // Card records are initialised to this id, so one left unset reads as CleanShot.
    CleanShot = 0,
    SlowMo = 1,
    Multiplier2x = 2,
    Pistons = 3,
    Gravity = 4,
    Locked3Pts = 5,
    ClutchPlus10 = 6,
    FreeZone = 7,
    DrDiet = 8,
    XLarge = 9,
    BlindTest = 10,
    Magnet = 11
};
TESSALY_ENUM_NAMES(CardId, CleanShot, SlowMo, Multiplier2x, Pistons, Gravity, Locked3Pts, ClutchPlus10,
                   FreeZone, DrDiet, XLarge, BlindTest, Magnet)

}  // namespace Tessaly::Swishvale::Common
