#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "backend/commands/PFCommandResponse.h"
#include "boxes/application/BoxManagerEventArgs.h"
#include "boxes/application/calculators/BoxRewardContent.h"
#include "boxes/application/data/BoxData.h"
#include "boxes/application/data/BoxRewardData.h"
#include "common/BoxConfigData.h"
#include "common/BoxRarity.h"
#include "contracts/AllowStartUnlockProcess.h"
#include "contracts/FinishUnlockProcess.h"
#include "contracts/FreeBoxRefreshTimer.h"
#include "contracts/IsUnlockTimerCompleted.h"
#include "contracts/OpenInventoryItemWithHC.h"
#include "contracts/SkipUnlockProcessWithAd.h"
#include "contracts/SkipUnlockProcessWithHC.h"
#include "contracts/SlotFullBoxOpenWithHC.h"
#include "contracts/StartUnlockProcess.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ILobbyBoxes.h"
#include "platform/core/Event.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/playfab/InventoryModels.h"

namespace Tessaly::Platform {
struct BackendError;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Application::Managers {

class DurationManager;
struct DurationManagerEntityCompletedEventArgs;

// What the player does with boxes; `Box` of the app manager container. It keeps no box data
// of its own: the boxes live in the Box repository, the rules in the box configuration. The
// backend decides every unlock and open; the device counts the unlock down on the duration
// clock, rolls the contents, shows them and grants them.
//
// Box unlock: start (allow, then start) -> the clock counts the box down -> at zero the
// backend is asked whether the unlock is over -> open (the backend consumes the box, the
// device rolls, shows and grants). Each request goes out once without a time-out; a reply
// looks its box up again by ItemInstanceId and stops silently when it has gone.
//
// When a check of the timer end cannot be sent or fails, the box counts RECHECK_SECONDS
// again and asks once more; when the backend answers a check or an open with a Fail reply,
// the box is left unlocked (Completed), so the player can try the open again.
//
// Early opens: a running unlock skipped with gems (paused while asked; a refusal, a Fail reply
// or a failed request resumes it) or with rewarded adverts the backend counts, a box waiting
// behind another unlock opened with gems, and the box a match dropped while every slot was
// full, opened with gems or, after its adverts, on the device alone. The backend charges its
// own prices; a refused gem open carries the backend's balance, which the bars then show.
//
// Free box: one box per backend period, renewed on the backend, then rolled, shown and
// granted here, followed by the offer of one more for a rewarded advert.
//
// Main thread only.
class BoxManager : public Core::Managers::KManager, public ILobbyBoxes {
public:
    // Settings key of the free-box flag: 1 once the free box was set up on the backend.
    static constexpr const char* FREEBOX_INITIALIZED_PREFS_KEY = "FreeBoxInitialized";
    // Seconds a box counts again before the timer-end check is asked once more after it
    // could not be answered.
    static constexpr double RECHECK_SECONDS = 5.0;

    BoxManager();
    ~BoxManager() override;

    // --- events; each raised with the manager as sender, only while someone listens ---
    // Once per timed box after an inventory synchronisation, in slot order.
    Core::KEventHandler<TimedBoxDataEventArgs> OnBoxAddedEvent;
    // The backend started the unlock and the box counts down.
    Core::KEventHandler<TimedBoxDataEventArgs> OnBoxUnlockStartedEvent;
    // The start was refused, got a Fail reply or failed.
    Core::KEventHandler<> OnBoxUnlockStartFailedEvent;
    // The backend confirmed the end of the unlock: the box waits to be opened.
    Core::KEventHandler<TimedBoxDataEventArgs> OnBoxUnlockCompletedEvent;
    // The backend said the timer has not ended, the check got a Fail reply, or it failed.
    Core::KEventHandler<> OnBoxUnlockCompleteFailedEvent;
    // An unlocked box was opened: it has left TimedBoxDataList, its rewards are not granted yet.
    Core::KEventHandler<TimedBoxDataEventArgs> OnBoxOpenedEvent;
    // The open got a Fail reply or failed.
    Core::KEventHandler<> OnBoxOpenFailedEvent;
    // A box in progress was opened with gems: it has left the list, its rewards come next.
    Core::KEventHandler<TimedBoxDataEventArgs> OnBoxUnlockSkippedEvent;
    // The gem skip was refused, got a Fail reply or failed.
    Core::KEventHandler<> OnBoxUnlockSkipFailedEvent;
    // The backend counted a watched advert; IsFinished tells whether the box was opened.
    Core::KEventHandler<BoxUnlockSkipWithAdSucceededEventArgs> OnBoxUnlockSkipWithAdSucceededEvent;
    // The advert skip got a Fail reply or failed.
    Core::KEventHandler<> OnBoxUnlockSkipWithAdFailedEvent;
    // A box waiting behind another unlock was opened with gems (it has left the list).
    Core::KEventHandler<TimedBoxDataEventArgs> OnBoxInstantUnlockCompletedEvent;
    // That open was refused, got a Fail reply or failed.
    Core::KEventHandler<> OnBoxInstantUnlockCompleteFailedEvent;
    // The box won with every slot full was opened with gems.
    Core::KEventHandler<> OnBoxInstantOpenSucceededEvent;
    // That open was refused, got a Fail reply or failed.
    Core::KEventHandler<> OnBoxInstantOpenFailedEvent;
    // The box won with every slot full was opened after its adverts.
    Core::KEventHandler<> OnSlotFullBoxOpenWithAdSucceededEvent;
    // The free-box period was renewed and the free box opened.
    Core::KEventHandler<> OnFreeBoxRefreshSucceededEvent;
    // The renewal was refused, got a Fail reply or failed.
    Core::KEventHandler<> OnFreeBoxRefreshFailedEvent;

    // --- properties; empty lists and zeros while the repositories are not loaded ---
    const std::vector<Data::DefaultBoxData>& DefaultBoxDataList() const;
    // The timed boxes in slot order (never null entries).
    const std::vector<std::unique_ptr<Data::TimedBoxData>>& TimedBoxDataList() const;
    Data::FreeBoxData FreeBoxData() const;
    // The settings value under FREEBOX_INITIALIZED_PREFS_KEY (1 when never written) is 1.
    bool IsFreeBoxInitialized() const;
    int RequiredLevelForLastBoxSlot() const override;
    std::map<Common::BoxRarity, int> RequiredAdCountToSkipBoxUnlockProcess() const;
    int WatchedAdCountForSlotFullBox() const;

    // --- queries ---
    const Data::DefaultBoxData* GetDefaultBoxData(const std::string& itemId) const;
    Data::TimedBoxData* GetTimedBoxData(const std::string& itemInstanceId) const;
    // The first box in slot order in that state.
    Data::TimedBoxData* GetTimedBoxData(Data::DurationEntityState durationState) const;
    const Data::DefaultBoxConfigData* GetDefaultBoxConfigData(const std::string& itemId) const;
    const Data::TimedBoxConfigData* GetTimedBoxConfigData(const std::string& boxId) const;
    std::vector<Data::TimedBoxConfigData> GetTimedBoxConfigDataList() const;
    const Data::TimedBoxConfigData* GetTutorialBoxConfigData() const;
    bool IsAnyBoxInProgress() const;
    // They do not write the repository file; the next save of the repository does.
    void SetWatchedAdCountForSlotFullBox(int value);
    void ResetWatchedAdCountForSlotFullBox();

    // --- content rolls, for the player's level ---
    // The timed box's prize table of the court (CourtId 1 is entry 0); a court beyond the
    // box's tables rolls the last, a missing or unreadable court the first. Empty contents
    // when the box has no configuration or no table.
    Data::BoxRewardContent GetTimedBoxRewardContents(const std::string& boxId,
                                                     const std::optional<std::string>& courtId) const;
    // The store box's first table.
    Data::BoxRewardContent GetDefaultBoxRewardContents(const std::string& boxId) const;
    // The tutorial roll on the tutorial box's first table.
    Data::BoxRewardContent GetTutorialBoxRewardContents() const;

    // --- conversion and grant ---
    // Currencies first ("GO" as Coin, any other as Gem), then the cards; the content stays.
    std::vector<Data::BoxRewardData> CalculateBoxRewards(const Data::BoxRewardContent& rewardContent) const;
    // The local balances from the list, then the list's cards and the content's currencies
    // (entries below 1 are left out, and no grant goes when none is left: the backend refuses
    // such entries and with them the whole grant) as owed rewards of the reward manager, which
    // keeps them in its outbox until the backend has granted them; then the cloud upload of
    // the player repositories. Callers pass a content and the list converted from it.
    void GiveBoxRewards(const std::vector<Data::BoxRewardData>& rewardDataList,
                        const Data::BoxRewardContent& rewardContent);

    // The backend's inventory after a match: the box lists are rebuilt from it, every timed
    // box is announced, and the box that was counting down counts on from its rebuilt time.
    void UpdateInventoryBoxItems(const std::vector<Platform::PlayFab::ItemInstance>& inventory);
    // The box just won goes to the last slot; nothing when no timed box has that instance id.
    // The records keep their addresses, so the clock's hold on a counting box stays good.
    void MoveTimedBoxToEnd(const std::string& itemInstanceId);

    // --- unlock and opening ---
    // From the box info popup: asks the backend whether the unlock may start, then starts it.
    void StartUnlockProcess(const std::string& itemInstanceId);
    void AllowStartUnlockProcess(const std::string& itemInstanceId);
    // When the clock counted the box to zero: the backend decides whether it is unlocked.
    void IsUnlockTimerCompleted(const std::string& itemInstanceId);
    // From the Open button of an unlocked slot.
    void FinishUnlockProcess(const std::string& itemInstanceId);

    // --- skips and instant opens ---
    // Whether the gems cover the skip of that box's running unlock now: false for a box that
    // is not InProgress or not listed. Priced at its seconds left taken to the nearest whole
    // second, a half to the even one (120.5 s as 120 s, 121.5 s as 122 s).
    bool AllowSkipUnlockProcessWithHC(const std::string& itemInstanceId) const;
    // Skips a running unlock with gems; the box is paused while the backend answers.
    void SkipUnlockProcessWithHC(const std::string& itemInstanceId);
    // One rewarded advert watched for that box; the backend counts and decides the end.
    void SkipUnlockProcessWithAd(const std::string& itemInstanceId);
    // Opens with gems a box that waits while another box unlocks.
    void InstantOpenLockedInventoryBoxItemWithHC(const std::string& itemInstanceId);
    // Opens with gems the box `itemId` a match on court `courtId` dropped with every slot full.
    void InstantOpenSlotFullBoxItemWithHC(const std::string& itemId, const std::string& courtId);
    // Opens that box after its adverts, on the device alone: rolls, shows, raises, grants.
    void SlotFullBoxSkipWithAd(const std::string& itemId, const std::string& courtId);

    // --- free box ---
    // IsFreeBoxInitialized and the period's EndDate is not after now (UTC).
    bool IsFreeBoxAvailable() const override;
    Core::KEventHandler<>& FreeBoxRefreshSucceededEvent() override { return OnFreeBoxRefreshSucceededEvent; }
    Core::KEventHandler<>& FreeBoxRefreshFailedEvent() override { return OnFreeBoxRefreshFailedEvent; }
    // Asks the backend to renew the period (timed request with retries); opens the box on success.
    void RefreshFreeBoxTimer();
    // Rolls, reports, shows and grants one free box. The box of the period (false) queues the
    // offer of one more behind its reward popup; the one more (true) offers nothing further.
    void OpenFreeBox(bool isCalledFromOpenOneMore);

protected:
    void OnBuild() override {}
    // The counting boxes onto the clock, the free-box dates; saves.
    void OnBegin() override;
    void OnReBegin() override {}
    // The clock's completion event.
    void OnRegister() override;
    void OnUnRegister() override;
    // Saves the Box repository.
    void OnEnd() override;

private:
    template <typename TData>
    using Reply = Infrastructure::Backend::PFCommandResponse<TData>;

    void OnRequestSuccess_InventoryAction_AllowStartUnlockProcess(
        const Reply<Contracts::AllowStartUnlockProcess::Reply>& reply);
    void OnRequestFail_InventoryAction_AllowStartUnlockProcess(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_StartUnlockProcess(
        const Reply<Contracts::StartUnlockProcess::Reply>& reply);
    void OnRequestFail_InventoryAction_StartUnlockProcess(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_IsUnlockTimerCompleted(
        const Reply<Contracts::IsUnlockTimerCompleted::Reply>& reply);
    void OnRequestFail_InventoryAction_IsUnlockTimerCompleted(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_FinishUnlockProcess(
        const Reply<Contracts::FinishUnlockProcess::Reply>& reply);
    void OnRequestFail_InventoryAction_FinishUnlockProcess(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_SkipUnlockProcessWithHC(
        const Reply<Contracts::SkipUnlockProcessWithHC::Reply>& reply);
    void OnRequestFail_InventoryAction_SkipUnlockProcessWithHC(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_SkipUnlockProcessWithAd(
        const Reply<Contracts::SkipUnlockProcessWithAd::Reply>& reply);
    void OnRequestFail_InventoryAction_SkipUnlockProcessWithAd(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_OpenInventoryItemWithHC(
        const Reply<Contracts::OpenInventoryItemWithHC::Reply>& reply);
    void OnRequestFail_InventoryAction_OpenInventoryItemWithHC(const Platform::BackendError& error);
    void OnRequestSuccess_InventoryAction_SlotFullBoxOpenWithHC(
        const Reply<Contracts::SlotFullBoxOpenWithHC::Reply>& reply);
    void OnRequestFail_InventoryAction_SlotFullBoxOpenWithHC(const Platform::BackendError& error);
    void OnRequestSuccess_FreeBoxRefreshTimer(const Reply<Contracts::FreeBoxRefreshTimer::Reply>& reply);
    void OnRequestFail_FreeBoxRefreshTimer(const Platform::BackendError& error);
    void OnDurationManagerEntityCompleted(Core::KEventSender,
                                          const DurationManagerEntityCompletedEventArgs& e);

    void RequestCommand_InventoryAction_AllowStartUnlockProcess(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_StartUnlockProcess(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_IsUnlockTimerCompleted(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_FinishUnlockProcess(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_SkipUnlockProcessWithHC(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_SkipUnlockProcessWithAd(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_OpenInventoryItemWithHC(const std::string& itemInstanceId);
    void RequestCommand_InventoryAction_SlotFullBoxOpenWithHC(const std::string& itemId,
                                                              const std::string& courtId);
    void RequestCommand_FreeBoxRefreshTimer();

    // Takes every record of that instance id out of the list (a duplicate off the clock too);
    // the first lives on in the result, for the event and the grant.
    std::unique_ptr<Data::TimedBoxData> RemoveTimedBox(const std::string& itemInstanceId);
    // A gem reply's balance: "GO" sets the coins, "GM" the gems (saved, bars told); any other
    // code changes nothing.
    static void ApplyBalance(const std::string& virtualCurrency, int balance);
    // After a refused gem open the command has set the backend's balance without telling the
    // bars: they are told now.
    static void RefreshCurrencyBars(const char* step);
    // The three task reports of a gem open (OpenBoxWithGem, OpenTimedBoxWithGem,
    // OpenSpecificTimedBoxWithGem with the box id).
    static void ReportGemOpenTasks(const char* step, const std::string& boxId);
    // Resumes the paused box of a skip that did not go through (no box: nothing).
    void ResumeSkipped(const std::string& itemInstanceId);

    // The box counts again for RECHECK_SECONDS, after which the check is asked once more.
    void CountAgainBeforeRecheck(Data::TimedBoxData& box);
    // After a Fail reply or a failed open: the clock resumes what it pauses, and each box it
    // no longer counts is left unlocked. The set is emptied.
    void LeaveUnlocked(std::set<std::string>& itemInstanceIds);
    // Onto the clock unless it counts the box already (twice would count it down twice).
    static void RegisterOnClock(Data::TimedBoxData& box, const char* step);
    static bool IsOnClock(const Data::TimedBoxData& box);
    static int PlayerLevel();

    // The boxes whose timer-end check or open is on the wire: a failure names no box.
    std::set<std::string> _checking;
    std::set<std::string> _opening;
    // The boxes paused for a gem skip on the wire.
    std::set<std::string> _skipping;

    // The clock's completion event, left in OnUnRegister.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
