#pragma once

#include <vector>

#include "boxes/application/data/BoxData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Lobby {

// The lobby box area's boxes: copies of the box manager's timed boxes in slot order, taken
// when the area is made and at every refresh.
class BoxAreaModel : public Tessaly::Mvc::KModel {
public:
    std::vector<Data::TimedBoxData> TimedBoxDataList;
};

}  // namespace Tessaly::Swishvale::Lobby
