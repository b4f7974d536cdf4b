#pragma once

#include "platform/json/EnumNames.h"

namespace Tessaly::Swishvale::Common {

// The two sides of a match; the key of every per-user table in a match.
enum class UserType : int { Player = 0, Enemy = 1 };
TESSALY_ENUM_NAMES(UserType, Player, Enemy)

// The other side of a match.
constexpr UserType OtherUser(UserType user) {
    return user == UserType::Player ? UserType::Enemy : UserType::Player;
}

}  // namespace Tessaly::Swishvale::Common
