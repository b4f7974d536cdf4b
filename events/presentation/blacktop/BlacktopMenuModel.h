#pragma once

#include "contracts/BlacktopUserData.h"
#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Events {

// The Blacktop screen's data: the manager's user data, set by the play-area menu before every
// showing and after every initialise or activate answer; shared, not copied.
class BlacktopMenuModel : public Tessaly::Mvc::KModel {
public:
    const Contracts::BlacktopUserData* UserData = nullptr;
};

}  // namespace Tessaly::Swishvale::Events
