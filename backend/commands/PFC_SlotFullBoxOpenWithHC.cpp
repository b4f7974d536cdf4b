/*
 * Resets the local balance when a slot-full box opening is refused.
 */
#include "backend/commands/PFC_SlotFullBoxOpenWithHC.h"

#include "backend/commands/PFCBalanceResync.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

void PFC_SlotFullBoxOpenWithHC::OnResponseChecked(const PFC_SlotFullBoxOpenWithHCResponseData& data) {
    // On success the reply's balance is not applied here.
    if (!data.IsSuccess) PFCBalanceResync::ApplyServerBalance(data.VirtualCurrency, data.Balance);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
