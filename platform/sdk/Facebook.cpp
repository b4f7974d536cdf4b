#include "platform/sdk/Facebook.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

struct State {
    bool initialized = false;
    int initCount = 0;
    int activateCount = 0;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetFacebook{"Facebook", [] { Facebook::Reset(); }};

void Write(const char* call) {
    JsonLines::AppendRecord(Facebook::LOG_FILE_NAME, nlohmann::ordered_json{{"call", call}});
}

}  // namespace

bool Facebook::IsInitialized() {
    return TheState().initialized;
}

void Facebook::Init(WeakAny target, std::function<void()> onInitComplete) {
    ++TheState().initCount;
    Write("Init");
    if (!Engine::HasCurrent()) {
        Log::Error("[Facebook] - Init: no frame loop is running, no answer will come");
        return;
    }
    // The SDK is initialised whoever asked; only the completion needs its caller alive.
    Engine::Current().CallLater(
        WeakAny{}, 0.0f,
        [target = std::move(target), done = std::move(onInitComplete)] {
            TheState().initialized = true;
            if (done && (!target.IsSet() || target.IsAlive())) done();
        },
        true);
}

void Facebook::ActivateApp() {
    ++TheState().activateCount;
    Write("ActivateApp");
}

int Facebook::InitCount() {
    return TheState().initCount;
}

int Facebook::ActivateAppCount() {
    return TheState().activateCount;
}

std::string Facebook::LogFilePath() {
    return DataFolder::Join(LOG_FILE_NAME);
}

void Facebook::Reset() {
    TheState() = State{};
}

}  // namespace Tessaly::Platform
