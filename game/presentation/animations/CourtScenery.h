#pragma once

#include <string_view>

namespace Tessaly::Platform {
class SceneObject;
}

// The scenery some courts add to their play field: court "1"'s spectators and court 7's
// camera-shaking event. Placeholders drawn behind the court.
namespace Tessaly::Swishvale::Game::CourtScenery {

// "Scenery/Spectators" with its animator and CourtCharactersAnimationHandler.
void BuildCourtOneScenery(Platform::SceneObject& playField);
// "Scenery/Court7Events" with its looping clip and Court7AnimationController.
void BuildCourtSevenScenery(Platform::SceneObject& playField);
// Builds the scenery of `courtId`, none for the other courts.
void Build(Platform::SceneObject& playField, std::string_view courtId);

}  // namespace Tessaly::Swishvale::Game::CourtScenery
