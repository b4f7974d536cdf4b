#pragma once

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Matchmaking {

class GameEndLastChanceUI;

// The last-chance panel "GameEndLastChanceUI" as a child of `parent` (the match-end screen,
// over its result screen and bars), built hidden, its scene references set.
GameEndLastChanceUI* BuildGameEndLastChanceUI(Platform::SceneObject& parent);

}  // namespace Tessaly::Swishvale::Matchmaking
