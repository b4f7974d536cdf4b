#pragma once

#include <string>
#include <vector>

#include "common/BoxConfigData.h"

namespace Tessaly::Swishvale::Application::Calculators {

// The gem prices of boxes, from the box configuration's price table. All arithmetic is
// decimal (Platform::Decimal), as on the backend, so a price shown is the price charged; every
// result is taken to the nearest gem, ties to the even one. Stateless; each price is logged.
//
// The overloads without a price configuration read the box config repository at the moment
// of the call; without it they skip (one missing line) and answer 0.
class PriceCalculator {
public:
    // A remaining time taken to whole seconds as every shown or checked price takes it: the
    // nearest, a half going to the even neighbour (59.5 -> 60, 60.5 -> 60, 120.5 -> 120,
    // 121.5 -> 122). Negative or not a number gives 0; beyond int, the top of int.
    static int ToWholeSeconds(double seconds);

    // The price to finish a running unlock with `duration` seconds left (the caller takes the
    // remaining time to the nearest whole second, ties to even). The time is first raised to
    // the next multiple of `PriceUpdateInterval`, so the price holds over each interval; the
    // price is then the straight line between the table's points around it, from (0, 0) below
    // the first. Beyond the table's last point it is that point's `Value`; an interval of 0
    // or less raises nothing; an empty table prices everything 0.
    static int CalculateUnlockingBoxGemPrice(int duration);
    // Whether a shown unlock price is brought up to date at `seconds` left: at whole multiples
    // of `PriceUpdateInterval` only, so it holds between them as the price does. An interval
    // of 0 or less (which would divide by zero) or no configuration refreshes every second.
    static bool IsPriceRefreshSecond(int seconds);
    static int CalculateUnlockingBoxGemPrice(int duration, const Data::BoxPriceConfigData& priceConfig);

    // The box `itemId`'s `InstantUnlockBasePrice` (first entry of that id) times
    // `InstantUnlockSlotFullPricePercentage` / 100: opening a box won with every slot full.
    // A box not in the list costs 0.
    static int CalculateInstantUnlockSlotFullBoxGemPrice(
        const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList);
    static int CalculateInstantUnlockSlotFullBoxGemPrice(
        const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList,
        const Data::BoxPriceConfigData& priceConfig);

    // The same with `InstantUnlockActiveProcessPricePercentage`: opening a box in a slot while
    // another box is unlocking.
    static int CalculateInstantUnlockActiveProcessBoxGemPrice(
        const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList);
    static int CalculateInstantUnlockActiveProcessBoxGemPrice(
        const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList,
        const Data::BoxPriceConfigData& priceConfig);
};

}  // namespace Tessaly::Swishvale::Application::Calculators
