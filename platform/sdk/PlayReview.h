#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/json/EnumNames.h"

namespace Tessaly::Platform {

// What the store's review client answers an operation with.
enum class ReviewErrorCode : int {
    NoError = 0,
    PlayStoreNotFound = 1,
    ErrorRequestingFlow = 2,
    ErrorLaunchingFlow = 3,
};
TESSALY_ENUM_NAMES(ReviewErrorCode, NoError, PlayStoreNotFound, ErrorRequestingFlow, ErrorLaunchingFlow)

// The ticket of one review flow: asked for first, then handed to the launch. Single use.
struct PlayReviewInfo {
    int Id = 0;
};

// An operation of the review client that ends on a later frame. Wait for IsDone, then read
// Error (and, for a request, Result). The caller keeps it as long as it waits.
struct PlayReviewOperation {
    bool IsDone = false;
    ReviewErrorCode Error = ReviewErrorCode::NoError;
};
struct PlayReviewRequestOperation : PlayReviewOperation {
    // The ticket, once done without an error.
    std::optional<PlayReviewInfo> Result;
};

// One call the game made, as the stand-in keeps it.
struct PlayReviewCall {
    std::string Name;  // "RequestReviewFlow" or "LaunchReviewFlow"
    int Ticket = 0;    // the ticket given or launched; 0 for none
    ReviewErrorCode Error = ReviewErrorCode::NoError;
};

// Stands in for the store's in-app review client: no dialog is shown. A request for a review
// flow answers on the next frame with a fresh ticket, or with ErrorRequestingFlow while
// failing; launching a flow with a ticket the client gave and nobody launched yet completes
// on the next frame, any other ticket ends with ErrorLaunchingFlow. Every request and launch
// is kept in memory and appended as one JSON line to "Review.jsonl" in the data folder, e.g.
//   {"time":"...","sdk":"PlayReview","call":"LaunchReviewFlow","ticket":1,"error":"NoError"}
// Answers run on the current Engine's frame loop (unscaled); without one none comes. A reset
// drops the answers still on their way. Main thread only; one process-wide state.
class PlayReview {
public:
    static constexpr const char* LOG_FILE_NAME = "Review.jsonl";
    static constexpr const char* REQUEST_CALL = "RequestReviewFlow";
    static constexpr const char* LAUNCH_CALL = "LaunchReviewFlow";

    // --- the client's calls ---
    std::shared_ptr<PlayReviewRequestOperation> RequestReviewFlow();
    std::shared_ptr<PlayReviewOperation> LaunchReviewFlow(const PlayReviewInfo& info);

    // --- for tests and the input step "review ok|fail" ---
    // On: review-flow requests end with an error instead of a ticket.
    static void SetFailing(bool failing);
    static bool Failing();
    // Every request and launch since the last reset, in order.
    static const std::vector<PlayReviewCall>& Calls();
    // Back to a fresh start: requests get a ticket, no calls kept, answers on their way dropped.
    static void Reset();
};

}  // namespace Tessaly::Platform
