/*
 * Answers attribution calls locally: Start, TrackEvent and TrackAdRevenue record what they were
 * given in one shared state and append a line to the log. Start and TrackEvent then go through
 * ReportLater, which looks up the configuration when the frame comes and calls back through it.
 * Tracking is recorded even before Start, but AdId and IsEnabled depend on a stored configuration.
 */
#include "platform/sdk/Attribution.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <random>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Clock.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

struct State {
    std::optional<AttributionConfig> config;
    int startCount = 0;
    std::string adId;
    std::vector<AttributionEvent> events;
    std::vector<AttributionAdRevenue> adRevenues;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetAttribution{"Attribution", [] { Attribution::Reset(); }};

// The ordered JSON type keeps members in the order they were added, so a line's call name stays
// ahead of its details.
void Write(nlohmann::ordered_json members) {
    JsonLines::AppendRecord(Attribution::LOG_FILE_NAME, members);
}

// Its own generator, seeded from the clock, so the game's shared random stream is untouched.
std::string MakeAdId() {
    std::mt19937_64 generator(static_cast<std::uint64_t>(Clock::UtcNowMs()));
    // Two 64-bit numbers at 16 digits each plus the terminating zero fill the 33 bytes. The zero
    // padding keeps even a small number such as 0xab at 16 digits.
    char digits[33];
    std::snprintf(digits, sizeof digits, "%016llx%016llx", static_cast<unsigned long long>(generator()),
                  static_cast<unsigned long long>(generator()));
    return digits;
}

// Runs `report` with the started configuration on a later frame; nothing without a frame
// loop, a start or a live target.
void ReportLater(std::function<void(const AttributionConfig&)> report) {
    if (!Engine::HasCurrent()) return;
    // The call itself gets an empty target, because which target counts is known only when it
    // runs: a Start in between puts its own configuration in force, and a Reset in between cancels
    // the report.
    Engine::Current().CallLater(
        WeakAny{}, 0.0f,
        [report = std::move(report)] {
            const std::optional<AttributionConfig>& config = TheState().config;
            if (!config || (config->Target.IsSet() && !config->Target.IsAlive())) return;
            report(*config);
        },
        true);
}

}  // namespace

void Attribution::RequestTrackingAuthorization(WeakAny target, std::function<void(int)> done) {
    Write({{"call", "RequestTrackingAuthorization"}});
    // This path does not use ReportLater, so it answers even before a Start. Without an engine
    // `done` is not called.
    if (!Engine::HasCurrent()) return;
    Engine::Current().CallLater(
        std::move(target), 0.0f,
        [done = std::move(done)] {
            if (done) done(0);
        },
        true);
}

void Attribution::Start(AttributionConfig config) {
    State& state = TheState();
    ++state.startCount;
    // A repeated Start keeps the id made by the first one, until Reset clears it.
    if (state.adId.empty()) state.adId = MakeAdId();
    // Written before the configuration is moved into the state, since the move may leave the token
    // empty.
    Write({{"call", "Start"},
           {"environment", EnumName(config.Environment)},
           {"appTokenSet", !config.AppToken.empty()}});
    state.config = std::move(config);
    ReportLater([](const AttributionConfig& started) {
        const std::string environment(EnumName(started.Environment));
        if (started.Log) started.Log("Started in the " + environment + " environment");
        if (started.SessionSuccess) {
            AttributionSessionSuccess session;
            session.Message = "Session tracked";
            session.Timestamp = DateTime::UtcNow().ToIso8601();
            session.Adid = TheState().adId;
            started.SessionSuccess(session);
        }
    });
}

void Attribution::TrackEvent(const AttributionEvent& event) {
    State& state = TheState();
    state.events.push_back(event);
    nlohmann::ordered_json line{{"call", "TrackEvent"}, {"eventToken", event.EventToken}};
    // Presence decides, not the amount: a revenue of 0.0 is still written with its currency, while
    // a currency without revenue is left out.
    if (event.Revenue) {
        line["revenue"] = *event.Revenue;
        line["currency"] = event.Currency;
    }
    if (!event.TransactionId.empty()) line["transactionId"] = event.TransactionId;
    Write(std::move(line));
    // The token is copied into the closure because the caller's event may be gone by the time the
    // frame runs.
    ReportLater([token = event.EventToken](const AttributionConfig& started) {
        if (!started.EventSuccess) return;
        AttributionEventSuccess tracked;
        tracked.Message = "Event tracked";
        tracked.Timestamp = DateTime::UtcNow().ToIso8601();
        tracked.Adid = TheState().adId;
        tracked.EventToken = token;
        started.EventSuccess(tracked);
    });
}

// Unlike an event, ad revenue gets no success report, and its network, unit and placement are
// written even when empty.
void Attribution::TrackAdRevenue(const AttributionAdRevenue& revenue) {
    TheState().adRevenues.push_back(revenue);
    nlohmann::ordered_json line{{"call", "TrackAdRevenue"}, {"source", revenue.Source}};
    if (revenue.Revenue) {
        line["revenue"] = *revenue.Revenue;
        line["currency"] = revenue.Currency;
    }
    line["network"] = revenue.AdRevenueNetwork;
    line["adUnit"] = revenue.AdRevenueUnit;
    line["placement"] = revenue.AdRevenuePlacement;
    Write(std::move(line));
}

std::string Attribution::AdId() {
    return TheState().config ? TheState().adId : std::string();
}

bool Attribution::IsEnabled() {
    return TheState().config.has_value();
}

int Attribution::StartCount() {
    return TheState().startCount;
}

const AttributionConfig* Attribution::StartedConfig() {
    // The result points into the shared state, so do not hold it across another Start, which
    // replaces the contents, or a Reset, which ends them.
    const std::optional<AttributionConfig>& config = TheState().config;
    return config ? &*config : nullptr;
}

const std::vector<AttributionEvent>& Attribution::TrackedEvents() {
    return TheState().events;
}

const std::vector<AttributionAdRevenue>& Attribution::TrackedAdRevenues() {
    return TheState().adRevenues;
}

std::string Attribution::LogFilePath() {
    return DataFolder::Join(LOG_FILE_NAME);
}

void Attribution::Reset() {
    TheState() = State{};
}

}  // namespace Tessaly::Platform
