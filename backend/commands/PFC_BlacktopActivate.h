/*
 * Joins the BlacktopActivate contract's request and reply types to the shared cloud-function
 * command; the class itself adds only the function name, and the sending comes from the base.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/BlacktopActivate.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_BlacktopActivateResponseData = Contracts::BlacktopActivate::Reply;

// Activates a Blacktop court for its fee; timed.
class PFC_BlacktopActivate final : public PFCloudFunctionCommand<Contracts::BlacktopActivate::Reply,
                                                                 Contracts::BlacktopActivate::Request> {
public:
    PFC_BlacktopActivate() : PFCloudFunctionCommand("PFC_BlacktopActivate") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
