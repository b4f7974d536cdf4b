/*
 * Lists the cloud-function commands in one macro and expands it several times, so the class
 * declarations, the enum of places, the count and the class-to-place lookup all come from the same
 * rows and cannot disagree. Each expansion passes a small helper macro as ROW, which receives the
 * command class and the contract name and is undefined straight after use. The expansions here use
 * only the class; the registry's source expands the table once more with both, to make a command
 * and store it at its place. A command can then be fetched by class through an array index fixed
 * at compile time.
 */
#pragma once

#include <cstddef>

namespace Tessaly::Swishvale::Infrastructure::Backend {

// The cloud-function commands, one row each: the command's class and the contract of the
// function it sends (contracts/, whose NAME is the name sent), in the registry's list order.
// Adding a command is its row here and its header in the registry's source.
#define TESSALY_PF_COMMANDS(ROW)                                                   \
    ROW(PFC_MatchmakingAction_EnterMatch, MatchmakingEnterMatch)                   \
    ROW(PFC_Matchmaking_AllowEnterMatch, MatchmakingAllowEnterMatch)               \
    ROW(PFC_MatchmakingAction_EndMatch, MatchmakingEndMatch)                       \
    ROW(PFC_AllowStartUnlockProcess, AllowStartUnlockProcess)                      \
    ROW(PFC_StartUnlockProcess, StartUnlockProcess)                                \
    ROW(PFC_FinishUnlockProcess, FinishUnlockProcess)                              \
    ROW(PFC_IsUnlockTimerCompleted, IsUnlockTimerCompleted)                        \
    ROW(PFC_SkipUnlockProcessWithHC, SkipUnlockProcessWithHC)                      \
    ROW(PFC_OpenInventoryItemWithHC, OpenInventoryItemWithHC)                      \
    ROW(PFC_SlotFullBoxOpenWithHC, SlotFullBoxOpenWithHC)                          \
    ROW(PFC_SkipUnlockProcessWithAd, SkipUnlockProcessWithAd)                      \
    ROW(PFC_GrantVirtualCurrency, GrantVirtualCurrency)                            \
    ROW(PFC_UpdateVirtualCurrency, UpdateVirtualCurrency)                          \
    ROW(PFC_GetUserOfferData, GetUserOfferData)                                    \
    ROW(PFC_UpdateOfferState, UpdateOfferState)                                    \
    ROW(PFC_FreeBoxInitialize, FreeBoxInitialize)                                  \
    ROW(PFC_FreeBoxRefreshTimer, FreeBoxRefreshTimer)                              \
    ROW(PFC_GetFreeTVRewardData, GetFreeTVRewardData)                              \
    ROW(PFC_GiveFreeTVReward, GiveFreeTVReward)                                    \
    ROW(PFC_GiveFreeTVBoxReward, GiveFreeTVBoxReward)                              \
    ROW(PFC_GiveFreeTVCharacterCardPackReward, GiveFreeTVCharacterCardPackReward)  \
    ROW(PFC_UpdatePlayerProfileData, UpdatePlayerProfileData)                      \
    ROW(PFC_InitPlayerSeasonPassData, InitPlayerSeasonPassData)                    \
    ROW(PFC_UpdateSeasonPassXp, UpdateSeasonPassXp)                                \
    ROW(PFC_PurchaseSeasonPassTier, PurchaseSeasonPassTier)                        \
    ROW(PFC_ClaimTierReward, ClaimTierReward)                                      \
    ROW(PFC_InitializeNoAdsReward, InitializeNoAdsReward)                          \
    ROW(PFC_GiveNoAdsReward, GiveNoAdsReward)                                      \
    ROW(PFC_ProcessCardBurn, ProcessCardBurn)                                      \
    ROW(PFC_BlacktopInitialize, BlacktopInitialize)                                \
    ROW(PFC_BlacktopActivate, BlacktopActivate)                                    \
    ROW(PFC_BlacktopEndMatch, BlacktopEndMatch)                                    \
    ROW(PFC_GetLeaderboard, GetLeaderboard)                                        \
    ROW(PFC_GetLastDayLeaderboard, GetLastDayLeaderboard)                          \
    ROW(PFC_DezaZevorEnterWithGem, DezaZevorEnterWithGem)                          \
    ROW(PFC_DezaZevorContinueWithGem, DezaZevorContinueWithGem)                    \
    ROW(PFC_Characters_Initialize, CharactersInitialize)                           \
    ROW(PFC_Characters_UpdateEquippedCharacter, CharactersUpdateEquippedCharacter) \
    ROW(PFC_Characters_LevelUp, CharactersLevelUp)                                 \
    ROW(PFC_Characters_LevelUpDefault, CharactersLevelUpDefault)                   \
    ROW(PFC_Characters_OpenCardPack, CharactersOpenCardPack)                       \
    ROW(PFC_Characters_OpenTutorialCardPack, CharactersOpenTutorialCardPack)       \
    ROW(PFC_UpdateCharacterPurchaseState, UpdateCharacterPurchaseState)            \
    ROW(PFC_Characters_IncreaseCard, CharactersIncreaseCard)                       \
    ROW(PFC_GetMatchEndLeaderboard, GetMatchEndLeaderboard)                        \
    ROW(PFC_GetAIPlayerProfile, GetAIPlayerProfile)                               \
    ROW(PFC_ValidatePurchase, ValidatePurchase)

// A forward declaration is enough for the enum and the lookup below, and it keeps the commands'
// own headers out of this one. A caller of the registry's Get must still include the header of the
// command it asks for, since the cast to that class needs the full type.
#define TESSALY_PF_COMMAND_CLASS(type, name) class type;
TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_CLASS)
#undef TESSALY_PF_COMMAND_CLASS

// The commands' places in the registry, by class.
enum class PFCommandRow : std::size_t {
// Places count from 0 in row order: PFC_MatchmakingAction_EnterMatch is 0,
// PFC_Matchmaking_AllowEnterMatch is 1, PFC_StartUnlockProcess is 4. The enum is scoped, so its
// enumerators can carry the same names as the classes. A class listed twice fails to compile here
// as a repeated enumerator.
#define TESSALY_PF_COMMAND_ROW(type, name) type,
    TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_ROW)
#undef TESSALY_PF_COMMAND_ROW
};

#define TESSALY_PF_COMMAND_COUNT(type, name) +1
// Each row adds one to the leading 0, so three rows would expand to 0 +1 +1 +1, which is 3. The
// sum is one more than the last place, exactly the size an array indexed by PFCommandRow needs.
inline constexpr std::size_t PF_COMMAND_COUNT = 0 TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_COUNT);
#undef TESSALY_PF_COMMAND_COUNT

// The row of a command class; a class without a row has none, so Get<T> does not compile.
template <typename TCommand>
struct PFCommandRowOf;
// In PFCommandRow::type the word type is the macro's parameter, not a member: the row of
// PFC_StartUnlockProcess gives that class a ROW of PFCommandRow::PFC_StartUnlockProcess, place 4.
#define TESSALY_PF_COMMAND_ROW_OF(type, name)                   \
    template <>                                                 \
    struct PFCommandRowOf<type> {                               \
        static constexpr PFCommandRow ROW = PFCommandRow::type; \
    };
TESSALY_PF_COMMANDS(TESSALY_PF_COMMAND_ROW_OF)
#undef TESSALY_PF_COMMAND_ROW_OF

}  // namespace Tessaly::Swishvale::Infrastructure::Backend
