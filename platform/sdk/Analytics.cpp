/*
 * Keeps analytics state in one process-wide struct and turns each accepted event into a JSON line.
 * LogEvent stores the event in memory first, then appends the line built from that stored copy.
 * The two asynchronous calls settle their answer at once and hand it to the current Engine for
 * delivery, so a callback never reads the shared state. Without a current Engine the error is
 * logged and the callback is dropped.
 */
#include "platform/sdk/Analytics.h"

#include <cstdio>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/random/Random.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

struct State {
    AnalyticsDependencyStatus checkResult = AnalyticsDependencyStatus::Available;
    int checkCount = 0;
    bool collectionEnabled = true;
    std::map<std::string, std::string> userProperties;
    std::string instanceId;
    std::string userId;
    std::vector<AnalyticsEvent> events;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetAnalytics{"Analytics", [] { Analytics::Reset(); }};

// Answers on a later frame of the current frame loop; without one there is no later frame.
bool CallOnLaterFrame(const char* operation, WeakAny target, std::function<void()> action) {
    if (!Engine::HasCurrent()) {
        Log::Error("[Analytics] - {0}: no frame loop is running, no answer will come", operation);
        return false;
    }
    Engine::Current().CallLater(std::move(target), 0.0f, std::move(action), true);
    return true;
}

// Joins four draws, each padded to eight hex digits (255 gives 000000ff), so leading zeros never
// shorten the id. The draws advance the shared Random, which shifts the numbers its other users
// get afterwards.
std::string MakeInstanceId() {
    Random& random = Random::Shared();
    std::string id;
    for (int part = 0; part < 4; ++part) {
        // Eight digits and the terminating null.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", random.NextUInt());
        id += digits;
    }
    return id;
}

std::string EventLine(const AnalyticsEvent& event) {
    // ordered_json keeps "time", "name", "parameters" and each parameter's fields in this order.
    nlohmann::ordered_json parameters = nlohmann::ordered_json::array();
    for (const AnalyticsParameter& parameter : event.parameters) {
        nlohmann::ordered_json entry;
        entry["name"] = parameter.name;
        // The visitor assigns whichever type the variant holds, so the JSON kind follows it:
        // integer 3 is written as 3, double 3 as 3.0.
        std::visit([&entry](const auto& value) { entry["value"] = value; }, parameter.value);
        parameters.push_back(std::move(entry));
    }
    nlohmann::ordered_json line;
    line["time"] = DateTime::UtcNow().ToIso8601();
    line["name"] = event.name;
    line["parameters"] = std::move(parameters);
    // Indent -1 keeps the record on a single line, as a JSON Lines file needs. The replace handler
    // puts U+FFFD in place of invalid UTF-8, where the default handler would throw.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void Analytics::CheckAndFixDependenciesAsync(WeakAny target,
                                             std::function<void(AnalyticsDependencyStatus)> done) {
    State& state = TheState();
    // Counted before the frame loop is looked for, so a check that will get no answer still
    // counts.
    ++state.checkCount;
    const AnalyticsDependencyStatus result = state.checkResult;
    CallOnLaterFrame("CheckAndFixDependenciesAsync", std::move(target), [done = std::move(done), result] {
        if (done) done(result);
    });
}

void Analytics::SetDependencyCheckResult(AnalyticsDependencyStatus status) {
    TheState().checkResult = status;
}

AnalyticsDependencyStatus Analytics::DependencyCheckResult() {
    return TheState().checkResult;
}

int Analytics::DependencyCheckCount() {
    return TheState().checkCount;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
    TheState().collectionEnabled = enabled;
}

bool Analytics::IsAnalyticsCollectionEnabled() {
    return TheState().collectionEnabled;
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    // Setting a name again overwrites its earlier value.
    TheState().userProperties[name] = value;
}

const std::map<std::string, std::string>& Analytics::UserProperties() {
    return TheState().userProperties;
}

void Analytics::GetAnalyticsInstanceIdAsync(WeakAny target, std::function<void(std::string)> done) {
    State& state = TheState();
    // Made at the request, not in the callback, so requests made before the first answer arrives
    // all get the same id.
    if (state.instanceId.empty()) state.instanceId = MakeInstanceId();
    CallOnLaterFrame("GetAnalyticsInstanceIdAsync", std::move(target),
                     [done = std::move(done), id = state.instanceId] {
                         if (done) done(id);
                     });
}

void Analytics::SetUserId(const std::string& userId) {
    TheState().userId = userId;
}

const std::string& Analytics::UserId() {
    return TheState().userId;
}

void Analytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    State& state = TheState();
    // Checked before anything is stored, so a dropped event appears neither in memory nor in the
    // file, and enabling collection later does not bring it back.
    if (!state.collectionEnabled) return;
    // Growing the vector may move its elements, so references into LoggedEvents do not outlast the
    // next LogEvent.
    state.events.push_back(AnalyticsEvent{name, parameters});
    JsonLines::Append(LogFilePath(), EventLine(state.events.back()));
}

const std::vector<AnalyticsEvent>& Analytics::LoggedEvents() {
    return TheState().events;
}

void Analytics::ClearLoggedEvents() {
    // Empties the memory copy only; lines already appended stay in the file.
    TheState().events.clear();
}

std::string Analytics::LogFilePath() {
    return DataFolder::Join(LOG_FILE_NAME);
}

void Analytics::Reset() {
    TheState() = State{};
}

}  // namespace Tessaly::Platform
