#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/application/data/SpawnAreaData.h"
#include "platform/scene/Math.h"

namespace Tessaly::Swishvale::Tutorial {

// What training's logic and balls read of the training screen and the player's choices, at the
// moment of use.
namespace TrainingFieldLookups {

// The spawn areas of the training screen's play field; nullptr while there is no screen.
const std::vector<Game::HorizontalSpawnAreaData>* HorizontalUserBallSpawnAreas();
const Game::VerticalSpawnAreaData* VerticalBallSpawnArea();
// The world position of the player's hoop's clean-shot point; none without the screen or hoop.
std::optional<Platform::Vec3> PlayerCleanShotPoint();
// The config name of the equipped character (whose ball the training balls show); the
// default character's while the characters are not known.
std::string EquippedCharacterName();
// The ball the player has chosen in the profile ("0" while the profile is not known).
std::string PlayerBallId();

}  // namespace TrainingFieldLookups
}  // namespace Tessaly::Swishvale::Tutorial
