/*
 * Corrects the local gem balance after a refused box opening.
 */
#include "backend/commands/PFC_OpenInventoryItemWithHC.h"

#include "backend/commands/PFCBalanceResync.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

void PFC_OpenInventoryItemWithHC::OnResponseChecked(const PFC_OpenInventoryItemWithHCResponseData& data) {
    // A successful reply is left alone here; only a refusal applies the server's balance.
    if (!data.IsSuccess) PFCBalanceResync::ApplyServerBalance(data.VirtualCurrency, data.Balance);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
