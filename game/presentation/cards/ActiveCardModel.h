#pragma once

#include "common/UserType.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Data {
struct CardConfigData;
}

namespace Tessaly::Swishvale::Game {

// One running card's tile: whose card, the catalogue's record of it and how long it runs for
// that user (seconds, the same duration as the running effect).
class ActiveCardModel : public Tessaly::Mvc::KModel {
public:
    Common::UserType UserType = Common::UserType::Player;
    const Data::CardConfigData* CardConfigData = nullptr;
    float TotalDurationValue = 0.0f;
};

}  // namespace Tessaly::Swishvale::Game
