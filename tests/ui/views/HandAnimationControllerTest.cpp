/*
 * Checks when the hand hint may play, how often its clip runs before it hides, and which way it
 * faces. The fixture wires a looping clip to an animation view through an event at the clip's end,
 * and gives view and container to the controller, which counts those ends. Tests move time forward
 * with the engine and read the count and whether the container is active. The controller has to be
 * initialised before it plays, as Init also sets the scale from the saved hoop side.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ViewsTestSupport.h"
#include "app/RepositoryContainer.h"
#include "common/HoopSide.h"
#include "framework/core/KMissing.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "platform/storage/TempFolder.h"
#include "platform/time/Engine.h"
#include "ui/views/AnimViewController.h"
#include "ui/views/HandAnimationController.h"

using namespace Tessaly;
using namespace Tessaly::UI::Views;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::App::RepositoryContainer;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::UI::Views::Testing::ViewsTestManagers;

namespace {

constexpr float STEP = 0.01f;
// Length of the clip in seconds. Runs are written as multiples of it, with 0.05 s added where an
// end has to be clearly passed.
constexpr float HAND_CLIP = 1.0f;

// The match's hand: a container whose looping clip ends every second, with its animation
// view, and the controller; the player data in a folder of its own, nothing loaded yet.
class HandAnimationControllerTest : public ::testing::Test {
protected:
    HandAnimationControllerTest() {
        // Set before the repositories are initialised, so they work in the test's own folder.
        Platform::DataFolder::Set(_folder.Path());
        RepositoryContainer::Instance().Init();

        container = SceneObject::Create("HandAnimationContainer");
        auto* animator = container->AddBehaviour<Platform::AnimationPlayer>();
        auto clip = std::make_shared<Platform::AnimationClip>("HandShotAnimation", HAND_CLIP, true);
        // The event sits at the very end of a looping clip, so it fires once per round. It is the
        // only signal by which the controller learns that a round is over.
        clip->AddEvent(HAND_CLIP, AnimViewController::END_EVENT);
        animator->AddState("HandShotAnimation", clip);
        auto* view = container->AddBehaviour<AnimViewController>();
        hand = SceneObject::Create("HandAnimationController")->AddBehaviour<HandAnimationController>();
        hand->SetSceneReferences(view, container);
    }

    // The repository is loaded before the side is stored, because Init uses the saved side only
    // from a loaded repository and faces Left otherwise.
    void LoadHoopSide(HoopSide side) {
        RepositoryContainer& repositories = RepositoryContainer::Instance();
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<Tessaly::Swishvale::App::RepositorySlot::Settings>()));
        repositories.Get<Tessaly::Swishvale::App::RepositorySlot::Settings>()->SetPlayerHoopSide(side);
    }
    bool HandShown() const { return container->ActiveSelf(); }

    Platform::LogCapture log;
    Platform::Engine engine;
    ViewsTestManagers managers;
    SceneObject* container = nullptr;
    HandAnimationController* hand = nullptr;

private:
    Platform::Testing::TempFolder _folder;
};

}  // namespace

TEST_F(HandAnimationControllerTest, TheHandShowsForBeginnersFirstTwoShotsAndAfterThreeMisses) {
    struct Case {
        std::optional<int> level;
        int shots;
        int misses;
        bool allowed;
    };
    // At level 1 the first two shots, 0 and 1, are allowed whatever the misses; after that it
    // takes three. So 2 shots with 2 misses is refused and 5 shots with 3 misses is allowed, while
    // the same 5 and 3 at level 2 is refused.
    const Case cases[] = {
        {1, 0, 0, true},
        {1, 1, 0, true},
        {1, 2, 2, false},
        {1, 5, 3, true},
        {0, 4, 0, false},
        {2, 0, 0, false},
        {2, 5, 3, false},
        // Without the level manager the hand stays hidden.
        {std::nullopt, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "level " << c.level.value_or(-1) << ", shots " << c.shots << ", misses " << c.misses);
        managers.SetLevel(c.level);
        EXPECT_EQ(hand->AllowPlayHandAnimation(c.shots, c.misses), c.allowed);
    }
    // Only the last case has no level, so the whole table leaves a single line.
    EXPECT_EQ(Core::MissingLine::Count(log, "HandAnimationController", "LevelManager (Level)"), 1);
}

TEST_F(HandAnimationControllerTest, TheSecondEndOfTheClipHidesTheHandAndPlayRestartsTheCount) {
    hand->Init();
    EXPECT_FALSE(HandShown());

    hand->PlayHandAnimation();
    EXPECT_TRUE(HandShown());
    // Ends 0.05 s after the first round. The next run adds exactly one round, so it passes the
    // second end by the same margin.
    engine.RunFor(HAND_CLIP + 0.05, STEP);
    EXPECT_EQ(hand->HandAnimationRepeatCount(), 1);
    EXPECT_TRUE(HandShown()) << "the first end leaves it visible";
    engine.RunFor(HAND_CLIP, STEP);
    EXPECT_EQ(hand->HandAnimationRepeatCount(), 2);
    EXPECT_FALSE(HandShown());

    // A shot stops it early; the next play counts from 0 again.
    hand->PlayHandAnimation();
    engine.RunFor(HAND_CLIP + 0.05, STEP);
    // Stopped after one end. Were that end carried over, the first end of the next play would
    // count as the second and hide the hand too early.
    hand->StopHandAnimation();
    EXPECT_FALSE(HandShown());
    hand->PlayHandAnimation();
    EXPECT_EQ(hand->HandAnimationRepeatCount(), 0);
    engine.RunFor(HAND_CLIP + 0.05, STEP);
    EXPECT_TRUE(HandShown());

    // After DeInit the clip's ends are no longer counted.
    hand->DeInit();
    // Three more ends go by unheard: the count stays at 1, and the hand stays visible because
    // hiding it depends on that count.
    engine.RunFor(3 * HAND_CLIP, STEP);
    EXPECT_EQ(hand->HandAnimationRepeatCount(), 1);
    EXPECT_TRUE(HandShown());
}

TEST_F(HandAnimationControllerTest, TheHandIsMirroredForARightHoopSide) {
    struct Case {
        std::optional<HoopSide> side;
        float scaleX;
    };
    for (const Case& c :
         {Case{HoopSide::Right, -1.0f}, Case{HoopSide::Left, 1.0f}, Case{std::nullopt, 1.0f}}) {
        SCOPED_TRACE(c.side ? static_cast<int>(*c.side) : -1);
        // Starts each case with nothing loaded, so the side stored by the case before it can't
        // leak into this one.
        RepositoryContainer::Instance().Init();
        if (c.side) LoadHoopSide(*c.side);
        // A scale that no case expects, so the checks pass only if Init writes all three axes
        // itself. Mirroring turns x alone negative.
        container->GetTransform().SetLocalScale({5.0f, 5.0f, 5.0f});
        hand->Init();
        const Platform::Vec3 scale = container->GetTransform().LocalScale();
        EXPECT_FLOAT_EQ(scale.x, c.scaleX);
        EXPECT_FLOAT_EQ(scale.y, 1.0f);
        EXPECT_FLOAT_EQ(scale.z, 1.0f);
    }
    // Only the case without a side leaves the repository unloaded, so the fallback is logged once
    // over the three cases.
    EXPECT_EQ(log.Count("the Settings repository is not loaded, the hand faces Left"), 1);
}
