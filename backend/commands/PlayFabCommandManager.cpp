/*
 * Makes one command per table row and finds commands by function name for callers that have no
 * class at hand. Begin fills two views of the same objects: an array that owns them, indexed by
 * row for the lookup by class, and a list of plain pointers in row order for the lookup by name.
 * Both Request forms go through GetCommand and then hand over to the command, which does the
 * sending and reports the outcome itself. Before Begin the list is empty, so each name counts as
 * unknown.
 */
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
#include "backend/commands/PFC_ValidatePurchase.h"
#include "platform/core/Log.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {
PlayFabCommandManager& PlayFabCommandManager::Instance() {
    // Made on the first call and still without commands then; Begin has to run before a lookup can
    // find one.
    static PlayFabCommandManager instance;
    return instance;
}

PlayFabCommandManager::PlayFabCommandManager() = default;
PlayFabCommandManager::~PlayFabCommandManager() = default;

void PlayFabCommandManager::Begin() {
    // The list stands for both containers, since the loop-free expansion below fills them
    // together.
    if (!_commandList.empty()) {
        Platform::Log::Info("PlayFabCommandManager.Begin: the commands exist already and are kept");
        return;
    }
// The order matters: the plain pointer is taken before the move, because command is null
// afterwards. The pointer stays good, as the move hands over ownership and leaves the object where
// it is. Storing at the row of the same class is what lets Get use a static_cast without a check.
// make_unique needs the full class, so a row whose header is not included above does not compile.
#define TESSALY_PF_COMMAND_MAKE(type, name)                                           \
    {                                                                                 \
        auto command = std::make_unique<type>();                                      \
        command->Init(Contracts::name::NAME);                                         \
        _commandList.push_back(command.get());                                        \
        _commands[static_cast<std::size_t>(PFCommandRow::type)] = std::move(command); \
    }
    TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_MAKE)
#undef TESSALY_PF_COMMAND_MAKE
}

// Leaves both containers as they are, so pointers taken earlier stay valid and a following Begin
// finds the commands in place.
void PlayFabCommandManager::End() {}


IPFCommandRequest* PlayFabCommandManager::GetCommand(std::string_view functionName) const {
    // A linear search in row order. If two contracts had the same NAME, the earlier row would be
    // returned here, while both would stay reachable by class.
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
    // The result comes only through the command's events. A refusal, such as no network, can raise
    // the failure event before this call returns, so a handler has to be attached beforehand to
    // hear it. The pointer returned below therefore means that the name was found, not that the
    // request went out.
    command->Request(functionParams, forceUpdateData);
    return command;
}

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
