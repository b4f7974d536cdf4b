/*
 * Checks how AdjustAnalyticModule turns game events into calls on the Attribution SDK and into
 * console lines. The tests make a module, call Init, send events and then read what Attribution
 * recorded: the started config, the lists of tracked events and advert revenues, and a log file
 * with one JSON object per line. Those records are static and shared, so a test that sends several
 * events in turn resets them in between. Console lines are read through a LogCapture, which is
 * opened at the point from which lines should count.
 */
#include <algorithm>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "AnalyticsTestFixture.h"
#include "app/AppConfig.h"
#include "platform/sdk/Attribution.h"
#include "services/analytics/AdjustAnalyticModule.h"

namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Platform::Attribution;

// What the attribution stand-in wrote, one object per line.
std::vector<nlohmann::json> AttributionLines() {
    // The file is opened afresh on each call, so the result holds what has been written up to now.
    // A file that cannot be opened gives an empty list, and a line that is not valid JSON makes
    // parse throw, which fails the test.
    std::vector<nlohmann::json> lines;
    std::ifstream in(Attribution::LogFilePath());
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Keeps order and duplicates, so comparing the result with a one-element list checks the token and
// also that nothing else was tracked.
std::vector<std::string> TrackedTokens() {
    std::vector<std::string> tokens;
    for (const auto& event : Attribution::TrackedEvents()) tokens.push_back(event.EventToken);
    return tokens;
}

class AdjustAnalyticModuleTest : public Testing::AnalyticsFixture {
protected:
    // The module as the service makes it from the shipped build settings.
    static std::unique_ptr<AdjustAnalyticModule> Shipped() {
        // A test that compares against the shipped token loads AppConfig itself, so both loads
        // must give the same values.
        const App::AppConfig settings = App::AppConfig::Load();
        return std::make_unique<AdjustAnalyticModule>(settings.AdjustAppToken, settings.AdjustEnvironment,
                                                      settings.AdjustEventTokens);
    }
};

// The capture is opened before the module exists, so the closing check that the app token is never
// printed covers construction, Init and the tick.
TEST_F(AdjustAnalyticModuleTest, InitStartsTheSdkOnceWithoutWritingTheAppToken) {
    const App::AppConfig settings = App::AppConfig::Load();
    // With another length the test stops here, because the later searches for the token need one
    // to look for.
    ASSERT_EQ(settings.AdjustAppToken.size(), 12u) << "shipped as a build setting";
    Platform::LogCapture log;
    auto module = Shipped();
    module->Init();
    EXPECT_EQ(Attribution::StartCount(), 1);
    // An ASSERT, since the lines below dereference the config and a null one would crash the test
    // run.
    ASSERT_NE(Attribution::StartedConfig(), nullptr);
    EXPECT_EQ(Attribution::StartedConfig()->AppToken, settings.AdjustAppToken);
    EXPECT_EQ(Attribution::StartedConfig()->Environment, Platform::AttributionEnvironment::Sandbox);
    EXPECT_TRUE(module->IsEnabled());
    // The id is already there straight after Init, before any tick. Its length is checked here,
    // and its text is later matched against the console line.
    EXPECT_EQ(module->AdId().size(), 32u);

    // Exactly two lines, in this order: permission to track is requested before the SDK starts.
    const auto lines = AttributionLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["call"], "RequestTrackingAuthorization");
    EXPECT_EQ(lines[1]["call"], "Start");
    EXPECT_EQ(lines[1]["environment"], "Sandbox");
    EXPECT_EQ(lines[1]["appTokenSet"], true);
    // The raw text is searched, not the parsed fields, so the token would be found under any key
    // or inside any value.
    std::ifstream file(Attribution::LogFilePath());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.find(settings.AdjustAppToken), std::string::npos);

    // The session's success report is looked for after one engine tick, not straight after Init.
    engine.Tick(0.02f);
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Session tracked successfully!"));
    EXPECT_TRUE(log.Contains("Adid: " + module->AdId()));
    EXPECT_FALSE(log.Contains("JsonResponse: ")) << "an absent value is not logged";
    EXPECT_EQ(log.Count(settings.AdjustAppToken), 0);
}

// One module serves the whole table. It is initialised once, and the later cases show that it goes
// on tracking after Attribution::Reset without a second Init.
TEST_F(AdjustAnalyticModuleTest, EachFixedEventTracksItsOwnTokenThenLogsItsLine) {
    auto module = Shipped();
    module->Init();
    // Token and line go together: where the token is absent the line is null, and the loop moves
    // on before reading it.
    struct Case {
        const char* name;
        std::function<void(AdjustAnalyticModule&)> send;
        std::optional<std::string> token;  // none: nothing is tracked or logged
        const char* line;
    };
    // Courts 1 and 5 lie just outside the range 2 to 4 that has tokens. Court "02" sends nothing
    // although "2" does, so the id is matched as text and not as a number.
    const Case cases[] = {
        {"court 1", [](auto& m) { m.CourtUnlock("1"); }, std::nullopt, nullptr},
        {"court 2", [](auto& m) { m.CourtUnlock("2"); }, "w6q1ty",
         "AdjustAnalyticModule - SendEvent: CourtUnlock: 2"},
        {"court 3", [](auto& m) { m.CourtUnlock("3"); }, "h9d2mx",
         "AdjustAnalyticModule - SendEvent: CourtUnlock: 3"},
        {"court 4", [](auto& m) { m.CourtUnlock("4"); }, "k3v8zn",
         "AdjustAnalyticModule - SendEvent: CourtUnlock: 4"},
        {"court 5", [](auto& m) { m.CourtUnlock("5"); }, std::nullopt, nullptr},
        {"court 02", [](auto& m) { m.CourtUnlock("02"); }, std::nullopt, nullptr},
        {"start", [](auto& m) { m.GamePlayStart(); }, "s4g7pk",
         "AdjustAnalyticModule - SendEvent: GamePlayStart"},
        {"end", [](auto& m) { m.GamePlayEnd(); }, "u2n5xa", "AdjustAnalyticModule - SendEvent: GamePlayEnd"},
        {"tutorial begin", [](auto& m) { m.TutorialBegin(); }, "j8r3ce",
         "AdjustAnalyticModule - SendEvent: TutorialBegin"},
        {"tutorial end", [](auto& m) { m.TutorialEnd(); }, "z1y6vb",
         "AdjustAnalyticModule - SendEvent: TutorialEnd"},
    };
    std::vector<std::string> tokens;
    for (const Case& c : cases) {
        // Without the reset, the tracked list would still hold the earlier cases' events and the
        // one-element comparison would fail.
        Platform::Attribution::Reset();
        Platform::LogCapture log;
        c.send(*module);
        // Counting the bare module name rules out an error line as well: a court without an event
        // is passed over silently.
        if (!c.token) {
            EXPECT_TRUE(Attribution::TrackedEvents().empty()) << c.name;
            EXPECT_EQ(log.Count("AdjustAnalyticModule"), 0) << c.name;
            continue;
        }
        EXPECT_EQ(TrackedTokens(), std::vector<std::string>{*c.token}) << c.name;
        EXPECT_FALSE(Attribution::TrackedEvents()[0].Revenue) << c.name;
        EXPECT_EQ(log.Count(c.line), 1) << c.name;
        // The module's line must be the last one, so anything the SDK prints while tracking has to
        // come before it.
        EXPECT_EQ(log.Lines().back().text, c.line) << c.name << ": logged after the tracking";
        EXPECT_EQ(AttributionLines().back()["eventToken"], *c.token) << c.name;
        tokens.push_back(*c.token);
    }
    // std::unique only finds equal neighbours, hence the sort. If two of the seven tokens were
    // equal, it would return a position one short of the end.
    std::sort(tokens.begin(), tokens.end());
    EXPECT_EQ(std::unique(tokens.begin(), tokens.end()), tokens.end()) << "every event has its own token";
}

TEST_F(AdjustAnalyticModuleTest, APurchaseArrivesAsTheDoubleOfItsDecimalPriceWithCurrencyAndTransaction) {
    auto module = Shipped();
    module->Init();
    Platform::LogCapture log;
    AdjustInAppRevenueEventData purchase;
    // The price starts as decimal text, so the module's conversion to double is the only rounding
    // step. By way of a float, 0.99 would arrive as about 0.9900000095 and fail the exact
    // comparison.
    purchase.Revenue = *Platform::Decimal::Parse("0.99");
    purchase.Currency = "EUR";
    purchase.TransactionId = "GPA.3301-7415-2210-55871";
    module->InAppPurchase(purchase);

    ASSERT_EQ(Attribution::TrackedEvents().size(), 1u);
    const Platform::AttributionEvent& event = Attribution::TrackedEvents()[0];
    EXPECT_EQ(event.EventToken, "d5k0qw");
    ASSERT_TRUE(event.Revenue);
    EXPECT_EQ(*event.Revenue, 0.99) << "the nearest double, not a float's widening";
    EXPECT_EQ(event.Currency, "EUR");
    EXPECT_EQ(event.TransactionId, "GPA.3301-7415-2210-55871");
    // The price must be a JSON number, not text, and must read back as exactly the same double.
    const nlohmann::json line = AttributionLines().back();
    EXPECT_TRUE(line["revenue"].is_number_float());
    EXPECT_EQ(line["revenue"].get<double>(), 0.99);
    EXPECT_EQ(line["currency"], "EUR");
    EXPECT_EQ(line["transactionId"], "GPA.3301-7415-2210-55871");
    EXPECT_TRUE(log.Contains("AdjustAnalyticModule - SendEvent: InAppPurchase"));

    // This is the first tick since Init, so the session's report can land in the same capture. The
    // lines are therefore searched for, not compared as a whole list.
    engine.Tick(0.02f);
    EXPECT_TRUE(log.Contains("Event tracked successfully!"));
    EXPECT_TRUE(log.Contains("EventToken: d5k0qw"));
}

// Advert revenue goes to a list of its own and leaves the event list empty. The record names no
// source, so the module supplies that itself.
TEST_F(AdjustAnalyticModuleTest, AdvertRevenueGoesFromTheIronsourceSource) {
    auto module = Shipped();
    module->Init();
    Platform::LogCapture log;
    AdjustAdRevenueEventData impression;
    impression.Revenue = 0.0125;
    impression.Placement = "ENTER_COURT";
    impression.Unit = "rewarded-unit";
    impression.Network = "AppLovin";
    impression.Currency = "USD";
    module->AdRevenue(impression);

    ASSERT_EQ(Attribution::TrackedAdRevenues().size(), 1u);
    EXPECT_TRUE(Attribution::TrackedEvents().empty());
    const Platform::AttributionAdRevenue& revenue = Attribution::TrackedAdRevenues()[0];
    EXPECT_EQ(revenue.Source, "ironsource_sdk");
    EXPECT_EQ(revenue.Revenue, 0.0125);
    EXPECT_EQ(revenue.Currency, "USD");
    EXPECT_EQ(revenue.AdRevenueNetwork, "AppLovin");
    EXPECT_EQ(revenue.AdRevenueUnit, "rewarded-unit");
    EXPECT_EQ(revenue.AdRevenuePlacement, "ENTER_COURT");
    EXPECT_EQ(AttributionLines().back()["source"], "ironsource_sdk");
    EXPECT_EQ(AttributionLines().back()["placement"], "ENTER_COURT");
    EXPECT_EQ(log.Lines().back().text, "AdjustAnalyticModule - SendEvent: AdRevenue");
}

TEST_F(AdjustAnalyticModuleTest, ABuildWithoutAnEventTokenTracksNothingAndSaysSo) {
    // Just the match start gets a token, so the unlock of court 2, normally tracked, has none to
    // send.
    App::AdjustEventTokenConfig tokens;
    tokens.GamePlayStart = "s4g7pk";
    AdjustAnalyticModule module("q7m2x9k4p1w8", App::AdjustSdkEnvironment::Production, tokens);
    module.Init();
    EXPECT_EQ(Attribution::StartedConfig()->Environment, Platform::AttributionEnvironment::Production);
    Platform::LogCapture log;
    module.CourtUnlock("2");
    module.GamePlayStart();
    // The unlock never reaches the SDK, and its failure does not stop the match start that
    // follows.
    EXPECT_EQ(TrackedTokens(), std::vector<std::string>{"s4g7pk"});
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Error, "CourtUnlock: 2: no event token"));
    // The error line itself contains this text, so a count of one means that the usual line for a
    // sent event was not written too.
    EXPECT_EQ(log.Count("SendEvent: CourtUnlock"), 1) << "only the error line";
}

// The SDK's reports only write console lines, each value only when present.
TEST_F(AdjustAnalyticModuleTest, TheSdkReportsBecomeConsoleLines) {
    auto module = Shipped();
    module->Init();
    // The callbacks are called straight from the config that the module started the SDK with, so
    // no tick or tracked event is needed.
    const Platform::AttributionConfig& config = *Attribution::StartedConfig();
    struct Case {
        const char* name;
        std::function<void()> report;
        std::vector<std::string> lines;
    };
    Platform::AttributionEventFailure eventFailure;
    eventFailure.Message = "{\"error\":\"quota\"}";
    eventFailure.EventToken = "s4g7pk";
    eventFailure.WillRetry = true;
    // Only the timestamp is set. The unset message gives no line, while the retry flag is a plain
    // bool and is still printed as False.
    Platform::AttributionSessionFailure sessionFailure;
    sessionFailure.Timestamp = "2024-05-01T10:00:00Z";
    Platform::AttributionInfo attribution;
    attribution.TrackerName = "Organic";
    attribution.Network = "Organic";
    // A missing deep link gets a line of its own instead of being left out, and the SDK's own log
    // text passes through with its braces untouched.
    const Case cases[] = {
        {"event failed",
         [&] { config.EventFailure(eventFailure); },
         {"Event tracking failed!", "Message: {\"error\":\"quota\"}", "EventToken: s4g7pk",
          "WillRetry: True"}},
        {"session failed",
         [&] { config.SessionFailure(sessionFailure); },
         {"Session tracking failed!", "Timestamp: 2024-05-01T10:00:00Z", "WillRetry: False"}},
        {"deep link",
         [&] { config.DeferredDeeplink(std::string("swishvale://court/3")); },
         {"Deferred deeplink reported!", "Deeplink URL: swishvale://court/3"}},
        {"no deep link",
         [&] { config.DeferredDeeplink(std::nullopt); },
         {"Deferred deeplink reported!", "Deeplink URL is null!"}},
        {"attribution",
         [&] { config.AttributionChanged(attribution); },
         {"Attribution changed!", "Tracker name: Organic", "Network: Organic"}},
        {"conversion",
         [&] { config.ConversionValueUpdated(7); },
         {"Conversion value updated. Callback received", "Conversion value: 7"}},
        {"sdk log", [&] { config.Log("Install tracked {0}"); }, {"Install tracked {0}"}},
    };
    for (const Case& c : cases) {
        Platform::LogCapture log;
        c.report();
        std::vector<std::string> lines;
        for (const Platform::LogLine& line : log.Lines()) {
            // The failure reports are expected at Info level too, not as errors.
            EXPECT_EQ(line.level, Platform::LogLevel::Info) << c.name;
            lines.push_back(line.text);
        }
        // Comparing the whole list also catches a wrong order and an extra line for an unset
        // value.
        EXPECT_EQ(lines, c.lines) << c.name;
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
