#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "backend/commands/IPFCommandRequest.h"
#include "platform/json/Json.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

class PFC_Matchmaking_AllowEnterMatch;
class PFC_MatchmakingAction_EnterMatch;
class PFC_MatchmakingAction_EndMatch;
class PFC_AllowStartUnlockProcess;
class PFC_StartUnlockProcess;
class PFC_FinishUnlockProcess;
class PFC_IsUnlockTimerCompleted;
class PFC_SkipUnlockProcessWithHC;
class PFC_OpenInventoryItemWithHC;
class PFC_SlotFullBoxOpenWithHC;
class PFC_SkipUnlockProcessWithAd;
class PFC_GrantVirtualCurrency;
class PFC_UpdateVirtualCurrency;
class PFC_GetUserOfferData;
class PFC_UpdateOfferState;
class PFC_FreeBoxInitialize;
class PFC_FreeBoxRefreshTimer;
class PFC_GetFreeTVRewardData;
class PFC_GiveFreeTVReward;
class PFC_GiveFreeTVBoxReward;
class PFC_GiveFreeTVCharacterCardPackReward;
class PFC_UpdatePlayerProfileData;
class PFC_InitPlayerSeasonPassData;
class PFC_UpdateSeasonPassXp;
class PFC_PurchaseSeasonPassTier;
class PFC_ClaimTierReward;
class PFC_InitializeNoAdsReward;
class PFC_GiveNoAdsReward;
class PFC_ProcessCardBurn;
class PFC_BlacktopInitialize;
class PFC_BlacktopActivate;
class PFC_BlacktopEndMatch;
class PFC_GetLeaderboard;
class PFC_GetLastDayLeaderboard;
class PFC_DezaZevorEnterWithGem;
class PFC_DezaZevorContinueWithGem;
class PFC_Characters_Initialize;
class PFC_Characters_IncreaseCard;
class PFC_Characters_LevelUp;
class PFC_Characters_LevelUpDefault;
class PFC_Characters_OpenCardPack;
class PFC_Characters_OpenTutorialCardPack;
class PFC_UpdateCharacterPurchaseState;
class PFC_Characters_UpdateEquippedCharacter;
class PFC_GetMatchEndLeaderboard;
class PFC_GetAIPlayerProfile;

// The registry of the cloud-function commands: one command object per function, made once
// and shared by every feature for the whole run. A feature never makes a command itself: it
// takes its command by function name, keeps it, subscribes to its events and sends it.
//
//     auto* command = PlayFabCommandManager::Instance().GetCommand<PFC_StartUnlockProcess>(
//         PFCommandFunctionNames::InventoryAction_StartUnlockProcess);
//
// Commands live as long as their registry; the game's registry (Instance) lives for the run.
// Main thread only.
class PlayFabCommandManager {
public:
    // The game's one registry.
    static PlayFabCommandManager& Instance();

    // A registry without commands until Begin. The game uses Instance; tests make their own.
    PlayFabCommandManager();
    ~PlayFabCommandManager();
    PlayFabCommandManager(const PlayFabCommandManager&) = delete;
    PlayFabCommandManager& operator=(const PlayFabCommandManager&) = delete;

    // Makes the 46 commands and their list. Once only: a later Begin (the backend service is
    // built again after a restart) keeps the commands, so nobody holding one is left with a
    // dangling command.
    void Begin();
    void End();

    // The command whose function name is exactly this (case counts, the version suffix
    // too); nullptr for any other name.
    IPFCommandRequest* GetCommand(std::string_view functionName) const;
    static void LogWrongClass(std::string_view owner, std::string_view functionName);
    // The same, as the command's own class; nullptr when the name is not of that class.
    template <typename TCommand>
    TCommand* GetCommand(std::string_view functionName) const {
        return dynamic_cast<TCommand*>(GetCommand(functionName));
    }
    // A manager's begin: the command of that class into `field`; a command of another class
    // under the name is a wiring fault, logged as an error for `owner` (the field stays empty).
    template <typename TCommand>
    void TakeCommand(TCommand*& field, std::string_view functionName, std::string_view owner) const {
        field = GetCommand<TCommand>(functionName);
        if (field == nullptr && GetCommand(functionName) != nullptr) LogWrongClass(owner, functionName);
    }

    // GetCommand, then its timed send with {} or with the parameters; returns the command.
    // An unknown name sends nothing, logs a warning and returns nullptr. (The debug panel's
    // way; features keep their command and send it themselves.)
    IPFCommandRequest* Request(std::string_view functionName, bool forceUpdateData);
    IPFCommandRequest* Request(std::string_view functionName, const Platform::Json& functionParams,
                               bool forceUpdateData);

    // The Data of the command's last reply as T; nullptr when the name is unknown, no reply
    // with data has come yet, or its data is of another record type.
    template <typename T>
    const T* GetResponseData(std::string_view functionName) const {
        IPFCommandRequest* command = GetCommand(functionName);
        return command ? dynamic_cast<const T*>(command->ResponseData()) : nullptr;
    }

    // The commands in the registry's list order; empty before Begin.
    const std::vector<IPFCommandRequest*>& CommandList() const { return _commandList; }

private:
    void CreateCommands();
    void CreateCommandList();

    std::unique_ptr<PFC_Matchmaking_AllowEnterMatch> _command_MatchmakingAction_AllowEnterMatch;
    std::unique_ptr<PFC_MatchmakingAction_EnterMatch> _command_MatchmakingAction_EnterMatch;
    std::unique_ptr<PFC_MatchmakingAction_EndMatch> _command_MatchmakingAction_EndMatch;
    std::unique_ptr<PFC_AllowStartUnlockProcess> _command_InventoryAction_AllowStartUnlockProcess;
    std::unique_ptr<PFC_StartUnlockProcess> _command_InventoryAction_StartUnlockProcess;
    std::unique_ptr<PFC_FinishUnlockProcess> _command_InventoryAction_FinishUnlockProcess;
    std::unique_ptr<PFC_IsUnlockTimerCompleted> _command_InventoryAction_IsUnlockTimerCompleted;
    std::unique_ptr<PFC_SkipUnlockProcessWithHC> _command_InventoryAction_SkipUnlockProcessWithHC;
    std::unique_ptr<PFC_OpenInventoryItemWithHC> _command_InventoryAction_OpenWithHC;
    std::unique_ptr<PFC_SlotFullBoxOpenWithHC> _command_InventoryAction_SlotFullBoxOpenWithHC;
    std::unique_ptr<PFC_SkipUnlockProcessWithAd> _command_InventoryAction_SkipUnlockProcessWithAd;
    std::unique_ptr<PFC_GrantVirtualCurrency> _command_InventoryVCAction_GrantVirtualCurrency;
    std::unique_ptr<PFC_UpdateVirtualCurrency> _command_InventoryVCAction_UpdateVirtualCurrency;
    std::unique_ptr<PFC_GetUserOfferData> _command_OfferAction_GetUserOfferData;
    std::unique_ptr<PFC_UpdateOfferState> _command_OfferAction_UpdateOfferState;
    std::unique_ptr<PFC_FreeBoxInitialize> _command_FreeBoxAction_FreeBoxInitialize;
    std::unique_ptr<PFC_FreeBoxRefreshTimer> _command_FreeBoxAction_FreeBoxRefreshTimer;
    std::unique_ptr<PFC_GetFreeTVRewardData> _command_FreeTVReward_GetRewardData;
    std::unique_ptr<PFC_GiveFreeTVReward> _command_FreeTVReward_GiveReward;
    std::unique_ptr<PFC_GiveFreeTVBoxReward> _command_FreeTVReward_GiveBoxReward;
    std::unique_ptr<PFC_GiveFreeTVCharacterCardPackReward> _command_FreeTVReward_GiveCharacterCardPackReward;
    std::unique_ptr<PFC_UpdatePlayerProfileData> _command_PlayerProfileData_Update;
    std::unique_ptr<PFC_InitPlayerSeasonPassData> _command_SeasonPass_InitPlayerData;
    std::unique_ptr<PFC_UpdateSeasonPassXp> _command_SeasonPass_UpdateXp;
    std::unique_ptr<PFC_PurchaseSeasonPassTier> _command_SeasonPass_PurchaseTier;
    std::unique_ptr<PFC_ClaimTierReward> _command_SeasonPass_ClaimTierReward;
    std::unique_ptr<PFC_InitializeNoAdsReward> _command_NoAdsReward_Initialize;
    std::unique_ptr<PFC_GiveNoAdsReward> _command_NoAdsReward_Give;
    std::unique_ptr<PFC_ProcessCardBurn> _command_CardBurn_Process;
    std::unique_ptr<PFC_BlacktopInitialize> _command_Blacktop_Initialize;
    std::unique_ptr<PFC_BlacktopActivate> _command_Blacktop_Activate;
    std::unique_ptr<PFC_BlacktopEndMatch> _command_Blacktop_EndMatch;
    std::unique_ptr<PFC_GetLeaderboard> _command_Blacktop_GetLeaderboard;
    std::unique_ptr<PFC_GetLastDayLeaderboard> _command_Blacktop_GetLastDayLeaderboard;
    std::unique_ptr<PFC_DezaZevorEnterWithGem> _command_DezaZevor_EnterWithGem;
    std::unique_ptr<PFC_DezaZevorContinueWithGem> _command_DezaZevor_ContinueWithGem;
    std::unique_ptr<PFC_Characters_Initialize> _command_Characters_Initialize;
    std::unique_ptr<PFC_Characters_IncreaseCard> _command_Characters_IncreaseCard;
    std::unique_ptr<PFC_Characters_LevelUp> _command_Characters_LevelUp;
    std::unique_ptr<PFC_Characters_LevelUpDefault> _command_Characters_LevelUpDefault;
    std::unique_ptr<PFC_Characters_OpenCardPack> _command_Characters_OpenCardPack;
    std::unique_ptr<PFC_Characters_OpenTutorialCardPack> _command_Characters_OpenTutorialCardPack;
    std::unique_ptr<PFC_UpdateCharacterPurchaseState> _command_Characters_UpdateDefaultCharacterPurchaseState;
    std::unique_ptr<PFC_Characters_UpdateEquippedCharacter> _command_Characters_UpdateEquippedCharacter;
    std::unique_ptr<PFC_GetMatchEndLeaderboard> _command_Leaderboard_GetMatchEnd;
    std::unique_ptr<PFC_GetAIPlayerProfile> _command_AI_GetPlayerProfile;
    std::vector<IPFCommandRequest*> _commandList;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
