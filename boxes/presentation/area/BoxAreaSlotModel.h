#pragma once

#include <memory>

#include "boxes/application/data/BoxData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// One slot of the lobby box area: its box, or none.
class BoxAreaSlotModel : public Tessaly::Mvc::KModel {
public:
    std::shared_ptr<Data::TimedBoxData> TimedBoxData;
};

}  // namespace Tessaly::Swishvale::Lobby
