#pragma once

#include <cstddef>

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The cloud-function commands, one row each: the command's class and the name of the
// function it sends (a constant of PFCommandFunctionNames), in the registry's list order.
// Adding a command is its row here and its header in the registry's source.
#define TESSALY_PF_COMMANDS(ROW) \
    ROW(PFC_MatchmakingAction_EnterMatch, MatchmakingAction_EnterMatch) \
    ROW(PFC_Matchmaking_AllowEnterMatch, MatchmakingAction_AllowEnterMatch) \
    ROW(PFC_MatchmakingAction_EndMatch, MatchmakingAction_EndMatch) \
    ROW(PFC_AllowStartUnlockProcess, InventoryAction_AllowStartUnlockProcess) \
    ROW(PFC_StartUnlockProcess, InventoryAction_StartUnlockProcess) \
    ROW(PFC_FinishUnlockProcess, InventoryAction_FinishUnlockProcess) \
    ROW(PFC_IsUnlockTimerCompleted, InventoryAction_IsUnlockTimerCompleted) \
    ROW(PFC_SkipUnlockProcessWithHC, InventoryAction_SkipUnlockProcessWithHC) \
    ROW(PFC_OpenInventoryItemWithHC, InventoryAction_OpenWithHC) \
    ROW(PFC_SlotFullBoxOpenWithHC, InventoryAction_SlotFullBoxOpenWithHC) \
    ROW(PFC_SkipUnlockProcessWithAd, InventoryAction_SkipUnlockProcessWithAd) \
    ROW(PFC_GrantVirtualCurrency, InventoryVCAction_GrantVirtualCurrency) \
    ROW(PFC_UpdateVirtualCurrency, InventoryVCAction_UpdateVirtualCurrency) \
    ROW(PFC_GetUserOfferData, OfferAction_GetUserOfferData) \
    ROW(PFC_UpdateOfferState, OfferAction_UpdateOfferState) \
    ROW(PFC_FreeBoxInitialize, FreeBoxAction_FreeBoxInitialize) \
    ROW(PFC_FreeBoxRefreshTimer, FreeBoxAction_FreeBoxRefreshTimer) \
    ROW(PFC_GetFreeTVRewardData, FreeTVReward_GetRewardData) \
    ROW(PFC_GiveFreeTVReward, FreeTVReward_GiveReward) \
    ROW(PFC_GiveFreeTVBoxReward, FreeTVReward_GiveBoxReward) \
    ROW(PFC_GiveFreeTVCharacterCardPackReward, FreeTVReward_GiveCharacterCardPackReward) \
    ROW(PFC_UpdatePlayerProfileData, PlayerProfileData_Update) \
    ROW(PFC_InitPlayerSeasonPassData, SeasonPass_InitPlayerData) \
    ROW(PFC_UpdateSeasonPassXp, SeasonPass_UpdateXp) \
    ROW(PFC_PurchaseSeasonPassTier, SeasonPass_PurchaseTier) \
    ROW(PFC_ClaimTierReward, SeasonPass_ClaimTierReward) \
    ROW(PFC_InitializeNoAdsReward, NoAdsReward_Initialize) \
    ROW(PFC_GiveNoAdsReward, NoAdsReward_Give) \
    ROW(PFC_ProcessCardBurn, CardBurn_Process) \
    ROW(PFC_BlacktopInitialize, Blacktop_Initialize) \
    ROW(PFC_BlacktopActivate, Blacktop_Activate) \
    ROW(PFC_BlacktopEndMatch, Blacktop_EndMatch) \
    ROW(PFC_GetLeaderboard, Blacktop_GetLeaderboard) \
    ROW(PFC_GetLastDayLeaderboard, Blacktop_GetLastDayLeaderboard) \
    ROW(PFC_DezaZevorEnterWithGem, DezaZevor_EnterWithGem) \
    ROW(PFC_DezaZevorContinueWithGem, DezaZevor_ContinueWithGem) \
    ROW(PFC_Characters_Initialize, Characters_Initialize) \
    ROW(PFC_Characters_UpdateEquippedCharacter, Characters_UpdateEquippedCharacter) \
    ROW(PFC_Characters_LevelUp, Characters_LevelUp) \
    ROW(PFC_Characters_LevelUpDefault, Characters_LevelUpDefault) \
    ROW(PFC_Characters_OpenCardPack, Characters_OpenCardPack) \
    ROW(PFC_Characters_OpenTutorialCardPack, Characters_OpenTutorialCardPack) \
    ROW(PFC_UpdateCharacterPurchaseState, Characters_UpdateDefaultCharacterPurchaseState) \
    ROW(PFC_Characters_IncreaseCard, Characters_IncreaseCard) \
    ROW(PFC_GetMatchEndLeaderboard, Leaderboard_GetMatchEnd) \
    ROW(PFC_GetAIPlayerProfile, AI_GetPlayerProfile)

#define TESSALY_PF_COMMAND_CLASS(type, name) class type;
TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_CLASS)
#undef TESSALY_PF_COMMAND_CLASS

// The commands' places in the registry, by class.
enum class PFCommandRow : std::size_t {
#define TESSALY_PF_COMMAND_ROW(type, name) type,
    TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_ROW)
#undef TESSALY_PF_COMMAND_ROW
};

#define TESSALY_PF_COMMAND_COUNT(type, name) +1
inline constexpr std::size_t PF_COMMAND_COUNT = 0 TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_COUNT);
#undef TESSALY_PF_COMMAND_COUNT

// The row of a command class; a class without a row has none, so Get<T> does not compile.
template <typename TCommand>
struct PFCommandRowOf;
#define TESSALY_PF_COMMAND_ROW_OF(type, name)                    \
    template <>                                                  \
    struct PFCommandRowOf<type> {                                \
        static constexpr PFCommandRow ROW = PFCommandRow::type;  \
    };
TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_ROW_OF)
#undef TESSALY_PF_COMMAND_ROW_OF

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
