#pragma once

#include "common/BlacktopCourtConfigData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// The court the entry panel offers.
class BlacktopEntryModel : public Tessaly::Mvc::KModel {
public:
    // The Blacktop configuration's court, which lives for the run.
    const Data::BlacktopCourtConfigData* CourtConfigData = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
