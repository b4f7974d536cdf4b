/*
 * Card effects are mostly writes to the shared GameConfig tables: OnUse applies one and OnComplete
 * takes it back. Numeric effects are added and subtracted so that they can overlap, while ball
 * preparation times are set outright and guarded by flags. The hooks read Record() without a check
 * because CardProcessor calls them only when a record is present.
 */
#include "game/application/cards/CardProcessors.h"

#include "app/Config.h"
#include "app/Need.h"
#include "framework/core/KMissing.h"
#include "game/application/GameConfig.h"
#include "game/application/GameManagerContainer.h"
#include "game/application/managers/GameStateManager.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;

}  // namespace

// Adds to the entry, so plays stack: with an increase of 2, two plays raise the bonus by 4.
void CleanShotCardProcessor::OnUse() {
    GameConfig::EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY[UserType()] += Record().IncreaseValue;
}

// The flag is kept under the user who played the card, but the preparation time that changes is
// the opponent's. Clearing the opponent's Pistons flag tells that card, if still running, to leave
// the entry alone when it completes.
void SlowMoCardProcessor::OnUse() {
    GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType()] = true;
    GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[OtherUser()] = false;
    // Set from the base value rather than added, so it replaces whatever a Pistons card had put
    // there.
    GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[OtherUser()] =
        Config::BALL_PREPARING_DURATION + Record().ExtraSpawnDuration;
}

// Say Player uses SlowMo and Enemy then uses Pistons. Both cards write Enemy's preparation time,
// and Pistons clears Player's SlowMo flag, so this completion leaves Enemy's entry as Pistons set
// it.
void SlowMoCardProcessor::OnComplete() {
    // A Pistons card the opponent played later owns the entry now and restores it itself.
    if (GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType()])
        GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[OtherUser()] = Config::BALL_PREPARING_DURATION;
    // Must follow the test above, which reads the same flag.
    GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[UserType()] = false;
}

void Multiplier2xCardProcessor::OnUse() {
    GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY[UserType()] += Record().ExtraMultiplierValue;
}

// Subtracts its own share rather than resetting to 1, so overlapping cards come out right: with an
// extra of 1, two plays go 1, 2, 3 and their ends go 2, 1.
void Multiplier2xCardProcessor::OnComplete() {
    GameConfig::USERS_SCORE_MULTIPLIER_DICTIONARY[UserType()] -= Record().ExtraMultiplierValue;
}

// The counterpart of SlowMo, but here the flag and the preparation time both belong to the user
// who played the card.
void PistonsCardProcessor::OnUse() {
    GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType()] = true;
    GameConfig::USERS_SLOWMO_ACTIVE_DICTIONARY[OtherUser()] = false;
    GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[UserType()] =
        Config::BALL_PREPARING_DURATION + Record().ExtraSpawnDuration;
}

void PistonsCardProcessor::OnComplete() {
    // A SlowMo card the opponent played later owns the entry now and restores it itself.
    if (GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType()])
        GameConfig::USERS_BALL_PREPARE_DURATION_DICTIONARY[UserType()] = Config::BALL_PREPARING_DURATION;
    GameConfig::USERS_PISTONS_ACTIVE_DICTIONARY[UserType()] = false;
}

// The gravity change lands on the opponent, while the active flag goes to the card's user.
// OnComplete must use the same two sides.
void GravityCardProcessor::OnUse() {
    GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY[OtherUser()] += Record().ExtraGravityScaleYValue;
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType()] = true;
}

void GravityCardProcessor::OnComplete() {
    GameConfig::USERS_GRAVITY_SCALE_Y_DICTIONARY[OtherUser()] -= Record().ExtraGravityScaleYValue;
    GameConfig::USERS_GRAVITY_ACTIVE_DICTIONARY[UserType()] = false;
}

void Locked3PtsCardProcessor::OnUse() {
    GameConfig::USERS_LOCKED3PTS_ACTIVE_DICTIONARY[UserType()] = true;
}

void Locked3PtsCardProcessor::OnComplete() {
    GameConfig::USERS_LOCKED3PTS_ACTIVE_DICTIONARY[UserType()] = false;
}

// Acts on the match state instead of a table. If the state manager is absent, the card still runs
// its time but has no effect.
void ClutchPlus10CardProcessor::OnUse() {
    if (GameStateManager* state = App::Need<MatchManagerSlot::State>(NAME, "OnUse"))
        state->GiveClutchTime(Record().Value);
}

void FreeZoneCardProcessor::OnUse() {
    GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY[UserType()] = true;
}

void FreeZoneCardProcessor::OnComplete() {
    GameConfig::USERS_FREE_ZONE_ACTIVE_DICTIONARY[UserType()] = false;
}

// DrDiet and XLarge cancel each other across users, and the later one wins. If Player has XLarge
// and Enemy then uses DrDiet, Player's XLarge flag drops and does not come back when DrDiet ends.
void DrDietCardProcessor::OnUse() {
    GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY[UserType()] = true;
    GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY[OtherUser()] = false;
}

void DrDietCardProcessor::OnComplete() {
    GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY[UserType()] = false;
}

void XLargeCardProcessor::OnUse() {
    GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY[UserType()] = true;
    GameConfig::USERS_DRDIET_ACTIVE_DICTIONARY[OtherUser()] = false;
}

// Writing false is harmless if an opponent's DrDiet has already cleared the flag.
void XLargeCardProcessor::OnComplete() {
    GameConfig::USERS_XLARGE_ACTIVE_DICTIONARY[UserType()] = false;
}

void BlindTestCardProcessor::OnUse() {
    GameConfig::USERS_BLIND_TEST_ACTIVE_DICTIONARY[UserType()] = true;
}

void BlindTestCardProcessor::OnComplete() {
    GameConfig::USERS_BLIND_TEST_ACTIVE_DICTIONARY[UserType()] = false;
}

// A plain flag with no rival card, so OnComplete can clear it without checking who set it last.
void MagnetCardProcessor::OnUse() {
    GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY[UserType()] = true;
}

void MagnetCardProcessor::OnComplete() {
    GameConfig::USERS_MAGNET_ACTIVE_DICTIONARY[UserType()] = false;
}

}  // namespace Tessaly::Swishvale::Game
