#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/IDailyPass.h"
#include "backend/commands/PFCommandParameters.h"
#include "boxes/application/calculators/BoxRewardContent.h"
#include "common/CardConfigData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ClaimGrant.h"
#include "passes/application/DailyPassCachedData.h"
#include "passes/application/data/DailyPassAnimationDataRepository.h"
#include "passes/application/data/DailyPassConfigDataRepository.h"
#include "passes/application/data/DailyPassDataRepository.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Application::Managers {

struct LevelIncreasedEventArgs;

// Runs the daily passes on the device alone; `DailyPass` of the app manager container. Each
// pass repeats in cycles of 24-hour days counted from the player's register day moved to the
// local clock: an active window in which matches fill its tiers, a claim-only time after it,
// then a pause. The manager numbers the cycles (a new one replaces the pass's record), keeps
// the states on the one-second clock, adds match progress, and claims tier rewards: coins and
// gems through the reward manager's currency grant, boxes rolled here. Cards, boxes and the
// claimed flags hold only once the claim's own grant (by ticket) succeeded; a failed grant
// un-marks its tiers. One claim at a time: another while one waits is refused. Main thread only.
// A match takes and clears its tier snapshot through IDailyPass.
class DailyPassManager : public Core::Managers::KManager, public IDailyPass {
public:
    // A clock tick found a state boundary passed and the passes were initialised again.
    Core::KEventHandler<> OnDailyPassUpdatedEvent;
    Core::KEventHandler<>& DailyPassUpdatedEvent() override { return OnDailyPassUpdatedEvent; }
    // A match's progress was added to a pass (also an amount of 0).
    Core::KEventHandler<> OnDailyPassProgressUpdatedEvent;
    Core::KEventHandler<> OnTierRewardClaimSucceededEvent;
    Core::KEventHandler<> OnTierRewardClaimFailedEvent;
    // A single-tier claim starts (the pass menus show their waiting overlay).
    Core::KEventHandler<> OnDailyPassOverlayRequestedEvent;
    Core::KEventHandler<> OnDailyPassPopupClaimButtonClickedEvent;

    // --- queries (none where there is no such record) ---
    Data::DailyPassData* DailyPassData() const;
    const std::vector<Data::DailyPassConfigData>& DailyPassConfigDataList() const;
    int DailyPassExtraClaimTime() const;
    std::vector<Data::DailyPassAnimationData>* DailyPassAnimationDataList() const;
    const std::vector<Data::DailyPassCachedTierUserData>& CachedBeforeTheMatchDailyPassTierUserDataList()
        const {
        return _cachedBeforeTheMatchDailyPassTierUserDataList;
    }
    const std::vector<Data::DailyPassCachedConfigData>& CachedBeforeTheMatchDailyPassConfigDataList() const {
        return _cachedBeforeTheMatchDailyPassConfigDataList;
    }

    Data::DailyPassUserData* GetDailyPassUserData(Data::DailyPassType type) const override;
    const Data::DailyPassConfigData* GetDailyPassConfigData(Data::DailyPassType type) const;
    Data::DailyPassAnimationData* GetDailyPassAnimationData(Data::DailyPassType type) const;
    Data::DailyPassTierAnimationData* GetDailyPassTierRewardAnimationData(Data::DailyPassType type,
                                                                          int tierId) const;
    // The first tier not completed; the last when all are; none for a record without tiers.
    Data::DailyPassTierUserData* GetCurrentTierUserData(Data::DailyPassType type) const override;
    std::optional<Data::DailyPassCachedTierUserData> GetCachedTierUserData(Data::DailyPassType type) const;
    const Data::DailyPassTierConfigData* GetTierConfigData(Data::DailyPassType type,
                                                           int tierId) const override;
    const Data::DailyPassTierConfigData* GetTierCachedConfigData(Data::DailyPassType type, int tierId) const;
    // The tier's reward as T; none without a reward or for a reward of another kind.
    template <typename T>
    const T* GetRewardData(Data::DailyPassType type, int tierId) const {
        const Data::DailyPassTierConfigData* tier = GetTierConfigData(type, tierId);
        return tier != nullptr ? dynamic_cast<const T*>(tier->RewardData.get()) : nullptr;
    }
    // The kinds whose record is Active, in record order.
    std::vector<Data::DailyPassType> GetDailyPassActiveTypeList();
    int GetDailyPassClaimableRewardCount(Data::DailyPassType type) const;
    int CalculateTotalCurrentValue(Data::DailyPassType type) const override;
    int CalculateTotalCachedValue(Data::DailyPassType type) const;
    int CalculateTotalRequiredValue(Data::DailyPassType type, int tierId) const override;
    int CalculateTotalClaimableGemReward(Data::DailyPassType type) const;
    int CalculateTotalClaimableGoldReward(Data::DailyPassType type) const;

    // The cycle number of the pass now: 1 from the register day, one more every A + I days
    // (each boundary instant belongs to the cycle before it).
    int CalculateId(const Data::DailyPassConfigData& config) const;
    // The end of the record's active window now, counted from its InitialDate (set now when unset).
    Platform::DateTime CalculateEndDate(Data::DailyPassUserData& record,
                                        const Data::DailyPassConfigData& config) const;
    // Whether a pass met the boundary of its state (what a tick checks).
    bool CheckDailyPassStates() const;
    // Whether a claim waits for its grant.
    bool IsClaimInProgress() const { return _claimInProgress; }

    // --- commands ---
    // Cycles, dates, states and unlock-animation records of all passes; saves.
    void Init();
    // A finished match: 1 to World Tour, the used cards to Casino Royale, for Active passes.
    void DistributeGameData(int usedCardCount);
    void IncreaseDailyPassProgress(Data::DailyPassType type, int value);
    void CacheTierUserDataBeforeTheMatch() override;
    void CacheTierConfigDataBeforeTheMatch() override;
    void ClearCacheTierUserDataBeforeTheMatch() override;
    void ClearCacheTierConfigDataBeforeTheMatch() override;
    // One completed, unclaimed tier; refused (logged) while a claim waits or for any other tier.
    void ClaimReward(Data::DailyPassType type, int tierId);
    // Every completed, unclaimed tier of every Active pass up to its first incomplete tier.
    void ClaimAvailableRewards();
    void DailyPassPopupClaimEvent();
    void DailyPassTierRewardAnimationPlayed(Data::DailyPassType type, int tierId);

protected:
    void OnBuild() override {}
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    struct ClaimedTier {
        Data::DailyPassType Type;
        int TierId;
    };

    Data::DailyPassDataRepository* Repository(const char* step) const;
    int PlayerLevel() const;
    void SaveRecords(const char* step) const;
    void SendClaimedAnalytics(Data::DailyPassType type, int tierId);
    void Grant(const std::vector<const Data::DailyPassTierRewardConfigData*>& rewards);
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLevelIncreased(Core::KEventSender sender, const LevelIncreasedEventArgs& e);
    void GrantSucceeded();
    void GrantFailed();
    void DropCachedRewards();

    std::vector<std::string> _cachedTierRewardBoxIdList;
    std::vector<Data::BoxRewardContent> _cachedTierRewardBoxContentList;
    // The claim's cards, given once its grant succeeded.
    std::vector<Data::CardData> _cachedTierRewardCardList;
    // The tiers the claim marked claimed, un-marked when its grant fails.
    std::vector<ClaimedTier> _claimedTierList;
    std::vector<Data::DailyPassType> _activeDailyPassTypeList;
    std::vector<Data::DailyPassCachedTierUserData> _cachedBeforeTheMatchDailyPassTierUserDataList;
    std::vector<Data::DailyPassCachedConfigData> _cachedBeforeTheMatchDailyPassConfigDataList;
    bool _claimInProgress = false;
    // The claim's coins and gems; its outcome ends the claim.
    ClaimGrant _grant{"DailyPassManager", [this] { GrantSucceeded(); }, [this] { GrantFailed(); }};
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
