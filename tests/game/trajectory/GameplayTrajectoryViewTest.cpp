// The match's aim line and snap line drawn by their own triplets on a bare scene: the dots made
// at show, their colours, the line's end from the gravity, the aim line's crawl and the snap
// line's turned dots.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

#include "TrajectoryTestSupport.h"
#include "common/HoopSide.h"
#include "framework/core/KMissing.h"
#include "ui/mvc/MvcFactory.h"
#include "game/presentation/trajectory/GameplayTrajectoryController.h"
#include "game/presentation/trajectory/GameplayTrajectoryModel.h"
#include "game/presentation/trajectory/GameplayTrajectoryView.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Common::HoopSide;
using Platform::Vec2;
using Platform::Vec3;
using Preset = Platform::Haptics::Preset;

// The launch point handed to every draw. It sits left of and above the origin, so a line that
// forgot to add the ball's position would miss the expected coordinates.
constexpr Vec3 BALL{-5.0f, 1.5f, 0.0f};

class GameplayTrajectoryViewTest : public Testing::TrajectoryFixture {
protected:
    // A line placed at the scene's origin and shown by its controller, as the play field shows it.
    std::unique_ptr<GameplayTrajectoryController> Show(const TrajectoryLineSettings& settings) {
        // The settings have to be in the model before the controller shows, because the show is
        // what makes the dots and MaxPointCount decides how many.
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        auto model = factory.CreateModel<GameplayTrajectoryModel>();
        // Only the settings base of the model is assigned, so whatever else the model holds keeps
        // the state the factory gave it.
        static_cast<TrajectoryLineSettings&>(*model) = settings;
        // The scene holds the view and the caller gets only the controller, so a test must keep
        // the returned pointer for as long as it reads the line.
        GameplayTrajectoryView* view = factory.PlaceView<GameplayTrajectoryView>(
            *engine.Scenes().ActiveScene(), settings.IsSnapContainer ? GameplayTrajectoryView::SNAP_TEMPLATE
                                                                     : GameplayTrajectoryView::AIM_TEMPLATE);
        EXPECT_NE(view, nullptr);
        auto controller = factory.CreateController<GameplayTrajectoryController>(model, view);
        controller->Show();
        return controller;
    }
    // Gives a reference into the view, not a copy, so a line read after a further draw shows the
    // new state.
    static const TrajectoryLine& Line(const GameplayTrajectoryController& controller) {
        return controller.View()->Line();
    }
};

TEST_F(GameplayTrajectoryViewTest, TheDotsAreMadeOnceAtShowAndTheLineStartsHidden) {
    auto aim = Show(Testing::AimLineSettings(2.5f));
    auto snap = Show(Testing::SnapLineSettings(2.5f));
    // The same checks run for both pool sizes: 100 dots for the aim line and 50 for the snap line.
    for (auto* controller : {aim.get(), snap.get()}) {
        const TrajectoryLine& line = Line(*controller);
        const std::size_t count = controller->Model()->MaxPointCount;
        ASSERT_EQ(line.PointUIList().size(), count);
        // Under the view, in path order, and hidden until drawn.
        for (std::size_t i = 0; i < count; ++i) {
            TrajectoryPointUI* dot = line.PointUIList()[i].Get();
            ASSERT_NE(dot, nullptr);
            EXPECT_EQ(dot->Object().Parent(), &controller->View()->Object());
            EXPECT_EQ(dot->Object().Name(), "Point_" + std::to_string(i));
            EXPECT_FALSE(dot->Object().ActiveSelf());
            ASSERT_NE(dot->SrPointBorder(), nullptr);
            EXPECT_EQ(dot->SrPoint()->Shape(), Platform::SpriteShape::Circle);
        }
        EXPECT_FALSE(line.LeadPointUI()->Object().ActiveSelf());
        EXPECT_FALSE(controller->IsSnapped());
    }

    // Drawing, hiding and showing again move the same dots; nothing is made any more.
    const std::size_t children = aim->View()->Object().ChildCount();
    // The address of the first dot is kept along with the child count. The count alone would not
    // notice dots destroyed and replaced by as many new ones.
    const TrajectoryPointUI* first = Line(*aim).PointUIList()[0].Get();
    for (int frame = 0; frame < 5; ++frame) aim->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
    aim->Hide();
    aim->Show();
    aim->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
    EXPECT_EQ(aim->View()->Object().ChildCount(), children);
    EXPECT_EQ(Line(*aim).PointUIList()[0].Get(), first);
}

// The wrong way is a strict sign test on the horizontal velocity: above zero for a left hoop,
// below zero for a right one. A shot straight up (x = 0) is white for both sides.
TEST_F(GameplayTrajectoryViewTest, TheAimLineIsRedOnlyWhileTheShotFliesAwayFromThePlayersHoop) {
    struct Case {
        HoopSide side;
        Vec2 velocity;
        TrajectoryPointColor color;
    };
    const Case cases[] = {
        {HoopSide::Left, {0.5f, 8.0f}, TrajectoryPointColor::Red},
        {HoopSide::Left, {-0.5f, 8.0f}, TrajectoryPointColor::White},
        {HoopSide::Left, {0.0f, 8.0f}, TrajectoryPointColor::White},
        {HoopSide::Right, {-0.5f, 8.0f}, TrajectoryPointColor::Red},
        {HoopSide::Right, {0.5f, 8.0f}, TrajectoryPointColor::White},
        {HoopSide::Right, {0.0f, 8.0f}, TrajectoryPointColor::White},
    };
    // One line takes all the cases in turn, so the colour must also change back: the red of the
    // first case has to be gone by the second.
    auto aim = Show(Testing::AimLineSettings(2.5f));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.side == HoopSide::Left ? "left" : "right") << " hoop, v ("
                                        << c.velocity.x << ", " << c.velocity.y << ")");
        aim->SetPointPositions(c.side, BALL, c.velocity);
        // The hidden dots are compared too, so a draw has to tint the whole pool and not just the
        // dots it places.
        EXPECT_TRUE(LineTinted(Line(*aim), c.color));
        EXPECT_EQ(Line(*aim).IsPointingToWrongWay(), c.color == TrajectoryPointColor::Red);
    }

    // Snapped is green whichever way it points; hiding makes the line white again.
    aim->SetPointPositions(HoopSide::Left, BALL, {0.5f, 8.0f});
    // The draw just before points away from the left hoop and would be red, which proves that
    // green takes precedence over the wrong-way colour.
    aim->SnapStateChanged(true);
    EXPECT_TRUE(LineTinted(Line(*aim), TrajectoryPointColor::Green));
    // Hiding clears the snapped state and the wrong-way flag as well as the dots, so the next draw
    // starts from a neutral line.
    aim->HideTrajectory();
    EXPECT_FALSE(aim->IsSnapped());
    EXPECT_FALSE(Line(*aim).IsPointingToWrongWay());
    EXPECT_TRUE(LineTinted(Line(*aim), TrajectoryPointColor::White));
    EXPECT_TRUE(ActiveDots(Line(*aim)).empty());
    EXPECT_FALSE(Line(*aim).LeadPointUI()->Object().ActiveSelf());
}

TEST_F(GameplayTrajectoryViewTest, TheLineEndsAtTheTopOfTheFlightTimesItsLength) {
    const Vec2 v{-2.4f, 9.6f};
    const float g = -9.81f;
    // Gravity is negative, so the minus sign makes the time positive: 9.6 / 9.81 is about 0.979 s,
    // when the vertical speed reaches zero.
    const float top = -v.y / g;  // 0.979 s
    ASSERT_NEAR(top, 0.979f, 0.0005f);
    for (float length : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "TrajectoryLength " << length);
        auto aim = Show(Testing::AimLineSettings(length));
        aim->SetPointPositions(HoopSide::Left, BALL, v);
        const TrajectoryLine& line = Line(*aim);
        // The length multiplies time, not distance. With length 1 the line ends at 0.979 s and x =
        // -7.35; with length 2 it ends at 1.957 s and x = -9.70.
        const float end = top * length;
        EXPECT_NEAR(line.EndTime(v), end, 1e-4f);

        // The lead dot: at the top for 1, back at the launch height for 2.
        const Vec3 lead = line.LeadPointUI()->Object().GetTransform().LocalPosition();
        EXPECT_TRUE(line.LeadPointUI()->Object().ActiveSelf());
        EXPECT_NEAR(lead.x, BALL.x + v.x * end, 1e-3f);
        // The top lies vy * vy / (2 * 9.81) = 92.16 / 19.62, about 4.70 above the ball, so y is
        // about 6.20. At twice that time rise and fall cancel and y is 1.5 again.
        const float expectedY = length == 1.0f ? BALL.y + v.y * v.y / (-2.0f * g) : BALL.y;
        EXPECT_NEAR(lead.y, expectedY, 1e-3f);

        // The dots run from the ball (the first one a spacing and a crawl step on) to within a
        // spacing of the lead dot, each at most a spacing from the one before, never past the end.
        const std::vector<Vec3> dots = Positions(line);
        ASSERT_GT(dots.size(), 5u);
        // The first draw has already crawled by 5% of a spacing, so the dot is due 1.05 spacings
        // along. Gravity bends and slows the path, which puts the straight distance at about 0.51,
        // between the two bounds.
        const float firstStep = std::hypot(dots[0].x - BALL.x, dots[0].y - BALL.y);
        EXPECT_GT(firstStep, 0.5f);
        EXPECT_LT(firstStep, 0.5f * 1.05f);
        Vec3 previous = dots[0];
        for (const Vec3& dot : dots) {
            // The first dot is skipped by address, which works only because the loop variable is a
            // reference into the vector.
            if (&dot == &dots[0]) continue;
            const float step = std::hypot(dot.x - previous.x, dot.y - previous.y);
            EXPECT_LE(step, 0.5f + 1e-4f);
            // The lower bound rules out a fixed time step. At launch 0.5 units take about 0.05 s,
            // but at the top only the 2.4 of horizontal speed is left, and the same time would
            // cover just 0.12 units.
            EXPECT_GT(step, 0.3f);
            EXPECT_GT(dot.x, lead.x) << "before the end along x (the shot flies left)";
            previous = dot;
        }
        EXPECT_LT(std::hypot(lead.x - previous.x, lead.y - previous.y), 0.6f);
        // The rest of the dots stay hidden.
        EXPECT_LT(dots.size(), 100u);
    }
}

// With length 1 the lead dot marks the top of the flight, so its height gives away the gravity
// used: 64 / 19.62 = 3.26 above the ball, and twice that, 6.52, once gravity is halved.
TEST_F(GameplayTrajectoryViewTest, TheGravityIsReadAtEachDraw) {
    auto aim = Show(Testing::AimLineSettings(1.0f));
    const Vec2 v{-2.0f, 8.0f};
    aim->SetPointPositions(HoopSide::Left, BALL, v);
    const float highAtEarth = Line(*aim).LeadPointUI()->Object().GetTransform().LocalPosition().y;
    // The world's gravity changes with no hide or show between the draws, so a value cached at
    // show would fail here. The fixture's constructor sets it back for the next test.
    Platform::PhysicsWorld::Current().SetGravity({0.0f, -4.905f});
    aim->SetPointPositions(HoopSide::Left, BALL, v);
    const float highAtHalf = Line(*aim).LeadPointUI()->Object().GetTransform().LocalPosition().y;
    EXPECT_NEAR(highAtEarth - BALL.y, 64.0f / 19.62f, 1e-3f);
    EXPECT_NEAR(highAtHalf - BALL.y, 64.0f / 9.81f, 1e-3f);
}

TEST_F(GameplayTrajectoryViewTest, AFallingShotShowsNothingAndAVelocityThatCannotBeDrawnLeavesTheLine) {
    auto aim = Show(Testing::AimLineSettings(2.5f));
    // A vertical speed of exactly zero counts as falling, since the top of the flight is then
    // already at the ball. Each case first draws a rising shot so that there are dots to hide.
    for (Vec2 falling : {Vec2{-3.0f, 0.0f}, Vec2{-3.0f, -2.0f}}) {
        aim->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
        aim->SetPointPositions(HoopSide::Left, BALL, falling);
        EXPECT_TRUE(ActiveDots(Line(*aim)).empty());
        EXPECT_FALSE(Line(*aim).LeadPointUI()->Object().ActiveSelf());
    }

    // Zero, and (mended) not finite: the line stays as drawn, and it does not crawl on.
    aim->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
    aim->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
    const std::vector<Vec3> drawn = Positions(Line(*aim));
    // Two draws have moved the crawl to a tenth of a spacing. A starting value of zero could not
    // show whether an ignored draw resets it.
    const float crawl = Line(*aim).ExtraTimeForAnimation();
    ASSERT_GT(crawl, 0.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // These inputs also test the order of the checks. Zero and (-1, -inf) have no upward speed and
    // would clear the line if the falling rule came first, and (inf, 5) would set the wrong-way
    // flag for a left hoop.
    for (Vec2 ignored :
         {Vec2{0.0f, 0.0f}, Vec2{nan, 5.0f}, Vec2{-1.0f, nan}, Vec2{inf, 5.0f}, Vec2{-1.0f, -inf}}) {
        SCOPED_TRACE(testing::Message() << "v (" << ignored.x << ", " << ignored.y << ")");
        aim->SetPointPositions(HoopSide::Left, BALL, ignored);
        // The comparison is exact because an ignored velocity must not touch the dots, not even to
        // place them again.
        EXPECT_EQ(Positions(Line(*aim)), drawn);
        EXPECT_EQ(Line(*aim).ExtraTimeForAnimation(), crawl);
        EXPECT_TRUE(Line(*aim).LeadPointUI()->Object().ActiveSelf());
        EXPECT_FALSE(Line(*aim).IsPointingToWrongWay());
    }
}

TEST_F(GameplayTrajectoryViewTest, BecomingSnappedVibratesOnceAndARepeatIsFilteredOut) {
    auto aim = Show(Testing::AimLineSettings(2.5f));
    aim->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
    aim->SnapStateChanged(true);
    EXPECT_EQ(Played(Preset::RigidImpact), 1);
    EXPECT_TRUE(aim->IsSnapped());
    EXPECT_TRUE(LineTinted(Line(*aim), TrajectoryPointColor::Green));

    // A repeat reaches neither the haptics nor the colours.
    TrajectoryPointUI* first = Line(*aim).PointUIList()[0].Get();
    // Blue is none of the line's own colours, so it works as a marker: any recolouring by the
    // repeated call would paint over it.
    first->SrPoint()->SetColor(Platform::Color{0.0f, 0.0f, 1.0f});
    aim->SnapStateChanged(true);
    EXPECT_EQ(Played(Preset::RigidImpact), 1);
    EXPECT_EQ(first->SrPoint()->GetColor(), (Platform::Color{0.0f, 0.0f, 1.0f}));

    // Leaving the snap recolours without a vibration.
    aim->SnapStateChanged(false);
    EXPECT_EQ(Played(Preset::RigidImpact), 1);
    EXPECT_TRUE(LineTinted(Line(*aim), TrajectoryPointColor::White));

    // The snap line keeps the state and nothing else.
    auto snap = Show(Testing::SnapLineSettings(2.5f));
    // The draw has to come before the colour check, because front() needs at least one active dot.
    snap->SetPointPositions(HoopSide::Left, BALL, {-3.0f, 9.0f});
    snap->SnapStateChanged(true);
    EXPECT_TRUE(snap->IsSnapped());
    // Both lines write to the same haptics history, so a count still at 1 means the snap line
    // added nothing.
    EXPECT_EQ(Played(Preset::RigidImpact), 1);
    EXPECT_TRUE(Tinted(*ActiveDots(Line(*snap)).front(), TrajectoryPointColor::White));
}

TEST_F(GameplayTrajectoryViewTest, TheAimLinesDotsCrawlAndStartOverAfterASpacing) {
    auto aim = Show(Testing::AimLineSettings(2.5f));
    const Vec2 v{-3.0f, 8.0f};
    // The time to cover one spacing at launch speed: 0.5 / 8.544, about 0.0585 s. Each refresh
    // adds a twentieth of it, about 0.0029 s.
    const float spacingTime = 0.5f / std::hypot(v.x, v.y);
    std::vector<float> crawl;
    std::vector<Vec3> firstDot;
    for (int frame = 0; frame < 25; ++frame) {
        aim->SetPointPositions(HoopSide::Left, BALL, v);
        crawl.push_back(Line(*aim).ExtraTimeForAnimation());
        firstDot.push_back(Line(*aim).PointUIList()[0].Get()->Object().GetTransform().LocalPosition());
    }
    EXPECT_NEAR(crawl[0], 0.05f * spacingTime, 1e-6f);
    // The tenth refresh stands at half a spacing, which shows that the steps add up evenly.
    EXPECT_NEAR(crawl[9], 0.5f * spacingTime, 1e-5f);
    EXPECT_NE(firstDot[0], firstDot[1]) << "the dots moved on";
    // About twenty refreshes make a spacing; then it starts over.
    int restarts = 0;
    for (std::size_t i = 1; i < crawl.size(); ++i) {
        EXPECT_LE(crawl[i], spacingTime);
        if (crawl[i] < crawl[i - 1]) {
            ++restarts;
            // The value at index i is (i + 1) / 20 of a spacing, so index 19 lands on the limit
            // itself. Rounding decides whether that one still counts, hence a range rather than
            // one index.
            EXPECT_GE(i, 19u);
            EXPECT_LE(i, 21u);
            // The restart goes to exactly zero and drops whatever ran past the spacing.
            EXPECT_EQ(crawl[i], 0.0f);
        }
    }
    // After a restart near index 20 only a few refreshes remain, too few for a second one.
    EXPECT_EQ(restarts, 1);
}

TEST_F(GameplayTrajectoryViewTest, TheSnapLineNeverCrawlsAndTurnsEachDotAlongThePath) {
    auto snap = Show(Testing::SnapLineSettings(2.5f));
    const Vec2 v{-3.0f, 8.0f};
    snap->SetPointPositions(HoopSide::Left, BALL, v);
    const std::vector<Vec3> first = Positions(Line(*snap));
    ASSERT_GT(first.size(), 10u);
    for (int frame = 0; frame < 5; ++frame) snap->SetPointPositions(HoopSide::Left, BALL, v);
    EXPECT_EQ(Positions(Line(*snap)), first);
    EXPECT_EQ(Line(*snap).ExtraTimeForAnimation(), 0.0f);
    EXPECT_FALSE(Line(*snap).LeadPointUI()->Object().ActiveSelf()) << "the snap line has no lead dot";

    // The first dot has no dot before it, so its direction is taken from the ball.
    Vec3 previous = BALL;
    for (TrajectoryPointUI* dot : ActiveDots(Line(*snap))) {
        // World positions can be compared with the ball because the view stands at the scene's
        // origin.
        const Vec3 at = dot->Object().GetTransform().Position();
        // The angle is not wrapped to a full turn. The first dot heads up and left at about 111
        // degrees, so its rotation is expected near 381.
        const float expected =
            std::atan2(at.y - previous.y, at.x - previous.x) * 180.0f / 3.14159265f + 270.0f;
        EXPECT_NEAR(dot->Object().GetTransform().Rotation(), expected, 1e-3f);
        EXPECT_FLOAT_EQ(dot->SrPoint()->GetColor().a, 1.0f) << "no fade without AllowUpdateAlpha";
        previous = at;
    }

    // With the fade on, each dot's alpha is its time over the line's end: rising along the path.
    TrajectoryLineSettings fading = Testing::SnapLineSettings(2.5f);
    fading.AllowUpdateAlpha = true;
    auto faded = Show(fading);
    faded->SetPointPositions(HoopSide::Left, BALL, v);
    // Starting at zero also demands that the first dot is faintly visible. The end is 2.5 * 8 /
    // 9.81, about 2.04 s, and no dot reaches it, so alpha stays below 1.
    float last = 0.0f;
    for (TrajectoryPointUI* dot : ActiveDots(Line(*faded))) {
        const float alpha = dot->SrPoint()->GetColor().a;
        EXPECT_GT(alpha, last);
        EXPECT_LT(alpha, 1.0f);
        last = alpha;
    }
}

TEST_F(GameplayTrajectoryViewTest, ShowTrajectoryActivatesEveryDotAndTheAimLinesLeadDot) {
    auto aim = Show(Testing::AimLineSettings(2.5f));
    auto snap = Show(Testing::SnapLineSettings(2.5f));
    // Nothing has been drawn yet, so the whole pool comes on: activating the dots does not depend
    // on a path.
    aim->ShowTrajectory();
    snap->ShowTrajectory();
    EXPECT_EQ(ActiveDots(Line(*aim)).size(), 100u);
    EXPECT_TRUE(Line(*aim).LeadPointUI()->Object().ActiveSelf());
    EXPECT_EQ(ActiveDots(Line(*snap)).size(), 50u);
    EXPECT_FALSE(Line(*snap).LeadPointUI()->Object().ActiveSelf());
    snap->HideTrajectory();
    EXPECT_TRUE(ActiveDots(Line(*snap)).empty());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Game
