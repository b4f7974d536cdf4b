#pragma once

namespace Tessaly::Platform {

// Stands in for the store's in-app review.
class PlayReview {
public:
    // On: review-flow requests end with an error instead of a ticket.
    static void SetFailing(bool failing);
    static bool Failing();
    // Back to a fresh start: requests get a ticket.
    static void Reset();
};

}  // namespace Tessaly::Platform
