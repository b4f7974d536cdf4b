#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/CloudFunction.h"

namespace Tessaly::BackendSim {

// What the server prices and counts its boxes with, read from its own title data
// "BoxConfig_v4" at each call: the gem prices of a skip and of the instant opens, the
// adverts a rarity needs and the free box's period. Nothing a client sends takes part.
//
// Prices are computed in Platform::Decimal, as the game computes the prices it shows, and
// taken to the nearest gem, a tie to the even one, so the price the player saw is the price
// charged. Each part of the configuration is read on its own: a part that is missing or does
// not read is simply absent (the function asking for it answers a server error).
class BoxRules {
public:
    // A timed box entry; what does not read of it is absent.
    struct TimedBox {
        std::string Id;
        std::optional<std::string> Rarity;
        std::optional<int> InstantUnlockBasePrice;
    };

    // Nothing when the title data is missing or no JSON object.
    static std::optional<BoxRules> Read(const CloudFunctionContext& context);

    const TimedBox* FindTimedBox(const std::string& id) const;
    // The adverts that skip a box of that rarity; nothing without an entry.
    std::optional<int> RequiredAdCount(const std::string& rarity) const;
    // Seconds of a free-box period; nothing when absent or not above 0.
    std::optional<std::int64_t> FreeBoxDurationSeconds() const { return _freeBoxDuration; }

    bool HasPriceConfig() const { return _hasPriceConfig; }
    // The gem price of skipping an unlock with `seconds` left (whole seconds, not below 0):
    // raised to the next multiple of PriceUpdateInterval (none when the interval is 0 or
    // less), then the straight line between the table's points around it, from (0, 0) below
    // the first; the last point's value beyond the table; 0 for an empty table.
    int UnlockPrice(std::int64_t seconds) const;
    // InstantUnlockBasePrice × InstantUnlockActiveProcessPricePercentage / 100: a box opened
    // while another unlocks. Nothing without a base price or a price configuration.
    std::optional<int> ActiveProcessPrice(const TimedBox& box) const;
    // InstantUnlockBasePrice × InstantUnlockSlotFullPricePercentage / 100: the box a match
    // dropped without a slot. Nothing without a base price or a price configuration.
    std::optional<int> SlotFullPrice(const TimedBox& box) const;

    // Whole seconds from now to an end in ms, a half second going to the even neighbour;
    // 0 for an end that has passed.
    static std::int64_t RemainingSeconds(std::int64_t endMs, std::int64_t nowMs);

private:
    struct PricePoint {
        std::int64_t Duration = 0;
        std::int64_t Value = 0;
    };

    std::optional<int> Percentage(const TimedBox& box, int percentage) const;

    std::vector<TimedBox> _timedBoxes;
    std::map<std::string, int> _requiredAds;
    std::optional<std::int64_t> _freeBoxDuration;
    bool _hasPriceConfig = false;
    std::int64_t _priceUpdateInterval = 0;
    int _slotFullPercentage = 0;
    int _activeProcessPercentage = 0;
    std::vector<PricePoint> _points;
};

}  // namespace Tessaly::BackendSim
