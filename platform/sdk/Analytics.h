#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"

namespace Tessaly::Platform {

// Result of the analytics SDK's dependency check; only Available lets the game's events
// through. "UnavilableMissing" is the name the game reports, spelling and all.
enum class AnalyticsDependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavilableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7
};
TESSALY_ENUM_NAMES(AnalyticsDependencyStatus, Available, UnavailableDisabled, UnavailableInvalid,
                   UnavilableMissing, UnavailablePermission, UnavailableUpdaterequired, UnavailableUpdating,
                   UnavailableOther)

// One named value of an analytics event: text, 64-bit integer or double. Any integer
// becomes the 64-bit kind and any floating-point number the double kind; a flag has no kind
// of its own (the game sends "True" or "False" as text), so bool is refused.
struct AnalyticsParameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    std::string name;
    Value value;

    AnalyticsParameter(std::string parameterName, std::string text)
        : name(std::move(parameterName)), value(std::move(text)) {}
    AnalyticsParameter(std::string parameterName, const char* text)
        : name(std::move(parameterName)), value(std::string(text)) {}
    template <std::integral T>
    requires(!std::same_as<T, bool>) AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<std::int64_t>(number)) {}
    template <std::floating_point T>
    AnalyticsParameter(std::string parameterName, T number)
        : name(std::move(parameterName)), value(static_cast<double>(number)) {}
    AnalyticsParameter(std::string parameterName, bool flag) = delete;

    friend bool operator==(const AnalyticsParameter&, const AnalyticsParameter&) = default;
};

// An event as it was logged, parameters in the order given.
struct AnalyticsEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

// The analytics SDK's stand-in: nothing leaves the machine. Every logged event is kept in
// memory (for tests) and appended as one JSON line to "Analytics.jsonl" in the data folder:
//   {"time":"2024-05-01T10:00:00.0000000Z","name":"Card_Balance",
//    "parameters":[{"name":"Level","value":3},{"name":"Player_Id","value":"..."}]}
// Integers are written as JSON integers and doubles always with a fraction or exponent, so
// a reader can tell the two kinds apart; parameters stay in logged order. A line is written
// with one append, never by rewriting the file, so earlier lines survive a crash.
//
// The two asynchronous calls answer on a later frame of the current Engine (unscaled time,
// so a paused game clock does not hold them), and are skipped when their target is gone.
// Main thread only; one process-wide state, as the SDK has.
class Analytics {
public:
    static constexpr const char* LOG_FILE_NAME = "Analytics.jsonl";
    // The SDK's predefined user property naming how the player signed up.
    static constexpr const char* USER_PROPERTY_SIGN_UP_METHOD = "sign_up_method";

    // --- dependency check ---
    // Checks (and would fix) what the SDK needs; `done` gets the result on a later frame.
    // The result is the one set with SetDependencyCheckResult when the check starts.
    static void CheckAndFixDependenciesAsync(WeakAny target,
                                             std::function<void(AnalyticsDependencyStatus)> done);
    // For tests and the headless runner: what the next checks answer. Default Available.
    static void SetDependencyCheckResult(AnalyticsDependencyStatus status);
    static AnalyticsDependencyStatus DependencyCheckResult();
    // How many checks were started.
    static int DependencyCheckCount();

    // --- collection and identity ---
    // While collection is disabled, logged events are neither kept nor written. Default on.
    static void SetAnalyticsCollectionEnabled(bool enabled);
    static bool IsAnalyticsCollectionEnabled();
    static void SetUserProperty(const std::string& name, const std::string& value);
    static const std::map<std::string, std::string>& UserProperties();
    // The app instance id (32 lower-case hex digits), on a later frame. Made from the shared
    // Random on first request and kept for the rest of the process (or until Reset).
    static void GetAnalyticsInstanceIdAsync(WeakAny target, std::function<void(std::string)> done);
    static void SetUserId(const std::string& userId);
    static const std::string& UserId();

    // --- events ---
    static void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);
    static const std::vector<AnalyticsEvent>& LoggedEvents();
    static void ClearLoggedEvents();
    // The file lines are appended to: Analytics.jsonl of the current data folder.
    static std::string LogFilePath();

    // Everything back to its default: check result, counts, collection on, no user id or
    // properties, a new instance id on the next request, no kept events. The file stays.
    static void Reset();
};

}  // namespace Tessaly::Platform
