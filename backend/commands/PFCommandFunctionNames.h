/*
 * Maps the names the game's managers use to the function names the contracts carry, so a changed
 * contract NAME reaches users of these entries after a rebuild. Nothing runs here and no state is
 * held: the entries are compile-time pointers to text, grouped by the prefix before the
 * underscore. An entry fits wherever a function name is taken, such as PFCommandRequestBase::Init,
 * which keeps its own std::string.
 */
#pragma once

#include "contracts/AllowStartUnlockProcess.h"
#include "contracts/BlacktopActivate.h"
#include "contracts/BlacktopEndMatch.h"
#include "contracts/BlacktopInitialize.h"
#include "contracts/CharactersIncreaseCard.h"
#include "contracts/CharactersInitialize.h"
#include "contracts/CharactersLevelUp.h"
#include "contracts/CharactersLevelUpDefault.h"
#include "contracts/CharactersOpenCardPack.h"
#include "contracts/CharactersOpenTutorialCardPack.h"
#include "contracts/CharactersUpdateEquippedCharacter.h"
#include "contracts/ClaimTierReward.h"
#include "contracts/DezaZevorContinueWithGem.h"
#include "contracts/DezaZevorEnterWithGem.h"
#include "contracts/FinishUnlockProcess.h"
#include "contracts/FreeBoxInitialize.h"
#include "contracts/FreeBoxRefreshTimer.h"
#include "contracts/GetAIPlayerProfile.h"
#include "contracts/GetFreeTVRewardData.h"
#include "contracts/GetLastDayLeaderboard.h"
#include "contracts/GetLeaderboard.h"
#include "contracts/GetMatchEndLeaderboard.h"
#include "contracts/GetUserOfferData.h"
#include "contracts/GiveFreeTVBoxReward.h"
#include "contracts/GiveFreeTVCharacterCardPackReward.h"
#include "contracts/GiveFreeTVReward.h"
#include "contracts/GiveNoAdsReward.h"
#include "contracts/GrantVirtualCurrency.h"
#include "contracts/InitPlayerSeasonPassData.h"
#include "contracts/InitializeNoAdsReward.h"
#include "contracts/IsUnlockTimerCompleted.h"
#include "contracts/MatchmakingAllowEnterMatch.h"
#include "contracts/MatchmakingEndMatch.h"
#include "contracts/MatchmakingEnterMatch.h"
#include "contracts/OpenInventoryItemWithHC.h"
#include "contracts/ProcessCardBurn.h"
#include "contracts/PurchaseSeasonPassTier.h"
#include "contracts/SkipUnlockProcessWithAd.h"
#include "contracts/SkipUnlockProcessWithHC.h"
#include "contracts/SlotFullBoxOpenWithHC.h"
#include "contracts/StartUnlockProcess.h"
#include "contracts/UpdateCharacterPurchaseState.h"
#include "contracts/UpdateOfferState.h"
#include "contracts/UpdatePlayerProfileData.h"
#include "contracts/UpdateSeasonPassXp.h"
#include "contracts/UpdateVirtualCurrency.h"

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The game's names of the cloud functions, each its contract's NAME (the name sent, with the
// backend's version suffix), for the managers that still take a command by name.
struct PFCommandFunctionNames {
    // Static constexpr data members are implicitly inline, so this header can be included from
    // many sources without a separate definition. Each entry is a plain pointer: == between two
    // const char* compares addresses, not text, so compare through std::string or
    // std::string_view.
    static constexpr const char* MatchmakingAction_AllowEnterMatch =
        Contracts::MatchmakingAllowEnterMatch::NAME;
    // Allowing and entering are two functions from two contracts, and their parameters go by two
    // names as well: MatchmakingRequestData for the first, MatchmakingEnterMatchRequestData for
    // this one. Change the name and the record together.
    static constexpr const char* MatchmakingAction_EnterMatch = Contracts::MatchmakingEnterMatch::NAME;
    static constexpr const char* MatchmakingAction_EndMatch = Contracts::MatchmakingEndMatch::NAME;
    static constexpr const char* InventoryAction_AllowStartUnlockProcess =
        Contracts::AllowStartUnlockProcess::NAME;
    static constexpr const char* InventoryAction_StartUnlockProcess = Contracts::StartUnlockProcess::NAME;
    static constexpr const char* InventoryAction_FinishUnlockProcess = Contracts::FinishUnlockProcess::NAME;
    static constexpr const char* InventoryAction_IsUnlockTimerCompleted =
        Contracts::IsUnlockTimerCompleted::NAME;
    static constexpr const char* InventoryAction_SkipUnlockProcessWithHC =
        Contracts::SkipUnlockProcessWithHC::NAME;
    // The wording differs from the contract's, OpenWithHC here against OpenInventoryItemWithHC
    // there, so a text search for one spelling misses the other.
    static constexpr const char* InventoryAction_OpenWithHC = Contracts::OpenInventoryItemWithHC::NAME;
    // Not a variant of OpenWithHC to be chosen freely: it has its own contract, and its parameters
    // are SlotFullBoxOpenRequestData.
    static constexpr const char* InventoryAction_SlotFullBoxOpenWithHC =
        Contracts::SlotFullBoxOpenWithHC::NAME;
    static constexpr const char* InventoryAction_SkipUnlockProcessWithAd =
        Contracts::SkipUnlockProcessWithAd::NAME;
    static constexpr const char* InventoryVCAction_GrantVirtualCurrency =
        Contracts::GrantVirtualCurrency::NAME;
    // The same contract also types the PFC_UpdateVirtualCurrency command. That class name with its
    // PFC_ prefix is only a log name; this value is the one to send.
    static constexpr const char* InventoryVCAction_UpdateVirtualCurrency =
        Contracts::UpdateVirtualCurrency::NAME;
    static constexpr const char* OfferAction_GetUserOfferData = Contracts::GetUserOfferData::NAME;
    static constexpr const char* OfferAction_UpdateOfferState = Contracts::UpdateOfferState::NAME;
    static constexpr const char* FreeBoxAction_FreeBoxInitialize = Contracts::FreeBoxInitialize::NAME;
    static constexpr const char* FreeBoxAction_FreeBoxRefreshTimer = Contracts::FreeBoxRefreshTimer::NAME;
    // The FreeTV part moves into the prefix in this group, so GetRewardData here stands for the
    // contract GetFreeTVRewardData.
    static constexpr const char* FreeTVReward_GetRewardData = Contracts::GetFreeTVRewardData::NAME;
    static constexpr const char* FreeTVReward_GiveReward = Contracts::GiveFreeTVReward::NAME;
    // The plain, box and card-pack rewards are three functions. Every entry has the same type, so
    // a mix-up between them still compiles.
    static constexpr const char* FreeTVReward_GiveBoxReward = Contracts::GiveFreeTVBoxReward::NAME;
    static constexpr const char* FreeTVReward_GiveCharacterCardPackReward =
        Contracts::GiveFreeTVCharacterCardPackReward::NAME;
    static constexpr const char* PlayerProfileData_Update = Contracts::UpdatePlayerProfileData::NAME;
    static constexpr const char* SeasonPass_InitPlayerData = Contracts::InitPlayerSeasonPassData::NAME;
    // Shares its contract with the PFC_UpdateSeasonPassXp command, so a manager using the name and
    // code using the class refer to the same NAME.
    static constexpr const char* SeasonPass_UpdateXp = Contracts::UpdateSeasonPassXp::NAME;
    static constexpr const char* SeasonPass_PurchaseTier = Contracts::PurchaseSeasonPassTier::NAME;
    static constexpr const char* SeasonPass_ClaimTierReward = Contracts::ClaimTierReward::NAME;
    static constexpr const char* NoAdsReward_Initialize = Contracts::InitializeNoAdsReward::NAME;
    static constexpr const char* NoAdsReward_Give = Contracts::GiveNoAdsReward::NAME;
    static constexpr const char* CardBurn_Process = Contracts::ProcessCardBurn::NAME;
    static constexpr const char* Blacktop_Initialize = Contracts::BlacktopInitialize::NAME;
    static constexpr const char* Blacktop_Activate = Contracts::BlacktopActivate::NAME;
    static constexpr const char* Blacktop_EndMatch = Contracts::BlacktopEndMatch::NAME;
    // The Blacktop prefix exists only on this side; the contract is plain GetLeaderboard. The
    // match-end leaderboard is a separate function, listed under Leaderboard_ further down.
    static constexpr const char* Blacktop_GetLeaderboard = Contracts::GetLeaderboard::NAME;
    static constexpr const char* Blacktop_GetLastDayLeaderboard = Contracts::GetLastDayLeaderboard::NAME;
    static constexpr const char* DezaZevor_EnterWithGem = Contracts::DezaZevorEnterWithGem::NAME;
    static constexpr const char* DezaZevor_ContinueWithGem = Contracts::DezaZevorContinueWithGem::NAME;
    static constexpr const char* Characters_Initialize = Contracts::CharactersInitialize::NAME;
    static constexpr const char* Characters_IncreaseCard = Contracts::CharactersIncreaseCard::NAME;
    static constexpr const char* Characters_LevelUp = Contracts::CharactersLevelUp::NAME;
    // A function of its own, not LevelUp with a default argument; both entries must stay tied to
    // their separate contracts.
    static constexpr const char* Characters_LevelUpDefault = Contracts::CharactersLevelUpDefault::NAME;
    static constexpr const char* Characters_OpenCardPack = Contracts::CharactersOpenCardPack::NAME;
    static constexpr const char* Characters_OpenTutorialCardPack =
        Contracts::CharactersOpenTutorialCardPack::NAME;
    // Here the word Default appears only in the game's name, while the contract is
    // UpdateCharacterPurchaseState. In LevelUpDefault above, both sides carry it.
    static constexpr const char* Characters_UpdateDefaultCharacterPurchaseState =
        Contracts::UpdateCharacterPurchaseState::NAME;
    static constexpr const char* Characters_UpdateEquippedCharacter =
        Contracts::CharactersUpdateEquippedCharacter::NAME;
    static constexpr const char* Leaderboard_GetMatchEnd = Contracts::GetMatchEndLeaderboard::NAME;
    // Unrelated to PlayerProfileData_Update: this one reads through the GetAIPlayerProfile
    // contract, with AIPlayerProfileRequestData as its parameters.
    static constexpr const char* AI_GetPlayerProfile = Contracts::GetAIPlayerProfile::NAME;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
