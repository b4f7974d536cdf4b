// The stores the local backend publishes agree with its catalogue: every store sells a
// catalogue item at the catalogue's own price, and each store's kind is the currency it is
// paid in, so the platform store prices exactly the real-money sections.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "ShippedData.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Platform::Json;

const std::map<std::string, std::string> STORE_KINDS{
    {"store_currency_gold", "VC"}, {"store_currency_gem", "RM"},
    {"store_box", "VC"},           {"store_offer", "RM"},
    {"store_seasonpass", "RM"},    {"store_no_ads", "RM"},
    {"store_character", "VC"},     {"store_card_pack_character_v2", "VC"},
    {"store_ball", "VC"}};

TEST(StoreShippedDataTest, EveryStorePriceIsTheCataloguePriceAndEachKindMatchesItsCurrency) {
    const Json catalog = ::Tessaly::Testing::ShippedJson("backend/Catalog_StoreCatalog_v1.json");
    std::map<std::string, Json> prices;
    for (const Json& item : catalog.at("Catalog"))
        prices[item.at("ItemId").get<std::string>()] = item.value("VirtualCurrencyPrices", Json::object());

    for (const auto& [storeId, kind] : STORE_KINDS) {
        SCOPED_TRACE(storeId);
        const Json store = ::Tessaly::Testing::ShippedJson("backend/Stores/" + storeId + ".json");
        EXPECT_EQ(store.at("StoreId"), storeId);
        EXPECT_EQ(store.at("MarketingData").at("Metadata").at("StoreType"), kind);
        ASSERT_FALSE(store.at("Store").empty());
        for (const Json& item : store.at("Store")) {
            const std::string id = item.at("ItemId").get<std::string>();
            SCOPED_TRACE(id);
            ASSERT_TRUE(prices.contains(id)) << "not in the catalogue";
            // A store item may leave its price out and sell at the catalogue's.
            const Json price = item.value("VirtualCurrencyPrices", prices[id]);
            EXPECT_EQ(price, prices[id]);
            // Real-money sections sell only for real money, the others never.
            for (const auto& [currency, amount] : price.items())
                EXPECT_EQ(currency == "RM", kind == "RM") << currency;
        }
    }
}

// Each priced ball is sold in the ball section at the price the customise popup shows, as an
// item the player keeps; the shipped config default lists the same balls as the title data.
TEST(StoreShippedDataTest, EveryPricedBallIsSoldInTheBallStoreAtItsShownPrice) {
    const Json catalog = ::Tessaly::Testing::ShippedJson("backend/Catalog_StoreCatalog_v1.json");
    std::map<std::string, Json> items;
    for (const Json& item : catalog.at("Catalog")) items[item.at("ItemId").get<std::string>()] = item;
    const Json store = ::Tessaly::Testing::ShippedJson("backend/Stores/store_ball.json");
    std::map<std::string, Json> sold;
    for (const Json& item : store.at("Store")) sold[item.at("ItemId").get<std::string>()] = item;

    const Json balls =
        ::Tessaly::Testing::ShippedJson("backend/TitleData/BallConfig.json").at("BallConfigDataList");
    EXPECT_EQ(::Tessaly::Testing::ShippedJson("Data/Config/ConfigBall.json").at("BallConfigDataList"), balls);
    int priced = 0;
    for (const Json& ball : balls) {
        const Json& price = ball.at("BallPurchaseRequirementsConfigData");
        if (price.is_null()) continue;
        ++priced;
        const std::string productId = ball.at("ProductId").get<std::string>();
        SCOPED_TRACE(productId);
        ASSERT_TRUE(sold.contains(productId)) << "not sold in store_ball";
        ASSERT_TRUE(items.contains(productId)) << "not in the catalogue";
        const Json& item = items[productId];
        EXPECT_EQ(item.at("ItemClass"), "BallStoreProductData");
        const Json storePrice =
            sold[productId].value("VirtualCurrencyPrices", item.at("VirtualCurrencyPrices"));
        EXPECT_EQ(storePrice, (Json{{price.at("VCType").get<std::string>(), price.at("Amount")}}));
        EXPECT_EQ(Json::parse(item.at("CustomData").get<std::string>()).at("ProductType"), 1)
            << "kept, not consumed";
    }
    EXPECT_GT(priced, 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store
