#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/commands/PFC_GetFreeTVRewardData.h"
#include "backend/commands/PFC_GiveFreeTVBoxReward.h"
#include "backend/commands/PFC_GiveFreeTVCharacterCardPackReward.h"
#include "backend/commands/PFC_GiveFreeTVReward.h"
#include "boxes/application/calculators/BoxRewardCalculator.h"
#include "boxes/application/calculators/BoxRewardContent.h"
#include "common/FreeTVRewardType.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KManager.h"
#include "freetv/application/FreeTVRewardManagerEventArgs.h"
#include "freetv/application/data/FreeTVRewardDataRepository.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {

struct OpenCardPackSucceededEventArgs;

// Talks to the backend about Free TV; `FreeTVReward` of the app manager container. It keeps
// the device's copy of the Free TV state fresh (asks for new data when the soonest running
// window ends), answers whether the next advert of a gem, gold or card chain may still pay,
// sends the give functions and pays their replies: gems and gold locally, cards rolled here,
// box steps, and character card packs opened by the character manager. The screens hear the
// outcomes only through the events. No advert is checked here: the screens show it first.
// Main thread only.
class FreeTVRewardManager : public Core::Managers::KManager {
public:
    // The backend's reward-type codes ("FreeTVReward_GiveReward_v3" `Type`).
    static constexpr int FREETV_REWARDTYPE_GEM = 0;
    static constexpr int FREETV_REWARDTYPE_GOLD = 1;
    static constexpr int FREETV_REWARDTYPE_CARD_COMMON = 2;
    static constexpr int FREETV_REWARDTYPE_CARD_RARE = 3;
    static constexpr int FREETV_REWARDTYPE_CARD_EPIC = 4;
    static constexpr int FREETV_REWARDTYPE_BOX_ONETIME = 5;
    static constexpr int FREETV_REWARDTYPE_BOX_REPEATABLE = 6;
    // After a refused data reply the next request waits this long (seconds).
    static constexpr double RETRY_AFTER_REFUSED_DATA = 60.0;

    Core::KEventHandler<GetFreeTVRewardDataSuccessEventArgs> OnGetFreeTVRewardDataSuccessEvent;
    Core::KEventHandler<GetFreeTVRewardDataFailEventArgs> OnGetFreeTVRewardDataFailEvent;
    Core::KEventHandler<GiveFreeTVCurrencyRewardSuccessEventArgs> OnGiveFreeTVCurrencyRewardSuccessEvent;
    Core::KEventHandler<GiveFreeTVCardRewardSuccessEventArgs> OnGiveFreeTVCardRewardSuccessEvent;
    Core::KEventHandler<GiveFreeTVRewardFailEventArgs> OnGiveFreeTVRewardFailEvent;
    Core::KEventHandler<GiveFreeTVBoxRewardDataSuccessEventArgs> OnGiveFreeTVBoxRewardDataSuccessEvent;
    Core::KEventHandler<GiveFreeTVBoxRewardDataFailEventArgs> OnGiveFreeTVBoxRewardDataFailEvent;
    Core::KEventHandler<GiveFreeTVCharacterCardPackRewardDataSuccessEventArgs>
        OnGiveFreeTVCharacterCardPackRewardDataSuccessEvent;
    Core::KEventHandler<GiveFreeTVCharacterCardPackRewardDataFailEventArgs>
        OnGiveFreeTVCharacterCardPackRewardDataFailEvent;

    // --- allowances: may the advert at `rewardIndex` of the chain (0 first) still pay ---
    bool AllowNextGemReward(int rewardIndex) const;
    bool AllowNextGoldReward(int rewardIndex) const;
    // `type` is the code 2, 3 or 4; any other answers false.
    bool AllowNextCardReward(int rewardIndex, int type) const;

    // --- requests (no allowance is tested here) ---
    void GiveFreeTVGemRewardRequest(int rewardIndex);
    void GiveFreeTVGoldRewardRequest(int rewardIndex);
    void GiveFreeTVCommonCardRewardRequest(int rewardIndex);
    void GiveFreeTVRareCardRewardRequest(int rewardIndex);
    void GiveFreeTVEpicCardRewardRequest(int rewardIndex);
    // `type`: "OneTime" or "Repeatable" (the screens send "Repeatable" for both).
    void GiveFreeTVBoxRewardRequest(const std::string& id, const std::string& type);
    void GiveFreeTVCharacterCardPackRewardRequest(const std::string& id);
    void GetFreeTVRewardDataRequest();

    // The Free TV badge: the gold ladder (1) plus available packs, one-time and repeatable boxes.
    int AvailableFreeTVRewardAmount() const;
    static Data::FreeTVRewardType GetRequestRewardType(int code);

    // n cards of `rarity` from the configs unlocked at `level` (list order): n distinct when
    // the pool is larger, else every pool card once and the rest spread at random. An empty
    // pool gives none.
    static std::vector<Data::CardData> RollCards(
        const Calculators::BoxRewardCalculator::CardConfigList& cards, Common::CardRarity rarity, int level,
        int n, Calculators::BoxRollRandom& random);

    // For tests and the debug panel: the countdown's state.
    double RemainingTimeToRequestData() const { return _remainingTimeToRequestData; }
    bool HasActiveReward() const { return _hasActiveReward; }
    bool IsGetRewardDataRequestInProgress() const { return _getRewardDataRequestInProgress; }

protected:
    void OnBuild() override {}
    void OnBegin() override;
    // Recomputes the deadline from the clock: the ticks missed the time away.
    void OnReBegin() override;
    void OnRegister() override;
    void OnUnRegister() override;
    void OnEnd() override {}

private:
    using GetDataReply = Infrastructure::Backend::PFC_GetFreeTVRewardData::Reply;
    using GiveReply = Infrastructure::Backend::PFC_GiveFreeTVReward::Reply;
    using GiveBoxReply = Infrastructure::Backend::PFC_GiveFreeTVBoxReward::Reply;
    using GivePackReply = Infrastructure::Backend::PFC_GiveFreeTVCharacterCardPackReward::Reply;

    Data::FreeTVRewardDataRepository* Repository() const;
    void SetRemainingTimeToRequestData();
    void OnDurationManagerTimerTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void RequestCommand_GiveFreeTVReward(int type, const std::vector<int>* order, int rewardIndex);

    void OnRequestSuccess_GetFreeTVRewardData(const GetDataReply& reply);
    void OnRequestFail_GetFreeTVRewardData();
    void OnRequestSuccess_GiveFreeTVReward(const GiveReply& reply);
    void OnRequestFail_GiveFreeTVReward();
    void OnRequestSuccess_GiveFreeTVBoxReward(const GiveBoxReply& reply);
    void OnRequestFail_GiveFreeTVBoxReward();
    void OnRequestSuccess_GiveFreeTVCharacterCardPackReward(const GivePackReply& reply);
    void OnRequestFail_GiveFreeTVCharacterCardPackReward();

    // --- grants ---
    // Paid now: the difference from the record's total, or the whole total in a new window.
    static int PaidNow(const Data::FreeTVLadderRewardData& record,
                       const FreeTVRewardManagerRewardData& grant);
    void GiveGemReward(const FreeTVRewardManagerRewardData& grant, int paid);
    void GiveGoldReward(const FreeTVRewardManagerRewardData& grant, int paid);
    void GiveCardReward(const FreeTVRewardManagerRewardData& grant, Common::CardRarity rarity);
    void GiveBoxReward(const FreeTVRewardManagerBoxRewardData& grant);
    // Pays one step of a box's list; false when nothing was paid (an unknown step).
    bool PayStep(const Data::FreeTVBoxRewardContent& step, bool lastStep, int eventType,
                 const std::string& id, bool repeatable, bool* completed, bool grantCompleted);
    // Grants a rolled box's currencies on the backend, gives its cards and shows its popup.
    void PayRolledBox(const std::string& boxId, const Data::BoxRewardContent& contents,
                      GiveFreeTVBoxRewardDataSuccessEventArgs& e);
    Data::BoxRewardContent GetRepeatableBoxRewardContents(const std::string& boxId) const;
    std::vector<Data::CardData> RollAndGiveCards(Common::CardRarity rarity, int n) const;
    void ReportTaskProgress(Data::FreeTVRewardType type, int value) const;
    void SaveRepositories() const;
    void WriteCloudData() const;
    void OnOpenCardPackSucceeded(Core::KEventSender sender, const OpenCardPackSucceededEventArgs& e);
    void OnOpenCardPackFailed(Core::KEventSender sender, const Core::KEventArgs& e);

    double _remainingTimeToRequestData = -1.0;
    bool _getRewardDataRequestInProgress = false;
    bool _hasActiveReward = false;
    Platform::Subscriptions _subscriptions;
    // Held from an accepted pack reply until the character manager reports the opening.
    Platform::Subscriptions _packSubscriptions;
};

}  // namespace Tessaly::Swishvale::Application::Managers
