// The bonus the store prints on a pack: the gain over the smallest pack's rate, rounded to the
// nearest whole percent with halves to even, and 0 whenever no rate can be known.

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "backend/data/PlayFabDataStore.h"
#include "platform/playfab/TitleModels.h"
#include "store/application/StoreCalculator.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Backend::PlayFabDataStore;

struct BonusCase {
    float referencePrice;
    float referenceAmount;
    float price;
    float amount;
    int bonus;
};

class StoreCalculatorBonusTest : public ::testing::TestWithParam<BonusCase> {};

TEST_P(StoreCalculatorBonusTest, GivesTheRoundedGainOverTheReferenceRate) {
    const BonusCase& c = GetParam();
    EXPECT_EQ(StoreCalculator::CalculateBonusValue(c.referencePrice, c.referenceAmount, c.price, c.amount),
              c.bonus);
}

INSTANTIATE_TEST_SUITE_P(Cases, StoreCalculatorBonusTest,
                         ::testing::Values(BonusCase{10, 100, 10, 100, 0},      // the reference itself
                                           BonusCase{10, 100, 50, 550, 10},     // 10 % richer
                                           BonusCase{10, 100, 10, 112.5f, 12},  // 12.5 goes to even
                                           BonusCase{10, 100, 10, 113.5f, 14},  // 13.5 goes to even
                                           BonusCase{10, 100, 10, 97, -3},      // poorer than the reference
                                           BonusCase{0, 100, 10, 100, 0},       // a free reference
                                           BonusCase{10, 0, 10, 100, 0},        // a reference giving nothing
                                           BonusCase{10, 100, 0, 100, 0}));     // a free pack

// Packs of the store's gold and gem sections, as the catalogue and store replies leave them.
class StoreCalculatorStoreTest : public ::testing::Test {
protected:
    template <typename TProduct>
    static void Sell(std::vector<TProduct>& list, const char* storeId,
                     const std::vector<std::tuple<const char*, int, int>>& packs) {
        std::vector<Platform::PlayFab::StoreItem> items;
        for (const auto& [id, price, amount] : packs) {
            TProduct product;
            product.ProductId = id;
            product.Price = price;
            product.Amount = amount;
            list.push_back(product);
            Platform::PlayFab::StoreItem item;
            item.ItemId = id;
            items.push_back(item);
        }
        PlayFabDataStore::SetStore(storeId, items);
    }
};

TEST_F(StoreCalculatorStoreTest, TheSmallestPackOfItsOwnSectionIsTheReference) {
    // Listed largest first: the reference is still the smallest amount.
    Sell(PlayFabDataStore::GoldProducts, "store_currency_gold",
         {{"gold_big", 50, 550}, {"gold_small", 10, 100}});
    Sell(PlayFabDataStore::GemProducts, "store_currency_gem",
         {{"gem_small", 199, 100}, {"gem_big", 999, 600}});
    EXPECT_EQ(StoreCalculator::CalculateStoreGoldBonusValue(50, 550), 10);
    EXPECT_EQ(StoreCalculator::CalculateStoreGoldBonusValue(10, 100), 0);
    // 999 / 199 x 100 = 502.01 gems expected for 600: 19.52 %.
    EXPECT_EQ(StoreCalculator::CalculateStoreGemBonusValue(999, 600), 20);
}

TEST_F(StoreCalculatorStoreTest, WithoutPacksThereIsNoBonus) {
    EXPECT_EQ(StoreCalculator::CalculateStoreGoldBonusValue(50, 550), 0);
    EXPECT_EQ(StoreCalculator::CalculateStoreGemBonusValue(999, 600), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Store
