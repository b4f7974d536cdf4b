/*
 * Supplies the tutorial scene's step table and auto-shot aim path, and looks up the spawn areas
 * and the hoop's target point in the live scene. The table and the path are built once, on the
 * first call, and handed out by reference, so callers share one unchanging copy. The two scene
 * reads walk down from TutorialController::Instance() on each call, and report and return a
 * default value when a link is absent.
 */
#include "tutorial/application/scene/TutorialConfig.h"

#include <string>

#include "framework/core/KMissing.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/scene/TutorialController.h"
#include "tutorial/presentation/scene/TutorialView.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallSpawnFieldsContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayController.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"
#include "tutorial/presentation/scene/gameplay/TutorialHoop.h"

namespace Tessaly::Swishvale::Tutorial {

using Data::TutorialBallPoint;
using Data::TutorialScenePartActionType;
using Data::TutorialScenePartAnimationType;
using Data::TutorialScenePartData;
using Data::TutorialScenePartInputType;

namespace {

constexpr const char* OWNER = "TutorialConfig";

// One row of the step table; every step has all of its sub-records.
struct Row {
    int Id;
    TutorialScenePartActionType Action;
    float Time;
    bool AllowSpawn;
    // Also filled in for steps that forbid spawning, where the table has OnePt.
    TutorialBallPoint Point;
    TutorialScenePartInputType Input;
    bool AllowSnap;
    bool AllowText;
    const char* Text;
    TutorialScenePartAnimationType Animation;
    bool IsSkippable;
};

TutorialScenePartData MakeStep(const Row& row) {
    TutorialScenePartData step;
    step.Id = row.Id;
    step.ScenePartActionType = row.Action;
    step.ScenePartTimerData.Time = row.Time;
    step.ScenePartBallData.AllowSpawn = row.AllowSpawn;
    step.ScenePartBallData.Point = row.Point;
    step.ScenePartInputData.InputType = row.Input;
    step.ScenePartInputData.AllowSnap = row.AllowSnap;
    step.ScenePartUIData.Allow = row.AllowText;
    step.ScenePartUIData.Text = row.Text;
    step.ScenePartAnimation = row.Animation;
    // Has no column in Row: dimming is off in every step of the table.
    step.ScenePartAllowDimming = false;
    step.IsSkippable = row.IsSkippable;
    return step;
}

}  // namespace

const std::map<int, TutorialScenePartData>& TutorialConfig::TUTORIAL_SCENE_PART_STEP_CONFIG_DICTIONARY() {
    using A = TutorialScenePartActionType;
    using P = TutorialBallPoint;
    using I = TutorialScenePartInputType;
    using N = TutorialScenePartAnimationType;
    // Neighbouring steps share these texts, so the wording holds still while the step changes:
    // HOLD serves 13 to 15, FURTHER 16 and 17, THUMB 18 and 19.
    constexpr const char* HOLD = "Remember to hold before\nreleasing to show the aim assist.";
    constexpr const char* FURTHER = "Great job!\nNow try from further away";
    constexpr const char* THUMB = "Throw the ball by placing your thumb\nanywhere on the screen";
    static const std::map<int, TutorialScenePartData> steps = [&] {
        // After the opening animation come three rounds of Spawn, Input and Score: 10 to 12 at
        // OnePt, 13 to 15 at TwoPts, 17 to 19 at ThreePts. The timed steps 16 and 20 stand before
        // the third round and at the end. The steps of a round must name the same point, since
        // TutorialGameBallModule::BallMissed takes the next ball's point from the current step.
        const Row rows[] = {
            {9, A::Animation, 0, false, P::OnePt, I::None, false, false, "", N::LetsMakesSomeShots, false},
            {10, A::Spawn, 0, true, P::OnePt, I::None, false, false, "", N::None, false},
            {11, A::Input, 0, true, P::OnePt, I::User, true, true, "Drag and hold to\ndisplay the aim assist",
             N::LoopingHandAnim, false},
            {12, A::Score, 0, true, P::OnePt, I::User, true, true,
             "Drag down for arc and farther\nfor power. Release to shoot.", N::LoopingHandAnim, true},
            {13, A::Spawn, 0, true, P::TwoPts, I::None, false, true, HOLD, N::None, true},
            {14, A::Input, 0, true, P::TwoPts, I::User, true, true, HOLD, N::LoopingHandAnim, true},
            {15, A::Score, 0, true, P::TwoPts, I::User, true, true, HOLD, N::LoopingHandAnim, true},
            {16, A::Time, 2, false, P::OnePt, I::None, false, true, FURTHER, N::None, true},
            {17, A::Spawn, 0, true, P::ThreePts, I::None, false, true, FURTHER, N::None, true},
            {18, A::Input, 0, true, P::ThreePts, I::User, true, true, THUMB, N::LoopingHandAnim, true},
            {19, A::Score, 0, true, P::ThreePts, I::User, true, true, THUMB, N::LoopingHandAnim, true},
            {20, A::Time, 4, false, P::OnePt, I::None, false, true,
             "Awesome! Let's hoop and\nconquer the court!", N::None, false},
        };
        std::map<int, TutorialScenePartData> table;
        // emplace keeps the first row of an id and drops a later one with the same id, so ids must
        // be unique.
        for (const Row& row : rows) table.emplace(row.Id, MakeStep(row));
        return table;
    }();
    return steps;
}

const std::vector<TutorialAutoShotStepDataConfig>&
TutorialConfig::TUTORIAL_AUTO_SHOT_STEP_DATA_CONFIG_LIST() {
    // The offsets are added to the scoring velocity: with (4, 9) the aim goes to (4, 14), then
    // (-2, 5), then (4, 9). The auto-shot drives its last leg to the scoring velocity without
    // reading that leg's offset, so there just the duration and the ease have an effect.
    static const std::vector<TutorialAutoShotStepDataConfig> list = {
        {3.0f, {0.0f, 5.0f}, Platform::Ease::Linear},
        {3.0f, {-6.0f, -4.0f}, Platform::Ease::Linear},
        {1.0f, {0.0f, 0.0f}, Platform::Ease::OutCirc},
    };
    return list;
}

std::vector<TutorialSpawnAreaData> TutorialConfig::TUTORIAL_BALL_SPAWN_AREAS() {
    TutorialController* controller = TutorialController::Instance();
    TutorialView* view = controller != nullptr ? controller->View() : nullptr;
    if (TutorialBallSpawnFieldsContainer* fields =
            view != nullptr ? view->BallSpawnFieldsContainer() : nullptr)
        return fields->TutorialSpawnAreaDataList();
    // Names the controller when that is absent, and the container for a break further down, an
    // absent view included.
    Core::Missing(OWNER, "TUTORIAL_BALL_SPAWN_AREAS",
                  controller == nullptr ? "TutorialController" : "TutorialBallSpawnFieldsContainer");
    return {};
}

Platform::Vec3 TutorialConfig::HoopCleanShotPoint() {
    TutorialController* controller = TutorialController::Instance();
    TutorialGameplayController* gameplay = controller != nullptr ? controller->GameplayController() : nullptr;
    TutorialGameplayView* view = gameplay != nullptr ? gameplay->View() : nullptr;
    TutorialHoop* hoop = view != nullptr ? view->Hoop() : nullptr;
    if (Platform::SceneObject* point = hoop != nullptr ? hoop->CleanShotPoint() : nullptr)
        return point->GetTransform().Position();
    // A break below the controller is reported as TutorialHoop, whether the gameplay controller,
    // its view, the hoop or the point is absent.
    Core::Missing(OWNER, "HoopCleanShotPoint", controller == nullptr ? "TutorialController" : "TutorialHoop");
    return {};
}

}  // namespace Tessaly::Swishvale::Tutorial
