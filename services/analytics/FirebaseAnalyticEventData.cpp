/*
 * Finds a card's counter by its id and turns the counters into event parameters. One switch maps
 * ids to counters, and both the const lookup and the parameter builder go through it, so a card
 * without a case there makes them throw.
 */
#include "services/analytics/FirebaseAnalyticEventData.h"

#include <stdexcept>

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {

// Returns a reference into this record, so a caller can change the count in place while the record
// lives.
int& FirebaseAnalyticEventData_CardCountInfo::CountOf(Common::CardId card) {
    using Common::CardId;
    switch (card) {
        case CardId::CleanShot:
            return CleanShot;
        case CardId::SlowMo:
            return SlowMo;
        case CardId::Multiplier2x:
            return Multiplier2x;
        case CardId::Pistons:
            return Pistons;
        case CardId::Gravity:
            return Gravity;
        case CardId::Locked3Pts:
            return Locked3Pts;
        case CardId::ClutchPlus10:
            return ClutchPlus10;
        case CardId::FreeZone:
            return FreeZone;
        case CardId::DrDiet:
            return DrDiet;
        case CardId::XLarge:
            return XLarge;
        case CardId::BlindTest:
            return BlindTest;
        case CardId::Magnet:
            return Magnet;
    }
    // Only the twelve cards exist; anything else is a programming error.
    throw std::out_of_range("FirebaseAnalyticEventData_CardCountInfo: unknown card");
}

// The cast is sound even for a const record: the shared switch only selects a member, and its
// value is copied out.
int FirebaseAnalyticEventData_CardCountInfo::CountOf(Common::CardId card) const {
    return const_cast<FirebaseAnalyticEventData_CardCountInfo*>(this)->CountOf(card);
}

ParameterList FirebaseAnalyticEventData_CardCountInfo::CreateParameterList(const std::string& prefix) const {
    ParameterList parameters;
    // The card ids run in the same order as the counts, and their names are the counts' names.
    for (Common::CardId card : Platform::EnumValues<Common::CardId>()) {
        const int count = CountOf(card);
        // With the prefix "Earn_", SlowMo at 2 and the rest at 0, the list holds just
        // Earn_Card_SlowMo = 2.
        if (count > 0)
            parameters.emplace_back(prefix + "Card_" + std::string(Platform::EnumName(card)), count);
    }
    return parameters;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
