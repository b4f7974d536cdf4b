#pragma once

#include <string>
#include <vector>

#include "common/BallPoint.h"
#include "common/CardId.h"
#include "common/FreeTVRewardType.h"
#include "common/KingsCupCurveType.h"
#include "common/LeaderboardType.h"
#include "passes/application/data/TaskConfigData.h"
#include "platform/json/EnumNames.h"
#include "platform/sdk/DebugPanel.h"

namespace Tessaly::Swishvale::Debug {

// The character card packs as the backend knows them; sent by name.
enum class SRCharacterCardPackId : int {
    iap_character_card_pack_1 = 0,
    iap_character_card_pack_2 = 1,
    iap_character_card_pack_3 = 2,
    iap_character_card_pack_4 = 3,
};
TESSALY_ENUM_NAMES(SRCharacterCardPackId, iap_character_card_pack_1, iap_character_card_pack_2,
                   iap_character_card_pack_3, iap_character_card_pack_4)

// The shipped characters' ids, in the character configuration's order; sent by name.
enum class SRCharacterId : int { rookie_ray = 0, skyhook_sam = 1, blaze = 2, frost = 3, titan = 4 };
TESSALY_ENUM_NAMES(SRCharacterId, rookie_ray, skyhook_sam, blaze, frost, titan)

// The debug panel's options: each a thin call into a manager or a cloud-function command.
// One instance, made and registered with the panel by StartDebugPanel; its inputs live in
// memory only and start from their defaults at every launch. Main thread only, called by
// the panel.
class SROptions {
public:
    // With the app configuration's debug switch on, the app controllers call this once the
    // first scene has loaded: makes and registers the one container (once per run) and
    // starts the panel.
    static void StartDebugPanel();
    // The registered instance; none before StartDebugPanel.
    static SROptions* Instance();

    // The panel's members, in declaration order, bound to this instance.
    std::vector<Platform::DebugPanelMember> Members();

    // --- inputs ---
    SRCharacterCardPackId CharacterCardPackId = SRCharacterCardPackId::iap_character_card_pack_1;
    SRCharacterId CharacterId = SRCharacterId::rookie_ray;
    // The panel offers 2 to 500000.
    int CardCount = 2;

    int TotalPlayerCount = 0;
    int AnchorPosition = 0;
    int AnchorMin = 0;
    int AnchorMax = 0;
    float AnchorStatMultiplierForFirst = 0.0f;
    Data::KingsCupCurveType CurveTypeForAnchorToFirst = Data::KingsCupCurveType::Linear;
    Data::KingsCupCurveType CurveTypeForLastToAnchor = Data::KingsCupCurveType::Linear;
    int LastPlayerStat = 0;
    // Never negative: a negative value is stored as 0.
    int ProgressValue() const { return _progressValue; }
    void SetProgressValue(int value) { _progressValue = value < 0 ? 0 : value; }
    Data::TaskSubType DefaultTaskType = Data::TaskSubType::ScorePoint;
    Common::CardId CardId = Common::CardId::CleanShot;
    std::string CourtId;
    // Never negative: a negative value is stored as 0.
    int ScoreDifference() const { return _scoreDifference; }
    void SetScoreDifference(int value) { _scoreDifference = value < 0 ? 0 : value; }
    // No member until chosen.
    Common::BallPoint ShotType = static_cast<Common::BallPoint>(0);
    Common::LeaderboardType LeaderboardType = Common::LeaderboardType::Crown;
    Data::FeatureName FeatureName = Data::FeatureName::Tournament;
    Data::FreeTVRewardType FreeTVRewardType = Data::FreeTVRewardType::Gold;
    std::string BoxId;

    // --- actions ---
    void GameReset();
    void GameSpeed_X1();
    void GameSpeed_X5();
    void GameSpeed_X10();
    void IncreasePlayerScore_10();
    void IncreasePlayerScore_100();
    void EqualizeScore();
    void IncreaseCoin_1000() { IncreaseCoin(1000); }
    void IncreaseCoin_10000() { IncreaseCoin(10000); }
    void IncreaseCoin_500000() { IncreaseCoin(500000); }
    void IncreaseGem_50() { IncreaseGem(50); }
    void IncreaseGem_100() { IncreaseGem(100); }
    void IncreaseGem_1000() { IncreaseGem(1000); }
    void ResetLevel();
    void IncreaseLevel_1();
    void IncreaseLevel_10();
    void IncreaseXp_30();
    void IncreaseXp_300();
    void Matchmaking_ChangeMatchTypeNormalMode();
    void Matchmaking_ChangeMatchTypeBlacktop();
    void Matchmaking_AllowEnterMatch();
    void Matchmaking_EnterMatch();
    void MatchmakingAction_EndMatch_FreakBox();
    void MatchmakingAction_EndMatch_AnswerBox();
    void MatchmakingAction_EndMatch_DreamBox();
    void MatchmakingAction_EndMatch_MagicBox();
    void MatchmakingAction_EndMatch_KingBox();
    void MatchmakingAction_EndMatch_AirBox();
    void Blacktop_Initialize();
    void Blacktop_Activate();
    void Blacktop_EndMatch();
    void OpenBlacktopLastTournamentRewardsPopup();
    void GetBlacktopLeaderboard();
    void Characters_Initialize();
    void Characters_OpenCardPack();
    void Characters_OpenTutorialCardPack();
    void Characters_IncreaseCard();
    void ClaimRewardsDayReward();
    void RewardsRollDatesBack1Day();
    void SendLTVRequest();
    void LoadInterstitialVideo();
    void ShowInterstitialAd();
    void ShowMediationDebugger();
    void SeasonPass_UpdateXp();
    void SeasonPass_PurchaseTier();
    void SeasonPass_ClaimTier2FreeReward();
    void SeasonPass_ClaimTier1PremiumReward();
    void SeasonPass_Init();

    void FillTargetLeaderboardEntryDataList();
    void GetActiveTasksList();
    void IncreaseDefaultTaskProgress();
    void ClaimTaskRewards();
    void IncreaseUseSpecificPowerUpCardTaskProgress();
    void IncreaseWinMatchOnCourtTaskProgress();
    void IncreaseWinMatchWithScoreDifferenceTaskProgress();
    void IncreaseMakeSpecificShotTaskProgress();
    void IncreaseEarnStatsTaskProgress();
    void IncreasePlayFeatureTaskProgress();
    void IncreaseGetSpecificFreeTVRewardTaskProgress();
    void IncreaseOpenSpecificTimedBoxWithGemTaskProgress();
    void IncreaseOpenSpecificStoreBoxWithGemTaskProgress();

    // A stat of the leaderboard preview as a whole number: toward zero, NaN as 0, beyond the
    // int range the nearest end of it.
    static int StatToInt(float stat);

private:
    // True in the match scene once its managers are ready.
    bool AllowGameSceneSrOptionsManipulations() const;
    void IncreaseCoin(int amount);
    void IncreaseGem(int amount);
    void IncreasePlayerScore(int points);
    void ChangeMatchType(int matchType);
    void EndMatchWithBox(const std::string& boxId, const std::string& courtId);

    int _progressValue = 0;
    int _scoreDifference = 0;
};

}  // namespace Tessaly::Swishvale::Debug
