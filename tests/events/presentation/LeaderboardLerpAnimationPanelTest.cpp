// The match end's animated rows: the window of rows as they stood before the match, and the
// player's climb past the rows it overtook, driven frame by frame.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/ServiceContainer.h"
#include "events/presentation/LeaderboardScreensTestSupport.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntity.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntityPanel.h"
#include "platform/scene/SceneObject.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Events::LeaderboardLerpAnimationEntityPanelController;
using Events::LeaderboardLerpAnimationEntityPanelModel;
using Events::LeaderboardLerpAnimationEntityPanelView;

// Plays the player's climb in the match-end table at 60 frames a second and checks where the rows
// and their container end up. Build takes the positions as they are after the match plus the
// player's entry from before it, and the controller works back to the earlier order for the first
// frame. RunClimb then ticks the engine until the completion callback raises the completed
// counter, which must be 0 when a climb starts or no frame is run.
constexpr float STEP = 1.0f / 60.0f;

class LeaderboardLerpAnimationPanelTest : public LeaderboardScreensFixture {
protected:
    LeaderboardLerpAnimationPanelTest() {
        // The rows are made from their template here, as without the asset groups.
        services->SetSceneServices(nullptr, services->Get<App::ServiceSlot::Timer>(),
                                   services->Get<App::ServiceSlot::Audio>());
        // The height of 595 is five rows of 119, the five slots that the container positions below
        // rely on.
        view = Mvc::MvcFactory::Instance().PlaceView<LeaderboardLerpAnimationEntityPanelView>(
            Area("Window", {1000.0f, 595.0f}));
    }

    // The entries at positions [first, last] after the match, with the player at `now`, and
    // the player's entry before it at `before`.
    void Build(int first, int last, int now, int before, int newValue = 40, int oldValue = 25) {
        auto model = std::make_shared<LeaderboardLerpAnimationEntityPanelModel>();
        // A row's id is P plus its position after the match, so a test can follow the row while
        // its placement changes.
        for (int p = first; p <= last; ++p)
            model->NewEntryDataList.push_back(p == now ? Entry(p, PLAYER, newValue)
                                                       : Entry(p, "P" + std::to_string(p), 1000 - p));
        model->CachedPlayerEntryData = Entry(before, PLAYER, oldValue);
        model->RewardDataList = &rewards;
        model->OnAllAnimationsCompleted = [this] { ++completed; };
        controller =
            Mvc::MvcFactory::Instance().CreateController<LeaderboardLerpAnimationEntityPanelController>(model,
                                                                                                        view);
        controller->Show();
        engine.Tick(STEP);
    }

    std::vector<int> Placements() const {
        // Filled by each row's Index, so the result reads from top to bottom whatever the order of
        // the controllers. Index has to be unique and below the row count.
        std::vector<int> placements(controller->EntityControllers().size());
        for (const auto& row : controller->EntityControllers())
            placements[row->Model()->Index] = row->Model()->Placement;
        return placements;
    }
    float ContainerY() const { return view->TransformEntityContainer()->GetTransform().LocalPosition().y; }
    // Runs frames until the climb has completed, at most `seconds`.
    double RunClimb(double seconds) {
        // Running out of time ends the loop quietly, so callers check completed afterwards.
        double elapsed = 0.0;
        while (completed == 0 && elapsed < seconds) {
            engine.Tick(STEP);
            elapsed += STEP;
        }
        return elapsed;
    }

    LeaderboardLerpAnimationEntityPanelView* view = nullptr;
    std::unique_ptr<LeaderboardLerpAnimationEntityPanelController> controller;
    std::vector<std::unique_ptr<Data::LeaderboardRewardData>> rewards =
        Rewards({{1, 3, 300}, {4, 8, 80}, {9, 20, 20}});
    int completed = 0;
};

TEST_F(LeaderboardLerpAnimationPanelTest, TheRowsStandAsBeforeTheMatchAndThePlayerClimbsToItsNewPlace) {
    ASSERT_NE(view, nullptr);
    // The player rises from position 10 to 7 in a table starting at position 2. Before the match
    // it has placement 11, index 8, and 20 from the 9 to 20 tier; afterwards it has placement 8,
    // index 5, and 80 from the 4 to 8 tier.
    Build(2, 15, 7, 10);
    EXPECT_EQ(Placements(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    auto* player = controller->PlayerEntityController();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->Model()->Index, 8);
    EXPECT_EQ(player->Model()->StatAmount, 25) << "the value before the match";
    EXPECT_EQ(player->Model()->RewardAmount, 20);
    const float h = controller->Model()->OnePlacementTotalHeight();
    EXPECT_FLOAT_EQ(h, 110.0f + 3.0f + 6.0f);
    EXPECT_LT(2.0f * (controller->Model()->SeparatorHeight + controller->Model()->Padding), h);
    // The third slot has two rows above it, so index 8 shifts the container by 8 - 2 = 6 rows.
    // After the climb, index 5 makes it 3.
    EXPECT_FLOAT_EQ(ContainerY(), 6.0f * h) << "the player third of the five slots shown";
    ASSERT_TRUE(controller->AllowPlayPlayerEntityPopOutAnimation());

    controller->PlayPlayerEntityPopOutAnimation();
    RunClimb(10.0);
    ASSERT_EQ(completed, 1) << "each clip fires its end and the climb completes";
    EXPECT_FLOAT_EQ(controller->MoveDuration(), 1.05f);
    EXPECT_EQ(player->Model()->Index, 5);
    EXPECT_EQ(player->Model()->Placement, 8);
    EXPECT_EQ(player->Model()->RewardAmount, 80);
    // Placements belong to the slots, so the list reads the same as before the climb although four
    // rows have changed places.
    EXPECT_EQ(Placements(), (std::vector<int>{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}));
    for (const auto& row : controller->EntityControllers()) {
        // Rows hang downwards from the container's origin, one row height per index, hence the
        // minus sign.
        EXPECT_NEAR(row->View()->Object().GetTransform().LocalPosition().y, -row->Model()->Index * h, 0.5f)
            << row->Model()->PlayFabId;
        // The player overtook these three: P8 stood at index 5 with placement 8 and ends at index
        // 6 with placement 9.
        if (row->Model()->PlayFabId == "P8" || row->Model()->PlayFabId == "P9" ||
            row->Model()->PlayFabId == "P10") {
            EXPECT_EQ(row->Model()->Placement, row->Model()->Index + 3)
                << row->Model()->PlayFabId << " one place lower";
        }
    }
    EXPECT_NEAR(ContainerY(), 3.0f * h, 0.5f);
}

TEST_F(LeaderboardLerpAnimationPanelTest, ALongClimbLastsTwoSecondsAndSmallTablesNeverMove) {
    Build(0, 14, 2, 12);
    controller->PlayPlayerEntityPopOutAnimation();
    RunClimb(15.0);
    ASSERT_EQ(completed, 1);
    // The three-place climb took 1.05 s, or 0.35 s a place. Ten places at that pace would need 3.5
    // s; the climb takes 2.0 s instead, so a place gets 0.2 s.
    EXPECT_FLOAT_EQ(controller->MoveDuration(), 2.0f);
    EXPECT_FLOAT_EQ(controller->Model()->MoveAnimation_OneIndexMovementDuration, 0.2f);
    EXPECT_EQ(controller->PlayerEntityController()->Model()->Placement, 3);

    // Build leaves the counter alone and the loop below stops on it, so it has to go back to 0
    // first.
    completed = 0;
    Build(0, 4, 1, 3);
    EXPECT_EQ(controller->EntityControllers().size(), 5u);
    controller->PlayPlayerEntityPopOutAnimation();
    double top = 0.0;
    // The container is sampled on each frame because its final position would not reveal a move
    // out and back.
    for (double t = 0.0; t < 6.0 && completed == 0; t += STEP) {
        engine.Tick(STEP);
        top = std::max(top, std::abs(static_cast<double>(ContainerY())));
    }
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(top, 0.0) << "five rows or fewer never move the container";
}

// The player stays at position 7 while its value goes from 41 to 55. Both stat animations are
// started directly here, without the pop-out.
TEST_F(LeaderboardLerpAnimationPanelTest, WithoutAClimbTheCountAndShineStillRun) {
    Build(3, 12, 7, 7, 55, 41);
    EXPECT_FALSE(controller->AllowPlayPlayerEntityPopOutAnimation());
    auto* player = controller->PlayerEntityController();
    EXPECT_EQ(TextOf(player->View()->GetTxtStat()), "41");
    controller->PlayPlayerEntityStatBounceAndTextAnimation();
    int shone = 0;
    controller->PlayPlayerEntityStatShineAnimation([&shone] { ++shone; });
    // 150 frames are 2.5 s, enough for both animations to finish.
    for (int i = 0; i < 150; ++i) engine.Tick(STEP);
    EXPECT_EQ(shone, 1);
    EXPECT_EQ(TextOf(player->View()->GetTxtStat()), "55") << "counted up to the new value";
    EXPECT_FALSE(Active(player->View()->GetGOStatMask()));
    EXPECT_EQ(completed, 0) << "no climb, no completion of the panel";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
