#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/OpenInventoryItemWithHC.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_OpenInventoryItemWithHCResponseData = Contracts::OpenInventoryItemWithHC::Reply;

// Opens a box for gems without unlocking it; resyncs the balance when refused; sent once.
class PFC_OpenInventoryItemWithHC final
    : public PFCloudFunctionCommand<Contracts::OpenInventoryItemWithHC::Reply,
                                    Contracts::OpenInventoryItemWithHC::Request> {
public:
    PFC_OpenInventoryItemWithHC() : PFCloudFunctionCommand("PFC_OpenInventoryItemWithHC") {}

protected:
    void OnResponseChecked(const PFC_OpenInventoryItemWithHCResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
