#include "backend/commands/PlayFabCommandManager.h"

#include <string>

#include "backend/commands/PFC_AllowStartUnlockProcess.h"
#include "backend/commands/PFC_BlacktopActivate.h"
#include "backend/commands/PFC_BlacktopEndMatch.h"
#include "backend/commands/PFC_BlacktopInitialize.h"
#include "backend/commands/PFC_Characters_IncreaseCard.h"
#include "backend/commands/PFC_Characters_Initialize.h"
#include "backend/commands/PFC_Characters_LevelUp.h"
#include "backend/commands/PFC_Characters_LevelUpDefault.h"
#include "backend/commands/PFC_Characters_OpenCardPack.h"
#include "backend/commands/PFC_Characters_OpenTutorialCardPack.h"
#include "backend/commands/PFC_Characters_UpdateEquippedCharacter.h"
#include "backend/commands/PFC_ClaimTierReward.h"
#include "backend/commands/PFC_DezaZevorContinueWithGem.h"
#include "backend/commands/PFC_DezaZevorEnterWithGem.h"
#include "backend/commands/PFC_FinishUnlockProcess.h"
#include "backend/commands/PFC_FreeBoxInitialize.h"
#include "backend/commands/PFC_FreeBoxRefreshTimer.h"
#include "backend/commands/PFC_GetAIPlayerProfile.h"
#include "backend/commands/PFC_GetFreeTVRewardData.h"
#include "backend/commands/PFC_GetLastDayLeaderboard.h"
#include "backend/commands/PFC_GetLeaderboard.h"
#include "backend/commands/PFC_GetMatchEndLeaderboard.h"
#include "backend/commands/PFC_GetUserOfferData.h"
#include "backend/commands/PFC_GiveFreeTVBoxReward.h"
#include "backend/commands/PFC_GiveFreeTVCharacterCardPackReward.h"
#include "backend/commands/PFC_GiveFreeTVReward.h"
#include "backend/commands/PFC_GiveNoAdsReward.h"
#include "backend/commands/PFC_GrantVirtualCurrency.h"
#include "backend/commands/PFC_InitPlayerSeasonPassData.h"
#include "backend/commands/PFC_InitializeNoAdsReward.h"
#include "backend/commands/PFC_IsUnlockTimerCompleted.h"
#include "backend/commands/PFC_MatchmakingAction_EndMatch.h"
#include "backend/commands/PFC_MatchmakingAction_EnterMatch.h"
#include "backend/commands/PFC_Matchmaking_AllowEnterMatch.h"
#include "backend/commands/PFC_OpenInventoryItemWithHC.h"
#include "backend/commands/PFC_ProcessCardBurn.h"
#include "backend/commands/PFC_PurchaseSeasonPassTier.h"
#include "backend/commands/PFC_SkipUnlockProcessWithAd.h"
#include "backend/commands/PFC_SkipUnlockProcessWithHC.h"
#include "backend/commands/PFC_SlotFullBoxOpenWithHC.h"
#include "backend/commands/PFC_StartUnlockProcess.h"
#include "backend/commands/PFC_UpdateCharacterPurchaseState.h"
#include "backend/commands/PFC_UpdateOfferState.h"
#include "backend/commands/PFC_UpdatePlayerProfileData.h"
#include "backend/commands/PFC_UpdateSeasonPassXp.h"
#include "backend/commands/PFC_UpdateVirtualCurrency.h"
#include "backend/commands/PFCommandFunctionNames.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {
namespace {

template <typename TCommand>
void Make(std::unique_ptr<TCommand>& field, const char* functionName) {
    field = std::make_unique<TCommand>();
    field->Init(functionName);
}

}  // namespace

PlayFabCommandManager& PlayFabCommandManager::Instance() {
    static PlayFabCommandManager instance;
    return instance;
}

PlayFabCommandManager::PlayFabCommandManager() = default;
PlayFabCommandManager::~PlayFabCommandManager() = default;

void PlayFabCommandManager::Begin() {
    if (!_commandList.empty()) {
        Platform::Log::Info("PlayFabCommandManager.Begin: the commands exist already and are kept");
        return;
    }
    CreateCommands();
    CreateCommandList();
}

void PlayFabCommandManager::End() {}

void PlayFabCommandManager::LogWrongClass(std::string_view owner, std::string_view functionName) {
    Platform::Log::Error("[{0}] - OnBegin: the command of {1} is of another class", owner, functionName);
}

IPFCommandRequest* PlayFabCommandManager::GetCommand(std::string_view functionName) const {
    for (IPFCommandRequest* command : _commandList) {
        if (command->FunctionName() == functionName) return command;
    }
    return nullptr;
}

IPFCommandRequest* PlayFabCommandManager::Request(std::string_view functionName, bool forceUpdateData) {
    return Request(functionName, Platform::Json::object(), forceUpdateData);
}

IPFCommandRequest* PlayFabCommandManager::Request(std::string_view functionName,
                                                  const Platform::Json& functionParams,
                                                  bool forceUpdateData) {
    IPFCommandRequest* command = GetCommand(functionName);
    if (command == nullptr) {
        Platform::Log::Warning("PlayFabCommandManager.Request: no command is named {0}; nothing sent",
                               std::string(functionName));
        return nullptr;
    }
    command->Request(functionParams, forceUpdateData);
    return command;
}

void PlayFabCommandManager::CreateCommands() {
    Make(_command_MatchmakingAction_AllowEnterMatch,
         PFCommandFunctionNames::MatchmakingAction_AllowEnterMatch);
    Make(_command_MatchmakingAction_EnterMatch, PFCommandFunctionNames::MatchmakingAction_EnterMatch);
    Make(_command_MatchmakingAction_EndMatch, PFCommandFunctionNames::MatchmakingAction_EndMatch);
    Make(_command_InventoryAction_AllowStartUnlockProcess,
         PFCommandFunctionNames::InventoryAction_AllowStartUnlockProcess);
    Make(_command_InventoryAction_StartUnlockProcess,
         PFCommandFunctionNames::InventoryAction_StartUnlockProcess);
    Make(_command_InventoryAction_FinishUnlockProcess,
         PFCommandFunctionNames::InventoryAction_FinishUnlockProcess);
    Make(_command_InventoryAction_IsUnlockTimerCompleted,
         PFCommandFunctionNames::InventoryAction_IsUnlockTimerCompleted);
    Make(_command_InventoryAction_SkipUnlockProcessWithHC,
         PFCommandFunctionNames::InventoryAction_SkipUnlockProcessWithHC);
    Make(_command_InventoryAction_OpenWithHC, PFCommandFunctionNames::InventoryAction_OpenWithHC);
    Make(_command_InventoryAction_SlotFullBoxOpenWithHC,
         PFCommandFunctionNames::InventoryAction_SlotFullBoxOpenWithHC);
    Make(_command_InventoryAction_SkipUnlockProcessWithAd,
         PFCommandFunctionNames::InventoryAction_SkipUnlockProcessWithAd);
    Make(_command_InventoryVCAction_GrantVirtualCurrency,
         PFCommandFunctionNames::InventoryVCAction_GrantVirtualCurrency);
    Make(_command_InventoryVCAction_UpdateVirtualCurrency,
         PFCommandFunctionNames::InventoryVCAction_UpdateVirtualCurrency);
    Make(_command_OfferAction_GetUserOfferData, PFCommandFunctionNames::OfferAction_GetUserOfferData);
    Make(_command_OfferAction_UpdateOfferState, PFCommandFunctionNames::OfferAction_UpdateOfferState);
    Make(_command_FreeBoxAction_FreeBoxInitialize, PFCommandFunctionNames::FreeBoxAction_FreeBoxInitialize);
    Make(_command_FreeBoxAction_FreeBoxRefreshTimer,
         PFCommandFunctionNames::FreeBoxAction_FreeBoxRefreshTimer);
    Make(_command_FreeTVReward_GetRewardData, PFCommandFunctionNames::FreeTVReward_GetRewardData);
    Make(_command_FreeTVReward_GiveReward, PFCommandFunctionNames::FreeTVReward_GiveReward);
    Make(_command_FreeTVReward_GiveBoxReward, PFCommandFunctionNames::FreeTVReward_GiveBoxReward);
    Make(_command_FreeTVReward_GiveCharacterCardPackReward,
         PFCommandFunctionNames::FreeTVReward_GiveCharacterCardPackReward);
    Make(_command_PlayerProfileData_Update, PFCommandFunctionNames::PlayerProfileData_Update);
    Make(_command_SeasonPass_InitPlayerData, PFCommandFunctionNames::SeasonPass_InitPlayerData);
    Make(_command_SeasonPass_UpdateXp, PFCommandFunctionNames::SeasonPass_UpdateXp);
    Make(_command_SeasonPass_PurchaseTier, PFCommandFunctionNames::SeasonPass_PurchaseTier);
    Make(_command_SeasonPass_ClaimTierReward, PFCommandFunctionNames::SeasonPass_ClaimTierReward);
    Make(_command_NoAdsReward_Initialize, PFCommandFunctionNames::NoAdsReward_Initialize);
    Make(_command_NoAdsReward_Give, PFCommandFunctionNames::NoAdsReward_Give);
    Make(_command_CardBurn_Process, PFCommandFunctionNames::CardBurn_Process);
    Make(_command_Blacktop_Initialize, PFCommandFunctionNames::Blacktop_Initialize);
    Make(_command_Blacktop_Activate, PFCommandFunctionNames::Blacktop_Activate);
    Make(_command_Blacktop_EndMatch, PFCommandFunctionNames::Blacktop_EndMatch);
    Make(_command_Blacktop_GetLeaderboard, PFCommandFunctionNames::Blacktop_GetLeaderboard);
    Make(_command_Blacktop_GetLastDayLeaderboard, PFCommandFunctionNames::Blacktop_GetLastDayLeaderboard);
    Make(_command_DezaZevor_EnterWithGem, PFCommandFunctionNames::DezaZevor_EnterWithGem);
    Make(_command_DezaZevor_ContinueWithGem, PFCommandFunctionNames::DezaZevor_ContinueWithGem);
    Make(_command_Characters_Initialize, PFCommandFunctionNames::Characters_Initialize);
    Make(_command_Characters_IncreaseCard, PFCommandFunctionNames::Characters_IncreaseCard);
    Make(_command_Characters_LevelUp, PFCommandFunctionNames::Characters_LevelUp);
    Make(_command_Characters_LevelUpDefault, PFCommandFunctionNames::Characters_LevelUpDefault);
    Make(_command_Characters_OpenCardPack, PFCommandFunctionNames::Characters_OpenCardPack);
    Make(_command_Characters_OpenTutorialCardPack, PFCommandFunctionNames::Characters_OpenTutorialCardPack);
    Make(_command_Characters_UpdateDefaultCharacterPurchaseState,
         PFCommandFunctionNames::Characters_UpdateDefaultCharacterPurchaseState);
    Make(_command_Characters_UpdateEquippedCharacter,
         PFCommandFunctionNames::Characters_UpdateEquippedCharacter);
    Make(_command_Leaderboard_GetMatchEnd, PFCommandFunctionNames::Leaderboard_GetMatchEnd);
    Make(_command_AI_GetPlayerProfile, PFCommandFunctionNames::AI_GetPlayerProfile);
}

void PlayFabCommandManager::CreateCommandList() {
    _commandList = {
        _command_MatchmakingAction_EnterMatch.get(),
        _command_MatchmakingAction_AllowEnterMatch.get(),
        _command_MatchmakingAction_EndMatch.get(),
        _command_InventoryAction_AllowStartUnlockProcess.get(),
        _command_InventoryAction_StartUnlockProcess.get(),
        _command_InventoryAction_FinishUnlockProcess.get(),
        _command_InventoryAction_IsUnlockTimerCompleted.get(),
        _command_InventoryAction_SkipUnlockProcessWithHC.get(),
        _command_InventoryAction_OpenWithHC.get(),
        _command_InventoryAction_SlotFullBoxOpenWithHC.get(),
        _command_InventoryAction_SkipUnlockProcessWithAd.get(),
        _command_InventoryVCAction_GrantVirtualCurrency.get(),
        _command_InventoryVCAction_UpdateVirtualCurrency.get(),
        _command_OfferAction_GetUserOfferData.get(),
        _command_OfferAction_UpdateOfferState.get(),
        _command_FreeBoxAction_FreeBoxInitialize.get(),
        _command_FreeBoxAction_FreeBoxRefreshTimer.get(),
        _command_FreeTVReward_GetRewardData.get(),
        _command_FreeTVReward_GiveReward.get(),
        _command_FreeTVReward_GiveBoxReward.get(),
        _command_FreeTVReward_GiveCharacterCardPackReward.get(),
        _command_PlayerProfileData_Update.get(),
        _command_SeasonPass_InitPlayerData.get(),
        _command_SeasonPass_UpdateXp.get(),
        _command_SeasonPass_PurchaseTier.get(),
        _command_SeasonPass_ClaimTierReward.get(),
        _command_NoAdsReward_Initialize.get(),
        _command_NoAdsReward_Give.get(),
        _command_CardBurn_Process.get(),
        _command_Blacktop_Initialize.get(),
        _command_Blacktop_Activate.get(),
        _command_Blacktop_EndMatch.get(),
        _command_Blacktop_GetLeaderboard.get(),
        _command_Blacktop_GetLastDayLeaderboard.get(),
        _command_DezaZevor_EnterWithGem.get(),
        _command_DezaZevor_ContinueWithGem.get(),
        _command_Characters_Initialize.get(),
        _command_Characters_UpdateEquippedCharacter.get(),
        _command_Characters_LevelUp.get(),
        _command_Characters_LevelUpDefault.get(),
        _command_Characters_OpenCardPack.get(),
        _command_Characters_OpenTutorialCardPack.get(),
        _command_Characters_UpdateDefaultCharacterPurchaseState.get(),
        _command_Characters_IncreaseCard.get(),
        _command_Leaderboard_GetMatchEnd.get(),
        _command_AI_GetPlayerProfile.get(),
    };
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
