#pragma once

#include <vector>

namespace Tessaly::Swishvale::Game {
struct HorizontalSpawnAreaData;
struct VerticalSpawnAreaData;
struct Locked3PtsSpawnAreaData;
struct HoopSideContainer;
}  // namespace Tessaly::Swishvale::Game

namespace Tessaly::Swishvale::App {

// What the loaded match scene hands out through Config's four scene properties: the
// spawn-area controller's areas and the hoop module's containers of its gameplay view.
// The match scene's controller implements it and registers itself with Config while it
// lives (Config::RegisterMatchScene).
class ConfigMatchScene {
public:
    virtual ~ConfigMatchScene() = default;
    virtual std::vector<Game::HorizontalSpawnAreaData>& HorizontalUserBallSpawnAreas() = 0;
    virtual Game::VerticalSpawnAreaData& VerticalBallSpawnArea() = 0;
    virtual std::vector<Game::Locked3PtsSpawnAreaData>& Locked3PtsSpawnPositionDatas() = 0;
    virtual std::vector<Game::HoopSideContainer>& HoopSideContainers() = 0;
};

}  // namespace Tessaly::Swishvale::App
