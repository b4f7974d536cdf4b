/*
 * Keeps the recorder's settings in one process-wide state and appends a JSON line for each setter
 * call. Setters store first and then go through Write, which also counts the call, while getters
 * and the session address leave no line. Only the session address depends on Setup having run.
 */
#include "platform/sdk/Smartlook.h"

#include <nlohmann/json.hpp>

#include "platform/core/ProcessReset.h"
#include "platform/sdk/JsonLines.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
namespace {

struct State {
    int setupCount = 0;
    int callCount = 0;
    // 0 before Setup: the session of this run, counted up at each Setup.
    int session = 0;
    bool recording = false;
    std::string userId;
    SmartlookRenderingMode renderingMode = SmartlookRenderingMode::Native;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetSmartlook{"Smartlook", [] { Smartlook::Reset(); }};

void Write(const nlohmann::ordered_json& members) {
    // Counted before the append, so the count does not depend on how the append goes.
    ++TheState().callCount;
    JsonLines::AppendRecord(Smartlook::LOG_FILE_NAME, members);
}

}  // namespace

// The options stay unnamed and unread, which keeps the project key out of the log. A second Setup
// moves on to session 2 but keeps the user id, the rendering mode and the recording flag.
void Smartlook::Setup(const SetupOptions&) {
    State& state = TheState();
    ++state.setupCount;
    ++state.session;
    Write({{"call", "Setup"}});
}

void Smartlook::StartRecording() {
    TheState().recording = true;
    Write({{"call", "StartRecording"}});
}

void Smartlook::StopRecording() {
    TheState().recording = false;
    Write({{"call", "StopRecording"}});
}

bool Smartlook::IsRecording() {
    return TheState().recording;
}

void Smartlook::SetUserIdentifier(const std::string& userId) {
    TheState().userId = userId;
    Write({{"call", "SetUserIdentifier"}, {"userId", userId}});
}

void Smartlook::SetRenderingMode(SmartlookRenderingMode mode) {
    TheState().renderingMode = mode;
    Write({{"call", "SetRenderingMode"},
           {"mode", mode == SmartlookRenderingMode::NoRendering ? "NoRendering" : "Native"}});
}

std::string Smartlook::GetDashboardSessionUrl(bool withCurrentTimestamp) {
    const State& state = TheState();
    if (state.session == 0) return {};
    std::string url = std::string(DASHBOARD) + "run-" + std::to_string(state.session);
    // After two Setups the address ends in "run-2", here followed by "?t=" and the time in
    // milliseconds.
    if (withCurrentTimestamp) url += "?t=" + std::to_string(DateTime::UtcNow().ToUnixMs());
    return url;
}

int Smartlook::SetupCount() {
    return TheState().setupCount;
}

int Smartlook::CallCount() {
    return TheState().callCount;
}

const std::string& Smartlook::UserIdentifier() {
    return TheState().userId;
}

SmartlookRenderingMode Smartlook::RenderingMode() {
    return TheState().renderingMode;
}

void Smartlook::Reset() {
    // The session counter starts over too, so the next Setup leads to "run-1" again.
    TheState() = State{};
}

}  // namespace Tessaly::Platform
