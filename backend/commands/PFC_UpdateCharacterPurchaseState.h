/*
 * Pairs the UpdateCharacterPurchaseState request and reply; the class overrides no response hook,
 * so it does not itself mark the character as bought in local data.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/UpdateCharacterPurchaseState.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_UpdateCharacterPurchaseStateResponseData = Contracts::UpdateCharacterPurchaseState::Reply;

// Marks a default character bought in the store; timed.
class PFC_UpdateCharacterPurchaseState final
    : public PFCloudFunctionCommand<Contracts::UpdateCharacterPurchaseState::Reply,
                                    Contracts::UpdateCharacterPurchaseState::Request> {
public:
    // The name is set once here, and callers supply nothing at construction.
    PFC_UpdateCharacterPurchaseState() : PFCloudFunctionCommand("PFC_UpdateCharacterPurchaseState") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
