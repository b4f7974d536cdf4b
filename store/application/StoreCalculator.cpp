/*
 * Computes how many percent more a pack gives than the smallest pack's rate would for the same
 * price. The gold and gem entry points differ only in the product list that supplies the reference
 * pack.
 */
#include "store/application/StoreCalculator.h"

#include <cmath>
#include <vector>

#include "backend/data/PlayFabDataStore.h"

namespace Tessaly::Swishvale::Store {
namespace {

using Backend::PlayFabDataStore;

// Halfway values go to the even neighbour (12.5 -> 12, 13.5 -> 14), whatever the FPU mode.
int RoundHalfToEven(float value) {
    const float floor = std::floor(value);
    const float fraction = value - floor;
    float rounded = floor;
    // Taking the floor first makes negative values work too: -2.5 has floor -3 and fraction 0.5,
    // and as -3 is odd it becomes -2.
    if (fraction > 0.5f || (fraction == 0.5f && std::fmod(floor, 2.0f) != 0.0f)) rounded = floor + 1.0f;
    return static_cast<int>(rounded);
}

// The smallest pack of the list (the lists come sorted by Amount, smallest first).
template <typename TProduct>
int BonusOverSmallest(const std::vector<TProduct>& packs, float price, float amount) {
    if (packs.empty()) return 0;
    // Relies on the list order: the front element is the reference without any search.
    const TProduct& reference = packs.front();
    return StoreCalculator::CalculateBonusValue(static_cast<float>(reference.Price),
                                                static_cast<float>(reference.Amount), price, amount);
}

}  // namespace

int StoreCalculator::CalculateBonusValue(float referencePrice, float referenceAmount, float price,
                                         float amount) {
    if (referencePrice == 0.0f) return 0;
    // What the price would buy at the reference rate. With 1000 for 100 as reference, a price of
    // 500 gives 5000; a pack of 6000 is then a bonus of 20, one of 4000 a bonus of -20.
    const float expected = price / referencePrice * referenceAmount;
    // A zero would be the divisor below, and a value that is not finite cannot be converted to
    // int.
    if (expected == 0.0f || !std::isfinite(expected)) return 0;
    const float bonus = (amount - expected) / expected * 100.0f;
    if (!std::isfinite(bonus)) return 0;
    return RoundHalfToEven(bonus);
}

int StoreCalculator::CalculateStoreGoldBonusValue(float price, float amount) {
    return BonusOverSmallest(PlayFabDataStore::GetGoldProductDataList(), price, amount);
}

int StoreCalculator::CalculateStoreGemBonusValue(float price, float amount) {
    return BonusOverSmallest(PlayFabDataStore::GetGemProductDataList(), price, amount);
}

}  // namespace Tessaly::Swishvale::Store
