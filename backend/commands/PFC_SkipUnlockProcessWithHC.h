/*
 * Pairs the SkipUnlockProcessWithHC request and reply and hooks into the response, so that a
 * refusal can correct the local balance.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/SkipUnlockProcessWithHC.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_SkipUnlockProcessWithHCResponseData = Contracts::SkipUnlockProcessWithHC::Reply;

// Opens an unlocking box for gems; resyncs the balance when refused; sent once.
class PFC_SkipUnlockProcessWithHC final
    : public PFCloudFunctionCommand<Contracts::SkipUnlockProcessWithHC::Reply,
                                    Contracts::SkipUnlockProcessWithHC::Request> {
public:
    // Only the name goes to the base.
    PFC_SkipUnlockProcessWithHC() : PFCloudFunctionCommand("PFC_SkipUnlockProcessWithHC") {}

protected:
    // Runs with the typed reply; it acts only when IsSuccess is false, leaving success to others.
    void OnResponseChecked(const PFC_SkipUnlockProcessWithHCResponseData& data) override;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
