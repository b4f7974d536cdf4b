/*
 * Answers the parts of Config that need work at run time: the screen ratio, the live match scene's
 * data and two rules built on the constants. Registration fills one process-wide slot, and the
 * four scene properties reach it through a check that throws when the scene is absent or already
 * destroyed.
 */
#include "app/Config.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "platform/core/ProcessReset.h"
#include "platform/device/Device.h"

namespace Tessaly::Swishvale::App {
namespace {

// The raw pointer cannot tell that its object is gone, so the weak handle travels with it and both
// are replaced together.
struct MatchSceneSlot {
    Platform::WeakAny life;
    ConfigMatchScene* scene = nullptr;
};

MatchSceneSlot& Slot() {
    static MatchSceneSlot slot;
    return slot;
}

const Platform::ProcessReset::Registrar resetSlot{"Config.MatchScene", [] { Slot() = MatchSceneSlot{}; }};

ConfigMatchScene& LiveMatchScene(const char* property) {
    MatchSceneSlot& slot = Slot();
    // The handle catches a scene that was destroyed without unregistering, before its pointer is
    // followed.
    if (slot.scene == nullptr || !slot.life.IsAlive()) {
        throw std::logic_error(std::string("Config: ") + property + " read with no match scene loaded");
    }
    return *slot.scene;
}

}  // namespace

Platform::Vec2 Config::SCREEN_RESOLUTION_RATIO_TO_REF_RESOLUTION() {
    // The device refuses screen sizes below one pixel, so neither ratio can turn infinite.
    return {REF_RESOLUTION.x / static_cast<float>(Platform::Device::ScreenWidth()),
            REF_RESOLUTION.y / static_cast<float>(Platform::Device::ScreenHeight())};
}

std::vector<Game::HorizontalSpawnAreaData>& Config::HORIZONTAL_USER_BALL_SPAWN_AREAS() {
    return LiveMatchScene("HORIZONTAL_USER_BALL_SPAWN_AREAS").HorizontalUserBallSpawnAreas();
}

Game::VerticalSpawnAreaData& Config::VERTICAL_BALL_SPAWN_AREA() {
    return LiveMatchScene("VERTICAL_BALL_SPAWN_AREA").VerticalBallSpawnArea();
}

std::vector<Game::Locked3PtsSpawnAreaData>& Config::LOCKED3PTS_BALL_SPAWN_AREAS() {
    return LiveMatchScene("LOCKED3PTS_BALL_SPAWN_AREAS").Locked3PtsSpawnPositionDatas();
}

std::vector<Game::HoopSideContainer>& Config::HOOP_SIDE_CONTAINERS() {
    return LiveMatchScene("HOOP_SIDE_CONTAINERS").HoopSideContainers();
}

void Config::SetMatchScene(Platform::WeakAny life, ConfigMatchScene* scene) {
    Slot() = MatchSceneSlot{std::move(life), scene};
}

void Config::UnregisterMatchScene(const ConfigMatchScene* scene) {
    // A scene torn down after its successor has registered must not empty the successor's slot.
    if (Slot().scene == scene) Slot() = MatchSceneSlot{};
}

bool Config::HasMatchScene() {
    return Slot().scene != nullptr && Slot().life.IsAlive();
}

Common::BallPoint Config::SpawnAreaForDraw(float r) {
    // A draw of 0.6 fails the 0.5 test but is below 0.5 + 0.25, so it gives TwoPts. The ThreePts
    // share is not read: that area takes whatever remains.
    const float onePt = SPAWN_AREA_PERCENTAGES.at(Common::BallPoint::OnePt);
    const float twoPts = SPAWN_AREA_PERCENTAGES.at(Common::BallPoint::TwoPts);
    if (r < onePt) return Common::BallPoint::OnePt;
    if (r < onePt + twoPts) return Common::BallPoint::TwoPts;
    return Common::BallPoint::ThreePts;
}

// At level 1 with 5 shots taken, 3 misses allow the assist and 2 do not.
bool Config::IsSnapAllowed(int playerLevel, int shotCount, int missedShotCount) {
    return playerLevel <= SNAP_LEVEL_THRESHOLD &&
           (shotCount < SNAP_SHOT_COUNT_THRESHOLD || missedShotCount >= SNAP_MISSED_SHOT_COUNT_THRESHOLD);
}

}  // namespace Tessaly::Swishvale::App
