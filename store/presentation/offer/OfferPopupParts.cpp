/*
 * Turns offer data into finished strings and lookups through free functions that keep no state; an
 * unreadable price, a missing currency line or a box that cannot be found comes back as an empty
 * string, 0 or nullptr, so callers must handle those results.
 */
#include "store/presentation/offer/OfferPopupParts.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "backend/data/PlayFabDataStore.h"
#include "boxes/application/BoxManager.h"
#include "framework/utilities/KTimeUtil.h"
#include "platform/numeric/Decimal.h"

namespace Tessaly::Swishvale::Store::OfferPopupParts {

Platform::DateTime DailyOfferEnd(const Platform::DateTime& utcNow) {
    return utcNow.Date().AddDays(1);
}

std::string DailyOfferTimer(const Platform::DateTime& utcNow) {
    return Utilities::KTimeUtil::Format(DailyOfferEnd(utcNow).SecondsSince(utcNow),
                                        Utilities::KTimeFormatStyle::HH_MM_SS);
}

std::string ValueText(int saleMultiplierValue) {
    return fmt::format("x{0}", saleMultiplierValue);
}

std::string NonDiscountPriceText(const Backend::KStoreProductData& product, int saleMultiplierValue) {
    // The store's own digits are multiplied exactly, so 4.99 x 3 reads 14.97, never 14.969999.
    const std::optional<Platform::Decimal> price = Platform::Decimal::Parse(product.LocalizedPrice);
    // A price that does not parse gives an empty string, not a bare currency code.
    if (!price) return "";
    const Platform::Decimal total = *price * Platform::Decimal(saleMultiplierValue);
    return fmt::format("{0} {1}", product.ISOCurrencyCode, total.ToString());
}

int MinAmountOf(const Data::BoxPrizeDropRateConfigData& table, const char* code) {
    // Lines are tried in table order and the first match wins: the amounts of a repeated code are
    // not summed.
    for (const Data::BoxPrizeCurrencyConfigData& line : table.CurrencyRewards)
        if (line.VCType == code) return line.MinAmount;
    return 0;
}

bool IsStoreBox(const std::string& itemId) {
    // Kept in a local so that the search and the end it is compared with belong to the same list.
    const std::vector<Backend::BoxStoreProductData> boxes =
        Backend::PlayFabDataStore::GetBoxProductDataList();
    return std::ranges::find(boxes, itemId, &Backend::BoxStoreProductData::ProductId) != boxes.end();
}

const Data::DefaultBoxConfigData* FirstStoreBox(const Backend::OfferStoreProductData& product,
                                                const char* owner, const char* step) {
    for (const auto& [id, count] : product.Items) {
        if (!IsStoreBox(id)) continue;
        const auto* boxes = App::Need<App::AppManagerSlot::Box>(owner, step);
        // The search stops at the first store box even when this yields nullptr; later boxes are
        // not tried.
        return boxes != nullptr ? boxes->GetDefaultBoxConfigData(id) : nullptr;
    }
    return nullptr;
}

}  // namespace Tessaly::Swishvale::Store::OfferPopupParts
