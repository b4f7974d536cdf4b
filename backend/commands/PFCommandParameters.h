#pragma once

#include "contracts/AllowStartUnlockProcess.h"
#include "contracts/CharacterRequest.h"
#include "contracts/CharactersIncreaseCard.h"
#include "contracts/CharactersOpenCardPack.h"
#include "contracts/CharactersUpdateEquippedCharacter.h"
#include "contracts/ClaimTierReward.h"
#include "contracts/DezaZevorContinueWithGem.h"
#include "contracts/GetAIPlayerProfile.h"
#include "contracts/GiveFreeTVReward.h"
#include "contracts/GrantVirtualCurrency.h"
#include "contracts/InventoryItemRequest.h"
#include "contracts/MatchmakingAllowEnterMatch.h"
#include "contracts/MatchmakingEndMatch.h"
#include "contracts/MatchmakingEnterMatch.h"
#include "contracts/SlotFullBoxOpenWithHC.h"
#include "contracts/UpdateOfferState.h"
#include "contracts/UpdatePlayerProfileData.h"
#include "contracts/UpdateVirtualCurrency.h"

// The game's names of the cloud functions' request records, which the contracts define (each
// goes out as the JSON object "FunctionParameter").
namespace Tessaly::Swishvale::Infrastructure::Backend {

using GrantVirtualCurrencyRewardRequestData = Contracts::GrantVirtualCurrency::Reward;
using GrantVirtualCurrencyRequestData = Contracts::GrantVirtualCurrency::Request;
using UpdateVirtualCurrencyRewardRequestData = Contracts::UpdateVirtualCurrency::Reward;
using UpdateVirtualCurrencyRequestData = Contracts::UpdateVirtualCurrency::Request;
using MatchmakingRequestData = Contracts::MatchmakingAllowEnterMatch::Request;
using MatchmakingEnterMatchRequestData = Contracts::MatchmakingEnterMatch::Request;
using MatchmakingEndMatchRequestData = Contracts::MatchmakingEndMatch::Request;
using InventoryItemRequestData = Contracts::InventoryItemRequest;
using SlotFullBoxOpenRequestData = Contracts::SlotFullBoxOpenWithHC::Request;
using CharacterRequestData = Contracts::CharacterRequest;
using CharacterIncreaseCardRequestData = Contracts::CharactersIncreaseCard::Request;
using CharacterCardPackRequestData = Contracts::CharactersOpenCardPack::Request;
using EquippedCharacterRequestData = Contracts::CharactersUpdateEquippedCharacter::Request;
using SeasonPassClaimTierRewardRequestData = Contracts::ClaimTierReward::Request;
using FreeTVRewardRequestData = Contracts::GiveFreeTVReward::Request;
using OfferStateRequestData = Contracts::UpdateOfferState::Request;
using DezaZevorContinueRequestData = Contracts::DezaZevorContinueWithGem::Request;
using PlayerProfileRequestData = Contracts::UpdatePlayerProfileData::Request;
using AIPlayerProfileRequestData = Contracts::GetAIPlayerProfile::Request;

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
