/*
 * Binds the BlacktopEndMatch request and reply contracts to a named cloud function command,
 * leaving sending and reply handling to the base class and its callers.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/BlacktopEndMatch.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_BlacktopEndMatchResponseData = Contracts::BlacktopEndMatch::Reply;

// Ends a won Blacktop match; timed.
class PFC_BlacktopEndMatch final : public PFCloudFunctionCommand<Contracts::BlacktopEndMatch::Reply,
                                                                 Contracts::BlacktopEndMatch::Request> {
public:
    // The string is separate from the class name, so renaming the class does not change it.
    PFC_BlacktopEndMatch() : PFCloudFunctionCommand("PFC_BlacktopEndMatch") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
