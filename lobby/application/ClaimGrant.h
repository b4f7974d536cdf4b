#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "backend/commands/PFCommandParameters.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {

class RewardManager;

// The coins and gems of one claim, granted through the reward manager and ended only by the
// outcome that carries this grant's own ticket, never by another feature's grant. The reward
// manager may answer inside the request (a refusal does): that outcome ends the claim too,
// once the ticket is known. Lines below 1 are left out (the backend refuses a whole grant for
// one of them), and a grant left without lines is not sent: the claim goes on as after a
// success. Without the reward manager the claim fails. One grant at a time; main thread only.
class ClaimGrant {
public:
    using Lines = std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData>;

    // `owner` names the claiming manager in the log lines.
    ClaimGrant(const char* owner, std::function<void()> onSucceeded, std::function<void()> onFailed)
        : _owner(owner), _onSucceeded(std::move(onSucceeded)), _onFailed(std::move(onFailed)) {}

    // Hears the reward manager's outcomes through the claiming manager's subscriptions.
    void Listen(Platform::Subscriptions& subscriptions, const Platform::Trackable* owner,
                RewardManager& reward);
    void Send(Lines lines);
    // True from the send until its outcome ends the claim.
    bool Pending() const { return _requesting || _ticket.has_value(); }

private:
    void Hear(int ticket, bool succeeded);

    const char* _owner;
    std::function<void()> _onSucceeded;
    std::function<void()> _onFailed;
    std::optional<int> _ticket;
    bool _requesting = false;
    std::vector<std::pair<int, bool>> _heardDuringRequest;
};

}  // namespace Tessaly::Swishvale::Application::Managers
