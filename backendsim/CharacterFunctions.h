#pragma once

namespace Tessaly::BackendSim {

class BackendService;

// The player's characters on the server. Their state is the server's own (internal data
// "CharacterUserData", in the game's CharacterUserData form); the configuration is the server's
// title data "CharacterConfig_v4" and "CharacterCardPackConfig_v2" (CharacterRules); character
// cards and card packs are inventory items whose RemainingUses count them, the card item of a
// character being the catalogue item whose ItemId is its CardId.
//
// Every function first brings the state up to the configuration: a record per configured
// character is made once (a free default character owned at Rookie 1, a priced one not owned,
// a premium character not owned), a priced default whose card item is held is owned (the
// store sold it), the first default character is equipped when none is, and every premium
// character's CardCount is read from its card item. Every reply carries
// {"UserData": <the state>} besides the fields named below.
//
// - "Characters_Initialize_v2" (no parameters): the state.
// - "Characters_UpdateEquippedCharacter_v3" {EquippedCharacterId}: 403 for a character that is
//   not configured or not owned (a default not purchased, a premium still in period None).
//   Reply: EquippedCharacterId.
// - "Characters_UpdateDefaultCharacterPurchaseState_v3" {CharacterId}: a default character
//   bought in the store; 403 unless its card item is in the inventory. Owned at Rookie 1; a
//   character owned already stays as it is, so asking again is no error. Reply: CharacterId, VirtualCurrency
//   {"GO", "GM"}.
// - "Characters_LevelUp_v3" (premium) and "Characters_LevelUpDefault_v3" {CharacterId}: the
//   next level's requirement (CharacterRules::NextStep) is checked, then taken: cards from the
//   character's card item (premium only) and coins "GO". Cards short: 403; coins short: 402; a
//   maxed character, a default not owned or one whose Rookie period boosts no card: 403; each
//   refusal changes nothing. Reply: CharacterId, IsPeriodUpgraded (moved from one period into
//   the next; the unlock from None is none), VirtualCurrency {"GO", "GM"}.
// - "Characters_OpenCardPack_v3" {CharacterCardPackId}: uses up one item of that id (403
//   without one or for an unknown pack) and rolls TotalCardCount cards over at most
//   MaxUniqueCardCount premium characters: each character by the pack's rarity ratios, then
//   evenly among the characters of that rarity not drawn yet; every character drawn gets one
//   card and the rest go to them at random. Reply: CharacterCardPackId, RewardedCards
//   {cardId: amount}.
// - "Characters_OpenTutorialCardPack_v3" (no parameters): the tutorial pack's cards, once;
//   sets HasInitialPackOpened. A later call grants nothing and answers the state, so a retry
//   after a lost answer is no error.
// - "Characters_IncreaseCard_v3" {CharacterId, CardCount 1..MAX_INCREASE_CARD_COUNT}: adds cards
//   to a premium character (403 for any other). Reply: RewardedCards {cardId: amount}.
// The rolls draw from a generator of the service, derived from the shared one at the first
// roll, so a seeded run rolls the same packs.
void AddCharacterFunctions(BackendService& service);

// The most cards one "Characters_IncreaseCard_v3" call adds: the largest card grant the game
// makes at once in the shipped title data, the Epic pack of "CharacterCardPackConfig_v2".
constexpr int MAX_INCREASE_CARD_COUNT = 20;

}  // namespace Tessaly::BackendSim
