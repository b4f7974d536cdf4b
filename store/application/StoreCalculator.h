#pragma once

namespace Tessaly::Swishvale::Store {

// The bonus percentage the store shows on a gold or gem pack: how much more the pack gives
// than the smallest pack's rate (gold products for gold, gem products for gems), rounded to
// the nearest whole number, halves to even. 0 while the store has no such packs or the
// smallest one prices or gives nothing, since no rate is known then. Stateless.
class StoreCalculator {
public:
    StoreCalculator() = delete;

    static int CalculateStoreGoldBonusValue(float price, float amount);
    static int CalculateStoreGemBonusValue(float price, float amount);
    // The same over a reference pack given directly (price p0 for amount a0).
    static int CalculateBonusValue(float referencePrice, float referenceAmount, float price, float amount);
};

}  // namespace Tessaly::Swishvale::Store
