/*
 * Drives a list of five launch requests to a single ready callback. Launch settles the avatar
 * first, and each way that can end leads into DataIntegrity, which runs the entries' requests in
 * list order. An entry then ends in SetReady, straight from its request when there is nothing to
 * send or from a reply, or goes to OnEntryFailed, which re-sends it or stalls the launch. Launch
 * must come first, since SetReady and OnEntryFailed ignore names that are not in the list. Two
 * counters shut out late callbacks: _runSerial for whole runs, AnswerWaitSerial for the answer
 * timers of one entry.
 */
#include "backend/processors/DataProcessor.h"

#include <algorithm>
#include <map>
#include <utility>

#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/RepositorySlot.h"
#include "backend/commands/PFC_Characters_Initialize.h"
#include "backend/commands/PFC_FreeBoxInitialize.h"
#include "backend/commands/PFC_GetFreeTVRewardData.h"
#include "backend/commands/PFC_InitializeNoAdsReward.h"
#include "backend/commands/PFC_UpdateVirtualCurrency.h"
#include "backend/commands/PlayFabCommandManager.h"
#include "backend/playerdata/PlayFabPlayerDataStore.h"
#include "backend/playerdata/PlayFabServiceModulePlayerData.h"
#include "boxes/application/BoxManager.h"
#include "boxes/application/data/BoxDataRepository.h"
#include "characters/application/data/CharacterDataRepository.h"
#include "contracts/CharactersInitialize.h"
#include "contracts/FreeBoxInitialize.h"
#include "contracts/GetFreeTVRewardData.h"
#include "contracts/InitializeNoAdsReward.h"
#include "contracts/UpdateVirtualCurrency.h"
#include "framework/core/KMissing.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "lobby/application/data/CurrencyDataRepository.h"
#include "lobby/application/data/PlayerProfileDataRepository.h"
#include "platform/core/Log.h"
#include "platform/storage/SettingsStore.h"
#include "platform/time/Engine.h"
#include "services/application/data/NoAdsDataRepository.h"

namespace Tessaly::Swishvale::Backend {
namespace {

namespace Cloud = Infrastructure::Backend;
using Log = Platform::Log;

constexpr const char* OWNER = "DataProcessor";
// Ends with its own dot, so the avatar messages put the handler name right behind {0}, unlike the
// OWNER messages, which bring their own separator.
constexpr const char* AVATAR_LOG = "PlayFabService.PlayFabServiceModulePlayerData.";
// The box manager's own key under a short name: both sides have to use the same setting, so it is
// taken from there and not spelled out again.
constexpr const char* FREEBOX_INITIALIZED = Application::Managers::BoxManager::FREEBOX_INITIALIZED_PREFS_KEY;

Platform::SettingsStore& Settings() {
    return Platform::SettingsStore::Shared();
}

// A reply the server answered with Success and data: the only kind that is applied.
template <typename TResponse>
bool IsApplicable(const TResponse* response) {
    // The check on Data comes last and is what lets callers dereference response->Data without a
    // test of their own.
    return response != nullptr && response->Status == Cloud::PFCommandResponseState::Success &&
           response->Data;
}

}  // namespace

DataProcessor& DataProcessor::Instance() {
    static DataProcessor instance;
    return instance;
}

DataProcessor::DataProcessor() = default;
DataProcessor::~DataProcessor() = default;

// --- life cycle ---

void DataProcessor::Launch(std::function<void()> onLaunchReady, std::function<void()> onLaunchStalled) {
    // All run state is set before the first request goes out. Requests can finish without a send,
    // so onLaunchReady may already have been called when Launch returns.
    _onLaunchReady = std::move(onLaunchReady);
    _onLaunchStalled = std::move(onLaunchStalled);
    _isReady = false;
    _isRunning = true;
    // Closures made by an earlier run hold the old number and from here on compare unequal, so a
    // relaunch without DeInit also drops them.
    ++_runSerial;

    _command_UpdateAvatarUrl = std::make_unique<PFCommand_UpdateAvatarUrl>();
    _command_UpdateAvatarUrl->Begin();

    // Rebuilding the list resets each entry's flags and counters and invalidates pointers handed
    // out by GetCommandDataState. The order of the add calls below is the order in which
    // DataIntegrity sends.
    _commandDataList.clear();
    // Binds one entry to its pair of member functions. The name is the key by which SetReady and
    // OnEntryFailed find the entry again, so it must equal the NAME those handlers pass.
    auto add = [this](const char* name, void (DataProcessor::*request)(),
                      void (DataProcessor::*fail)(const Platform::BackendError&)) {
        DataProcessorCommandData entry;
        entry.RequestFunctionName = name;
        entry.RequestAction = [this, request] { (this->*request)(); };
        // Silence is turned into a ConnectionError for the entry's normal fail handler, so side
        // effects there, such as clearing the free box flag, happen for a missing answer as well.
        entry.NoAnswerAction = [this, fail, name] {
            (this->*fail)(Platform::BackendError::Make(Platform::BackendErrorCode::ConnectionError,
                                                       std::string(name) + ": no answer"));
        };
        _commandDataList.push_back(std::move(entry));
    };
    add(Contracts::UpdateVirtualCurrency::NAME, &DataProcessor::RequestCommand_UpdateVirtualCurrency,
        &DataProcessor::OnRequestFail_UpdateVirtualCurrency);
    add(Contracts::FreeBoxInitialize::NAME, &DataProcessor::RequestCommand_FreeBoxInitialize,
        &DataProcessor::OnRequestFail_FreeBoxInitialize);
    add(Contracts::GetFreeTVRewardData::NAME, &DataProcessor::RequestCommand_FreeTVRewardsGetRewardData,
        &DataProcessor::OnRequestFail_FreeTVRewardsGetRewardData);
    add(Contracts::InitializeNoAdsReward::NAME, &DataProcessor::RequestCommand_InitializeNoAdsReward,
        &DataProcessor::OnRequestFail_InitializeNoAdsReward);
    add(Contracts::CharactersInitialize::NAME, &DataProcessor::RequestCommand_InitializeCharacters,
        &DataProcessor::OnRequestFail_InitializeCharacters);

    // The flag is written only after a successful avatar update, so a player whose update failed
    // or timed out comes through the else branch again at the next launch.
    if (Settings().GetInt(PlayFabServiceModulePlayerData::TITLE_AVATARNAME_SET, 0) != 0)
        DataIntegrity();
    else
        RequestCommand_UpdateAvatarUrl();
}

// The list and the callbacks stay in place; raising _runSerial is what silences replies, re-sends
// and answer timers that are still under way. Calling it twice does no harm, as it only moves the
// number on.
void DataProcessor::DeInit() {
    _isReady = false;
    _isRunning = false;
    ++_runSerial;
}

// --- state ---

const DataProcessorCommandData* DataProcessor::GetCommandDataState(
    const std::string& requestFunctionName) const {
    auto found = std::ranges::find(_commandDataList, requestFunctionName,
                                   &DataProcessorCommandData::RequestFunctionName);
    // Points into _commandDataList, so it holds only until the list is next cleared or rebuilt.
    return found != _commandDataList.end() ? &*found : nullptr;
}

// The const_cast is sound because this method is not const: the list it reaches is a modifiable
// member, and the lookup is written only once.
DataProcessorCommandData* DataProcessor::FindEntry(const std::string& requestFunctionName) {
    return const_cast<DataProcessorCommandData*>(GetCommandDataState(requestFunctionName));
}

bool DataProcessor::AllowReady() const {
    // Once Ready has run this stays false for the rest of the run, which keeps a late SetReady,
    // say from a request sent again by a feature, from calling the launcher a second time.
    if (_isReady) return false;
    return std::ranges::all_of(_commandDataList, &DataProcessorCommandData::IsReady);
}

bool DataProcessor::IsWaitingForRetry() const {
    return _isRunning && !_isReady &&
           std::ranges::any_of(_commandDataList, &DataProcessorCommandData::IsWaitingForRetry);
}

void DataProcessor::RetryNotReady() {
    // Covers a retry pressed twice: the first call clears the flags, so the second finds no
    // waiting entry unless one has given up again since.
    if (!IsWaitingForRetry()) return;
    Log::Info("{0}: RetryNotReady", OWNER);
    // Collected first: a request may answer (or be refused) inside its own send.
    std::vector<std::function<void()>> requests;
    for (DataProcessorCommandData& entry : _commandDataList) {
        if (!entry.IsWaitingForRetry) continue;
        // Flag and count are reset before the send. If the request fails inside its own send,
        // OnEntryFailed then sees a count of 0 and plans a re-send, where the old count would have
        // stalled the launch at once.
        entry.IsWaitingForRetry = false;
        entry.ResendCount = 0;
        requests.push_back(entry.RequestAction);
    }
    for (const std::function<void()>& request : requests) request();
}

// Ends an entry whether or not a request was sent; "ready" means settled, not that data was
// applied. Without a data argument any data kept from before is replaced by null.
void DataProcessor::SetReady(const std::string& requestFunctionName, std::shared_ptr<const void> data) {
    DataProcessorCommandData* entry = FindEntry(requestFunctionName);
    if (entry == nullptr) return;
    entry->IsReady = true;
    entry->Data = std::move(data);
    entry->ResendCount = 0;
    entry->IsWaitingForRetry = false;
    // Makes a running answer timer stale. An entry sent with serial 1 stands at 2 after its
    // answer, so the timer that still holds 1 does nothing.
    ++entry->AnswerWaitSerial;
    // Entries start with IsReady false, so this cannot succeed while DataIntegrity still has
    // entries ahead that were never settled.
    if (AllowReady()) Ready();
}

void DataProcessor::Ready() {
    // Set before the callback, so that a SetReady or a failure reached from inside it already sees
    // the launch as over.
    _isReady = true;
    if (_onLaunchReady) _onLaunchReady();
}

void DataProcessor::OnEntryFailed(const std::string& requestFunctionName) {
    DataProcessorCommandData* entry = FindEntry(requestFunctionName);
    if (entry == nullptr) return;
    entry->IsReady = false;
    entry->Data = nullptr;
    // Ends the wait of the failed send, so a timer for it cannot report the same failure again.
    ++entry->AnswerWaitSerial;
    // After the callback the launch is over: the feature that sent the request handles it.
    if (_isReady || !_isRunning) return;
    // With RESEND_COUNT_MAX at 3, failures one to three raise the count to 1, 2 and 3 and each
    // plan a re-send. The fourth finds 3 and gives up, hence the + 1 in the log: four sends
    // failed.
    if (entry->ResendCount >= RESEND_COUNT_MAX) {
        if (entry->IsWaitingForRetry) return;
        // One stall report per wait: entries giving up while the view shows join that wait.
        const bool alreadyWaiting = IsWaitingForRetry();
        // alreadyWaiting has to be read before this line; afterwards IsWaitingForRetry would count
        // this very entry and the stall would never be reported.
        entry->IsWaitingForRetry = true;
        Log::Warning("{0}: {1} failed {2} times in a row; the launch waits for a retry", OWNER,
                     requestFunctionName, RESEND_COUNT_MAX + 1);
        if (!alreadyWaiting && _onLaunchStalled) _onLaunchStalled();
        return;
    }
    ++entry->ResendCount;
    if (!Platform::Engine::HasCurrent()) return Core::Missing(OWNER, "OnEntryFailed", "Engine");
    // The number is copied into the closure, as the member may have moved on when the delay ends.
    const std::uint64_t run = _runSerial;
    Platform::Engine::Current().CallLater(
        Platform::WeakAny(this), RESEND_DELAY_SECONDS,
        [this, run, requestFunctionName] {
            // Conditions are checked again after the delay because things may have changed: the
            // run may be over, a late answer to the earlier send may have settled the entry, or
            // the entry may have given up.
            if (run != _runSerial || _isReady) return;
            // Looked up by name instead of capturing the entry's address, which a rebuilt list
            // would leave dangling.
            DataProcessorCommandData* again = FindEntry(requestFunctionName);
            if (again == nullptr || again->IsReady || again->IsWaitingForRetry) return;
            // Called through a copy, so the function object stays alive even if the request leads
            // to a callback that rebuilds the list.
            std::function<void()> request = again->RequestAction;
            request();
        },
        true);
}

// The send runs exactly once, before this method returns, and is not kept; callers may therefore
// capture their locals by reference. Outside a running launch it goes out without a wait, since no
// launch is held up then.
void DataProcessor::SendAwaitingAnswer(const std::string& requestFunctionName,
                                       const std::function<void()>& send) {
    DataProcessorCommandData* entry = FindEntry(requestFunctionName);
    // Before the send: a refusal fails the entry inside it, which ends this wait.
    if (entry != nullptr && _isRunning && !_isReady) {
        // Raising the serial also retires the timer of an earlier send of the same entry: if that
        // one holds 3 and this send takes 4, only the timer with 4 can still act.
        const std::uint64_t serial = ++entry->AnswerWaitSerial;
        if (Platform::Engine::HasCurrent()) {
            const std::uint64_t run = _runSerial;
            Platform::Engine::Current().CallLater(
                Platform::WeakAny(this), ANSWER_WAIT_SECONDS,
                [this, run, requestFunctionName, serial] {
                    if (run == _runSerial) OnNoAnswer(requestFunctionName, serial);
                },
                true);
        } else {
            Core::Missing(OWNER, "SendAwaitingAnswer", "Engine");
        }
    }
    send();
}

void DataProcessor::OnNoAnswer(const std::string& requestFunctionName, std::uint64_t serial) {
    const DataProcessorCommandData* entry = FindEntry(requestFunctionName);
    // A serial that differs means the send was answered, failed or was followed by another one.
    // Each of these ends the wait silently, and so does a launch that has finished.
    if (entry == nullptr || entry->AnswerWaitSerial != serial || entry->IsReady || _isReady) return;
    Log::Warning("{0}: {1}: no answer after {2} s", OWNER, requestFunctionName, ANSWER_WAIT_SECONDS);
    // A copy: the entry may not outlive its own handling.
    std::function<void()> fail = entry->NoAnswerAction;
    if (fail) fail();
}

// --- avatar ---

void DataProcessor::RequestCommand_UpdateAvatarUrl() {
    const auto* profile =
        App::NeedData<App::RepositorySlot::PlayerProfile>(OWNER, "RequestCommand_UpdateAvatarUrl");
    // Without the avatar the server keeps what it has; the next launch tries again.
    if (profile == nullptr) return DataIntegrity();
    // AvatarId is sent in the ImageUrl field: the server gets the id of the avatar as the profile
    // stores it.
    PFCommand_UpdateAvatarUrlRequestData data;
    data.ImageUrl = profile->PlayerProfileData.AvatarId;
    _command_UpdateAvatarUrl->Send(
        PFCommand_UpdateAvatarUrl::RequestModel{data}, true, this,
        ForThisRun([this](const PFCommand_UpdateAvatarUrl::Result&) { OnRequestSuccess_UpdateAvatarUrl(); }),
        _command_UpdateAvatarUrl->FailOrTimeOut(
            ForThisRun([this](const Platform::BackendError&) { OnRequestFail_UpdateAvatarUrl(); }),
            [this, run = _runSerial] {
                // The time-out callback takes no argument, while ForThisRun wraps handlers that
                // take an outcome, so the run check is written out here.
                if (run == _runSerial) OnRequestTimeOut_UpdateAvatarUrl();
            }));
}

void DataProcessor::OnRequestSuccess_UpdateAvatarUrl() {
    Log::Info("{0}OnRequestSuccess_UpdateAvatarUrl", AVATAR_LOG);
    // Stored before DataIntegrity, whose requests may complete the launch at once. The fail and
    // time-out handlers leave the setting alone and go on all the same, so the avatar never blocks
    // the entries.
    Settings().SetInt(PlayFabServiceModulePlayerData::TITLE_AVATARNAME_SET, 1);
    DataIntegrity();
}

void DataProcessor::OnRequestFail_UpdateAvatarUrl() {
    Log::Info("{0}OnRequestFail_UpdateAvatarUrl", AVATAR_LOG);
    DataIntegrity();
}

void DataProcessor::OnRequestTimeOut_UpdateAvatarUrl() {
    Log::Info("{0}OnRequestTimeOut_UpdateAvatarUrl", AVATAR_LOG);
    DataIntegrity();
}

// --- data integrity ---

void DataProcessor::DataIntegrity() {
    // Without this check a call after DeInit would send requests for a run that has ended.
    if (!_isRunning) return;
    // Collected first: an entry that needs no request becomes ready inside the loop.
    std::vector<std::function<void()>> requests;
    for (const DataProcessorCommandData& entry : _commandDataList) requests.push_back(entry.RequestAction);
    // The copies stay valid even when the last request settles the list and the ready callback
    // starts another launch.
    for (const std::function<void()>& request : requests) request();
}

// --- 1: coin upload ---

void DataProcessor::RequestCommand_UpdateVirtualCurrency() {
    const char* name = Contracts::UpdateVirtualCurrency::NAME;
    // A finished upload is never repeated: the entry is settled without a send, and later launches
    // take this way too.
    if (Settings().GetInt(PF_VC_INTEGRITY_COMPLETED, 0) != 0) return SetReady(name);
    const auto* currency =
        App::NeedData<App::RepositorySlot::Currency>(OWNER, "RequestCommand_UpdateVirtualCurrency");
    // Nothing to compare: the upload stays due for the next launch.
    if (currency == nullptr) return SetReady(name);
    const int coins = currency->CoinData.Value;
    // A balance of 0 leaves nothing to upload, so the one-time step counts as done without asking
    // the server.
    if (coins == 0) {
        Settings().SetInt(PF_VC_INTEGRITY_COMPLETED, 1);
        return SetReady(name);
    }
    auto* command = Cloud::Command<Cloud::PFC_UpdateVirtualCurrency>();
    // A command that cannot be had would be lacking on a re-send too, so the entry is settled
    // instead of failed and the launch goes on. The completed setting stays unset, which keeps the
    // upload due.
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_UpdateVirtualCurrency", "PFC_UpdateVirtualCurrency");
        return SetReady(name);
    }
    Cloud::UpdateVirtualCurrencyRequestData parameters;
    Cloud::UpdateVirtualCurrencyRewardRequestData coin;
    coin.VirtualCurrency = "GO";
    // The whole local balance is sent, not a difference: 250 coins give one list element with "GO"
    // and 250.
    coin.Amount = coins;
    parameters.VirtualCurrencies.push_back(coin);
    // parameters is captured by reference, which works only because SendAwaitingAnswer calls the
    // lambda before it returns.
    SendAwaitingAnswer(name, [this, command, &parameters] {
        command->SendWithoutTimer(parameters, this,
                                  ForThisRun([this](const Cloud::PFC_UpdateVirtualCurrency::Reply& reply) {
                                      OnRequestSuccess_UpdateVirtualCurrency(reply);
                                  }),
                                  ForThisRun([this](const Platform::BackendError& error) {
                                      OnRequestFail_UpdateVirtualCurrency(error);
                                  }));
    });
}

void DataProcessor::OnRequestSuccess_UpdateVirtualCurrency(
    const Cloud::PFC_UpdateVirtualCurrency::Reply& reply) {
    Log::Info("{0}.OnRequestSuccess_UpdateVirtualCurrency", OWNER);
    const auto* response = &reply;
    // A refused upload is not done: the next launch sends it again.
    if (!IsApplicable(response)) return SetReady(Contracts::UpdateVirtualCurrency::NAME);
    if (Data::CurrencyDataRepository* currency = App::Need<App::RepositorySlot::Currency>(OWNER, "OnRequestSuccess_UpdateVirtualCurrency")) {
        // Collects the balances by currency code; if a code came twice, the later amount would
        // win.
        std::map<std::string, int> balances;
        for (const Cloud::PFVirtualCurrencyData& balance : response->Data->VirtualCurrency)
            balances[balance.VirtualCurrency] = balance.Amount;
        currency->UpdateVirtualCurrencies(balances);
    }
    // Depends on the server's acceptance alone: it is also set when no currency repository is at
    // hand, since the upload itself has gone through.
    Settings().SetInt(PF_VC_INTEGRITY_COMPLETED, 1);
    // The reply is only a reference, so the entry keeps its own copy. shared_ptr<const void> hides
    // the type but still destroys the real one; a reader must cast back to this response type.
    SetReady(Contracts::UpdateVirtualCurrency::NAME,
             std::make_shared<Cloud::PFC_UpdateVirtualCurrencyResponseData>(*response->Data));
}

void DataProcessor::OnRequestFail_UpdateVirtualCurrency(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_UpdateVirtualCurrency", OWNER);
    OnEntryFailed(Contracts::UpdateVirtualCurrency::NAME);
}

// --- 2: free box ---

void DataProcessor::RequestCommand_FreeBoxInitialize() {
    const char* name = Contracts::FreeBoxInitialize::NAME;
    // The record in the store shows that the server already knows this player's free box, so only
    // the local flag is brought in line and no request is sent.
    if (PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData != nullptr) {
        Settings().SetInt(FREEBOX_INITIALIZED, 1);
        return SetReady(name);
    }
    auto* command = Cloud::Command<Cloud::PFC_FreeBoxInitialize>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_FreeBoxInitialize", "PFC_FreeBoxInitialize");
        // Without command and record the box counts as not initialized, yet the entry is settled
        // so that the launch can finish.
        Settings().SetInt(FREEBOX_INITIALIZED, 0);
        return SetReady(name);
    }
    SendAwaitingAnswer(name, [this, command] {
        command->SendWithoutTimer({}, this,
                                  ForThisRun([this](const Cloud::PFC_FreeBoxInitialize::Reply& reply) {
                                      OnRequestSuccess_FreeBoxInitialize(reply);
                                  }),
                                  ForThisRun([this](const Platform::BackendError& error) {
                                      OnRequestFail_FreeBoxInitialize(error);
                                  }));
    });
}

void DataProcessor::OnRequestSuccess_FreeBoxInitialize(const Cloud::PFC_FreeBoxInitialize::Reply& reply) {
    Log::Info("{0}.OnRequestSuccess_FreeBoxInitialize", OWNER);
    const auto* response = &reply;
    if (!IsApplicable(response)) {
        // No server record: the free box is not offered until a launch gets one.
        Settings().SetInt(FREEBOX_INITIALIZED, 0);
        return SetReady(Contracts::FreeBoxInitialize::NAME);
    }
    const Cloud::PFC_FreeBoxInitializeResponseData& data = *response->Data;
    // The dates go to two places: the box repository when there is one, and in any case the player
    // data store, where the record spares a later run the request for as long as it stays there.
    if (auto* boxes = App::NeedData<App::RepositorySlot::Box>(OWNER, "OnRequestSuccess_FreeBoxInitialize"))
        boxes->FreeBoxData = Data::FreeBoxData{data.StartDate, data.EndDate};
    auto record = std::make_shared<PlayFabFreeBoxPlayerReadOnlyData>();
    record->StartDate = data.StartDate;
    record->EndDate = data.EndDate;
    PlayFabPlayerDataStore::PlayFabFreeBoxPlayerReadOnlyData = std::move(record);
    Settings().SetInt(FREEBOX_INITIALIZED, 1);
    SetReady(Contracts::FreeBoxInitialize::NAME);
}

void DataProcessor::OnRequestFail_FreeBoxInitialize(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_FreeBoxInitialize", OWNER);
    // Cleared at each failure, not only when the re-sends have run out; a re-send that succeeds
    // sets it to 1 again.
    Settings().SetInt(FREEBOX_INITIALIZED, 0);
    OnEntryFailed(Contracts::FreeBoxInitialize::NAME);
}

// --- 3: Free TV ---

void DataProcessor::RequestCommand_FreeTVRewardsGetRewardData() {
    auto* command = Cloud::Command<Cloud::PFC_GetFreeTVRewardData>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_FreeTVRewardsGetRewardData", "PFC_GetFreeTVRewardData");
        return SetReady(Contracts::GetFreeTVRewardData::NAME);
    }
    SendAwaitingAnswer(Contracts::GetFreeTVRewardData::NAME, [this, command] {
        command->SendWithoutTimer({}, this,
                                  ForThisRun([this](const Cloud::PFC_GetFreeTVRewardData::Reply& reply) {
                                      OnRequestSuccess_FreeTVRewardsGetRewardData(reply);
                                  }),
                                  ForThisRun([this](const Platform::BackendError& error) {
                                      OnRequestFail_FreeTVRewardsGetRewardData(error);
                                  }));
    });
}

void DataProcessor::OnRequestSuccess_FreeTVRewardsGetRewardData(
    const Cloud::PFC_GetFreeTVRewardData::Reply& reply) {
    Log::Info("{0}.OnRequestSuccess_FreeTVRewardsGetRewardData", OWNER);
    const auto* response = &reply;
    if (IsApplicable(response)) {
        const Cloud::PFC_GetFreeTVRewardDataResponseData& data = *response->Data;
        // Filled completely before it is put into the store, so readers of the store never meet a
        // half-copied record. A reply that is not applicable leaves the stored record as it was.
        auto record = std::make_shared<PlayFabFreeTVRewardsPlayerReadOnlyData>();
        record->Gem = data.Gem;
        record->Gold = data.Gold;
        record->CommonCard = data.CommonCard;
        record->RareCard = data.RareCard;
        record->EpicCard = data.EpicCard;
        record->BoxRewardsData = data.BoxRewardsData;
        record->CharacterCardPackRewards = data.CharacterCardPackRewards;
        // Must come before CreateFreeTVRewardData below, which builds from the store and would
        // otherwise work on the earlier record.
        PlayFabPlayerDataStore::PlayFabFreeTVRewardsPlayerReadOnlyData = std::move(record);
        // Built now when the Free TV repository has loaded; else its load builds it from the store.
        auto* freeTV = App::RepositoryContainer::Instance().Get<App::RepositorySlot::FreeTVReward>();
        if (freeTV != nullptr && freeTV->DataCollection() != nullptr) freeTV->CreateFreeTVRewardData();
    }
    // Reached for refused replies as well: the entry counts as answered and is not sent again.
    SetReady(Contracts::GetFreeTVRewardData::NAME);
}

void DataProcessor::OnRequestFail_FreeTVRewardsGetRewardData(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_FreeTVRewardsGetRewardData", OWNER);
    OnEntryFailed(Contracts::GetFreeTVRewardData::NAME);
}

// --- 4: no-ads reward ---

void DataProcessor::RequestCommand_InitializeNoAdsReward() {
    Log::Info("{0}.RequestCommand_InitializeNoAdsReward", OWNER);
    auto* command = Cloud::Command<Cloud::PFC_InitializeNoAdsReward>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InitializeNoAdsReward", "PFC_InitializeNoAdsReward");
        return SetReady(Contracts::InitializeNoAdsReward::NAME);
    }
    // Sent with the command's own timer, so it does not go through SendAwaitingAnswer. Its
    // NoAnswerAction is set like the others' but is not used on this path.
    command->Send({}, this, ForThisRun([this](const Cloud::PFC_InitializeNoAdsReward::Reply& reply) {
                      OnRequestSuccess_InitializeNoAdsReward(reply);
                  }),
                  ForThisRun([this](const Platform::BackendError& error) {
                      OnRequestFail_InitializeNoAdsReward(error);
                  }));
}

void DataProcessor::OnRequestSuccess_InitializeNoAdsReward(
    const Cloud::PFC_InitializeNoAdsReward::Reply& reply) {
    Log::Info("{0}.OnRequestSuccess_InitializeNoAdsReward", OWNER);
    const auto* response = &reply;
    if (IsApplicable(response)) {
        if (Data::NoAdsDataRepository* noAds = App::NeedLoaded<App::RepositorySlot::NoAds>(
                OWNER, "OnRequestSuccess_InitializeNoAdsReward")) {
            // The dereference relies on NeedLoaded giving back only a repository whose collection
            // is loaded.
            Data::NoAdsDataRepositoryCollection& collection = *noAds->DataCollection();
            collection.StartDate = response->Data->StartDate;
            collection.EndDate = response->Data->EndDate;
            collection.NoAdsRewardGiven = response->Data->NoAdsRewardGiven;
            // Saved once, after all three fields are set, so the stored state does not mix old and
            // new values.
            noAds->Save();
        }
    }
    SetReady(Contracts::InitializeNoAdsReward::NAME);
}

void DataProcessor::OnRequestFail_InitializeNoAdsReward(const Platform::BackendError&) {
    Log::Info("{0}.OnRequestFail_InitializeNoAdsReward", OWNER);
    OnEntryFailed(Contracts::InitializeNoAdsReward::NAME);
}

// --- 5: characters ---

void DataProcessor::RequestCommand_InitializeCharacters() {
    Log::Info("{0}: RequestCommand_InitializeCharacters", OWNER);
    auto* command = Cloud::Command<Cloud::PFC_Characters_Initialize>();
    if (command == nullptr) {
        Core::Missing(OWNER, "RequestCommand_InitializeCharacters", "PFC_Characters_Initialize");
        return SetReady(Contracts::CharactersInitialize::NAME);
    }
    // A timed send like that of the no-ads reward; a failure reported here goes through
    // OnEntryFailed and its re-sends.
    command->Send({}, this, ForThisRun([this](const Cloud::PFC_Characters_Initialize::Reply& reply) {
                      OnRequestSuccess_InitializeCharacters(reply);
                  }),
                  ForThisRun([this](const Platform::BackendError& error) {
                      OnRequestFail_InitializeCharacters(error);
                  }));
}

void DataProcessor::OnRequestSuccess_InitializeCharacters(
    const Cloud::PFC_Characters_Initialize::Reply& reply) {
    Log::Info("{0}: OnRequestSuccess_InitializeCharacters", OWNER);
    const auto* response = &reply;
    // Fail is tested by itself so that a refusal gets its error log. Nothing is injected then, but
    // the entry is still settled below.
    if (response != nullptr && response->Status == Cloud::PFCommandResponseState::Fail) {
        Log::Error("{0}: OnRequestSuccess_InitializeCharacters: command.Response.Status: Fail", OWNER);
    } else if (response != nullptr && response->Data) {
        if (Data::CharacterDataRepository* characters = App::Need<App::RepositorySlot::Character>(OWNER, "OnRequestSuccess_InitializeCharacters")) {
            // A local copy, so the pointer passed on is valid for the length of the call. A reply
            // without user data passes nullptr, which tells the repository that the server sent
            // none.
            const std::optional<Data::CharacterUserData> userData = response->Data->UserData;
            characters->InjectCharacterUserData(userData ? &*userData : nullptr);
        }
    }
    SetReady(Contracts::CharactersInitialize::NAME);
}

void DataProcessor::OnRequestFail_InitializeCharacters(const Platform::BackendError&) {
    Log::Error("{0}: OnRequestFail_InitializeCharacters", OWNER);
    OnEntryFailed(Contracts::CharactersInitialize::NAME);
}

}  // namespace Tessaly::Swishvale::Backend
