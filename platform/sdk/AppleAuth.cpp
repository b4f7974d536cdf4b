/*
 * Simulates Sign in with Apple inside the process: a login takes the next scripted answer, or the
 * default user, and parks it with its callbacks until a due time. The Update of the manager that
 * asked then hands it over, so a caller hears nothing unless it keeps calling Update. Managers
 * share one process-wide state that holds the scripted answers, the parked sign-ins, the delay and
 * the counters.
 */
#include "platform/sdk/AppleAuth.h"

#include <deque>
#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

struct Answer {
    enum class Kind { User, Error, OtherCredential } kind = Kind::User;
    std::string user;
    int errorCode = 0;
};

// A sign-in whose answer waits for an Update.
struct Pending {
    const AppleAuthManager* manager = nullptr;
    double dueAt = 0.0;
    Answer answer;
    AppleAuthManager::SuccessCallback onSuccess;
    AppleAuthManager::ErrorCallback onError;
};

struct State {
    bool supported = false;
    double answerDelay = 0.0;
    int loginCount = 0;
    int lastOptions = 0;
    int tokenCount = 0;
    std::deque<Answer> answers;
    std::vector<Pending> pending;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetAppleAuth{"AppleAuth", [] { AppleAuth::Reset(); }};

// Without an engine the time stands at 0.0, so a request made then with no delay is due at once,
// while one with a positive delay waits.
double Now() {
    return Engine::HasCurrent() ? Engine::Current().UnscaledTime() : 0.0;
}

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

// Held entries know their manager by raw address, so a later manager placed at the same address
// could otherwise receive them.
AppleAuthManager::~AppleAuthManager() {
    std::erase_if(TheState().pending, [this](const Pending& call) { return call.manager == this; });
}

void AppleAuthManager::LoginWithAppleId(int options, const std::string&, const std::string&,
                                        SuccessCallback onSuccess, ErrorCallback onError) {
    State& state = TheState();
    ++state.loginCount;
    state.lastOptions = options;
    // The answer is fixed at the request, not at delivery: one queued after this call goes to a
    // later login.
    Answer answer{Answer::Kind::User, AppleAuth::DEFAULT_USER, 0};
    if (!state.answers.empty()) {
        answer = state.answers.front();
        state.answers.pop_front();
    }
    // The due time is fixed here too, so a later SetAnswerDelay leaves it alone. Asked at 10.0
    // with a delay of 1.5, it is due at 11.5.
    state.pending.push_back(
        {this, Now() + state.answerDelay, std::move(answer), std::move(onSuccess), std::move(onError)});
}

void AppleAuthManager::Update() {
    State& state = TheState();
    const double now = Now();
    // Due entries leave the shared list before a callback runs, since a callback may log in again
    // and grow that list while it is being walked.
    std::vector<Pending> due;
    for (auto it = state.pending.begin(); it != state.pending.end();) {
        if (it->manager == this && it->dueAt <= now + 1e-9) {
            due.push_back(std::move(*it));
            it = state.pending.erase(it);
        } else {
            ++it;
        }
    }
    for (Pending& call : due) {
        switch (call.answer.kind) {
            case Answer::Kind::User: {
                AppleCredential credential;
                // The counter rises with each user delivered, so two default logins after a reset
                // read "local-player:1" and "local-player:2".
                credential.IdentityToken =
                    Bytes(call.answer.user + ":" + std::to_string(++TheState().tokenCount));
                if (call.onSuccess) call.onSuccess(credential);
                break;
            }
            case Answer::Kind::OtherCredential:
                if (call.onSuccess) call.onSuccess(AppleCredential{false, {}});
                break;
            case Answer::Kind::Error:
                if (call.onError) call.onError(call.answer.errorCode);
                break;
        }
    }
}

bool AppleAuth::IsCurrentPlatformSupported() {
    return TheState().supported;
}

void AppleAuth::SetSupported(bool supported) {
    TheState().supported = supported;
}

void AppleAuth::QueueUser(const std::string& user) {
    TheState().answers.push_back({Answer::Kind::User, user.empty() ? DEFAULT_USER : user, 0});
}

void AppleAuth::QueueError(int errorCode) {
    TheState().answers.push_back({Answer::Kind::Error, "", errorCode});
}

void AppleAuth::QueueOtherCredential() {
    TheState().answers.push_back({Answer::Kind::OtherCredential, "", 0});
}

void AppleAuth::SetAnswerDelay(double seconds) {
    TheState().answerDelay = seconds;
}

int AppleAuth::LoginCount() {
    return TheState().loginCount;
}

int AppleAuth::LastOptions() {
    return TheState().lastOptions;
}

void AppleAuth::Reset() {
    TheState() = State{};
}

}  // namespace Tessaly::Platform
