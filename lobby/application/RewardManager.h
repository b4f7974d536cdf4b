#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFC_GrantVirtualCurrency.h"
#include "backend/commands/PFCommandParameters.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/data/RewardData.h"

namespace Tessaly::Swishvale::Data {
struct CardData;
struct RewardOutboxEntryData;
class RewardOutboxDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// The outcome of one grant.
struct GrantVirtualCurrencyRequestEventArgs : Core::KEventArgs {
    explicit GrantVirtualCurrencyRequestEventArgs(int ticket) : Ticket(ticket) {}
    // The grant this outcome belongs to, as RequestCommand_GrantVirtualCurrency returned it.
    const int Ticket;
};

// Grants currency through the backend and applies device-only rewards; `Reward` of the app
// manager container.
//
// A grant goes to the cloud function "InventoryVCAction_GrantVirtualCurrency", whose answer
// carries the new absolute balances; they replace the local ones. The manager keeps one grant
// on the wire and queues the rest in call order, each going out once the one before is
// answered or has failed, so the balances arrive in the order of the grants. The sends have
// no time-out, so an answer that never comes would hold the queue for ever: a grant waiting
// behind one left unanswered for LOST_ANSWER_SECONDS (unscaled frame time) goes anyway; the
// lost one is reported failed. Each send hears its own answer: one that comes after its grant
// was given up on still sets the balances and settles its outbox entry, but reports nothing.
//
// Owed rewards (RequestCommand_GrantOwedRewards) survive a crash or a lost connection: they
// are kept in the player file "RewardOutbox" under a grant id before anything goes out, and
// the backend applies an id once and names it in its answer. An entry leaves the file when
// the backend has answered its id, or refused the grant as malformed (400); the launch
// (Register) gives the cards of an entry a crash cut short and sends every grant left again.
//
// Main thread only.
class RewardManager : public Core::Managers::KManager {
public:
    static constexpr double LOST_ANSWER_SECONDS = 15.0;

    // Raised after an answer set and saved the balances.
    Core::KEventHandler<GrantVirtualCurrencyRequestEventArgs> OnGrantVirtualCurrencyRequestSucceededEvent;
    // Raised when a grant failed: refused (offline, not logged in), an error, a reply with
    // status Fail (which also shows the error popup), or its answer given up on.
    Core::KEventHandler<GrantVirtualCurrencyRequestEventArgs> OnGrantVirtualCurrencyRequestFailedEvent;

    // Sends the grants (or queues them behind the one on the wire) and returns at once with
    // the grant's ticket, which its two events carry. Nothing is added locally. A refusal
    // raises the failed event before this returns.
    int RequestCommand_GrantVirtualCurrency(
        const std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData>& rewards);

    // The rewards of something the backend has already taken (a box it consumed): saved in
    // the outbox under a new grant id, then the cards added to the player's, then the
    // currencies granted under that id (queued like any grant). Returns the grant's ticket;
    // 0 when no currency is to be granted (the entry then leaves the outbox once the cards
    // are given). Nothing is added locally to the balances.
    int RequestCommand_GrantOwedRewards(
        const std::vector<Infrastructure::Backend::GrantVirtualCurrencyRewardRequestData>& currencies,
        const std::vector<Data::CardData>& cards);

    // Applies rewards on the device alone: coins and gems through the currency manager, cards
    // through the card manager. `withAnim` has no effect.
    void Give(const Data::RewardData& rewardData, bool withAnim = false);
    void Give(const std::vector<Data::RewardData>& rewardDataList, bool withAnim = false);

    // Grants waiting behind the one on the wire.
    std::size_t QueuedGrantCount() const { return _queue.size(); }

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    // Also gives what the outbox still owes and sends its grants again.
    void OnRegister() override;
    void OnUnRegister() override {}
    void OnEnd() override {}

private:
    struct Grant {
        int Ticket = 0;
        Infrastructure::Backend::GrantVirtualCurrencyRequestData Parameters;
    };
    // The grant on the wire: its ticket and outbox id (empty for a grant sent once).
    struct Sent {
        int Ticket = 0;
        std::string GrantId;
    };

    void OnRequestSuccess_GrantVirtualCurrency(
        const Sent& answered, const Infrastructure::Backend::PFC_GrantVirtualCurrency::Reply& reply);
    void OnRequestFail_GrantVirtualCurrency(const Sent& failed);
    // The grant on the wire (ticket 0 for none), taken off the wire.
    Sent TakeAnswered();
    // Takes `sent` off the wire; false when it is no longer on it (given up on).
    bool TakeOffTheWire(const Sent& sent);
    int Queue(Infrastructure::Backend::GrantVirtualCurrencyRequestData parameters);
    // Adds the cards the entry still owes and marks them given (not saved); false, and
    // nothing given, without the card manager.
    static bool GiveCards(Data::RewardOutboxEntryData& entry);
    // Gives the cards of entries a crash cut short and queues every grant of the outbox that
    // is neither queued nor on the wire.
    void SendOutbox();
    bool IsQueuedOrOnTheWire(const std::string& grantId) const;
    // Takes the entry out of the outbox and saves it; nothing for an empty or unknown id.
    static void Settle(const std::string& grantId, const char* why);
    // Sends queued grants while none is on the wire (or the one on it is given up on).
    void SendQueued();
    void CheckLostAnswerLater();
    // Nothing for ticket 0 (a grant already reported).
    void RaiseFailed(int ticket);
    static double Now();

    std::deque<Grant> _queue;
    std::optional<Sent> _onTheWire;
    double _sentAt = 0.0;
    int _lastTicket = 0;
    bool _sending = false;
    bool _lostAnswerCheckPending = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
