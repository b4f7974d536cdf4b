// The tutorial's dotted line: drawn as the match's line, with the hoop always on the right.

#include <gtest/gtest.h>

#include <memory>

#include "ui/mvc/MvcFactory.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "game/trajectory/TrajectoryTestSupport.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryController.h"
#include "tutorial/presentation/trajectory/TutorialTrajectoryView.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Game::TrajectoryLine;
using Game::TrajectoryLineSettings;
using Game::TrajectoryPointColor;
using Platform::Vec2;
using Platform::Vec3;
using Preset = Platform::Haptics::Preset;

// The ball's place for every line in these tests, left of the origin, so a shot with a positive x
// velocity leads towards the hoop's side.
constexpr Vec3 BALL{-2.0f, 1.0f, 0.0f};

class TutorialTrajectoryViewTest : public Game::Testing::TrajectoryFixture {
protected:
    // Builds a shown line that is ready for SetPointPositions. The caller owns the controller and
    // has to keep it for as long as it uses the line.
    std::unique_ptr<TutorialTrajectoryController> Show(const TrajectoryLineSettings& settings) {
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        auto model = factory.CreateModel<TutorialTrajectoryModel>();
        // Assigns through the base type, so only the settings are replaced and whatever else the
        // model holds stays as the factory made it.
        static_cast<TrajectoryLineSettings&>(*model) = settings;
        auto* view = factory.PlaceView<TutorialTrajectoryView>(
            *engine.Scenes().ActiveScene(), settings.IsSnapContainer ? TutorialTrajectoryView::SNAP_TEMPLATE
                                                                     : TutorialTrajectoryView::TEMPLATE);
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns a pointer.
        EXPECT_NE(view, nullptr);
        auto controller = factory.CreateController<TutorialTrajectoryController>(model, view);
        controller->Show();
        return controller;
    }
    static const TrajectoryLine& Line(const TutorialTrajectoryController& controller) {
        // Refers into the controller's view and is not a copy, so later calls on the controller
        // show through it.
        return controller.View()->Line();
    }
};

TEST_F(TutorialTrajectoryViewTest, OnlyAShotToTheRightPointsTheRightWay) {
    struct Case {
        Vec2 velocity;
        TrajectoryPointColor color;
    };
    // Straight up counts as the wrong way: an x velocity of 0 gives red just as -0.5 does, and 0.5
    // gives white.
    const Case cases[] = {
        {{0.0f, 8.0f}, TrajectoryPointColor::Red},
        {{-0.5f, 8.0f}, TrajectoryPointColor::Red},
        {{0.5f, 8.0f}, TrajectoryPointColor::White},
    };
    // One line takes all three shots in turn, so the last case also shows that a red line turns
    // white again.
    auto line = Show(Game::Testing::AimLineSettings(2.5f));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "v (" << c.velocity.x << ", " << c.velocity.y << ")");
        line->SetPointPositions(BALL, c.velocity);
        EXPECT_TRUE(LineTinted(Line(*line), c.color));
    }
}

TEST_F(TutorialTrajectoryViewTest, ItDrawsWhatTheMatchsLineDrawsAndFiltersAsItDoes) {
    auto tutorial = Show(Game::Testing::AimLineSettings(2.0f));
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    auto model = factory.CreateModel<Game::GameplayTrajectoryModel>();
    static_cast<TrajectoryLineSettings&>(*model) = Game::Testing::AimLineSettings(2.0f);
    auto match = factory.CreateController<Game::GameplayTrajectoryController>(
        model, factory.PlaceView<Game::GameplayTrajectoryView>(*engine.Scenes().ActiveScene(),
                                                               Game::GameplayTrajectoryView::AIM_TEMPLATE));
    match->Show();
    // Both lines get the same settings, ball, velocity and number of calls. Only the match's
    // controller is told the hoop's side, and Right is the one the tutorial has to agree with.
    for (int frame = 0; frame < 3; ++frame) {
        tutorial->SetPointPositions(BALL, {2.4f, 9.6f});
        match->SetPointPositions(Common::HoopSide::Right, BALL, {2.4f, 9.6f});
    }
    // Compared exactly, with no tolerance: the same input has to give the same dots.
    EXPECT_EQ(Positions(Line(*tutorial)), Positions(match->View()->Line()));
    EXPECT_EQ(Line(*tutorial).LeadPointUI()->Object().GetTransform().LocalPosition(),
              match->View()->Line().LeadPointUI()->Object().GetTransform().LocalPosition());

    const auto drawn = Positions(Line(*tutorial));
    // A zero velocity is filtered out, so the dots must stay where the last real shot put them.
    tutorial->SetPointPositions(BALL, {0.0f, 0.0f});
    EXPECT_EQ(Positions(Line(*tutorial)), drawn);

    // Snapped: one vibration, green; a repeat is filtered; hiding clears the state.
    tutorial->SnapStateChanged(true);
    tutorial->SnapStateChanged(true);
    // Two reports of the same state have been made by now, so a count of 2 would mean that the
    // repeat was not filtered.
    EXPECT_EQ(Played(Preset::RigidImpact), 1);
    EXPECT_TRUE(tutorial->View()->IsSnapped());
    EXPECT_TRUE(LineTinted(Line(*tutorial), TrajectoryPointColor::Green));
    // Called while the line is still snapped, with no report of false before it, so the hiding
    // itself has to reset the state and switch off the dots.
    tutorial->HideTrajectory();
    EXPECT_FALSE(tutorial->View()->IsSnapped());
    EXPECT_TRUE(ActiveDots(Line(*tutorial)).empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
