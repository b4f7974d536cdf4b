// The tutorial's tap targets in the whole app: every frame a lobby step's tutorial button is
// shown, it lies on the screen rectangle of the control the step points at (within a pixel),
// its dimming window and its arrow on their target's centre, and a tap anywhere on the visible
// control lands on the tutorial button; a tap at the control's centre then completes the step.
// The court list's scroll moves court 1's Play while its step is already shown.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "app/RepositoryContainer.h"
#include "app/launch/AppLaunchTestFixture.h"
#include "platform/input/PointerInput.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/TextAssets.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/application/data/TutorialDataRepository.h"

namespace Tessaly::Swishvale::App::Testing {
namespace {

using Data::TutorialActionType;
using Data::TutorialStepState;
using Platform::DrawRect;
using Platform::SceneObject;
using Platform::Vec2;

constexpr const char* TUTORIAL_FILE = "Data/Common/Tutorial.json";
constexpr const char* LOBBY_OVERLAY = "LobbyView/TutorialCanvas/TutorialUIContainer/";
constexpr float PIXEL = 1.0f;

// A step that asks for a tap on a control: what its button, window and arrow point at.
struct TapStep {
    std::string key;  // "PlayNormalMode 6", "Box 2"
    std::string control;
    std::string dimTarget;
    std::string arrowTarget;
};

// The running KButton step of either lobby part, if there is one.
std::optional<TapStep> RunningTapStep() {
    const auto* repository = RepositoryContainer::Instance().Get<RepositorySlot::Tutorial>();
    if (repository == nullptr || repository->DataCollection() == nullptr) return std::nullopt;
    const Data::TutorialData& tutorial = repository->DataCollection()->TutorialData;
    if (tutorial.PlayNormalModePartData)
        for (const auto& step : tutorial.PlayNormalModePartData->StepDataList)
            if (step.State == TutorialStepState::InProgress &&
                step.PartActionType == TutorialActionType::KButton && step.ActionObjectData)
                return TapStep{"PlayNormalMode " + std::to_string(step.Id), step.ActionObjectData->Name,
                               step.DimData && step.DimData->IsActive ? step.DimData->Name : "", ""};
    if (tutorial.BoxPartData)
        for (const auto& step : tutorial.BoxPartData->StepDataList)
            if (step.State == TutorialStepState::InProgress &&
                step.BoxPartActionType == TutorialActionType::KButton && step.BoxPartActionObjectData) {
                const std::string dim =
                    step.BoxPartDimData && step.BoxPartDimData->IsActive ? step.BoxPartDimData->Name : "";
                const bool arrow = step.BoxPartAnimationData && step.BoxPartAnimationData->AllowArrowAnim;
                return TapStep{"Box " + std::to_string(step.Id), step.BoxPartActionObjectData->Name, dim,
                               arrow ? dim : ""};
            }
    return std::nullopt;
}

DrawRect ScreenRect(SceneObject& object) {
    return Platform::RectTransform::Of(object).ScreenBounds();
}
Vec2 Centre(DrawRect r) {
    return {r.x + r.w / 2, r.y + r.h / 2};
}
bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= PIXEL && std::abs(a.y - b.y) <= PIXEL;
}
bool Near(DrawRect a, DrawRect b) {
    return Near(Vec2{a.x, a.y}, Vec2{b.x, b.y}) && Near(Vec2{a.w, a.h}, Vec2{b.w, b.h});
}
std::string Describe(DrawRect r) {
    std::ostringstream text;
    text << "[" << r.x << ", " << r.y << ", " << r.w << ", " << r.h << "]";
    return text.str();
}

// What one step's frames showed: how many were checked, how far its control moved, and the
// first frame where something was off.
struct StepWatch {
    int frames = 0;
    float leftMin = 1e9f;
    float leftMax = -1e9f;
    std::string firstMismatch;
};

class TutorialTapTargetTest : public AppLaunchTestFixture {
protected:
    // The shipped progress with `edit` applied, as the player's file.
    void SaveTutorial(const std::function<void(nlohmann::json&)>& edit) {
        nlohmann::json tutorial = nlohmann::json::parse(
            std::ifstream(::Tessaly::Platform::TextAssets::ShippedRoot() + "/" + TUTORIAL_FILE));
        tutorial["TutorialData"]["ScenePartState"] = 3;
        tutorial["SceneTutorialRewardData"] = {{"IsRewardGiven", true},
                                               {"RewardPairs", {{"GO", 0}, {"GM", 0}}}};
        edit(tutorial["TutorialData"]);
        const std::filesystem::path file = folder.File("data") + "/" + TUTORIAL_FILE;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << tutorial.dump();
    }
    static void SetStates(nlohmann::json& part, int partState, const std::vector<int>& stepStates) {
        part["State"] = partState;
        for (std::size_t i = 0; i < part["StepDataList"].size(); ++i)
            part["StepDataList"][i]["State"] = i < stepStates.size() ? stepStates[i] : 0;
    }

    SceneObject* Overlay(const std::string& child) const {
        return SceneObject::Find(std::string(LOBBY_OVERLAY) + child);
    }

    // One frame, then the check of the tutorial's pointers against the running step's targets.
    void Frame() {
        engine->Tick(FRAME);
        SceneObject* button = Overlay("BtnTutorial");
        const std::optional<TapStep> step = RunningTapStep();
        if (button == nullptr || !button->ActiveInHierarchy() || !step) return;
        SceneObject* control = SceneObject::Find(step->control);
        if (control == nullptr) return;
        StepWatch& watch = watched[step->key];
        ++watch.frames;
        const DrawRect target = ScreenRect(*control);
        watch.leftMin = std::min(watch.leftMin, target.x);
        watch.leftMax = std::max(watch.leftMax, target.x);
        if (!watch.firstMismatch.empty()) return;
        auto mismatch = [&](const std::string& what) {
            watch.firstMismatch = "frame " + std::to_string(watch.frames) + " of " + step->key + " (" +
                                  step->control + "): " + what;
        };
        const DrawRect cover = ScreenRect(*button);
        if (!Near(cover, target))
            return mismatch("button " + Describe(cover) + ", control " + Describe(target));
        // A finger anywhere on the visible control meets the tutorial button, once the scene's
        // transition no longer covers the screen.
        const float inset = 3.0f;
        SceneObject* transition = SceneObject::Find("TransitionView/Content");
        const bool covered = transition != nullptr && transition->ActiveInHierarchy();
        for (Vec2 point :
             {Vec2{target.x + inset, target.y + inset}, Vec2{target.x + target.w - inset, target.y + inset},
              Vec2{target.x + inset, target.y + target.h - inset},
              Vec2{target.x + target.w - inset, target.y + target.h - inset}, Centre(target)}) {
            const Platform::RaycastHit hit = Platform::EventSystem::Raycast(point);
            if (!covered && hit.object != button)
                return mismatch("a tap at (" + std::to_string(point.x) + ", " + std::to_string(point.y) +
                                ") meets " + (hit.object != nullptr ? hit.object->Path() : "nothing"));
        }
        SceneObject* dim = Overlay("DimContainer");
        SceneObject* dimTarget = step->dimTarget.empty() ? nullptr : SceneObject::Find(step->dimTarget);
        if (dim != nullptr && dim->ActiveInHierarchy() && dimTarget != nullptr) {
            const Vec2 window = Centre(ScreenRect(*Overlay("DimContainer/DimMask")));
            if (!Near(window, Centre(ScreenRect(*dimTarget))))
                return mismatch("the dimming's window at " + Describe({window.x, window.y, 0, 0}));
        }
        SceneObject* arrow = Overlay("Arrow");
        SceneObject* arrowTarget = step->arrowTarget.empty() ? nullptr : SceneObject::Find(step->arrowTarget);
        if (arrow != nullptr && arrow->ActiveInHierarchy() && arrowTarget != nullptr) {
            const Vec2 at = Platform::RectTransform::Of(*arrow).LocalToScreen({0.0f, 0.0f});
            if (!Near(at, Centre(ScreenRect(*arrowTarget))))
                return mismatch("the arrow at " + Describe({at.x, at.y, 0, 0}));
        }
    }

    // Frames, each checked, until `key`'s step runs with its button shown; false after `seconds`.
    bool RunUntilStepShown(const std::string& key, double seconds) {
        const double end = engine->UnscaledTime() + seconds;
        while (engine->UnscaledTime() < end) {
            Frame();
            const std::optional<TapStep> step = RunningTapStep();
            SceneObject* button = Overlay("BtnTutorial");
            if (step && step->key == key && button != nullptr && button->ActiveInHierarchy()) return true;
        }
        return false;
    }
    void RunChecked(double seconds) {
        const double end = engine->UnscaledTime() + seconds;
        while (engine->UnscaledTime() < end) Frame();
    }

    // A player's tap at the centre of the running step's control, as the input script gives it.
    void TapTheControl() {
        const std::optional<TapStep> step = RunningTapStep();
        ASSERT_TRUE(step);
        SceneObject* control = SceneObject::Find(step->control);
        ASSERT_NE(control, nullptr) << step->control;
        const Vec2 centre = Centre(ScreenRect(*control));
        Platform::PointerInput::Current().Press(centre);
        Platform::PointerInput::Current().Release(centre);
        Frame();
    }
    // Waits for `key`'s step, watches it for `watchSeconds`, then taps its control.
    void TapWhenShown(const std::string& key, double seconds, double watchSeconds = 0.5) {
        ASSERT_TRUE(RunUntilStepShown(key, seconds)) << key << " never showed";
        RunChecked(watchSeconds);
        TapTheControl();
    }

    // Every watched step ran for a while, with nothing off.
    void ExpectEveryStepCovered(const std::set<std::string>& steps) {
        for (const std::string& key : steps) {
            ASSERT_EQ(watched.count(key), 1u) << key << " was never shown";
            EXPECT_GT(watched[key].frames, 5) << key;
        }
        for (const auto& [key, watch] : watched) EXPECT_EQ(watch.firstMismatch, "") << key;
    }

    std::map<std::string, StepWatch> watched;
};

TEST_F(TutorialTapTargetTest, EveryLobbyStepsButtonFollowsItsControlAndItsTapCompletesTheStep) {
    SaveTutorial([](nlohmann::json& tutorial) { SetStates(tutorial["PlayNormalModePartData"], 1, {1}); });
    StartApp();
    ASSERT_TRUE(RunUntilScene("03-Lobby"));

    // The menu bar's Play, then the play area's 1v1.
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("PlayNormalMode 1", 15.0));
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("PlayNormalMode 3", 5.0));
    // The court list jumps to its last court and glides back over 3 s; court 1's Play is the
    // step after, while the list still settles against its edge.
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("PlayNormalMode 6", 6.0, 1.0));
    const StepWatch& court = watched["PlayNormalMode 6"];
    EXPECT_GT(court.leftMax - court.leftMin, 10.0f) << "court 1's Play moved while its step was shown";
    RunChecked(2.0);

    ExpectEveryStepCovered({"PlayNormalMode 1", "PlayNormalMode 3", "PlayNormalMode 6"});
    const auto& steps = RepositoryContainer::Instance()
                            .Get<RepositorySlot::Tutorial>()
                            ->DataCollection()
                            ->TutorialData.PlayNormalModePartData->StepDataList;
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(steps[i].State, TutorialStepState::Complete) << "step " << steps[i].Id;
    EXPECT_TRUE(Logged("MatchmakingManager.StartMatchmaking - CourtId: 1"));
}

// The box part as a player who quit before the box's tap resumes it: the box in its lobby
// slot, its unlock in the info popup, the popup's open-now while the countdown runs, and the
// box's open once it has run out.
TEST_F(TutorialTapTargetTest, EveryBoxStepsButtonFollowsItsControlInTheLobby) {
    SaveTutorial([](nlohmann::json& tutorial) {
        SetStates(tutorial["PlayNormalModePartData"], 3, {3, 3, 3, 3, 3, 3, 3});
        SetStates(tutorial["BoxPartData"], 2, {3, 2});
    });
    StartApp();
    ASSERT_TRUE(RunUntilScene("03-Lobby"));

    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Box 2", 15.0));
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Box 4", 5.0));
    ASSERT_TRUE(RunUntilStepShown("Box 7", 5.0));
    // The countdown runs out with the popup's open-now untapped.
    ASSERT_NO_FATAL_FAILURE(TapWhenShown("Box 9", 15.0));
    RunChecked(0.2);

    ExpectEveryStepCovered({"Box 2", "Box 4", "Box 7", "Box 9"});
    const auto& steps = RepositoryContainer::Instance()
                            .Get<RepositorySlot::Tutorial>()
                            ->DataCollection()
                            ->TutorialData.BoxPartData->StepDataList;
    EXPECT_EQ(steps[8].State, TutorialStepState::Complete) << "the box's open";
}

}  // namespace
}  // namespace Tessaly::Swishvale::App::Testing
