#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/DezaZevorContinueWithGem.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_DezaZevorContinueWithGemResponseData = Contracts::DezaZevorContinueWithGem::Reply;

// Pays to go on in the card-reveal mini-game after foul cards; timed.
class PFC_DezaZevorContinueWithGem final
    : public PFCloudFunctionCommand<Contracts::DezaZevorContinueWithGem::Reply,
                                    Contracts::DezaZevorContinueWithGem::Request> {
public:
    PFC_DezaZevorContinueWithGem() : PFCloudFunctionCommand("PFC_DezaZevorContinueWithGem") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
