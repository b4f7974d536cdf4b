#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/api/PFCommand_UpdateAvatarUrl.h"
#include "backend/commands/PFC_Characters_Initialize.h"
#include "backend/commands/PFC_FreeBoxInitialize.h"
#include "backend/commands/PFC_GetFreeTVRewardData.h"
#include "backend/commands/PFC_InitializeNoAdsReward.h"
#include "backend/commands/PFC_UpdateVirtualCurrency.h"
#include "backend/commands/PFCommandRequest.h"
#include "backend/commands/PFCommandResponse.h"
#include "platform/core/Lifetime.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Backend {

// One request of the data processor and how far it got.
struct DataProcessorCommandData {
    // The function name of the entry's command (its contract's NAME).
    std::string RequestFunctionName;
    // Sends the entry's request (or finds it needs none and marks the entry ready).
    std::function<void()> RequestAction;
    bool IsReady = false;
    // The reply data the entry keeps, of its command's reply record; only the coin upload keeps one.
    std::shared_ptr<const void> Data;
    // Re-sends after failures since the entry was last answered or retried by the player.
    int ResendCount = 0;
    // The re-sends ran out: the entry waits for the player's retry.
    bool IsWaitingForRetry = false;
    // The entry's failure handling, for an untimed send whose answer never comes.
    std::function<void()> NoAnswerAction;
    // Counts the entry's sends and outcomes, so a wait for an answer that came, or for a
    // send overtaken by a later one, ends without effect.
    std::uint64_t AnswerWaitSerial = 0;

    bool HasData() const { return Data != nullptr; }
};

// Brings the player's local state and the server together once per launch: tells the server
// the avatar, uploads the local coin balance once per installation, and sends the launch
// requests of the free box, Free TV, the no-ads reward and the characters, applying each
// answer to the player's repositories. When all five entries have their answer it calls the
// launcher back, once per launch.
//
// A failed request is sent again RESEND_DELAY_SECONDS later (on the engine's clock, unscaled),
// at most RESEND_COUNT_MAX times in a row; then the entry waits and the launcher's stall
// callback shows the no-server view, whose retry (through the service container) calls
// RetryNotReady. A Fail reply is an answer: nothing of it is applied, and the entry is ready.
// The untimed sends have no time-out of their own: an answer that has not come
// ANSWER_WAIT_SECONDS after the send is taken as a failure, so a silent backend never holds
// the launch.
//
// Each send hears only its own outcome, and only in the run that made it: after DeInit or a
// later Launch, the replies of an earlier run's sends are not handled. Main thread only.
class DataProcessor : public Platform::Trackable {
public:
    static constexpr int RESEND_COUNT_MAX = 3;
    static constexpr float RESEND_DELAY_SECONDS = 1.0f;
    // Unscaled seconds an untimed send waits for its answer: as long as a timed send's tries.
    static constexpr float ANSWER_WAIT_SECONDS =
        Infrastructure::Backend::PFCommandRequestBase::REQUEST_TRY_COUNT_MAX *
        static_cast<float>(Infrastructure::Backend::PFCommandRequestBase::REQUEST_TIMEOUT);
    // Settings keys (int, 0 or 1): the one-time coin upload is done.
    static constexpr const char* PF_VC_INTEGRITY_COMPLETED = "PF_VC_Integrity_Completed";

    static DataProcessor& Instance();

    DataProcessor();
    ~DataProcessor() override;
    DataProcessor(const DataProcessor&) = delete;
    DataProcessor& operator=(const DataProcessor&) = delete;

    // Starts a run: `onLaunchReady` when every entry has its answer, `onLaunchStalled` each
    // time an entry's re-sends run out.
    void Launch(std::function<void()> onLaunchReady, std::function<void()> onLaunchStalled);
    // Ends the run: no reply of its sends is handled any more, a pending re-send is dropped.
    void DeInit();

    // The first entry of that function name; nullptr for none.
    const DataProcessorCommandData* GetCommandDataState(const std::string& requestFunctionName) const;
    // True when the callback is still to be made and every entry is ready.
    bool AllowReady() const;
    // The run is waiting for the player: an entry's re-sends ran out before the callback.
    bool IsWaitingForRetry() const;
    // The player's retry: every entry waiting for it is sent again, with its re-sends anew.
    void RetryNotReady();

    const std::vector<DataProcessorCommandData>& CommandDataList() const { return _commandDataList; }

private:
    // A reply handler of this run: it does nothing once the run has ended.
    template <typename THandler>
    auto ForThisRun(THandler handler) {
        return [this, run = _runSerial, handler = std::move(handler)](const auto& outcome) {
            if (run == _runSerial) handler(outcome);
        };
    }

    // --- avatar ---
    void RequestCommand_UpdateAvatarUrl();
    void OnRequestSuccess_UpdateAvatarUrl();
    void OnRequestFail_UpdateAvatarUrl();
    void OnRequestTimeOut_UpdateAvatarUrl();

    // --- the entries ---
    void DataIntegrity();
    void RequestCommand_UpdateVirtualCurrency();
    void RequestCommand_FreeBoxInitialize();
    void RequestCommand_FreeTVRewardsGetRewardData();
    void RequestCommand_InitializeNoAdsReward();
    void RequestCommand_InitializeCharacters();

    using Error = Platform::BackendError;
    void OnRequestSuccess_UpdateVirtualCurrency(
        const Infrastructure::Backend::PFC_UpdateVirtualCurrency::Reply& reply);
    void OnRequestFail_UpdateVirtualCurrency(const Error& error);
    void OnRequestSuccess_FreeBoxInitialize(
        const Infrastructure::Backend::PFC_FreeBoxInitialize::Reply& reply);
    void OnRequestFail_FreeBoxInitialize(const Error& error);
    void OnRequestSuccess_FreeTVRewardsGetRewardData(
        const Infrastructure::Backend::PFC_GetFreeTVRewardData::Reply& reply);
    void OnRequestFail_FreeTVRewardsGetRewardData(const Error& error);
    void OnRequestSuccess_InitializeNoAdsReward(
        const Infrastructure::Backend::PFC_InitializeNoAdsReward::Reply& reply);
    void OnRequestFail_InitializeNoAdsReward(const Error& error);
    void OnRequestSuccess_InitializeCharacters(
        const Infrastructure::Backend::PFC_Characters_Initialize::Reply& reply);
    void OnRequestFail_InitializeCharacters(const Error& error);

    DataProcessorCommandData* FindEntry(const std::string& requestFunctionName);
    // The entry has its answer (with the data it keeps); then the ready check.
    void SetReady(const std::string& requestFunctionName, std::shared_ptr<const void> data = nullptr);
    // The entry's request failed: not ready, then a later re-send or the wait for the player.
    void OnEntryFailed(const std::string& requestFunctionName);
    // Sends an entry's untimed request and starts the wait for its answer.
    void SendAwaitingAnswer(const std::string& requestFunctionName, const std::function<void()>& send);
    // The answer wait ran out: the entry's own failure handling, as for an error reply.
    void OnNoAnswer(const std::string& requestFunctionName, std::uint64_t serial);
    void Ready();

    std::function<void()> _onLaunchReady;
    std::function<void()> _onLaunchStalled;
    std::vector<DataProcessorCommandData> _commandDataList;
    std::unique_ptr<PFCommand_UpdateAvatarUrl> _command_UpdateAvatarUrl;
    bool _isReady = false;
    bool _isRunning = false;
    // Counts runs, so a re-send put off by an earlier run never fires in a later one.
    std::uint64_t _runSerial = 0;

    static inline const Platform::ProcessReset::Registrar _processReset{
        "DataProcessor", [] {
            DataProcessor& processor = Instance();
            processor.DeInit();
            processor._commandDataList.clear();
            processor._onLaunchReady = nullptr;
            processor._onLaunchStalled = nullptr;
        }};
};

}  // namespace Tessaly::Swishvale::Backend
