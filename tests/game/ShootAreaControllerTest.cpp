// The zone markings of the player's half: which line shows for which ball, the free-zone
// card's line and text, and the locked-three marking.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CourtTestSupport.h"
#include "app/RepositoryContainer.h"
#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/ShootAreaAnimationController.h"
#include "game/presentation/gameplay/ShootAreaController.h"
#include "game/presentation/hoop/animations/Locked3PtsAnimationController.h"
#include "lobby/application/data/SettingsDataRepository.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/json/EnumNames.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TempFolder.h"
#include "ui/controls/BorderedTextMeshComponent.h"

using namespace Tessaly;
using Tessaly::Platform::SceneObject;
using Tessaly::Swishvale::App::RepositoryContainer;
using Tessaly::Swishvale::Common::BallPoint;
using Tessaly::Swishvale::Common::HoopSide;
using Tessaly::Swishvale::Game::ShootAreaAnimationController;
using Tessaly::Swishvale::Game::ShootAreaController;

namespace {

// The order has to follow the numeric values of HoopSide, because lookups index this array with
// the enum cast to int.
constexpr const char* SIDES[] = {"LeftHoopShootLines", "RightHoopShootLines"};
// The position in this array is the digit that LinesOn writes, so the three-point line is "2" in
// the expectations, not "3".
constexpr const char* LINES[] = {"OnePtShootLine", "TwoPtsShootLine", "ThreePtsShootLine"};

class ShootAreaControllerTest : public Swishvale::Game::Testing::CourtTest {
protected:
    // The members are built before this body runs, so the temporary folder exists when its path is
    // set, and the repositories are initialised only once the data folder points there.
    ShootAreaControllerTest() {
        Platform::DataFolder::Set(_folder.Path());
        RepositoryContainer::Instance().Init();
    }

    // The court of a player who plays on `side`, its shoot area shown.
    ShootAreaController& ShowCourt(HoopSide side) {
        RepositoryContainer& repositories = RepositoryContainer::Instance();
        // This load is what separates a normal court from the last test, which leaves it out and
        // gets the left side as the fallback.
        repositories.LoadRepository(*repositories.GetRepositoryInfo(repositories.Get<Tessaly::Swishvale::App::RepositorySlot::Settings>()));
        // The side is stored before the court is placed and shown, so the area meets the wanted
        // value whichever of those steps reads it.
        repositories.Get<Tessaly::Swishvale::App::RepositorySlot::Settings>()->SetPlayerHoopSide(side);
        // The lookup helpers below search whatever `court` points to. A second call replaces the
        // pointer but leaves the earlier court in the scene, so the loops destroy it themselves.
        court = &PlaceCourt("1");
        auto* area = Part(*court, "ShootArea").Get<ShootAreaController>();
        area->Show();
        return *area;
    }

    // ActiveSelf is the object's own flag and ignores its parents. A line can therefore count as
    // on while the side that holds it is off, which the first test relies on.
    bool Active(const std::string& path) { return Part(*court, "ShootArea/" + path).ActiveSelf(); }
    // The lines of one side that are on, as "0 1 2" indices.
    std::string LinesOn(HoopSide side) {
        // With the first and third lines on, the result is "02"; with none on it is empty.
        // Comparing the whole string checks both that the right line is on and that no other is.
        std::string on;
        for (int i = 0; i < 3; ++i)
            if (Active(std::string(SIDES[static_cast<int>(side)]) + "/" + LINES[i])) on += std::to_string(i);
        return on;
    }
    // This sets the flags directly, past the controller, and leaves the side object that holds the
    // lines as it was.
    void SetAllLines(HoopSide side, bool active) {
        for (const char* line : LINES)
            Part(*court, std::string("ShootArea/") + SIDES[static_cast<int>(side)] + "/" + line)
                .SetActive(active);
    }
    std::string FreeZoneText() {
        return Part(*court, "ShootArea/FreeZone/TxtFreeZoneBallPoint")
            .Get<Swishvale::Components::UI::BorderedTextMeshComponent>()
            ->Text();
    }

    // The capture gathers lines for the whole test, so the counts taken from it add up over all
    // areas the test has created.
    Platform::LogCapture log;
    SceneObject* court = nullptr;

private:
    Platform::Testing::TempFolder _folder;
};

TEST_F(ShootAreaControllerTest, EachBallShowsItsZoneLineOnThePlayersSideOnly) {
    struct Case {
        BallPoint value;
        const char* line;
    };
    const Case cases[] = {
        {BallPoint::OnePt, "0"},
        {BallPoint::TwoPts, "1"},
        {BallPoint::ThreePts, "2"},
        {static_cast<BallPoint>(0), "0"},  // an unknown value counts as one point
    };
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        SCOPED_TRACE(side == HoopSide::Left ? "left" : "right");
        const HoopSide other = side == HoopSide::Left ? HoopSide::Right : HoopSide::Left;
        ShootAreaController& area = ShowCourt(side);
        EXPECT_EQ(area.PlayerHoopSide(), side);
        EXPECT_TRUE(Active(SIDES[static_cast<int>(side)]));
        EXPECT_FALSE(Active(SIDES[static_cast<int>(other)]));
        // Showing the area turns on the object of the player's side but no line in it; a line
        // needs its own ShowShootLine call.
        EXPECT_EQ(LinesOn(side), "");
        EXPECT_FALSE(area.IsLineActive());
        // The other side's list is never touched, whatever state it is in.
        SetAllLines(other, true);
        for (const Case& c : cases) {
            SCOPED_TRACE(static_cast<int>(c.value));
            // Clearing first makes each result depend on this one ShowShootLine call and not on
            // the line left by the case before.
            area.HideShootLines();
            area.ShowShootLine(c.value);
            EXPECT_EQ(LinesOn(side), c.line);
            EXPECT_TRUE(area.IsLineActive());
            // The value comes back as it was given: the unknown 0 lights the one-point line, yet
            // it is still reported as 0.
            EXPECT_EQ(area.LastActiveLine(), c.value);
        }
        area.HideShootLines();
        EXPECT_EQ(LinesOn(side), "");
        EXPECT_FALSE(area.IsLineActive());
        // All three lines were switched on by hand, so a single hide or show reaching this side
        // would have shortened or emptied the string.
        EXPECT_EQ(LinesOn(other), "012");
        EXPECT_FALSE(Active(SIDES[static_cast<int>(other)]));
        // After this, `court` keeps the old address until ShowCourt assigns the next one, so no
        // part may be looked up in between.
        SceneObject::Destroy(court);
        engine.Tick(0.02f);
    }
}

TEST_F(ShootAreaControllerTest, TheFreeZoneCardShowsItsValueAndGivesBackTheLastLineAlone) {
    ShootAreaController& area = ShowCourt(HoopSide::Right);
    // Used while no line is shown: the free zone opens with its line hidden.
    area.ActivateFreeZone(BallPoint::TwoPts);
    // During the card both sides' line objects are off, and the free zone's own object takes their
    // place.
    EXPECT_FALSE(Active("RightHoopShootLines"));
    EXPECT_FALSE(Active("LeftHoopShootLines"));
    EXPECT_TRUE(Active("FreeZone"));
    EXPECT_FALSE(Active("FreeZone/FreeZoneShootLine"));
    EXPECT_EQ(FreeZoneText(), "2Pts");
    // The next spawn shows the free-zone line.
    area.HideFreeZoneShootLine();
    area.ShowFreeZoneShootLine(BallPoint::ThreePts);
    EXPECT_TRUE(Active("FreeZone/FreeZoneShootLine"));
    // The card ends: the side's line of the value shown last, alone.
    area.DeActivateFreeZone();
    EXPECT_FALSE(Active("FreeZone"));
    EXPECT_TRUE(Active("RightHoopShootLines"));
    EXPECT_FALSE(Active("LeftHoopShootLines"));
    EXPECT_EQ(LinesOn(HoopSide::Right), "2");

    // Used while a line is shown: the free-zone line shows at once, and after the card the
    // one-point line is back alone, not beside the three-point line of before.
    area.HideShootLines();
    area.ShowShootLine(BallPoint::OnePt);
    area.ActivateFreeZone(BallPoint::ThreePts);
    EXPECT_TRUE(Active("FreeZone/FreeZoneShootLine"));
    EXPECT_EQ(FreeZoneText(), "3Pts");
    area.DeActivateFreeZone();
    // The value given to ActivateFreeZone sets the text but does not choose the line that returns:
    // the card said "3Pts", while the last line shown was the one-point line, index 0.
    EXPECT_EQ(LinesOn(HoopSide::Right), "0");

    // A line hidden during the card stays hidden after it (no stale line of before).
    area.HideShootLines();
    area.ShowShootLine(BallPoint::TwoPts);
    area.ActivateFreeZone(BallPoint::OnePt);
    EXPECT_EQ(FreeZoneText(), "1Pt");
    area.HideFreeZoneShootLine();
    area.DeActivateFreeZone();
    // Hiding the free-zone line also cancels what the end of the card would restore, so the
    // two-point line from before the card does not return.
    EXPECT_EQ(LinesOn(HoopSide::Right), "");
    EXPECT_FALSE(area.IsLineActive());
    EXPECT_STREQ(ShootAreaController::FreeZoneText(static_cast<BallPoint>(7)), "1Pt");
}

TEST_F(ShootAreaControllerTest, TheLockedThreeSpotOfThePlayersSideArrivesAndDisappears) {
    using Marking = Swishvale::Game::Locked3PtsAnimationController;
    for (HoopSide side : {HoopSide::Left, HoopSide::Right}) {
        SCOPED_TRACE(Platform::EnumName(side));
        // There is no court on the first pass. On the second, the left-hand court has to go before
        // ShowCourt overwrites the only pointer to it.
        if (court != nullptr) SceneObject::Destroy(court);
        ShootAreaController& area = ShowCourt(side);
        const std::string own = side == HoopSide::Left ? "LeftSide" : "RightSide";
        const std::string other = side == HoopSide::Left ? "RightSide" : "LeftSide";
        // Returning a std::string makes the checks against the animation names compare text and
        // not addresses.
        auto state = [&](const std::string& spot) {
            return std::string(Part(*court, "ShootArea/Locked3PtsMarking/" + spot)
                                   .Get<Platform::AnimationPlayer>()
                                   ->CurrentState());
        };
        // Visibility is read apart from the state name because the two change at different times:
        // the state switches at once on deactivation, while the marking goes only when the clip
        // has run.
        auto shown = [&](const std::string& spot) {
            return Active("Locked3PtsMarking/" + spot + "/Marking");
        };
        EXPECT_FALSE(shown(own)) << "nothing at rest";

        area.ActivateLocked3Pts();
        engine.RunFor(0.5, 0.02f);
        EXPECT_EQ(state(own), Marking::ARRIVE_ANIMATION);
        EXPECT_TRUE(shown(own));
        EXPECT_FALSE(shown(other)) << "the opponent's half is never marked";

        area.DeActivateLocked3Pts();
        // No frame has passed since the call, so this shows that the state changes immediately.
        EXPECT_EQ(state(own), Marking::DISAPPEAR_ANIMATION);
        engine.RunFor(0.5, 0.02f);
        EXPECT_FALSE(shown(own));
        EXPECT_NE(state(other), Marking::DISAPPEAR_ANIMATION);
    }
    EXPECT_EQ(Core::MissingLine::Count(log, "ShootAreaController", "Locked3PtsAnimationController"), 0);
}

// A marking that records what the shoot area asks of it.
class RecordingMarking : public ShootAreaAnimationController {
public:
    // One list for both hooks keeps their order, so a stop before a play would be noticed.
    std::vector<std::string> calls;
    ShootAreaController* Controller() const { return GetShootAreaController(); }

protected:
    void OnPlay() override { calls.push_back("play"); }
    void OnStop() override { calls.push_back("stop"); }
};

TEST_F(ShootAreaControllerTest, TheMarkingIsHandedTheAreaThenPlayedAndStoppedAndWithoutOneEachCallSkips) {
    SceneObject* object = SceneObject::Create("ShootArea");
    auto* marking = object->CreateChild("Locked3PtsMarking")->AddBehaviour<RecordingMarking>();
    auto* area = object->AddBehaviour<ShootAreaController>();
    // Only the marking is supplied. The null and empty references mean the calls below also have
    // to work without any lines or free zone.
    area->SetSceneReferences(marking, nullptr, {}, nullptr, {}, nullptr, nullptr, nullptr);
    area->Show();
    // The area is handed over by the time Show returns, before the first play, so a marking can
    // already use it in OnPlay.
    EXPECT_EQ(marking->Controller(), area);
    area->ActivateLocked3Pts();
    area->DeActivateLocked3Pts();
    EXPECT_EQ(marking->calls, (std::vector<std::string>{"play", "stop"}));
    EXPECT_TRUE(marking->AllowPlay());
    EXPECT_EQ(Core::MissingLine::Count(log, "ShootAreaController", "Locked3PtsAnimationController"), 0);

    auto* bare = SceneObject::Create("BareShootArea")->AddBehaviour<ShootAreaController>();
    bare->Show();
    bare->ActivateLocked3Pts();
    bare->DeActivateLocked3Pts();
    // One line comes from each of Show, ActivateLocked3Pts and DeActivateLocked3Pts. The count was
    // still 0 just above in the same log, so all three belong to the bare area.
    EXPECT_EQ(Core::MissingLine::Count(log, "ShootAreaController", "Locked3PtsAnimationController"), 3);
}

TEST_F(ShootAreaControllerTest, WithoutThePlayersSettingsTheLeftSideIsMarked) {
    // The court is placed by hand because ShowCourt would load the settings whose absence is being
    // tested.
    court = &PlaceCourt("2");
    auto* area = Part(*court, "ShootArea").Get<ShootAreaController>();
    area->Show();
    EXPECT_EQ(Core::MissingLine::Count(log, "ShootAreaController", "SettingsDataRepository"), 1);
    EXPECT_EQ(area->PlayerHoopSide(), HoopSide::Left);
    EXPECT_TRUE(Active("LeftHoopShootLines"));
    EXPECT_FALSE(Active("RightHoopShootLines"));
}

}  // namespace
