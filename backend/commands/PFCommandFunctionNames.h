#pragma once

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The names of the backend's cloud functions. The constant's name is the game's name for the
// function; its value, with the backend's version suffix, is the name sent.
struct PFCommandFunctionNames {
    static constexpr const char* MatchmakingAction_AllowEnterMatch = "MatchmakingAction_AllowEnterMatch_v2";
    static constexpr const char* MatchmakingAction_EnterMatch = "MatchmakingAction_EnterMatch_v2";
    static constexpr const char* MatchmakingAction_EndMatch = "MatchmakingAction_EndMatch_v5";
    static constexpr const char* InventoryAction_AllowStartUnlockProcess =
        "InventoryItemAction_AllowStartUnlockProcess";
    static constexpr const char* InventoryAction_StartUnlockProcess =
        "InventoryItemAction_StartUnlockProcess_v2";
    static constexpr const char* InventoryAction_FinishUnlockProcess =
        "InventoryItemAction_FinishUnlockProcess";
    static constexpr const char* InventoryAction_IsUnlockTimerCompleted =
        "InventoryItemAction_IsUnlockTimerCompleted";
    static constexpr const char* InventoryAction_SkipUnlockProcessWithHC =
        "InventoryItemAction_SkipUnlockProcessWithHardCurrency_v2";
    static constexpr const char* InventoryAction_OpenWithHC = "InventoryItemAction_OpenWithHardCurrency_v2";
    static constexpr const char* InventoryAction_SlotFullBoxOpenWithHC =
        "InventoryItemAction_SlotFullBoxOpenWithHardCurrency_v2";
    static constexpr const char* InventoryAction_SkipUnlockProcessWithAd =
        "InventoryItem_SkipUnlockProcessWithAd";
    static constexpr const char* InventoryVCAction_GrantVirtualCurrency =
        "InventoryVCAction_GrantVirtualCurrency";
    static constexpr const char* InventoryVCAction_UpdateVirtualCurrency =
        "InventoryVCAction_UpdateVirtualCurrency";
    static constexpr const char* OfferAction_GetUserOfferData = "OfferAction_GetUserOfferData_v2";
    static constexpr const char* OfferAction_UpdateOfferState = "OfferAction_UpdateOfferState_v2";
    static constexpr const char* FreeBoxAction_FreeBoxInitialize = "FreeBoxAction_Initialize_v2";
    static constexpr const char* FreeBoxAction_FreeBoxRefreshTimer = "FreeBoxAction_RefreshTimer_v2";
    static constexpr const char* FreeTVReward_GetRewardData = "FreeTVReward_GetRewardData_v3";
    static constexpr const char* FreeTVReward_GiveReward = "FreeTVReward_GiveReward_v3";
    static constexpr const char* FreeTVReward_GiveBoxReward = "FreeTVReward_GiveBoxReward_v3";
    static constexpr const char* FreeTVReward_GiveCharacterCardPackReward =
        "FreeTVReward_GiveCharacterCardPackReward_v3";
    static constexpr const char* PlayerProfileData_Update = "Player_UpdateProfile";
    static constexpr const char* SeasonPass_InitPlayerData = "SeasonPass_InitPlayerData_v4";
    static constexpr const char* SeasonPass_UpdateXp = "SeasonPass_UpdateXp_v4";
    static constexpr const char* SeasonPass_PurchaseTier = "SeasonPass_PurchaseTier_v4";
    static constexpr const char* SeasonPass_ClaimTierReward = "SeasonPass_ClaimTierReward_v4";
    static constexpr const char* NoAdsReward_Initialize = "NoAdsReward_Initialize";
    static constexpr const char* NoAdsReward_Give = "NoAdsReward_Give";
    static constexpr const char* CardBurn_Process = "CardBurn_Process";
    static constexpr const char* Blacktop_Initialize = "Blacktop_Initialize";
    static constexpr const char* Blacktop_Activate = "Blacktop_Activate";
    static constexpr const char* Blacktop_EndMatch = "Blacktop_EndMatch_v2";
    static constexpr const char* Blacktop_GetLeaderboard = "Blacktop_GetLeaderboard";
    static constexpr const char* Blacktop_GetLastDayLeaderboard = "Blacktop_GetLastDayLeaderboard";
    static constexpr const char* DezaZevor_EnterWithGem = "DezaZevor_EnterWithGem";
    static constexpr const char* DezaZevor_ContinueWithGem = "DezaZevor_ContinueWithGem";
    static constexpr const char* Characters_Initialize = "Characters_Initialize_v2";
    static constexpr const char* Characters_IncreaseCard = "Characters_IncreaseCard_v3";
    static constexpr const char* Characters_LevelUp = "Characters_LevelUp_v3";
    static constexpr const char* Characters_LevelUpDefault = "Characters_LevelUpDefault_v3";
    static constexpr const char* Characters_OpenCardPack = "Characters_OpenCardPack_v3";
    static constexpr const char* Characters_OpenTutorialCardPack = "Characters_OpenTutorialCardPack_v3";
    static constexpr const char* Characters_UpdateDefaultCharacterPurchaseState =
        "Characters_UpdateDefaultCharacterPurchaseState_v3";
    static constexpr const char* Characters_UpdateEquippedCharacter = "Characters_UpdateEquippedCharacter_v3";
    static constexpr const char* Leaderboard_GetMatchEnd = "GetMatchEndLeaderboard";
    static constexpr const char* AI_GetPlayerProfile = "AI_GetPlayerProfile";
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
