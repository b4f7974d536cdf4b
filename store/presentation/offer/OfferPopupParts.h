#pragma once

#include <string>

#include "common/BoxConfigData.h"
#include "common/KStoreProductData.h"
#include "platform/time/DateTime.h"

// The texts the offer popups and their widgets write and the store boxes they show, one rule
// each.
namespace Tessaly::Swishvale::Store::OfferPopupParts {

// The next UTC midnight after `utcNow`: at 00:00:00 exactly a whole day ahead.
Platform::DateTime DailyOfferEnd(const Platform::DateTime& utcNow);
// The daily offer's countdown to DailyOfferEnd, "5h 3m 20s" ("30s" under a minute).
std::string DailyOfferTimer(const Platform::DateTime& utcNow);

// "x3".
std::string ValueText(int saleMultiplierValue);
// What the offer would cost bought piece by piece: "EUR 14.97" for a localized price of
// "4.99" euros and a multiplier of 3. Empty when the localized price is no number.
std::string NonDiscountPriceText(const Backend::KStoreProductData& product, int saleMultiplierValue);

// The MinAmount of the table's first currency line of that code; 0 when it has none.
int MinAmountOf(const Data::BoxPrizeDropRateConfigData& table, const char* code);

// Whether the item id is one of the store's boxes (the catalogue's box section).
bool IsStoreBox(const std::string& itemId);
// The default box configuration of the first item of the offer that is a store box, in the
// items' order; nullptr when none is (or the box manager is missing: `owner`'s skip line).
const Data::DefaultBoxConfigData* FirstStoreBox(const Backend::OfferStoreProductData& product,
                                                const char* owner, const char* step);

}  // namespace Tessaly::Swishvale::Store::OfferPopupParts
