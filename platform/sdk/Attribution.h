#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Platform {

enum class AttributionEnvironment { Sandbox = 0, Production = 1 };
TESSALY_ENUM_NAMES(AttributionEnvironment, Sandbox, Production)

// What the attribution SDK reports back; a member it has no value for is absent.
struct AttributionSessionSuccess {
    std::optional<std::string> Message, Timestamp, Adid, JsonResponse;
};
struct AttributionSessionFailure : AttributionSessionSuccess {
    bool WillRetry = false;
};
struct AttributionEventSuccess {
    std::optional<std::string> Message, Timestamp, Adid, EventToken, CallbackId, JsonResponse;
};
struct AttributionEventFailure : AttributionEventSuccess {
    bool WillRetry = false;
};
struct AttributionInfo {
    std::optional<std::string> TrackerName, TrackerToken, Network, Campaign, Adgroup, Creative, ClickLabel,
        Adid;
};

// The start-up settings and callbacks; every callback is optional and runs on the main thread,
// skipped once `Target` (when set) is gone.
struct AttributionConfig {
    std::string AppToken;
    AttributionEnvironment Environment = AttributionEnvironment::Production;
    WeakAny Target;
    std::function<void(const AttributionSessionSuccess&)> SessionSuccess;
    std::function<void(const AttributionSessionFailure&)> SessionFailure;
    std::function<void(const AttributionEventSuccess&)> EventSuccess;
    std::function<void(const AttributionEventFailure&)> EventFailure;
    // The link, or none when the SDK reports a deferred deep link without one.
    std::function<void(const std::optional<std::string>&)> DeferredDeeplink;
    std::function<void(const AttributionInfo&)> AttributionChanged;
    std::function<void(int)> ConversionValueUpdated;
    // Every message of the SDK's own log.
    std::function<void(const std::string&)> Log;
};

// One event by its token, with revenue (amount and ISO currency) when it has any.
struct AttributionEvent {
    std::string EventToken;
    std::optional<double> Revenue;
    std::string Currency;
    std::string TransactionId;

    void SetRevenue(double amount, std::string currency) {
        Revenue = amount;
        Currency = std::move(currency);
    }
};

// The revenue of one advert impression, named by the mediation it came through.
struct AttributionAdRevenue {
    std::string Source;
    std::optional<double> Revenue;
    std::string Currency;
    std::string AdRevenueNetwork;
    std::string AdRevenueUnit;
    std::string AdRevenuePlacement;

    void SetRevenue(double amount, std::string currency) {
        Revenue = amount;
        Currency = std::move(currency);
    }
};

// The attribution SDK's stand-in: nothing leaves the machine. Every call is kept in memory
// (for tests) and appended as one JSON line to "Attribution.jsonl" in the data folder:
//   {"time":"...","call":"TrackEvent","eventToken":"s4g7pk"}
//   {"time":"...","call":"TrackEvent","eventToken":"d5k0qw","revenue":0.99,"currency":"USD",
//    "transactionId":"T-1"}
// The app token is never written (only whether one was given). After Start the SDK reports
// a tracked session, and after each event a tracked event, on a later frame of the current
// Engine (unscaled). No attribution, deep link or conversion value is ever reported here, and
// no tracking prompt is shown: the authorization answers "not determined" (0).
// Main thread only; one process-wide state, as the SDK has.
class Attribution {
public:
    static constexpr const char* LOG_FILE_NAME = "Attribution.jsonl";

    // `done` gets the authorization status on a later frame.
    static void RequestTrackingAuthorization(WeakAny target, std::function<void(int)> done);
    static void Start(AttributionConfig config);
    static void TrackEvent(const AttributionEvent& event);
    static void TrackAdRevenue(const AttributionAdRevenue& revenue);
    // The device's attribution id: 32 lower-case hex digits once started, else "".
    static std::string AdId();
    static bool IsEnabled();

    // For tests: the calls made so far.
    static int StartCount();
    // The configuration of the last Start, or nullptr before one.
    static const AttributionConfig* StartedConfig();
    static const std::vector<AttributionEvent>& TrackedEvents();
    static const std::vector<AttributionAdRevenue>& TrackedAdRevenues();
    static std::string LogFilePath();
    // Not started, nothing kept. The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
