/*
 * Stores the spawn bands and locked spots it is given.
 */
#include "game/presentation/gameplay/BallSpawnAreaController.h"

#include <utility>

namespace Tessaly::Swishvale::Game {

// Replaces the earlier lists as a whole, so references to their elements must not be kept across
// this call.
void BallSpawnAreaController::SetSceneReferences(std::vector<HorizontalSpawnAreaData> horizontal,
                                                 VerticalSpawnAreaData vertical,
                                                 std::vector<Locked3PtsSpawnAreaData> locked) {
    _horizontalUserBallSpawnAreas = std::move(horizontal);
    _verticalBallSpawnArea = vertical;
    _locked3PtsSpawnPositionDatas = std::move(locked);
}

}  // namespace Tessaly::Swishvale::Game
