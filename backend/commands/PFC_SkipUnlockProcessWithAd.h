/*
 * Pairs the SkipUnlockProcessWithAd request and reply; unlike PFC_SkipUnlockProcessWithHC it
 * overrides no response hook, so a refusal triggers no balance resync in this class.
 */
#pragma once

#include "backend/commands/PFCloudFunctionCommand.h"
#include "backend/commands/PFCommandParameters.h"
#include "contracts/SkipUnlockProcessWithAd.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

using PFC_SkipUnlockProcessWithAdResponseData = Contracts::SkipUnlockProcessWithAd::Reply;

// Shortens a box's unlock after a rewarded advert; sent once.
class PFC_SkipUnlockProcessWithAd final
    : public PFCloudFunctionCommand<Contracts::SkipUnlockProcessWithAd::Reply,
                                    Contracts::SkipUnlockProcessWithAd::Request> {
public:
    // Only the suffix separates this string from the gem command's.
    PFC_SkipUnlockProcessWithAd() : PFCloudFunctionCommand("PFC_SkipUnlockProcessWithAd") {}
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
