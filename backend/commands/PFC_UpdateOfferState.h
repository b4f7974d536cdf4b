#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/UpdateOfferState.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_UpdateOfferStateResponseData = Contracts::UpdateOfferState::Reply;

// Sets one offer's state; timed, by the one-time and permanent offer modules.
class PFC_UpdateOfferState final : public PFCloudFunctionCommand<Contracts::UpdateOfferState::Reply,
                                                                 Contracts::UpdateOfferState::Request> {
public:
    PFC_UpdateOfferState() : PFCloudFunctionCommand("PFC_UpdateOfferState") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
