#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/DezaZevorEnterWithGem.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_DezaZevorEnterWithGemResponseData = Contracts::DezaZevorEnterWithGem::Reply;

// Pays the gem entry of the card-reveal mini-game; timed.
class PFC_DezaZevorEnterWithGem final
    : public PFCloudFunctionCommand<Contracts::DezaZevorEnterWithGem::Reply> {
public:
    PFC_DezaZevorEnterWithGem() : PFCloudFunctionCommand("PFC_DezaZevorEnterWithGem") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
