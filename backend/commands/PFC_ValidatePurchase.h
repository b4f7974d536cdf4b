#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "contracts/ValidatePurchase.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_ValidatePurchaseRequestData = Contracts::ValidatePurchase::Request;
using PFC_ValidatePurchaseResponseData = Contracts::ValidatePurchase::Reply;

// Hands the backend a delivered real-money purchase with its receipt; the backend grants it
// once per transaction, so a resend after a lost reply is safe.
class PFC_ValidatePurchase final : public PFCloudFunctionCommand<Contracts::ValidatePurchase::Reply,
                                                                 Contracts::ValidatePurchase::Request> {
public:
    PFC_ValidatePurchase() : PFCloudFunctionCommand("PFC_ValidatePurchase") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
