#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::FreeTV {

// The Free TV tab shows nothing from its model.
class FreeTvMenuModel : public Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::FreeTV
