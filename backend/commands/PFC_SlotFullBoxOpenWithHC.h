#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/SlotFullBoxOpenWithHC.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_SlotFullBoxOpenWithHCResponseData = Contracts::SlotFullBoxOpenWithHC::Reply;

// Opens for gems the box a match dropped while every slot was full; resyncs the balance when refused; sent
// once.
class PFC_SlotFullBoxOpenWithHC final
    : public PFCloudFunctionCommand<Contracts::SlotFullBoxOpenWithHC::Reply,
                                    Contracts::SlotFullBoxOpenWithHC::Request> {
public:
    PFC_SlotFullBoxOpenWithHC() : PFCloudFunctionCommand("PFC_SlotFullBoxOpenWithHC") {}

protected:
    void OnResponseChecked(const PFC_SlotFullBoxOpenWithHCResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
