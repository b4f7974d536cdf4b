#pragma once

#include <map>
#include <vector>

#include "common/HoopSide.h"
#include "platform/scene/Math.h"
#include "platform/tween/Ease.h"
#include "tutorial/application/data/TutorialData.h"
#include "tutorial/application/scene/TutorialSpawnAreaData.h"

namespace Tessaly::Swishvale::Tutorial {

// One leg of the scripted auto-shot's aim: the aim moves to the scoring velocity plus
// `PositionDifference` over `Duration` seconds.
struct TutorialAutoShotStepDataConfig {
    float Duration = 0.0f;
    Platform::Vec2 PositionDifference;
    Platform::Ease MovementEase = Platform::Ease::Linear;
};

// The tutorial scene's fixed values: its step table, the ball and aim settings and the two
// reads of the live scene. The snap and guide-line values share names with the match's
// (App::Config) but not their values: the tutorial's are looser and longer.
class TutorialConfig {
public:
    TutorialConfig() = delete;

    // Step id (9 to 20) to step; steps follow each other by id.
    static const std::map<int, Data::TutorialScenePartData>& TUTORIAL_SCENE_PART_STEP_CONFIG_DICTIONARY();

    // Seconds from a spawn until the ball may be shot.
    static constexpr float TUTORIAL_BALL_PREPARING_DURATION = 1.0f;
    // Length of the aim line and of the scoring guide line.
    static constexpr float TUTORIAL_TRAJECTORY_LENGTH = 1.0f;
    // Dot spacing of the aim line.
    static constexpr float TUTORIAL_TRAJECTORY_POINT_DISTANCE = 0.5f;
    // Dot count and spacing of the scoring guide line.
    static constexpr int SNAP_MAX_POINT_COUNT = 50;
    static constexpr float SNAP_POINT_DISTANCE = 0.75f;
    // An aim within this much of the scoring velocity, per component, is replaced by it.
    static constexpr float SNAP_DISTANCE = 2.0f;
    // The tutorial hoop's side: mirrors the first-touch push and the guide lines.
    static constexpr Common::HoopSide TUTORIAL_HOOP_SIDE = Common::HoopSide::Right;

    // The auto-shot's aim path, in order.
    static const std::vector<TutorialAutoShotStepDataConfig>& TUTORIAL_AUTO_SHOT_STEP_DATA_CONFIG_LIST();

    // The spawn points placed in the scene, read from the scene screen on every call; empty
    // (with the skip line) while the screen is not there.
    static std::vector<TutorialSpawnAreaData> TUTORIAL_BALL_SPAWN_AREAS();
    // World position of the tutorial hoop's clean-shot point, the scoring velocity's target;
    // the origin (with the skip line) while the screen is not there.
    static Platform::Vec3 HoopCleanShotPoint();
};

}  // namespace Tessaly::Swishvale::Tutorial
