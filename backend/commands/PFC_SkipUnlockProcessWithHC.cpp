/*
 * Brings the local balance back in line after a refused gem skip.
 */
#include "backend/commands/PFC_SkipUnlockProcessWithHC.h"

#include "backend/commands/PFCBalanceResync.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

void PFC_SkipUnlockProcessWithHC::OnResponseChecked(const PFC_SkipUnlockProcessWithHCResponseData& data) {
    // Both currency and amount come from the reply, not from local data.
    if (!data.IsSuccess) PFCBalanceResync::ApplyServerBalance(data.VirtualCurrency, data.Balance);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
