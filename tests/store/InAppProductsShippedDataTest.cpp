// The phone store's shipped product file (data/Sdk/InAppProducts.json) sells exactly the
// catalogue's real-money products, each at the catalogue's price.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

#include "platform/json/Json.h"
#include "ShippedData.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Platform::Json;


// Both files are reduced to maps from product id to whole-number price and compared in one go, so
// a missing product, an extra one or a different price each fails the test.
TEST(InAppProductsShippedDataTest, SellsEveryRealMoneyProductOfTheCatalogueAtItsPriceAndNothingElse) {
    std::map<std::string, int> catalogue;
    const Json catalog = ::Tessaly::Testing::ShippedJson("backend/Catalog_StoreCatalog_v1.json");
    for (const Json& item : catalog.at("Catalog")) {
        // An item without prices counts as an empty object and is skipped. The const reference
        // keeps the returned temporary alive.
        const Json& prices = item.value("VirtualCurrencyPrices", Json::object());
        if (prices.contains("RM"))
            catalogue[item.at("ItemId").get<std::string>()] = prices.at("RM").get<int>();
    }
    // Two empty maps would compare equal, so an empty catalogue must fail here.
    ASSERT_FALSE(catalogue.empty());

    std::map<std::string, int> shipped;
    const Json file = ::Tessaly::Testing::ShippedJson("Sdk/InAppProducts.json");
    for (const Json& product : file.at("Products")) {
        const std::string id = product.at("ProductId").get<std::string>();
        // emplace refuses a second entry with the same id; the final comparison could not show
        // such a duplicate.
        EXPECT_TRUE(shipped.emplace(id, product.at("Price").get<int>()).second) << id << " is listed twice";
        // regex_match must cover the whole text: "USD" passes, "usd" or "USDT" does not.
        EXPECT_TRUE(
            std::regex_match(product.at("IsoCurrencyCode").get<std::string>(), std::regex("[A-Z]{3}")))
            << id;
    }
    EXPECT_EQ(shipped, catalogue);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store
