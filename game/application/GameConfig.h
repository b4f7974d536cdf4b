#pragma once

#include <map>

#include "common/UserType.h"

namespace Tessaly::Swishvale::Game {

// The per-user effect tables of the running match. The match scene rebuilds all thirteen at
// the start of every match (Init), so a card that was still running when the last match ended
// leaves nothing behind; during a match only the card effects change them. Before the first
// match the tables are empty.
class GameConfig {
public:
    GameConfig() = delete;

    template <typename T>
    using UserTable = std::map<Common::UserType, T>;

    // Bonus points of a clean basket.
    static inline UserTable<int> EXTRA_SCORE_INCREASE_FOR_USERS_CLEAN_SHOT_DICTIONARY;
    // Seconds from a ball's spawn until it can be shot.
    static inline UserTable<float> USERS_BALL_PREPARE_DURATION_DICTIONARY;
    // Factor on every basket.
    static inline UserTable<int> USERS_SCORE_MULTIPLIER_DICTIONARY;
    // Gravity scale of the user's balls.
    static inline UserTable<float> USERS_GRAVITY_SCALE_Y_DICTIONARY;
    // A card of this kind is running for the user.
    static inline UserTable<bool> USERS_GRAVITY_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_LOCKED3PTS_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_FREE_ZONE_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_DRDIET_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_XLARGE_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_BLIND_TEST_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_PISTONS_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_SLOWMO_ACTIVE_DICTIONARY;
    static inline UserTable<bool> USERS_MAGNET_ACTIVE_DICTIONARY;

    // The user's entry of a table, or `startValue` before the tables are filled.
    template <typename T>
    static T ValueOf(const UserTable<T>& table, Common::UserType user, T startValue) {
        auto it = table.find(user);
        return it != table.end() ? it->second : startValue;
    }

    // Replaces every table with a new one at the start values, for both users.
    static void Init();
    // Empties every table, as before the first match (the process reset).
    static void Clear();
};

}  // namespace Tessaly::Swishvale::Game
