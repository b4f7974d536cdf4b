#pragma once

#include <vector>

#include "game/application/data/SpawnAreaData.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Swishvale::Tutorial {

// Where training's balls may spawn: per hoop side the x ranges of the three zones, and one y
// band. Only the training ball module reads them.
class TrainingBallSpawnAreaController : public Platform::Behaviour {
public:
    void SetSceneReferences(std::vector<Game::HorizontalSpawnAreaData> horizontal,
                            Game::VerticalSpawnAreaData vertical) {
        _horizontalUserBallSpawnAreas = std::move(horizontal);
        _verticalBallSpawnArea = vertical;
    }
    const std::vector<Game::HorizontalSpawnAreaData>& HorizontalUserBallSpawnAreas() const {
        return _horizontalUserBallSpawnAreas;
    }
    const Game::VerticalSpawnAreaData& VerticalBallSpawnArea() const { return _verticalBallSpawnArea; }

private:
    std::vector<Game::HorizontalSpawnAreaData> _horizontalUserBallSpawnAreas;
    Game::VerticalSpawnAreaData _verticalBallSpawnArea;
};

}  // namespace Tessaly::Swishvale::Tutorial
