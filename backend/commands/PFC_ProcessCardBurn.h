/*
 * Pairs the ProcessCardBurn request and reply; this class has no response hook, so it neither
 * removes cards nor adds gems locally.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/ProcessCardBurn.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_ProcessCardBurnResponseData = Contracts::ProcessCardBurn::Reply;

// Burns duplicate cards for gems; timed.
class PFC_ProcessCardBurn final
    : public PFCloudFunctionCommand<Contracts::ProcessCardBurn::Reply, Contracts::ProcessCardBurn::Request> {
public:
    // The name is fixed here, whatever the request holds.
    PFC_ProcessCardBurn() : PFCloudFunctionCommand("PFC_ProcessCardBurn") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
