#include "boxes/application/calculators/PriceCalculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/ConfigRepositorySlot.h"
#include "app/Need.h"
#include "boxes/application/data/BoxConfigDataRepository.h"
#include "framework/core/KMissing.h"
#include "platform/core/Log.h"
#include "platform/numeric/Decimal.h"

namespace Tessaly::Swishvale::Application::Calculators {
namespace {

using Platform::Decimal;

constexpr const char* OWNER = "PriceCalculator";

const Data::BoxPriceConfigData* FindPriceConfig(const char* step) {
    const Data::BoxConfigDataCollection* collection =
        App::NeedData<App::ConfigRepositorySlot::BoxConfig>(OWNER, step);
    return collection != nullptr ? &collection->PriceConfigData : nullptr;
}

int InstantPrice(const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList,
                 int percentage) {
    const auto box =
        std::find_if(boxConfigList.begin(), boxConfigList.end(),
                     [&](const Data::TimedBoxConfigData& config) { return config.Id == itemId; });
    if (box == boxConfigList.end()) return 0;
    const Decimal price = Decimal(box->InstantUnlockBasePrice) * Decimal(percentage) / Decimal(100);
    return price.Round().ToInt();
}

}  // namespace

int PriceCalculator::ToWholeSeconds(double seconds) {
    if (!(seconds > 0)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    const double below = std::floor(seconds);
    const double fraction = seconds - below;
    double whole = below;
    if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0.0)) whole = below + 1.0;
    return static_cast<int>(whole);
}

bool PriceCalculator::IsPriceRefreshSecond(int seconds) {
    const Data::BoxPriceConfigData* config = FindPriceConfig("IsPriceRefreshSecond");
    const int interval = config != nullptr ? config->PriceUpdateInterval : 0;
    return interval <= 0 || seconds % interval == 0;
}

int PriceCalculator::CalculateUnlockingBoxGemPrice(int duration) {
    const Data::BoxPriceConfigData* config = FindPriceConfig("CalculateUnlockingBoxGemPrice");
    return config ? CalculateUnlockingBoxGemPrice(duration, *config) : 0;
}

int PriceCalculator::CalculateUnlockingBoxGemPrice(int duration,
                                                   const Data::BoxPriceConfigData& priceConfig) {
    const std::int64_t interval = priceConfig.PriceUpdateInterval;
    // Wide enough for a duration near the top of int raised by an interval.
    std::int64_t d = duration;
    if (interval > 0) {
        // The remainder has the sign of d, so a countdown a little past zero is raised to one
        // interval, never priced at zero.
        const std::int64_t remainder = d % interval;
        if (remainder != 0) d = d + interval - remainder;
    }
    // A countdown a whole interval or more past zero has nothing left to pay for; the line
    // below the first point would give it a negative price.
    d = std::max<std::int64_t>(d, 0);

    const auto& points = priceConfig.BoxPriceDurationValueConfigList;
    int price = 0;
    if (points.empty()) {
        Platform::Log::Warning("[{0}] - CalculateUnlockingBoxGemPrice: the price table is empty", OWNER);
    } else {
        const auto upper = std::find_if(
            points.begin(), points.end(),
            [&](const Data::BoxPriceDurationValueConfigData& point) { return point.Duration >= d; });
        if (upper == points.end()) {
            // Beyond the table the line has no point to reach: the last point's price holds.
            price = points.back().Value;
        } else {
            std::int64_t lowerDuration = 0;
            std::int64_t lowerValue = 0;
            for (const Data::BoxPriceDurationValueConfigData& point : points) {
                if (point.Duration < d) {
                    lowerDuration = point.Duration;
                    lowerValue = point.Value;
                }
            }
            if (upper->Duration == lowerDuration) {
                // Only a point at 0 s priced at 0 s: no line, the point's own value.
                price = upper->Value;
            } else {
                // The quotient first, rounded to the decimal's precision, then the rest: this
                // order is what the backend computes, and it decides the ties.
                const Decimal slope =
                    Decimal(upper->Value - lowerValue) / Decimal(upper->Duration - lowerDuration);
                const Decimal exact = slope * Decimal(d - lowerDuration) + Decimal(lowerValue);
                price = exact.Round().ToInt();
            }
        }
    }
    Platform::Log::Info("PriceCalculator.CalculateUnlockingBoxGemPrice: Duration: {0} - Price: {1}", d,
                        price);
    return price;
}

int PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice(
    const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList) {
    const Data::BoxPriceConfigData* config = FindPriceConfig("CalculateInstantUnlockSlotFullBoxGemPrice");
    return config ? CalculateInstantUnlockSlotFullBoxGemPrice(itemId, boxConfigList, *config) : 0;
}

int PriceCalculator::CalculateInstantUnlockSlotFullBoxGemPrice(
    const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList,
    const Data::BoxPriceConfigData& priceConfig) {
    const int price = InstantPrice(itemId, boxConfigList, priceConfig.InstantUnlockSlotFullPricePercentage);
    Platform::Log::Info("PriceCalculator.CalculateInstantUnlockSlotFullBoxGemPrice: ItemId: {0} - Price: {1}",
                        itemId, price);
    return price;
}

int PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice(
    const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList) {
    const Data::BoxPriceConfigData* config =
        FindPriceConfig("CalculateInstantUnlockActiveProcessBoxGemPrice");
    return config ? CalculateInstantUnlockActiveProcessBoxGemPrice(itemId, boxConfigList, *config) : 0;
}

int PriceCalculator::CalculateInstantUnlockActiveProcessBoxGemPrice(
    const std::string& itemId, const std::vector<Data::TimedBoxConfigData>& boxConfigList,
    const Data::BoxPriceConfigData& priceConfig) {
    const int price =
        InstantPrice(itemId, boxConfigList, priceConfig.InstantUnlockActiveProcessPricePercentage);
    Platform::Log::Info(
        "PriceCalculator.CalculateInstantUnlockActiveProcessBoxGemPrice: ItemId: {0} - Price: {1}", itemId,
        price);
    return price;
}

}  // namespace Tessaly::Swishvale::Application::Calculators
