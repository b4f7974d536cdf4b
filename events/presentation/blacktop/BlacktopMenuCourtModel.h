#pragma once

#include <optional>

#include "common/BlacktopCourtConfigData.h"
#include "contracts/BlacktopUserData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// One court card's data. The rows are copies taken at each refresh of the menu, so a card
// never points into a list that a later reply replaces.
class BlacktopMenuCourtModel : public Tessaly::Mvc::KModel {
public:
    // Set once at creation.
    Data::BlacktopCourtConfigData CourtConfigData;
    // The player's row for the court in the current period; none without one.
    std::optional<Contracts::BlacktopCourtData> CourtUserData;
    // The court's online-player row; none without one (the cards then read 0).
    std::optional<Contracts::BlacktopCourtInfoData> CourtInfoData;
};

}  // namespace Tessaly::Swishvale::Events
