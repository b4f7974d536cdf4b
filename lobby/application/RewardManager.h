#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "backend/commands/PFCommandEventArgs.h"
#include "backend/commands/PFCommandParameters.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/data/RewardData.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {
class PFC_GrantVirtualCurrency;
}  // namespace Tessaly::Swishvale::Infrastructure::Backend

namespace Tessaly::Swishvale::Data {
struct CardData;
struct RewardOutboxEntryData;
class RewardOutboxDataRepository;
}  // namespace Tessaly::Swishvale::Data

namespace Tessaly::Swishvale::Application::Managers {

// The outcome of one grant.
struct GrantVirtualCurrencyRequestEventArgs : Core::KEventArgs {
    explicit GrantVirtualCurrencyRequestEventArgs(int ticket) : Ticket(ticket) {}
    // The grant this outcome belongs to, as RequestCommand_GrantVirtualCurrency returned it;
    // 0 for an answer to a send of the command made elsewhere.
    const int Ticket;
};

// Grants currency through the backend and applies device-only rewards; `Reward` of the app
// manager container.
//
// A grant goes to the cloud function "InventoryVCAction_GrantVirtualCurrency", whose answer
// carries the new absolute balances; they replace the local ones. The one command object
// accepts only the first answer after its latest send, so overlapping grants would lose
// answers: the manager keeps one grant on the wire and queues the rest in call order, each
// going out once the one before is answered or has failed. The sends have no time-out, so an
// answer that never comes would hold the queue for ever: a grant waiting behind one left
// unanswered for LOST_ANSWER_SECONDS (unscaled frame time) goes anyway; the lost one is
// reported failed, and the next answer's balances show whatever the backend made of it.
// The trap: an answer that does come after its grant was given up on cannot be told from the
// next grant's; it is taken as that one's, and the command then drops the real one, so the
// balances lag that grant until the next answer (or the launch's inventory) brings them.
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
    // Takes the grant command from the command registry (none when it has no such command).
    void OnBegin() override;
    void OnReBegin() override {}
    // Also gives what the outbox still owes and sends its grants again.
    void OnRegister() override;
    void OnUnRegister() override;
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
        Core::KEventSender sender, const Infrastructure::Backend::OnCommandRequestSuccessEventArgs& e);
    void OnRequestFail_GrantVirtualCurrency(Core::KEventSender sender,
                                            const Infrastructure::Backend::OnCommandRequestFailEventArgs& e);
    // The grant on the wire (ticket 0 for none), taken off the wire.
    Sent TakeAnswered();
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
    static Data::RewardOutboxDataRepository* Outbox(const char* step);
    // Sends queued grants while none is on the wire (or the one on it is given up on).
    void SendQueued();
    void CheckLostAnswerLater();
    void RaiseFailed(int ticket);
    static double Now();

    Infrastructure::Backend::PFC_GrantVirtualCurrency* _command = nullptr;
    std::deque<Grant> _queue;
    std::optional<Sent> _onTheWire;
    double _sentAt = 0.0;
    int _lastTicket = 0;
    bool _sending = false;
    bool _lostAnswerCheckPending = false;
};

}  // namespace Tessaly::Swishvale::Application::Managers
