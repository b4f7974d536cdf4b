#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/FreeBoxInitialize.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_FreeBoxInitializeResponseData = Contracts::FreeBoxInitialize::Reply;

// Starts the first free-box period at launch; sent once.
class PFC_FreeBoxInitialize final : public PFCloudFunctionCommand<Contracts::FreeBoxInitialize::Reply> {
public:
    PFC_FreeBoxInitialize() : PFCloudFunctionCommand("PFC_FreeBoxInitialize") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
