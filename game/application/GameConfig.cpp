/*
 * Fills the per-user tables with their start values and empties them again. Card effects add to
 * and subtract from these entries, so Init has to run before the first card of a match.
 */
#include "game/application/GameConfig.h"

#include "app/Config.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Swishvale::Game {
namespace {

using App::Config;
using Common::UserType;

// Gives both users an entry, so a later operator[] finds a start value instead of inserting a
// zero.
template <typename T>
GameConfig::UserTable<T> BothUsers(T value) {
    return {{UserType::Player, value}, {UserType::Enemy, value}};
}

// Being a namespace-scope object, it registers during static initialisation; the lambda puts off
// Clear until the reset runs.
const Platform::ProcessReset::Registrar resetGameConfig{"GameConfig", [] { GameConfig::Clear(); }};

}  // namespace

void GameConfig::Init() {
    EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY = BothUsers(Config::EXTRA_SCORE_INCREASE_FOR_CLEAN_SHOT);
    USERS_BALL_PREPARE_DURATION_DICTIONARY = BothUsers(Config::BALL_PREPARING_DURATION);
    // Starts at 1 because cards add to it: an extra of 1 gives 1 + 1 = 2, where an empty table
    // would give 0 + 1 = 1.
    USERS_SCORE_MULTIPLIER_DICTIONARY = BothUsers(1);
    USERS_GRAVITY_SCALE_Y_DICTIONARY = BothUsers(Config::PHYSICS_GRAVITY_SCALE_Y);
    USERS_GRAVITY_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_LOCKED3PTS_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_FREE_ZONE_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_DRDIET_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_XLARGE_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_BLIND_TEST_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_PISTONS_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_SLOWMO_ACTIVE_DICTIONARY = BothUsers(false);
    USERS_MAGNET_ACTIVE_DICTIONARY = BothUsers(false);
}

// Removes the entries rather than zeroing them, so ValueOf falls back to its caller's start value.
void GameConfig::Clear() {
    EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY.clear();
    USERS_BALL_PREPARE_DURATION_DICTIONARY.clear();
    USERS_SCORE_MULTIPLIER_DICTIONARY.clear();
    USERS_GRAVITY_SCALE_Y_DICTIONARY.clear();
    USERS_GRAVITY_ACTIVE_DICTIONARY.clear();
    USERS_LOCKED3PTS_ACTIVE_DICTIONARY.clear();
    USERS_FREE_ZONE_ACTIVE_DICTIONARY.clear();
    USERS_DRDIET_ACTIVE_DICTIONARY.clear();
    USERS_XLARGE_ACTIVE_DICTIONARY.clear();
    USERS_BLIND_TEST_ACTIVE_DICTIONARY.clear();
    USERS_PISTONS_ACTIVE_DICTIONARY.clear();
    USERS_SLOWMO_ACTIVE_DICTIONARY.clear();
    USERS_MAGNET_ACTIVE_DICTIONARY.clear();
}

}  // namespace Tessaly::Swishvale::Game
