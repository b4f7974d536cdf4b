/*
 * Lets tests see which matches were asked for without starting a search: each request is appended
 * to a list in call order, and a refusal is triggered by hand.
 */
#pragma once

#include <string>
#include <vector>

#include "common/MatchType.h"
#include "framework/core/KEventArgs.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"

namespace Tessaly::Swishvale::Testing {

// The matchmaking manager with its requests kept instead of sent.
class RecordingMatchmakingManager : public Application::Managers::MatchmakingManager {
public:
    // The defaulted comparison covers all four fields, so a test can compare `requests` with an
    // expected list at once.
    struct Request {
        Common::MatchType matchType;
        std::string courtId;
        bool isAdvert;
        bool isPlayAgain;
        bool operator==(const Request&) const = default;
    };
    std::vector<Request> requests;

    void RequestMatchmaking(Common::MatchType matchType, const std::string& courtId, bool isAdvert,
                            bool isPlayAgain) override {
        requests.push_back({matchType, courtId, isAdvert, isPlayAgain});
    }
    // The normal-mode module refuses the request.
    void Fail() {
        // Reaches the subscribers of the module's event; `requests` stays unchanged.
        NormalModeMatchmakingModule().OnMatchmakingRequestFailedEvent.Raise(this, Core::KEventArgs::Empty());
    }
};

}  // namespace Tessaly::Swishvale::Testing
