#include "lobby/application/RewardManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

#include "app/AppManagerContainer.h"
#include "app/RepositoryContainer.h"
#include "backend/commands/PFC_GrantVirtualCurrency.h"
#include "backend/commands/PFCommandFunctionNames.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "cards/application/CardManager.h"
#include "common/CardId.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/time/Engine.h"
#include "ui/popups/PopupHelper.h"

namespace Tessaly::Swishvale::Application::Managers {
namespace {

namespace Backend = Infrastructure::Backend;
using Platform::Log;

constexpr const char* OWNER = "RewardManager";

// A card by its exact name or by its number; only the twelve cards count.
std::optional<Common::CardId> ParseCardId(std::string_view id) {
    for (const auto& entry : TessalyEnumNames(Common::CardId{}))
        if (entry.name == id) return entry.value;
    int number = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (error != std::errc() || end != id.data() + id.size() || id.empty()) return std::nullopt;
    const auto card = static_cast<Common::CardId>(number);
    if (Platform::EnumName(card).empty()) return std::nullopt;
    return card;
}

// Toward zero, as a count. A value beyond an int (or not a number) is no amount at all:
// converting it would be undefined, and no reward is that large.
std::optional<int> ToAmount(double amount) {
    const double truncated = std::trunc(amount);
    if (!std::isfinite(truncated) || truncated < std::numeric_limits<int>::min() ||
        truncated > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(truncated);
}

CurrencyManager* Currency() {
    return App::AppManagerContainer::Find<App::AppManagerSlot::Currency>();
}

}  // namespace

// --- life cycle ---

void RewardManager::OnBegin() {
    _command = Backend::PlayFabCommandManager::Instance().GetCommand<Backend::PFC_GrantVirtualCurrency>(
        Backend::PFCommandFunctionNames::InventoryVCAction_GrantVirtualCurrency);
}

void RewardManager::OnRegister() {
    if (_command == nullptr) return;
    _command->OnRequestSuccessEvent.Add(this, &RewardManager::OnRequestSuccess_GrantVirtualCurrency);
    _command->OnRequestFailEvent.Add(this, &RewardManager::OnRequestFail_GrantVirtualCurrency);
}

void RewardManager::OnUnRegister() {
    if (_command == nullptr) return;
    _command->OnRequestSuccessEvent.Remove(this, &RewardManager::OnRequestSuccess_GrantVirtualCurrency);
    _command->OnRequestFailEvent.Remove(this, &RewardManager::OnRequestFail_GrantVirtualCurrency);
}

// --- grants ---

int RewardManager::RequestCommand_GrantVirtualCurrency(
    const std::vector<Backend::GrantVirtualCurrencyRewardRequestData>& rewards) {
    Log::Info("RewardManager.RequestCommand_GrantVirtualCurrency");
    const int ticket = ++_lastTicket;
    _queue.push_back({ticket, {rewards}});
    SendQueued();
    return ticket;
}

void RewardManager::SendQueued() {
    // A send whose refusal answers inside it comes back here; the loop below goes on instead.
    if (_sending) return;
    _sending = true;
    while (!_queue.empty()) {
        if (_onTheWire) {
            if (Now() - _sentAt < LOST_ANSWER_SECONDS) {
                CheckLostAnswerLater();
                break;
            }
            const int lost = TakeAnswered();
            Log::Warning("[{0}] - SendQueued: grant {1} unanswered for {2} s; given up, grant {3} goes",
                         OWNER, lost, LOST_ANSWER_SECONDS, _queue.front().Ticket);
            RaiseFailed(lost);
            continue;
        }
        Grant grant = std::move(_queue.front());
        _queue.pop_front();
        if (_command == nullptr) {
            Core::Missing(OWNER, "RequestCommand_GrantVirtualCurrency", "PFC_GrantVirtualCurrency");
            RaiseFailed(grant.Ticket);
            continue;
        }
        _onTheWire = grant.Ticket;
        _sentAt = Now();
        _command->RequestWithoutTimer(grant.Parameters, false);
    }
    _sending = false;
}

void RewardManager::CheckLostAnswerLater() {
    if (_lostAnswerCheckPending || !Platform::Engine::HasCurrent()) return;
    _lostAnswerCheckPending = true;
    const double wait = std::max(0.0, LOST_ANSWER_SECONDS - (Now() - _sentAt));
    Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), static_cast<float>(wait),
        [this] {
            _lostAnswerCheckPending = false;
            SendQueued();
        },
        true);
}

int RewardManager::TakeAnswered() {
    const int ticket = _onTheWire.value_or(0);
    _onTheWire.reset();
    return ticket;
}

void RewardManager::OnRequestSuccess_GrantVirtualCurrency(Core::KEventSender,
                                                          const Backend::OnCommandRequestSuccessEventArgs&) {
    Log::Info("RewardManager.OnRequestSuccess_GrantVirtualCurrency");
    const int ticket = TakeAnswered();
    const auto& response = _command->Response();
    if (!response || response->Status == Backend::PFCommandResponseState::Fail) {
        Helpers::PopupHelper::ShowErrorPopup(response ? response->StatusCode : 0);
        RaiseFailed(ticket);
        SendQueued();
        return;
    }
    CurrencyManager* currency = Currency();
    if (currency == nullptr) {
        // The balances cannot be taken: the caller must not hear that they were.
        Core::Missing(OWNER, "OnRequestSuccess_GrantVirtualCurrency", "CurrencyManager");
        RaiseFailed(ticket);
        SendQueued();
        return;
    }
    if (response->Data) {
        for (const Backend::PFVirtualCurrencyData& balance : response->Data->VirtualCurrency) {
            if (balance.VirtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GOLD)
                currency->UpdateCoin(balance.Amount);
            else if (balance.VirtualCurrency == CurrencyManager::VIRTUAL_CURRENCY_GEM)
                currency->UpdateGem(balance.Amount);
        }
    }
    if (Data::CurrencyDataRepository* repository = App::RepositoryContainer::Instance().Currency())
        repository->Save();
    else
        Core::Missing(OWNER, "OnRequestSuccess_GrantVirtualCurrency", "CurrencyDataRepository");
    Extensions::KExtensions::Raise(OnGrantVirtualCurrencyRequestSucceededEvent, this,
                                   GrantVirtualCurrencyRequestEventArgs(ticket));
    SendQueued();
}

void RewardManager::OnRequestFail_GrantVirtualCurrency(Core::KEventSender,
                                                       const Backend::OnCommandRequestFailEventArgs&) {
    Log::Info("RewardManager.OnRequestFail_GrantVirtualCurrency");
    RaiseFailed(TakeAnswered());
    SendQueued();
}

void RewardManager::RaiseFailed(int ticket) {
    Extensions::KExtensions::Raise(OnGrantVirtualCurrencyRequestFailedEvent, this,
                                   GrantVirtualCurrencyRequestEventArgs(ticket));
}

double RewardManager::Now() {
    return Platform::Engine::HasCurrent() ? Platform::Engine::Current().UnscaledTime() : 0.0;
}

// --- device-only rewards ---

void RewardManager::Give(const Data::RewardData& rewardData, bool) {
    if (rewardData.Category == Data::RewardCategory::Currency) {
        const bool gold = rewardData.Type == Data::RewardTypeCurrency::Gold;
        if (!gold && rewardData.Type != Data::RewardTypeCurrency::Gem) return;
        const std::optional<int> amount = ToAmount(rewardData.Amount);
        if (!amount) {
            Log::Warning("[{0}] - Give: amount {1} is no count of {2}; nothing given", OWNER,
                         rewardData.Amount, rewardData.Type);
            return;
        }
        CurrencyManager* currency = Currency();
        if (currency == nullptr) return Core::Missing(OWNER, "Give", "CurrencyManager");
        if (gold)
            currency->IncreaseCoin(*amount);
        else
            currency->IncreaseGem(*amount);
    } else if (rewardData.Category == Data::RewardCategory::Card) {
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
        if (CardManager* cards = App::AppManagerContainer::Find<App::AppManagerSlot::Card>())
            cards->AddCardToPlayer(*card, *count);
        else
            Core::Missing(OWNER, "Give", "CardManager");
    }
}

void RewardManager::Give(const std::vector<Data::RewardData>& rewardDataList, bool withAnim) {
    for (const Data::RewardData& rewardData : rewardDataList) Give(rewardData, withAnim);
}

}  // namespace Tessaly::Swishvale::Application::Managers
