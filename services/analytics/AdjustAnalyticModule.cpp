/*
 * Turns game events into calls to the attribution SDK, and the SDK's reports into log lines. Init
 * hands the free functions below to the SDK as callbacks and starts it, using the token and
 * environment kept from construction. After that the fixed events and purchases pass through
 * SendEvent, which picks out empty tokens, while advert revenue has its own SDK call and needs no
 * event token. Results come back later through the callbacks, not to the method that sent the
 * event.
 */
#include "services/analytics/AdjustAnalyticModule.h"

#include <charconv>
#include <optional>
#include <utility>

#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

constexpr const char* OWNER = "AdjustAnalyticModule";

// The SDK's texts may hold braces: written as they stand, never as a format.
void Info(const std::string& text) {
    Platform::Log::Write(Platform::LogLevel::Info, text);
}

// An absent value gives no line at all, while a present but empty string still gives the bare
// prefix.
void InfoIfPresent(const char* prefix, const std::optional<std::string>& value) {
    if (value) Info(prefix + *value);
}

const char* TrueFalse(bool value) {
    return value ? "True" : "False";
}

void SessionTracked(const Platform::AttributionSessionSuccess& session) {
    Info("Session tracked successfully!");
    InfoIfPresent("Message: ", session.Message);
    InfoIfPresent("Timestamp: ", session.Timestamp);
    InfoIfPresent("Adid: ", session.Adid);
    InfoIfPresent("JsonResponse: ", session.JsonResponse);
}

// Differs from the success report in its first line and in WillRetry, which is a plain bool and so
// is printed on every failure, as "True" or "False".
void SessionTrackingFailed(const Platform::AttributionSessionFailure& session) {
    Info("Session tracking failed!");
    InfoIfPresent("Message: ", session.Message);
    InfoIfPresent("Timestamp: ", session.Timestamp);
    InfoIfPresent("Adid: ", session.Adid);
    InfoIfPresent("JsonResponse: ", session.JsonResponse);
    Info(std::string("WillRetry: ") + TrueFalse(session.WillRetry));
}

// EventTrackingFailed passes its failure record here too, so AttributionEventFailure has to stay
// convertible to AttributionEventSuccess. That keeps the shared fields in one order for both
// outcomes.
void EventLines(const Platform::AttributionEventSuccess& event) {
    InfoIfPresent("Message: ", event.Message);
    InfoIfPresent("Timestamp: ", event.Timestamp);
    InfoIfPresent("Adid: ", event.Adid);
    InfoIfPresent("EventToken: ", event.EventToken);
    InfoIfPresent("CallbackId: ", event.CallbackId);
    InfoIfPresent("JsonResponse: ", event.JsonResponse);
}

void EventTracked(const Platform::AttributionEventSuccess& event) {
    Info("Event tracked successfully!");
    EventLines(event);
}

void EventTrackingFailed(const Platform::AttributionEventFailure& event) {
    Info("Event tracking failed!");
    EventLines(event);
    Info(std::string("WillRetry: ") + TrueFalse(event.WillRetry));
}

// Only logged: the game opens no deep link.
void DeferredDeeplink(const std::optional<std::string>& link) {
    Info("Deferred deeplink reported!");
    // Unlike InfoIfPresent, a missing value is written out here, so each report leaves two lines
    // whether or not it brought a link.
    Info(link ? "Deeplink URL: " + *link : std::string("Deeplink URL is null!"));
}

void AttributionChanged(const Platform::AttributionInfo& attribution) {
    Info("Attribution changed!");
    InfoIfPresent("Tracker name: ", attribution.TrackerName);
    InfoIfPresent("Tracker token: ", attribution.TrackerToken);
    InfoIfPresent("Network: ", attribution.Network);
    InfoIfPresent("Campaign: ", attribution.Campaign);
    InfoIfPresent("Adgroup: ", attribution.Adgroup);
    InfoIfPresent("Creative: ", attribution.Creative);
    InfoIfPresent("Click label: ", attribution.ClickLabel);
    InfoIfPresent("ADID: ", attribution.Adid);
}

void ConversionValueUpdated(int value) {
    Info("Conversion value updated. Callback received");
    Info("Conversion value: " + std::to_string(value));
}

// The decimal price as the nearest double: 0.99 arrives as the double 0.99, not a float's
// 0.9900000095.
double ToDouble(const Platform::Decimal& price) {
    // from_chars ignores the locale, so the text must use a point as its decimal separator. Text
    // that does not start with a number leaves the value at 0.0.
    const std::string text = price.ToString();
    double value = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

AdjustAnalyticModule::AdjustAnalyticModule(std::string appToken, App::AdjustSdkEnvironment environment,
                                           App::AdjustEventTokenConfig eventTokens)
    : _appToken(std::move(appToken)), _environment(environment), _eventTokens(std::move(eventTokens)) {}

void AdjustAnalyticModule::Init() {
    Platform::AttributionConfig config;
    config.AppToken = _appToken;
    // Sandbox has to be asked for by name: any other value of the setting selects Production.
    config.Environment = _environment == App::AdjustSdkEnvironment::Sandbox
                             ? Platform::AttributionEnvironment::Sandbox
                             : Platform::AttributionEnvironment::Production;
    // The callbacks are plain functions without access to the module, so this weak target is what
    // ties them to its lifetime.
    config.Target = Platform::WeakAny(this);
    config.SessionSuccess = SessionTracked;
    config.SessionFailure = SessionTrackingFailed;
    config.EventSuccess = EventTracked;
    config.EventFailure = EventTrackingFailed;
    config.DeferredDeeplink = DeferredDeeplink;
    config.AttributionChanged = AttributionChanged;
    config.ConversionValueUpdated = ConversionValueUpdated;
    config.Log = Info;
    // The answer is discarded by the empty callback, and Start follows in the same call without
    // using it.
    Platform::Attribution::RequestTrackingAuthorization(Platform::WeakAny(this), [](int) {});
    // The configuration is moved away here, so every field has to be filled in before this line.
    Platform::Attribution::Start(std::move(config));
}

void AdjustAnalyticModule::CourtUnlock(const std::string& courtId) {
    // Points into _eventTokens instead of copying a token. The id is compared as exact text: "3"
    // picks CourtUnlock3 and logs the suffix "CourtUnlock: 3", while "03" matches nothing.
    const std::string* token = courtId == "2"   ? &_eventTokens.CourtUnlock2
                               : courtId == "3" ? &_eventTokens.CourtUnlock3
                               : courtId == "4" ? &_eventTokens.CourtUnlock4
                                                : nullptr;
    // Null means that the court has no event, which is normal and stays silent. A known court with
    // an empty token goes on to SendEvent and is logged there as an error.
    if (token == nullptr) return;
    SendEvent(*token, "CourtUnlock: " + courtId);
}

void AdjustAnalyticModule::GamePlayStart() {
    SendEvent(_eventTokens.GamePlayStart, "GamePlayStart");
}

void AdjustAnalyticModule::GamePlayEnd() {
    SendEvent(_eventTokens.GamePlayEnd, "GamePlayEnd");
}

void AdjustAnalyticModule::TutorialBegin() {
    SendEvent(_eventTokens.TutorialBegin, "TutorialBegin");
}

void AdjustAnalyticModule::TutorialEnd() {
    SendEvent(_eventTokens.TutorialEnd, "TutorialEnd");
}

void AdjustAnalyticModule::InAppPurchase(const AdjustInAppRevenueEventData& data) {
    // The purchase is passed by address and read before SendEvent returns, so the caller's record
    // need not outlive this call.
    SendEvent(_eventTokens.InAppPurchase, "InAppPurchase", &data);
}

// Bypasses SendEvent because this report is identified by its source and not by an event token. It
// therefore writes its own send line, in the same form as the others.
void AdjustAnalyticModule::AdRevenue(const AdjustAdRevenueEventData& data) {
    Platform::AttributionAdRevenue revenue;
    revenue.Source = AD_REVENUE_SOURCE;
    revenue.SetRevenue(data.Revenue, data.Currency);
    revenue.AdRevenueNetwork = data.Network;
    revenue.AdRevenueUnit = data.Unit;
    revenue.AdRevenuePlacement = data.Placement;
    Platform::Attribution::TrackAdRevenue(revenue);
    Platform::Log::Info("{0} - SendEvent: AdRevenue", OWNER);
}

std::string AdjustAnalyticModule::AdId() const {
    return Platform::Attribution::AdId();
}

bool AdjustAnalyticModule::IsEnabled() const {
    return Platform::Attribution::IsEnabled();
}

void AdjustAnalyticModule::SendEvent(const std::string& token, const std::string& logSuffix,
                                     const AdjustInAppRevenueEventData* purchase) {
    if (token.empty()) {
        Platform::Log::Error("[{0}] - SendEvent: {1}: no event token in the app configuration, not tracked",
                             OWNER, logSuffix);
        return;
    }
    Platform::AttributionEvent event;
    event.EventToken = token;
    // InAppPurchase is the one caller that passes a purchase; the other events go out with neither
    // revenue nor a transaction id.
    if (purchase != nullptr) {
        event.SetRevenue(ToDouble(purchase->Revenue), purchase->Currency);
        event.TransactionId = purchase->TransactionId;
    }
    Platform::Attribution::TrackEvent(event);
    // This line says that the event was handed to the SDK, not that it was delivered. The outcome
    // shows later in the lines of EventTracked or EventTrackingFailed.
    Platform::Log::Info("{0} - SendEvent: {1}", OWNER, logSuffix);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
