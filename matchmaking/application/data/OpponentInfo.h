#pragma once

#include <memory>

#include "framework/utilities/MinMaxEntity.h"
#include "game/application/data/AIConfigData.h"
#include "common/PlayerProfileData.h"

namespace Tessaly::Swishvale::Data {

struct CharacterConfigData;
struct CharacterData;

// The opponent the device invents for the current (or last) match: what the search, card
// selection, match and match-end screens show, and the hidden accuracy and pace the
// computer opponent plays with. Never saved; replaced whole by the next generation.
struct OpponentInfo {
    // Name, AvatarId and BallId are set; the other members keep their defaults.
    PlayerProfileData ProfileData;
    // A DefaultCharacterData or a PremiumCharacterData, as its Type says; none when no character
    // configuration is unlocked at the opponent's level.
    std::shared_ptr<Data::CharacterData> CharacterData;
    // The configuration the character was made from (a default or premium one), or none.
    std::shared_ptr<const Data::CharacterConfigData> CharacterConfigData;
    // Never below the caller's minimum.
    int Level = 0;
    int WinStreak = 0;
    // The accuracy the opponent plays with.
    AIShotConfigData ShotConfigData;
    // Shown shot percentages (0 to 100).
    float ShotCount1PointRatio = 0.0f;
    float ShotCount2PointRatio = 0.0f;
    float ShotCount3PointRatio = 0.0f;
    // Seconds between the opponent's ball being ready and its shot.
    Utilities::MinMaxEntity ShootTimeRange;
};

}  // namespace Tessaly::Swishvale::Data
