/*
 * Sends one claim's currency lines to the reward manager and turns the matching answer into the
 * success or failure callback. Listen routes both outcome events into Hear, which compares
 * tickets. Send stores the ticket only when the request returns, so answers raised inside the
 * request are noted and replayed afterwards.
 */
#include "lobby/application/ClaimGrant.h"

#include <algorithm>

#include "app/AppManagerSlot.h"
#include "app/Need.h"
#include "lobby/application/RewardManager.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Application::Managers {

void ClaimGrant::Listen(Platform::Subscriptions& subscriptions, const Platform::Trackable* owner,
                        RewardManager& reward) {
    subscriptions.Add(
        reward.OnGrantVirtualCurrencyRequestSucceededEvent, owner,
        [this](Core::KEventSender, const GrantVirtualCurrencyRequestEventArgs& e) { Hear(e.Ticket, true); });
    subscriptions.Add(
        reward.OnGrantVirtualCurrencyRequestFailedEvent, owner,
        [this](Core::KEventSender, const GrantVirtualCurrencyRequestEventArgs& e) { Hear(e.Ticket, false); });
}

void ClaimGrant::Send(Lines lines) {
    std::erase_if(lines, [](const auto& line) { return line.Amount < 1; });
    if (lines.empty()) {
        Platform::Log::Info("{0}.SendGrant: nothing to grant", _owner);
        _onSucceeded();
        return;
    }
    auto* reward = App::Need<App::AppManagerSlot::Reward>(_owner, "SendGrant");
    if (reward == nullptr) {
        _onFailed();
        return;
    }
    _requesting = true;
    _heardDuringRequest.clear();
    const int ticket = reward->RequestCommand_GrantVirtualCurrency(lines);
    _requesting = false;
    _ticket = ticket;
    const std::vector<std::pair<int, bool>> heard = std::move(_heardDuringRequest);
    _heardDuringRequest.clear();
    // Answers to other tickets noted during the request are dropped here. If the request returns 7
    // after 6 and 7 were heard, only 7 goes on to Hear.
    for (const auto& [answered, succeeded] : heard)
        if (answered == ticket) return Hear(answered, succeeded);
}

void ClaimGrant::Hear(int ticket, bool succeeded) {
    if (_requesting) _heardDuringRequest.emplace_back(ticket, succeeded);
    if (!_ticket || ticket != *_ticket) return;
    // Cleared before the callback, so Pending is already false inside it and the callback can send
    // a new grant.
    _ticket.reset();
    succeeded ? _onSucceeded() : _onFailed();
}

}  // namespace Tessaly::Swishvale::Application::Managers
