/*
 * Settles each review request or launch at once, records it in memory and on disk, and hands the
 * outcome to the caller's operation on a later frame. A request puts its ticket into the open set
 * and a launch takes it out, so a launch succeeds only after the request that gave its ticket. The
 * operation is shared by the caller and the pending answer, so the caller may drop its pointer
 * early.
 */
#include "platform/sdk/PlayReview.h"

#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/sdk/AnswerLater.h"
#include "platform/sdk/JsonLines.h"

namespace Tessaly::Platform {
namespace {

struct State {
    bool failing = false;
    int lastTicket = 0;
    // Tickets given and not launched yet.
    std::set<int> open;
    std::vector<PlayReviewCall> calls;
    // Bumped by a reset, so answers asked for before it never arrive.
    unsigned generation = 0;
};

State& TheState() {
    static State state;
    return state;
}

const ProcessReset::Registrar resetPlayReview{"PlayReview", [] { PlayReview::Reset(); }};

void Record(const PlayReviewCall& call) {
    TheState().calls.push_back(call);
    nlohmann::ordered_json fields;
    fields["sdk"] = "PlayReview";
    fields["call"] = call.Name;
    if (call.Ticket != 0) fields["ticket"] = call.Ticket;
    fields["error"] = std::string(EnumName(call.Error));
    JsonLines::AppendRecord(PlayReview::LOG_FILE_NAME, fields);
}

// Runs `action` on the next frame unless the stand-in was reset meanwhile.
void NextFrame(const char* operation, std::function<void()> action) {
    AnswerLater("PlayReview", operation, 0.0f, TheState().generation, std::move(action));
}

}  // namespace

std::shared_ptr<PlayReviewRequestOperation> PlayReview::RequestReviewFlow() {
    auto operation = std::make_shared<PlayReviewRequestOperation>();
    State& state = TheState();
    PlayReviewCall call{REQUEST_CALL, 0, ReviewErrorCode::NoError};
    if (state.failing) {
        call.Error = ReviewErrorCode::ErrorRequestingFlow;
    } else {
        // Counted up before use: the first ticket is 1, which leaves 0 free to mean none.
        call.Ticket = ++state.lastTicket;
        state.open.insert(call.Ticket);
    }
    Record(call);
    // The call is captured by copy, so SetFailing between now and the next frame does not change
    // this answer.
    NextFrame(REQUEST_CALL, [operation, call] {
        operation->Error = call.Error;
        if (call.Ticket != 0) operation->Result = PlayReviewInfo{call.Ticket};
        operation->IsDone = true;
    });
    return operation;
}

std::shared_ptr<PlayReviewOperation> PlayReview::LaunchReviewFlow(const PlayReviewInfo& info) {
    auto operation = std::make_shared<PlayReviewOperation>();
    State& state = TheState();
    // erase returns how many entries went, so checking and spending the ticket are one step:
    // launching ticket 1 twice gives NoError, then ErrorLaunchingFlow.
    const bool known = state.open.erase(info.Id) == 1;
    const PlayReviewCall call{LAUNCH_CALL, info.Id,
                              known ? ReviewErrorCode::NoError : ReviewErrorCode::ErrorLaunchingFlow};
    Record(call);
    NextFrame(LAUNCH_CALL, [operation, error = call.Error] {
        operation->Error = error;
        operation->IsDone = true;
    });
    return operation;
}

void PlayReview::SetFailing(bool failing) {
    TheState().failing = failing;
}
bool PlayReview::Failing() {
    return TheState().failing;
}
const std::vector<PlayReviewCall>& PlayReview::Calls() {
    return TheState().calls;
}

void PlayReview::Reset() {
    // Read before the state is replaced: State{} puts the counter back to 0, and pending answers
    // could then match it again.
    const unsigned generation = TheState().generation + 1;
    TheState() = State{};
    TheState().generation = generation;
}

}  // namespace Tessaly::Platform
