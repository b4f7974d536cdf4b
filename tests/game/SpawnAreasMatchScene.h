#pragma once

#include <utility>
#include <vector>

#include "app/ConfigMatchScene.h"
#include "game/application/data/SpawnAreaData.h"
#include "game/presentation/hoop/HoopSideContainer.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Game::Testing {

// A match scene that hands out the spawn areas a test gives it (through Config, once
// registered with Config::RegisterMatchScene); it has no hoops unless a test puts some in.
class SpawnAreasMatchScene : public Platform::Trackable, public App::ConfigMatchScene {
public:
    SpawnAreasMatchScene(std::vector<HorizontalSpawnAreaData> horizontalAreas, VerticalSpawnAreaData band,
                         std::vector<Locked3PtsSpawnAreaData> lockedSpots)
        : horizontal(std::move(horizontalAreas)), vertical(band), locked(std::move(lockedSpots)) {}

    std::vector<HorizontalSpawnAreaData>& HorizontalUserBallSpawnAreas() override { return horizontal; }
    VerticalSpawnAreaData& VerticalBallSpawnArea() override { return vertical; }
    std::vector<Locked3PtsSpawnAreaData>& Locked3PtsSpawnPositionDatas() override { return locked; }
    std::vector<HoopSideContainer>& HoopSideContainers() override { return hoops; }

    std::vector<HorizontalSpawnAreaData> horizontal;
    VerticalSpawnAreaData vertical;
    std::vector<Locked3PtsSpawnAreaData> locked;
    std::vector<HoopSideContainer> hoops;
};

}  // namespace Tessaly::Swishvale::Game::Testing
