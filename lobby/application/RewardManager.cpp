/*
 * Gives rewards along two paths. Give changes currencies or cards on the device at once. Currency
 * grants go to the backend through a queue with at most one awaited at a time: Queue hands out a
 * ticket, SendQueued sends, and an answer, a failure or a lost answer frees the wire for the next
 * grant. Owed rewards are first written to an outbox under a grant id and leave it when settled,
 * so OnRegister can send again what stayed unconfirmed. The ticket names a send to listeners; the
 * grant id names the reward across launches.
 */
#include "lobby/application/RewardManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "app/AppManagerContainer.h"
#include "app/ICards.h"
#include "app/Need.h"
#include "app/RepositorySlot.h"
#include "backend/commands/PFC_GrantVirtualCurrency.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "common/CardConfigData.h"
#include "common/CardId.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/RewardOutboxDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/random/Random.h"
#include "platform/time/Engine.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
using Platform::Log;

constexpr const char* OWNER = "RewardManager";

// A card by its exact name or by its number; only the twelve cards count.
std::optional<Common::CardId> ParseCardId(std::string_view id) {
    // Names are compared first and exactly; the numeric reading below is the fallback.
    for (const auto& entry : TessalyEnumNames(Common::CardId{}))
        if (entry.name == id) return entry.value;
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    // The whole text must be the number: "3x" stops at the x and is refused, as are an empty id
    // and a number too large for an int.
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
    const auto card = static_cast<Common::CardId>(number);
    // The cast accepts any int, so a number without an enum name is turned away here.
    if (Platform::EnumName(card).empty()) return std::nullopt;
    return card;
}

// Toward zero, as a count. A value beyond an int (or not a number) is no amount at all:
// converting it would be undefined, and no reward is that large.
std::optional<int> ToAmount(double amount) {
    // Truncated before the range test: 2.9 becomes 2, -2.9 becomes -2, and 2147483647.5 still fits
    // as 2147483647. NaN and infinity survive trunc and are caught by isfinite.
    const double truncated = std::trunc(amount);
    if (!std::isfinite(truncated) || truncated < std::numeric_limits<int>::min() ||
        truncated > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(truncated);
}

// The backend's status for a grant it refuses whatever the moment (a bad shape or an amount
// beyond what one reward gives): sending it again cannot help.
constexpr int MALFORMED_GRANT_STATUS = 400;

}  // namespace

// --- life cycle ---

void RewardManager::OnRegister() {
    // The launch registers the managers once the backend is logged in and the inventory read.
    SendOutbox();
}

// --- grants ---

int RewardManager::RequestCommand_GrantVirtualCurrency(
    const std::vector<Backend::GrantVirtualCurrencyRewardRequestData>& rewards) {
    Log::Info("RewardManager.RequestCommand_GrantVirtualCurrency");
    // The empty grant id marks a grant outside the outbox: Settle ignores it, and it is not sent
    // again after a failure or at a later launch.
    return Queue({rewards, ""});
}

// The ticket links the later event to this call. SendQueued runs before the return, so an event
// for the ticket can be raised before the caller has received it.
int RewardManager::Queue(Backend::GrantVirtualCurrencyRequestData parameters) {
    const int ticket = ++_lastTicket;
    _queue.push_back({ticket, std::move(parameters)});
    SendQueued();
    return ticket;
}

void RewardManager::SendQueued() {
    // A send whose refusal answers inside it comes back here; the loop below goes on instead.
    if (_sending) return;
    _sending = true;
    while (!_queue.empty()) {
        // A grant still waiting for its answer blocks the queue. Within the time limit the loop
        // stops and a later check is arranged; past it, the grant is given up so that the next can
        // go.
        if (_onTheWire) {
            if (Now() - _sentAt < LOST_ANSWER_SECONDS) {
                CheckLostAnswerLater();
                break;
            }
            // The wire is cleared before the failure is raised, so handlers find the grant gone.
            // An owed grant stays in the outbox, because giving up does not settle it.
            const Sent lost = TakeAnswered();
            Log::Warning("[{0}] - SendQueued: grant {1} unanswered for {2} s; given up, grant {3} goes",
                         OWNER, lost.Ticket, LOST_ANSWER_SECONDS, _queue.front().Ticket);
            RaiseFailed(lost.Ticket);
            continue;
        }
        Grant grant = std::move(_queue.front());
        _queue.pop_front();
        auto* command = Backend::Command<Backend::PFC_GrantVirtualCurrency>();
        // Without the command the grant fails at once and the loop goes on, so the queue empties
        // and each ticket gets its failure event.
        if (command == nullptr) {
            Core::Missing(OWNER, "RequestCommand_GrantVirtualCurrency", "PFC_GrantVirtualCurrency");
            RaiseFailed(grant.Ticket);
            continue;
        }
        // Copied into both callbacks, so an answer knows its own ticket and grant id even when
        // another grant is on the wire by then.
        const Sent sent{grant.Ticket, grant.Parameters.GrantId};
        // Set before the send: an answer may come inside SendWithoutTimer, and TakeOffTheWire
        // would not recognise it otherwise.
        _onTheWire = sent;
        _sentAt = Now();
        command->SendWithoutTimer(
            grant.Parameters, this,
            [this, sent](const Backend::PFC_GrantVirtualCurrency::Reply& reply) {
                OnRequestSuccess_GrantVirtualCurrency(sent, reply);
            },
            [this, sent](const Platform::BackendError&) { OnRequestFail_GrantVirtualCurrency(sent); });
    }
    _sending = false;
}

void RewardManager::CheckLostAnswerLater() {
    // One pending check is enough, since SendQueued looks at the current grant when it runs.
    // Without an engine nothing can be scheduled, and the next SendQueued call makes the check.
    if (_lostAnswerCheckPending || !Platform::Engine::HasCurrent()) return;
    _lostAnswerCheckPending = true;
    // The wait is what remains of the limit: 4 s after the send, the limit less 4 s. The floor of
    // 0 avoids a negative delay.
    const double wait = std::max(0.0, LOST_ANSWER_SECONDS - (Now() - _sentAt));
    Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), static_cast<float>(wait),
        [this] {
            // Cleared before SendQueued, which may need to schedule a new check for a grant sent
            // later.
            _lostAnswerCheckPending = false;
            SendQueued();
        },
        true);
}

RewardManager::Sent RewardManager::TakeAnswered() {
    // An empty wire gives a default Sent; SendQueued calls this only with a grant on it.
    const Sent sent = _onTheWire.value_or(Sent{});
    _onTheWire.reset();
    return sent;
}

bool RewardManager::TakeOffTheWire(const Sent& sent) {
    // Compares tickets so that a late answer cannot free the wire for another grant: if 4 was
    // given up and 5 is waiting, the answer to 4 returns false and 5 stays.
    if (!_onTheWire || _onTheWire->Ticket != sent.Ticket) return false;
    _onTheWire.reset();
    return true;
}

void RewardManager::OnRequestSuccess_GrantVirtualCurrency(
    const Sent& answered, const Backend::PFC_GrantVirtualCurrency::Reply& reply) {
    Log::Info("RewardManager.OnRequestSuccess_GrantVirtualCurrency");
    // A grant given up on was reported failed already: its late answer reports nothing more.
    const int ticket = TakeOffTheWire(answered) ? answered.Ticket : 0;
    const auto* response = &reply;
    if (response->Status == Backend::PFCommandResponseState::Fail) {
        const int statusCode = response->StatusCode;
        Helpers::PopupHelper::ShowErrorPopup(statusCode);
        // Other refusals keep an owed grant in the outbox, to be sent again by the next
        // SendOutbox. This one is settled, or it would be sent and refused at each launch.
        if (statusCode == MALFORMED_GRANT_STATUS) Settle(answered.GrantId, "refused as malformed");
        RaiseFailed(ticket);
        SendQueued();
        return;
    }
    CurrencyManager* currency =
        App::Need<App::AppManagerSlot::Currency>(OWNER, "OnRequestSuccess_GrantVirtualCurrency");
    if (currency == nullptr) {
        // The balances cannot be taken: the caller must not hear that they were (an owed
        // grant stays in the outbox, and its next send is answered without adding again).
        RaiseFailed(ticket);
        SendQueued();
        return;
    }
    // The reply carries balances, not increments, so they go to UpdateCoin and UpdateGem and not
    // to the Increase calls that Give uses. Other currency codes are passed over.
    if (response->Data) {
        for (const Backend::PFVirtualCurrencyData& balance : response->Data->VirtualCurrency) {
            if (balance.VirtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GOLD)
                currency->UpdateCoin(balance.Amount);
            else if (balance.VirtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GEM)
                currency->UpdateGem(balance.Amount);
        }
    }
    // Saved before the grant is settled. If the program stops in between, the grant is still in
    // the outbox and is sent again; the other order could drop it with the new balances unsaved.
    if (Data::CurrencyDataRepository* repository =
            App::Need<App::RepositorySlot::Currency>(OWNER, "OnRequestSuccess_GrantVirtualCurrency"))
        repository->Save();
    // The answer's own id settles its grant, also one answered after it was given up on.
    Settle(response->Data && response->Data->GrantId ? *response->Data->GrantId : answered.GrantId,
           "answered");
    // Raised last, when balances are saved and the outbox is settled. Ticket 0 means the grant was
    // already reported as failed, so a late success updates the balances silently.
    if (ticket != 0)
        Extensions::KExtensions::Raise(OnGrantVirtualCurrencyRequestSucceededEvent, this,
                                       GrantVirtualCurrencyRequestEventArgs(ticket));
    SendQueued();
}

void RewardManager::OnRequestFail_GrantVirtualCurrency(const Sent& failed) {
    Log::Info("RewardManager.OnRequestFail_GrantVirtualCurrency");
    // No settling here: the backend may or may not have processed the grant, so an owed one stays
    // in the outbox for another send.
    if (TakeOffTheWire(failed)) RaiseFailed(failed.Ticket);
    SendQueued();
}

// --- owed rewards ---

int RewardManager::RequestCommand_GrantOwedRewards(
    const std::vector<Backend::GrantVirtualCurrencyRewardRequestData>& currencies,
    const std::vector<Data::CardData>& cards) {
    Log::Info("RewardManager.RequestCommand_GrantOwedRewards");
    Data::RewardOutboxEntryData entry;
    // New at every launch, also under a fixed seed, and drawn off the shared stream.
    entry.GrantId = Platform::Random::PerLaunch().NewGuid();
    entry.VirtualCurrencies = currencies;
    // Without a card manager the counts before the reward are recorded as 0.
    ICards* owned = App::FindAs<App::AppManagerSlot::Card, ICards>();
    for (const Data::CardData& card : cards) {
        if (card.Count < 1) continue;
        // The same card is merged into one entry, because GiveCards judges by the whole stack.
        // With 10 owned and rewards of 2 and 3 kept apart, the first raises the stack to 12, and
        // the second would take those 2 as its own and add just 1.
        auto same = std::ranges::find(entry.Cards, card.CardId, &Data::RewardOutboxCardData::CardId);
        if (same != entry.Cards.end()) {
            same->Count += card.Count;
            continue;
        }
        const Data::CardData* stack = owned != nullptr ? owned->GetCardPlayerData(card.CardId) : nullptr;
        entry.Cards.push_back({card.CardId, card.Count, stack != nullptr ? stack->Count : 0});
    }

    // On disk before any card is added or any grant goes.
    Data::RewardOutboxDataRepository* outbox =
        App::NeedLoaded<App::RepositorySlot::RewardOutbox>(OWNER, "RequestCommand_GrantOwedRewards");
    // If the outbox has not loaded, the cards and the grant still go out, but nothing is kept for
    // a later retry.
    if (outbox != nullptr) {
        outbox->DataCollection()->EntryList.push_back(entry);
        outbox->Save();
    }
    // Works on the local entry; the outbox holds its own copy, so the result is carried over by
    // grant id below.
    const bool given = GiveCards(entry);
    if (outbox != nullptr) {
        if (entry.VirtualCurrencies.empty() && given)
            outbox->Remove(entry.GrantId);
        else if (Data::RewardOutboxEntryData* stored = outbox->Find(entry.GrantId))
            stored->IsCardGiven = given;
        outbox->Save();
    }
    // Cards alone need no backend: 0 is returned as "no ticket", and no event follows.
    if (entry.VirtualCurrencies.empty()) return 0;
    return Queue({entry.VirtualCurrencies, entry.GrantId});
}

bool RewardManager::GiveCards(Data::RewardOutboxEntryData& entry) {
    // An entry without cards counts as given, so that only its currencies keep it in the outbox.
    if (entry.IsCardGiven || entry.Cards.empty()) return entry.IsCardGiven = true;
    ICards* cards = App::NeedAs<App::AppManagerSlot::Card, ICards>(OWNER, "GiveCards");
    // The entry stays marked as not given, and SendOutbox tries again at the next registration.
    if (cards == nullptr) return false;
    for (const Data::RewardOutboxCardData& card : entry.Cards) {
        if (card.Count < 1) continue;
        // A stack above its count before the reward holds copies of this reward already.
        const Data::CardData* stack = cards->GetCardPlayerData(card.CardId);
        // For a reward of 5 with 10 owned before: a stack of 10 gives 0 added and 5 to add, 12
        // gives 2 and 3, and 20 is capped at 5, so nothing is added. A stack below 10 counts as 0
        // added.
        const int added = std::clamp((stack != nullptr ? stack->Count : 0) - card.CountBefore, 0, card.Count);
        if (added < card.Count) cards->AddCardToPlayer(card.CardId, card.Count - added);
    }
    return entry.IsCardGiven = true;
}

void RewardManager::SendOutbox() {
    Data::RewardOutboxDataRepository* outbox =
        App::NeedLoaded<App::RepositorySlot::RewardOutbox>(OWNER, "SendOutbox");
    if (outbox == nullptr) return;
    std::vector<Data::RewardOutboxEntryData>& entries = outbox->DataCollection()->EntryList;
    if (entries.empty()) return;
    // An entry without an id could not be settled by an answer and would stay in the outbox for
    // good.
    const std::size_t dropped = std::erase_if(
        entries, [](const Data::RewardOutboxEntryData& entry) { return entry.GrantId.empty(); });
    if (dropped > 0)
        Log::Warning("[{0}] - SendOutbox: {1} entry(ies) without a grant id dropped", OWNER, dropped);
    bool changed = dropped > 0;
    for (Data::RewardOutboxEntryData& entry : entries) {
        if (entry.IsCardGiven) continue;
        Log::Info("[{0}] - SendOutbox: the cards of grant {1} are given now", OWNER, entry.GrantId);
        // GiveCards stands left of the ||, so it runs even when changed is already true; swapping
        // the operands would skip cards. The erase below is placed first for the same reason.
        changed = GiveCards(entry) || changed;
    }
    changed = std::erase_if(entries,
                            [](const Data::RewardOutboxEntryData& entry) {
                                return entry.IsCardGiven && entry.VirtualCurrencies.empty();
                            }) > 0 ||
              changed;
    // Written before the sends, so the cards just given are marked on disk first.
    if (changed) outbox->Save();

    // The grants are copied out first because Queue may send and be answered at once, and Settle
    // then removes entries from the list this loop walks.
    std::vector<Backend::GrantVirtualCurrencyRequestData> owed;
    for (const Data::RewardOutboxEntryData& entry : entries)
        if (!entry.VirtualCurrencies.empty() && !IsQueuedOrOnTheWire(entry.GrantId))
            owed.push_back({entry.VirtualCurrencies, entry.GrantId});
    if (owed.empty()) return;
    Log::Info("[{0}] - SendOutbox: {1} unconfirmed grant(s) sent again", OWNER, owed.size());
    for (Backend::GrantVirtualCurrencyRequestData& grant : owed) Queue(std::move(grant));
}

// Keeps a repeated registration from queueing a grant that is still waiting to be sent or
// answered.
bool RewardManager::IsQueuedOrOnTheWire(const std::string& grantId) const {
    if (_onTheWire && _onTheWire->GrantId == grantId) return true;
    return std::ranges::any_of(
        _queue, [&grantId](const Grant& grant) { return grant.Parameters.GrantId == grantId; });
}

void RewardManager::Settle(const std::string& grantId, const char* why) {
    if (grantId.empty()) return;
    Data::RewardOutboxDataRepository* outbox =
        App::NeedLoaded<App::RepositorySlot::RewardOutbox>(OWNER, "Settle");
    // Remove reports false for an unknown id, so a second answer to the same grant neither saves
    // nor logs again.
    if (outbox == nullptr || !outbox->Remove(grantId)) return;
    outbox->Save();
    Log::Info("[{0}] - Settle: grant {1} {2}; it has left the outbox", OWNER, grantId, why);
}

void RewardManager::RaiseFailed(int ticket) {
    // 0 stands for a grant whose failure was already raised, so listeners hear of it once.
    if (ticket == 0) return;
    Extensions::KExtensions::Raise(OnGrantVirtualCurrencyRequestFailedEvent, this,
                                   GrantVirtualCurrencyRequestEventArgs(ticket));
}

double RewardManager::Now() {
    // Without an engine the clock stands at 0, so a grant both sent and checked in that state
    // shows no elapsed time.
    return Platform::Engine::HasCurrent() ? Platform::Engine::Current().UnscaledTime() : 0.0;
}

// --- device-only rewards ---

void RewardManager::Give(const Data::RewardData& rewardData, bool) {
    if (rewardData.Category == Data::RewardCategory::Currency) {
        const bool gold = rewardData.Type == Data::RewardTypeCurrency::Gold;
        // Currencies other than gold and gem are ignored without a log line.
        if (!gold && rewardData.Type != Data::RewardTypeCurrency::Gem) return;
        const std::optional<int> amount = ToAmount(rewardData.Amount);
        if (!amount) {
            Log::Warning("[{0}] - Give: amount {1} is no count of {2}; nothing given", OWNER,
                         rewardData.Amount, rewardData.Type);
            return;
        }
        CurrencyManager* currency = App::Need<App::AppManagerSlot::Currency>(OWNER, "Give");
        if (currency == nullptr) return;
        if (gold)
            currency->IncreaseCoin(*amount);
        else
            currency->IncreaseGem(*amount);
    } else if (rewardData.Category == Data::RewardCategory::Card) {
        // The card comes from Id; Type is not read for this category.
        const std::optional<Common::CardId> card = ParseCardId(rewardData.Id);
        if (!card) {
            Log::Info("Given id can't be parsed to CardId - Id: {0}", rewardData.Id);
            return;
        }
        const std::optional<int> count = ToAmount(rewardData.Amount);
        if (!count) {
            Log::Warning("[{0}] - Give: amount {1} is no count of {2}; nothing given", OWNER,
                         rewardData.Amount, rewardData.Id);
            return;
        }
        if (ICards* cards = App::NeedAs<App::AppManagerSlot::Card, ICards>(OWNER, "Give"))
            cards->AddCardToPlayer(*card, *count);
    }
}

void RewardManager::Give(const std::vector<Data::RewardData>& rewardDataList, bool withAnim) {
    // Rewards are handled one by one, and one that is skipped does not stop those after it.
    for (const Data::RewardData& rewardData : rewardDataList) Give(rewardData, withAnim);
}

}  // namespace Tessaly::Swishvale::Application::Managers
