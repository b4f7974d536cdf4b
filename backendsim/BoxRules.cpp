/*
 * Turns the box configuration text into a typed value and computes gem prices from it. Read does
 * all the JSON work once per call; the lookups and price methods then answer from the copied
 * members. A part that did not read stays an empty optional or a missing entry, and the caller
 * decides which error that becomes. For a skip, RemainingSeconds turns the timer's end into
 * seconds and UnlockPrice turns those into gems; the two instant-open prices share Percentage.
 */
#include "backendsim/BoxRules.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "backendsim/BoxItems.h"
#include "platform/numeric/Decimal.h"

namespace Tessaly::BackendSim {
namespace {

using Platform::Decimal;

// A whole number of the object from 0 to the top of int; nothing otherwise.
std::optional<int> WholeOf(const Json& object, const char* key) {
    // A number written as 5.0 is a floating-point value to the JSON library and is refused, as are
    // "5", -1 and 3000000000. The unsigned check comes before the signed read, so a value too
    // large for int64 is never converted.
    if (!object.is_object()) return std::nullopt;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    if (it->is_number_unsigned() &&
        it->get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
        return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < 0 || value > std::numeric_limits<int>::max()) return std::nullopt;
    return static_cast<int>(value);
}

// The pointer leads into the object passed in, so it is good only while that JSON lives unchanged.
const Json* Member(const Json& object, const char* key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

std::optional<BoxRules> BoxRules::Read(const CloudFunctionContext& context) {
    std::optional<std::string> text = context.TitleData(BoxItems::BOX_CONFIG);
    // With exceptions turned off, malformed text gives a discarded value, which is no object, so
    // missing and broken title data leave by the same return.
    const Json config = text ? Json::parse(*text, nullptr, false) : Json();
    if (!config.is_object()) return std::nullopt;
    BoxRules rules;

    if (const Json* boxes = Member(config, "TimedBoxConfigList"); boxes != nullptr && boxes->is_array()) {
        for (const Json& box : *boxes) {
            const Json* id = Member(box, "Id");
            // An entry without a text Id could never be looked up, so it is dropped; one lacking a
            // rarity or price is kept with that field empty.
            if (id == nullptr || !id->is_string()) continue;
            TimedBox entry{id->get<std::string>(), std::nullopt, WholeOf(box, "InstantUnlockBasePrice")};
            if (const Json* rarity = Member(box, "Rarity"); rarity != nullptr && rarity->is_string())
                entry.Rarity = rarity->get<std::string>();
            rules._timedBoxes.push_back(std::move(entry));
        }
    }
    if (const Json* ads = Member(config, "RequiredAdByRarityConfig"); ads != nullptr && ads->is_object()) {
        // A count that does not read leaves its rarity without an entry, the same as a rarity
        // never listed. A count of 0 is kept.
        for (const auto& [rarity, count] : ads->items())
            if (std::optional<int> whole = WholeOf(*ads, rarity.c_str())) rules._requiredAds[rarity] = *whole;
    }
    if (const Json* free = Member(config, "FreeBoxConfigData")) {
        std::optional<int> duration = WholeOf(*free, "Duration");
        if (duration && *duration > 0) rules._freeBoxDuration = *duration;
    }
    if (const Json* price = Member(config, "PriceConfig"); price != nullptr && price->is_object()) {
        // The interval may be 0 or below (nothing is raised then); the percentages and points not.
        auto interval = price->find("PriceUpdateInterval");
        std::optional<int> slotFull = WholeOf(*price, "InstantUnlockSlotFullPricePercentage");
        std::optional<int> active = WholeOf(*price, "InstantUnlockActiveProcessPricePercentage");
        const Json* points = Member(*price, "BoxPriceDurationValueConfigList");
        bool readable = interval != price->end() && interval->is_number_integer() && slotFull && active &&
                        points != nullptr && points->is_array();
        // The price part is taken whole or not at all: one unreadable point voids the interval,
        // the percentages and the table together, so no price comes from half a table.
        if (readable) {
            for (const Json& point : *points) {
                std::optional<int> duration = WholeOf(point, "Duration");
                std::optional<int> value = WholeOf(point, "Value");
                if (!duration || !value) {
                    readable = false;
                    break;
                }
                rules._points.push_back({*duration, *value});
            }
        }
        if (readable) {
            rules._hasPriceConfig = true;
            rules._priceUpdateInterval =
                std::clamp<std::int64_t>(interval->get<std::int64_t>(), std::numeric_limits<int>::min(),
                                         std::numeric_limits<int>::max());
            rules._slotFullPercentage = *slotFull;
            rules._activeProcessPercentage = *active;
        } else {
            // Drops the points gathered before the bad one; _hasPriceConfig stays false.
            rules._points.clear();
        }
    }
    return rules;
}

// The first entry wins when an Id is listed twice. The pointer leads into this object and must not
// outlive it.
const BoxRules::TimedBox* BoxRules::FindTimedBox(const std::string& id) const {
    auto box = std::ranges::find(_timedBoxes, id, &TimedBox::Id);
    return box == _timedBoxes.end() ? nullptr : &*box;
}

std::optional<int> BoxRules::RequiredAdCount(const std::string& rarity) const {
    auto entry = _requiredAds.find(rarity);
    if (entry == _requiredAds.end()) return std::nullopt;
    return entry->second;
}

std::int64_t BoxRules::RemainingSeconds(std::int64_t endMs, std::int64_t nowMs) {
    if (endMs <= nowMs) return 0;
    // A damaged record's end decades ahead stays within what the price table can take.
    constexpr std::int64_t LONGEST_MS = std::int64_t{std::numeric_limits<int>::max()} * 1000;
    // Compared in milliseconds before any rounding, so the result always fits an int.
    if (endMs - nowMs >= LONGEST_MS) return std::numeric_limits<int>::max();
    // 90500 ms gives 90 and 91500 ms gives 92; 400 ms left already counts as 0 seconds.
    return (Decimal(endMs - nowMs) / Decimal(1000)).Round().ToInt();
}

// With an interval of 60 and points (600, 10) and (3600, 40), 1000 seconds are raised to 1020; the
// slope is 30 / 3000 = 0.01, and 0.01 × 420 + 10 = 14.2 costs 14 gems. Ask HasPriceConfig first:
// an unread configuration has an empty table too, and would price at 0.
int BoxRules::UnlockPrice(std::int64_t seconds) const {
    std::int64_t d = std::max<std::int64_t>(seconds, 0);
    if (_priceUpdateInterval > 0 && d % _priceUpdateInterval != 0)
        d += _priceUpdateInterval - d % _priceUpdateInterval;
    if (_points.empty()) return 0;
    // This search and the one for the lower point rely on the points standing in rising Duration,
    // since Read keeps the configuration's order.
    auto upper = std::ranges::find_if(_points, [d](const PricePoint& point) { return point.Duration >= d; });
    if (upper == _points.end()) return static_cast<int>(_points.back().Value);
    PricePoint lower;
    for (const PricePoint& point : _points)
        if (point.Duration < d) lower = point;
    // Equal durations occur only when the table has a point at 0 and d is 0; returning here avoids
    // a division by zero.
    if (upper->Duration == lower.Duration) return static_cast<int>(upper->Value);
    // The quotient first, rounded to the decimal's precision, then the rest: the order the
    // game prices in, which decides the ties.
    const Decimal slope = Decimal(upper->Value - lower.Value) / Decimal(upper->Duration - lower.Duration);
    return (slope * Decimal(d - lower.Duration) + Decimal(lower.Value)).Round().ToInt();
}

std::optional<int> BoxRules::Percentage(const TimedBox& box, int percentage) const {
    if (!_hasPriceConfig || !box.InstantUnlockBasePrice) return std::nullopt;
    // Multiplied before dividing, with one rounding at the end: 50 at 25 percent is 12.5 and costs
    // 12, 70 at 25 percent is 17.5 and costs 18.
    return (Decimal(*box.InstantUnlockBasePrice) * Decimal(percentage) / Decimal(100)).Round().ToInt();
}

std::optional<int> BoxRules::ActiveProcessPrice(const TimedBox& box) const {
    return Percentage(box, _activeProcessPercentage);
}

std::optional<int> BoxRules::SlotFullPrice(const TimedBox& box) const {
    return Percentage(box, _slotFullPercentage);
}

}  // namespace Tessaly::BackendSim
