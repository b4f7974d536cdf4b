#pragma once

#include "framework/core/KModel.h"

namespace Tessaly::Swishvale::Store {

// The store menu's model: the menu reads the catalogue and the managers when it shows.
struct StoreModel : Tessaly::Mvc::KModel {};

}  // namespace Tessaly::Swishvale::Store
