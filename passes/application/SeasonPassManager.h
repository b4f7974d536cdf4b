#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "backend/commands/PFCommandParameters.h"
#include "backend/commands/PFCommandResponse.h"
#include "boxes/application/calculators/BoxRewardContent.h"
#include "common/CardConfigData.h"
#include "common/CardRarity.h"
#include "common/SeasonPassUserData.h"
#include "contracts/ClaimTierReward.h"
#include "contracts/InitPlayerSeasonPassData.h"
#include "contracts/PurchaseSeasonPassTier.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "lobby/application/ClaimGrant.h"
#include "lobby/application/ILobbySeasonPass.h"
#include "passes/application/SeasonPassManagerEventArgs.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/playfab/BackendError.h"

namespace Tessaly::Swishvale::Contracts {
struct SeasonPassPlayerData;
}

namespace Tessaly::Swishvale::Application::Managers {

struct OnPopupHideEventArgs;
struct OnHideAllPopupEventArgs;

// Everything about the season pass goes through here; `SeasonPass` of the app manager
// container. The backend owns the record (XP, tier states, premium, the season): the manager
// asks for it at begin, merges the records other replies carry, sends tier skips and claims,
// hands claimed rewards over (coins and gems through the reward manager's grant, cards and
// box contents rolled on the device), offers the premium pass after a claim, queues the
// reminder once a run and watches the season clock every second. One claim at a time; the
// manager acts only on the outcome of its own grant (by ticket). Main thread only.
class SeasonPassManager : public Core::Managers::KManager, public ILobbySeasonPass {
public:
    Core::KEventHandler<SeasonPassTierSkipSuccessEventArgs> OnSeasonPassTierSkipSucceededEvent;
    Core::KEventHandler<> OnSeasonPassTierSkipFailedEvent;
    Core::KEventHandler<SeasonPassTierRewardClaimSuccessEventArgs> OnSeasonPassTierRewardClaimSucceededEvent;
    Core::KEventHandler<> OnSeasonPassTierRewardClaimFailedEvent;
    Core::KEventHandler<> OnSeasonPassMenuOverlayRequestedEvent;
    Core::KEventHandler<> OnSeasonPassDataUpdatedEvent;
    Core::KEventHandler<> OnSeasonPassDataResetEvent;
    Core::KEventHandler<> OnSeasonPassResetRequestedEvent;
    Core::KEventHandler<> OnSeasonPassStateUpdatedEvent;

    static constexpr const char* SEASON_PASS_POPUP = "SeasonPassPopup";
    static constexpr const char* SEASON_PASS_CARD_REWARD_POPUP = "SeasonPassCardRewardPopup";
    static constexpr const char* SEASON_PASS_REMINDER_POPUP = "SeasonPassReminderPopup";

    SeasonPassManager();
    ~SeasonPassManager() override;

    // A server record has been merged and the season has not since been seen to end.
    bool IsSeasonPassInitialized = false;
    bool SeasonPassInitialized() const override { return IsSeasonPassInitialized; }

    // --- requests; results come as events ---
    void RequestCommand_SeasonPassAction_InitPlayerSeasonPassData();
    // Buys the player's current tier with gems (the backend picks the tier).
    void RequestCommand_SeasonPassAction_PurchaseSeasonPassTier();
    void RequestCommand_SeasonPassAction_ClaimTierReward(int tierId, bool isPremium);
    // Merges a server record (the end-match replies carry one); `didReset`: a new season's.
    void InjectSeasonPassUserData(const Contracts::SeasonPassPlayerData* data, bool didReset);

    // --- queries ---
    // The record of the player repository; none before it is created.
    Data::SeasonPassUserData* SeasonPassUserData() const;
    const Data::SeasonPassConfigData* SeasonPassConfigData() const override;
    int SeasonPassUnlockLevel() const;
    // The first tier (list order) not completed, else the last; none without tiers.
    Data::SeasonPassTierUserData* GetCurrentTierUserData() const override;
    Data::SeasonPassTierUserData* GetSeasonPassTierUserData(int tierId) const;
    const Data::SeasonPassTierRewardConfigList* GetRewardDataList(int tierId, bool isFreeReward) const;
    template <typename T>
    const T* GetRewardData(int tierId, bool isFreeReward, int rewardId) const {
        const Data::SeasonPassTierRewardConfigList* list = GetRewardDataList(tierId, isFreeReward);
        if (list == nullptr) return nullptr;
        for (const auto& reward : *list)
            if (reward && reward->Id == rewardId) return dynamic_cast<const T*>(reward.get());
        return nullptr;
    }
    bool IsSeasonPassUnlocked() const;
    bool IsSeasonPassRewardClaimable(int tierId, bool isFree) const;
    bool SeasonPassFreeHasClaimableReward() const;
    bool SeasonPassHasClaimableReward() const;
    bool IsSeasonPassFullyCompleted() const;
    // Gems to skip the current tier: ceil(missing XP × gem value of one XP), 0 when complete.
    int GetCurrentTierSkipCost() const;
    bool AllowSkipTier() const;
    bool AllowShowSeasonPassPopup() const;
    bool AllowShowSeasonPassReminderPopup() const;
    bool HasCardOrBoxReward() const;
    // True while no store purchase is in progress.
    bool CheckProcessPurchaseState() const;

    // --- actions of the views ---
    void SeasonPassTierRewardAnimationPlayed(int tierId, bool isFree);
    void ShowSeasonPassReminderPopup();
    bool ShowSeasonPassPopup();

protected:
    // Joins the lobby start-up: the reminder step.
    void OnBuild() override;
    void OnBegin() override;
    void OnReBegin() override {}
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    using InitReply = Infrastructure::Backend::PFCommandResponse<Contracts::InitPlayerSeasonPassData::Reply>;
    using SkipReply = Infrastructure::Backend::PFCommandResponse<Contracts::PurchaseSeasonPassTier::Reply>;
    using ClaimReply = Infrastructure::Backend::PFCommandResponse<Contracts::ClaimTierReward::Reply>;

    void OnRequestSuccess_InitPlayerSeasonPassData(const InitReply& reply);
    void OnRequestFail_InitPlayerSeasonPassData(const Platform::BackendError& error);
    void OnRequestSuccess_PurchaseSeasonPassTier(const SkipReply& reply);
    void OnRequestFail_PurchaseSeasonPassTier(const Platform::BackendError& error);
    void OnRequestSuccess_ClaimTierReward(const ClaimReply& reply);
    void OnRequestFail_ClaimTierReward(const Platform::BackendError& error);

    void GiveSeasonPassRewards(const Data::SeasonPassTierRewardConfigList& rewards);
    void GrantSucceeded();
    void GrantFailed();
    void GiveCachedRewards();
    void ClearCache();
    bool HasBoxReward() const;

    void OnPopupHidden(Core::KEventSender sender, const OnPopupHideEventArgs& e);
    void OnAllPopupsHidden(Core::KEventSender sender, const OnHideAllPopupEventArgs& e);
    void OnDurationTicked(Core::KEventSender sender, const Core::KEventArgs& e);

    bool _isSeasonPassReminderPopupShowed = false;
    bool _isClaimRequestSent = false;
    int _cachedClaimedTierId = 0;
    bool _cachedClaimedIsRewardPremium = false;
    std::vector<std::string> _cachedTierRewardBoxIdList;
    std::vector<Data::BoxRewardContent> _cachedTierRewardBoxContentList;
    Common::CardRarity _cachedTierRewardCardRarity = Common::CardRarity::Common;
    std::optional<std::vector<Data::CardData>> _cachedTierRewardCardList;

    // The claim's coins and gems; its outcome ends the claim.
    ClaimGrant _grant{"SeasonPassManager", [this] { GrantSucceeded(); }, [this] { GrantFailed(); }};

    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
