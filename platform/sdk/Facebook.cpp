/*
 * Answers the Facebook SDK calls from one process-wide State and appends a log line for Init,
 * ActivateApp, LogOut and each sign-in. Calls that only read or change state act at once, while
 * Init and LogInWithReadPermissions schedule a lambda that changes the state first and then calls
 * back. The sign-in lambda goes through SetLoggedInUser, so scripted sign-ins and users set
 * directly draw their tokens from the same counter. Queued answers are used in order, one for each
 * sign-in call.
 */
#include "platform/sdk/Facebook.h"

#include <deque>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/sdk/AnswerLater.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/DataFolder.h"
#include "platform/time/Engine.h"

namespace Tessaly::Platform {
namespace {

// One scripted end of a sign-in.
struct SignInAnswer {
    enum class Kind { User, Cancel, Fail } kind = Kind::User;
    std::string text;  // the user, or the failure's text
};

struct State {
    bool initialized = false;
    int initCount = 0;
    int activateCount = 0;
    int logOutCount = 0;
    int logInCount = 0;
    // Tokens handed out in this process.
    int tokenCount = 0;
    std::string user;
    std::string token;
    std::vector<std::string> lastPermissions;
    std::deque<SignInAnswer> answers;
    // Moves on at every reset, so sign-ins on their way are dropped.
    unsigned generation = 0;
};

State& TheState() {
    static State state;
    return state;
}

// Hands Reset to ProcessReset during static initialisation. The state is a function-local static
// built on first use, so the order in which files initialise does not matter.
const ProcessReset::Registrar resetFacebook{"Facebook", [] { Facebook::Reset(); }};

void Write(const char* call) {
    JsonLines::AppendRecord(Facebook::LOG_FILE_NAME, nlohmann::ordered_json{{"call", call}});
}

}  // namespace

bool Facebook::IsInitialized() {
    return TheState().initialized;
}

void Facebook::Init(WeakAny target, std::function<void()> onInitComplete) {
    // Counted and logged before the frame loop check, so a call made without an Engine still shows
    // in InitCount although its completion never runs.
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

bool Facebook::IsLoggedIn() {
    // Signed in means a non-empty user; there is no separate flag to keep in step.
    return !TheState().user.empty();
}

std::string Facebook::CurrentAccessToken() {
    return TheState().token;
}

void Facebook::LogOut() {
    ++TheState().logOutCount;
    Write("LogOut");
    // tokenCount is left alone, so the same user signing in again gets a new token: local-player:1
    // before, local-player:2 after.
    TheState().user.clear();
    TheState().token.clear();
}

void Facebook::SetLoggedInUser(const std::string& user) {
    State& state = TheState();
    state.user = user;
    // An empty user signs out: the token becomes empty and the counter does not move, as only the
    // chosen branch runs. With tokenCount at 2, the user ann gets ann:3.
    state.token = user.empty() ? "" : user + ":" + std::to_string(++state.tokenCount);
}

void Facebook::LogInWithReadPermissions(const std::vector<std::string>& permissions, WeakAny target,
                                        LoginCallback onComplete) {
    State& state = TheState();
    ++state.logInCount;
    state.lastPermissions = permissions;
    JsonLines::AppendRecord(LOG_FILE_NAME, nlohmann::ordered_json{{"call", "LogInWithReadPermissions"},
                                                                  {"permissions", permissions}});
    SignInAnswer answer{SignInAnswer::Kind::User, DEFAULT_USER};
    // The answer is taken when the sign-in is asked for, not when it arrives, so two sign-ins in
    // one frame get the first and the second queued answer.
    if (!state.answers.empty()) {
        answer = state.answers.front();
        state.answers.pop_front();
    }
    AnswerLater("Facebook", "LogInWithReadPermissions", 0.0f, state.generation,
                [target = std::move(target), done = std::move(onComplete), answer = std::move(answer)] {
                    FacebookLoginResult result;
                    switch (answer.kind) {
                        case SignInAnswer::Kind::User:
                            SetLoggedInUser(answer.text);
                            result.IsLoggedIn = true;
                            result.AccessToken = TheState().token;
                            break;
                        // Cancel and Fail leave user and token as they were, so somebody already
                        // signed in stays signed in.
                        case SignInAnswer::Kind::Cancel:
                            result.Cancelled = true;
                            break;
                        case SignInAnswer::Kind::Fail:
                            result.Error = answer.text;
                            break;
                    }
                    // A target that was never set does not block the callback; one that was set
                    // and has died does. The state has changed by now either way.
                    if (done && (!target.IsSet() || target.IsAlive())) done(result);
                });
}

void Facebook::QueueSignIn(const std::string& user) {
    // An empty user becomes DEFAULT_USER, because SetLoggedInUser takes an empty name as nobody
    // signed in while the result would report IsLoggedIn.
    TheState().answers.push_back({SignInAnswer::Kind::User, user.empty() ? DEFAULT_USER : user});
}

void Facebook::QueueSignInCancel() {
    TheState().answers.push_back({SignInAnswer::Kind::Cancel, ""});
}

void Facebook::QueueSignInFail(const std::string& error) {
    TheState().answers.push_back({SignInAnswer::Kind::Fail, error});
}

int Facebook::LogOutCount() {
    return TheState().logOutCount;
}

int Facebook::LogInCount() {
    return TheState().logInCount;
}

std::vector<std::string> Facebook::LastPermissions() {
    return TheState().lastPermissions;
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
    // Read first because State{} puts it back to 0. Moving from 4 to 5 is what marks sign-ins
    // asked for under 4 as stale.
    const unsigned generation = TheState().generation;
    TheState() = State{};
    TheState().generation = generation + 1;
}

}  // namespace Tessaly::Platform
