/*
 * Replaces the local coin or gem balance with the one the server sent, looking the currency
 * repository up in the container at each call.
 */
#include "backend/commands/PFCBalanceResync.h"

#include "app/RepositoryContainer.h"
#include "common/CurrencyCode.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

void PFCBalanceResync::ApplyServerBalance(const std::string& virtualCurrency, int balance) {
    Data::CurrencyDataRepository* repository = App::RepositoryContainer::Instance().Get<App::RepositorySlot::Currency>();
    // A missing repository and one without loaded data both give null here, so one check covers
    // the two.
    Data::CurrencyDataRepositoryCollection* currency = repository ? repository->DataCollection() : nullptr;
    if (currency == nullptr) {
        Platform::Log::Warning("PFCBalanceResync.ApplyServerBalance: no currency data is loaded; {0} not set",
                               virtualCurrency);
        return;
    }
    if (virtualCurrency == Common::CurrencyCode::GO) {
        // Assigned, not added: 120 local coins and a server balance of 100 leave 100.
        currency->CoinData.Value = balance;
    } else if (virtualCurrency == Common::CurrencyCode::GM) {
        currency->GemData.Value = balance;
    }
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
