#pragma once

#include <functional>
#include <vector>

#include "framework/data/IKRepository.h"
#include "framework/data/KRepositoryInfo.h"

namespace Tessaly::Swishvale::Backend {

// The player repositories the cloud save walks, in the container's order.
using PlayFabDataTransferRepositories = std::function<const std::vector<Tessaly::Data::KRepositoryInfo>&()>;

// The player repository container's list.
PlayFabDataTransferRepositories PlayerRepositories();

}  // namespace Tessaly::Swishvale::Backend
