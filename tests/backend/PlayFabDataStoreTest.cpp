/*
 * Checks the static store of shop products and player statistics, and the two ways a version text
 * is read. Product lists hold what can be sold, while SetStore says which ids a shop section sells
 * and in which order; a section's list is the join of the two. The state is static, so a test
 * fills the lists and sections it needs before asking for them. Versions are either joined into
 * one integer or parsed into parts that compare number by number.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/data/PlayFabDataStore.h"
#include "backend/data/VersionNumber.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Backend {
namespace {

using Platform::PlayFab::StoreItem;

class PlayFabDataStoreTest : public ::testing::Test {
protected:
    static std::vector<StoreItem> Items(const std::vector<std::string>& ids) {
        std::vector<StoreItem> items;
        for (const std::string& id : ids) items.push_back(StoreItem{id, std::nullopt, {}, std::nullopt});
        return items;
    }
    // Works for product types with and without an Amount: the requires check drops the assignment
    // at compile time where the member is missing, and amount is then ignored.
    template <typename T>
    static T Product(const std::string& id, int amount = 0) {
        T product;
        product.ProductId = id;
        if constexpr (requires { product.Amount; }) product.Amount = amount;
        return product;
    }
    template <typename T>
    static std::vector<std::string> Ids(const std::vector<T>& products) {
        std::vector<std::string> ids;
        for (const T& product : products) ids.push_back(product.ProductId);
        return ids;
    }

    Platform::LogCapture log;
};

TEST_F(PlayFabDataStoreTest, CoinPacksComeBackByAmountSmallestFirst) {
    PlayFabDataStore::GoldProducts = {Product<GoldStoreProductData>("gold_1000", 1000),
                                      Product<GoldStoreProductData>("gold_500", 500),
                                      Product<GoldStoreProductData>("gold_100", 100)};
    // The product list runs 1000, 500, 100 and the store 500, 100, 1000, so the expected order can
    // come from neither and shows a sort by Amount.
    PlayFabDataStore::SetStore("store_currency_gold", Items({"gold_500", "gold_100", "gold_1000"}));
    EXPECT_EQ(Ids(PlayFabDataStore::GetGoldProductDataList()),
              (std::vector<std::string>{"gold_100", "gold_500", "gold_1000"}));
}

TEST_F(PlayFabDataStoreTest, GemPacksOfEqualAmountKeepTheirStoreOrder) {
    PlayFabDataStore::GemProducts = {Product<GemStoreProductData>("gem_a", 50),
                                     Product<GemStoreProductData>("gem_b", 50),
                                     Product<GemStoreProductData>("gem_small", 10)};
    // gem_a comes first among the products but gem_b first in the store; with both at 50 the sort
    // must be stable over the store's order, which gives gem_small, gem_b, gem_a.
    PlayFabDataStore::SetStore("store_currency_gem", Items({"gem_b", "gem_a", "gem_small"}));
    EXPECT_EQ(Ids(PlayFabDataStore::GetGemProductDataList()),
              (std::vector<std::string>{"gem_small", "gem_b", "gem_a"}));
}

TEST_F(PlayFabDataStoreTest, OtherSectionsKeepStoreOrderAndSkipItemsWithoutAProduct) {
    PlayFabDataStore::BoxProducts = {Product<BoxStoreProductData>("box_a"),
                                     Product<BoxStoreProductData>("box_b")};
    PlayFabDataStore::SetStore("store_box", Items({"box_b", "box_missing", "box_a"}));
    EXPECT_EQ(Ids(PlayFabDataStore::GetBoxProductDataList()), (std::vector<std::string>{"box_b", "box_a"}));
    EXPECT_TRUE(log.Contains("box_missing"));
    // A section whose reply has not come holds nothing.
    EXPECT_TRUE(PlayFabDataStore::GetBallProductDataList().empty());
}

TEST_F(PlayFabDataStoreTest, LookUpsFindProductsAndStoresOrNothing) {
    PlayFabDataStore::NoAdsProducts = {Product<NoAdsStoreProductData>("no_ads")};
    PlayFabDataStore::OfferProducts = {Product<OfferStoreProductData>("offer_1")};
    PlayFabDataStore::SetStore("store_offer", Items({"offer_1", "no_ads"}));
    PlayFabDataStore::SetStore("store_no_ads", Items({"no_ads"}));

    const KStoreProductData* noAds = PlayFabDataStore::GetKStoreProductData("no_ads");
    ASSERT_NE(noAds, nullptr);
    // The look-up returns a pointer to the base type, so the cast proves that the entry is the
    // no-ads product itself.
    EXPECT_NE(dynamic_cast<const NoAdsStoreProductData*>(noAds), nullptr);
    // The first store in reply order that sells it.
    EXPECT_EQ(PlayFabDataStore::GetProductStoreId("no_ads"), "store_offer");
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("nothing"), nullptr);
    EXPECT_EQ(PlayFabDataStore::GetProductStoreId("nothing"), std::nullopt);
    EXPECT_EQ(PlayFabDataStore::GetKStoreProductData("No_Ads"), nullptr) << "ids match exactly";
}

TEST_F(PlayFabDataStoreTest, AStatisticIsFoundByNameOnlyAfterAReply) {
    EXPECT_EQ(PlayFabDataStore::GetStatistic("Crown"), std::nullopt);
    PlayFabDataStore::Statistics = {{"Ring", 4, 0}, {"Crown", 12, 3}};
    ASSERT_TRUE(PlayFabDataStore::GetStatistic("Crown"));
    EXPECT_EQ(PlayFabDataStore::GetStatistic("Crown")->Value, 12);
    EXPECT_EQ(PlayFabDataStore::GetStatistic("KingsCup"), std::nullopt);
}

TEST_F(PlayFabDataStoreTest, ConvertToIntVersionJoinsTheDigitsOfEveryPart) {
    // The dots are dropped and the digits read as one number: 1.10.0 gives 1100. The result does
    // not order versions, since 2.0.0 gives only 200. A part that is not all digits gives 0, and
    // so does a number too large for int, such as the fifteen digits of the last case.
    const std::pair<const char*, int> cases[] = {{"1.10.0", 1100}, {"1.9.5", 195},  {"2.0", 20},
                                                 {"2.0.0", 200},   {"7", 7},        {"", 0},
                                                 {"1.x.0", 0},     {"1.0-beta", 0}, {"99999.99999.99999", 0}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(PlayFabDataStore::ConvertToIntVersion(text), number) << text;
}

TEST(VersionNumberTest, VersionsCompareNumberByNumberWithMissingPartsAsZero) {
    struct Case {
        const char* a;
        const char* b;
        int order;  // -1: a below b
    };
    // A missing part counts as 0, so 2.0 equals 2.0.0 while 1.2 is below 1.2.1; a leading zero
    // changes nothing, as in 01.2.
    const Case cases[] = {{"1.9.5", "1.10.0", -1}, {"2.0.0", "1.10.0", 1}, {"2.0", "2.0.0", 0},
                          {"1.2", "1.2.1", -1},    {"10", "9.99", 1},      {"01.2", "1.2", 0}};
    for (const Case& c : cases) {
        auto a = VersionNumber::Parse(c.a);
        auto b = VersionNumber::Parse(c.b);
        ASSERT_TRUE(a && b) << c.a << " " << c.b;
        const auto order = *a <=> *b;
        EXPECT_EQ(order < 0 ? -1 : order > 0 ? 1 : 0, c.order) << c.a << " vs " << c.b;
    }
    // The last text is all digits yet too large to hold, and is refused rather than cut or
    // wrapped.
    for (const char* bad : {"", ".", "1..2", "1.2.", "v1.2", "1.2 ", "-1.0", "1.2a", "99999999999999999999"})
        EXPECT_FALSE(VersionNumber::Parse(bad)) << '"' << bad << '"';
}

}  // namespace
}  // namespace Tessaly::Swishvale::Backend
