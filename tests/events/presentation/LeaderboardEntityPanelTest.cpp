// The leaderboard table: rows sorted by placement with their rewards, the player's own row
// highlighted and scrolled to, appended to a short list or pinned beside a full one, and the
// row texts, tints and medals by kind.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/presentation/LeaderboardScreensTestSupport.h"
#include "events/presentation/leaderboard/LeaderboardEntityController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardEntityView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RecyclingList.h"
#include "ui/controls/RecyclingListView.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Common::LeaderboardType;
using Common::MatchType;
using Events::LeaderboardEntityModel;
using Events::LeaderboardEntityPanelController;
using Events::LeaderboardEntityPanelModel;
using Events::LeaderboardEntityPanelView;
using Events::LeaderboardEntityReferences;
using Events::LeaderboardRecyclingEntityView;

// Builds the leaderboard table from its model, view and controller and reads the outcome back from
// the widgets. The constructor places one view, and ShowTable puts a fresh model and controller on
// it, shows them and runs one frame, so a test can show several tables in turn. Checks then go two
// ways: the view's model list gives the rows and their order, while RowShowing gives the live row
// object, null while that row is out of view. Entry positions count from 0 and shown placements
// from 1, so position 512 reads as 513.
class LeaderboardEntityPanelTest : public LeaderboardScreensFixture {
protected:
    LeaderboardEntityPanelTest() {
        view = Mvc::MvcFactory::Instance().PlaceView<LeaderboardEntityPanelView>(
            Area("Table", {1000.0f, 800.0f}));
    }

    // Can be called again within a test: the new controller is created on the same view, the
    // assignment then destroys the old one, and Show runs after that.
    void ShowTable(std::vector<Data::LeaderboardEntryData> entries,
                   std::optional<Data::LeaderboardEntryData> player = std::nullopt,
                   LeaderboardType type = LeaderboardType::Crown, MatchType match = MatchType::NormalMode,
                   bool matchEnd = false) {
        auto model = std::make_shared<LeaderboardEntityPanelModel>();
        model->LeaderboardType = type;
        model->MatchType = match;
        model->IsMatchEnd = matchEnd;
        model->EntryDataList = std::move(entries);
        model->PlayerEntryData = std::move(player);
        // The model gets just the address of the vector, so the tiers live in the fixture and not
        // in this method.
        model->RewardDataList = &rewards;
        controller =
            Mvc::MvcFactory::Instance().CreateController<LeaderboardEntityPanelController>(model, view);
        controller->Show();
        engine.Tick(FRAME);
    }

    std::vector<int> Placements() const {
        std::vector<int> placements;
        for (const auto& row : view->EntityModelList()) placements.push_back(row->Placement);
        return placements;
    }
    // The list row object showing `index`; nullptr while it is out of view.
    LeaderboardRecyclingEntityView* RowShowing(int index) const {
        // The list itself can be null, and a null row passes through dynamic_cast as null, so
        // callers test one result for both cases.
        Platform::RecyclingList* list = view->RecyclingListView()->List();
        return list != nullptr ? dynamic_cast<LeaderboardRecyclingEntityView*>(list->RowShowing(index))
                               : nullptr;
    }

    LeaderboardEntityPanelView* view = nullptr;
    std::unique_ptr<LeaderboardEntityPanelController> controller;
    // A tier is first placement, last placement and reward, both ends included: placement 5 falls
    // in 4 to 10 and earns 100, 513 falls in 101 to 1000 and earns 10, and past 1000 no tier
    // matches.
    std::vector<std::unique_ptr<Data::LeaderboardRewardData>> rewards =
        Rewards({{1, 1, 500}, {2, 2, 300}, {3, 3, 200}, {4, 10, 100}, {11, 100, 50}, {101, 1000, 10}});
};

// Positions 0 to 36 make 37 rows, which is not yet a full table, so the player's entry joins the
// list as row 38 at index 37.
TEST_F(LeaderboardEntityPanelTest, AShortListWithoutThePlayerEndsWithThePlayersHighlightedRowScrolledTo) {
    ASSERT_NE(view, nullptr);
    ShowTable(Entries(0, 36), Entry(512, PLAYER, 3, "ServerName"));

    ASSERT_EQ(view->EntityModelList().size(), 38u);
    const LeaderboardEntityModel& last = *view->EntityModelList().back();
    EXPECT_EQ(last.Placement, 513);
    EXPECT_EQ(last.PlayerName, PLAYER_NAME) << "the local profile name, not the board's";
    EXPECT_EQ(last.RewardAmount, 10);
    EXPECT_FALSE(last.ActivateSeparator);
    EXPECT_TRUE(view->EntityModelList().front()->ActivateSeparator);
    EXPECT_FALSE(Active(view->OutOfListContainer()));

    LeaderboardRecyclingEntityView* row = RowShowing(37);
    ASSERT_NE(row, nullptr) << "scrolled to the player's row";
    EXPECT_EQ(row->Object().Name(), "LeaderboardEntity_513");
    const LeaderboardEntityReferences& r = row->References();
    EXPECT_EQ(Hex(r.ImgFrame.Get()->GetColor()), "#CD4300");
    EXPECT_EQ(Hex(r.ImgBg.Get()->GetColor()), "#F7AF0E");
    EXPECT_EQ(TextOf(r.TxtPlacement.Get()), "513");
    EXPECT_EQ(TextOf(r.TxtName.Get()), PLAYER_NAME);
    EXPECT_EQ(TextOf(r.TxtRewardAmount.Get()), "10");
    EXPECT_FALSE(Active(r.GoSeparator.Get()));
    EXPECT_EQ(RowShowing(0), nullptr) << "the top is scrolled out of view";
}

// With 100 rows the list is full: the player's entry stays out of it and gets a row controller of
// its own in the out-of-list container. Position 140 becomes placement 141, in the 101 to 1000
// tier, hence the reward of 10.
TEST_F(LeaderboardEntityPanelTest, AFullListWithoutThePlayerPinsThePlayersRowWithItsSeparator) {
    ShowTable(Entries(0, 99), Entry(140, PLAYER, 3));

    EXPECT_EQ(view->EntityModelList().size(), 100u);
    EXPECT_FALSE(view->IsPlayerInList());
    ASSERT_NE(view->OutOfListEntityController(), nullptr);
    EXPECT_TRUE(Active(view->OutOfListContainer()));
    const LeaderboardEntityReferences& r = view->OutOfListEntityView()->References();
    EXPECT_EQ(TextOf(r.TxtPlacement.Get()), "141");
    EXPECT_EQ(TextOf(r.TxtRewardAmount.Get()), "10");
    EXPECT_EQ(Hex(r.ImgBg.Get()->GetColor()), "#F7AF0E");
    EXPECT_TRUE(Active(r.GoSeparator.Get()));
    EXPECT_NE(RowShowing(0), nullptr) << "the list stays at the top";

    // Without the player's entry there is nothing to pin; hiding empties the table.
    ShowTable(Entries(0, 99));
    // The view is the same as before, so this also shows that the previous table's pinned row is
    // taken down and not left over.
    EXPECT_EQ(view->OutOfListEntityController(), nullptr);
    EXPECT_FALSE(Active(view->OutOfListContainer()));
    controller->Hide();
    EXPECT_TRUE(view->EntityModelList().empty());
    EXPECT_EQ(view->RecyclingListView()->RowCount(), 0);
}

// The entries come in as positions 4, 0, 2, 2, 1 and must come out as placements 1, 2, 3, 3, 5. A
// placement comes from the entry's position and is not renumbered by row, so the tie at 3 is
// followed by 5.
TEST_F(LeaderboardEntityPanelTest, RowsAreSortedStablyAndThePlayersOwnRowInTheListIsScrolledTo) {
    std::vector<Data::LeaderboardEntryData> entries = {Entry(4, "D", 5, "Dee"), Entry(0, "A", 50, "Ay"),
                                                       Entry(2, "B", 20, "Bee"), Entry(2, "C", 20, "Cee"),
                                                       Entry(1, PLAYER, 30, "Board")};
    ShowTable(entries, Entry(1, PLAYER, 30));
    EXPECT_EQ(Placements(), (std::vector<int>{1, 2, 3, 3, 5}));
    EXPECT_EQ(view->EntityModelList()[2]->PlayerName, "Bee") << "equal placements keep their order";
    EXPECT_EQ(view->EntityModelList()[3]->PlayerName, "Cee");
    EXPECT_EQ(view->EntityModelList()[1]->PlayerName, "Board") << "a listed player keeps the board's name";
    EXPECT_EQ(view->EntityModelList()[4]->RewardAmount, 100);
    EXPECT_TRUE(view->IsPlayerInList());
    // As the player is already listed, the separate player entry adds neither a second row nor a
    // pinned one.
    EXPECT_EQ(view->OutOfListEntityController(), nullptr);
    ASSERT_NE(RowShowing(1), nullptr);
    EXPECT_EQ(Hex(RowShowing(1)->References().ImgBg.Get()->GetColor()), "#F7AF0E");
    EXPECT_EQ(controller->View()->CanvasGroup()->Alpha(), 1.0f);
    // Visibility can also be changed without Hide: the two arguments reach the view's canvas group
    // as alpha and interactable.
    controller->RefreshCanvasGroup(0.0f, false);
    EXPECT_EQ(controller->View()->CanvasGroup()->Alpha(), 0.0f);
    EXPECT_FALSE(controller->View()->CanvasGroup()->Interactable());
}

// Each case shows one entry as the whole table, so its row is index 0 and also the last row. A
// Blacktop match end gives the second Crown case another background than the first, and in the
// fifth case the player's highlight wins over the Ring colour.
TEST_F(LeaderboardEntityPanelTest, RowTextsTintsAndMedalsFollowTheKindAndThePlacement) {
    struct Case {
        const char* name;
        LeaderboardType type;
        MatchType match;
        bool matchEnd;
        Data::LeaderboardEntryData entry;
        std::string placement, shownName, stat, reward, background;
        bool medal;
    } cases[] = {
        {"first crown", LeaderboardType::Crown, MatchType::NormalMode, false,
         Entry(0, "ABCDEFGH", 12345, "Ann"), "1", "Ann", "12,345", "500", "#68A976", true},
        {"crown after a blacktop match", LeaderboardType::Crown, MatchType::Blacktop, true,
         Entry(3, "ABCDEFGH", 7, "Bob"), "4", "Bob", "7", "100", "#597484", false},
        {"no name", LeaderboardType::Ring, MatchType::NormalMode, false, Entry(2, "ABCDEFGH", 9, "x"), "3",
         "Player_ABCDE", "9", "200", "#5FC5C7", true},
        {"short id", LeaderboardType::KingsCup, MatchType::NormalMode, false, Entry(1, "XY", 9, "x"), "2",
         "Player_XY", "9", "300", "#A8776E", true},
        {"own ring row without rings", LeaderboardType::Ring, MatchType::NormalMode, false,
         Entry(0, PLAYER, 0, "x"), "-", "x", "-", "-", "#F7AF0E", false},
        {"outside every reward", LeaderboardType::GOAT, MatchType::NormalMode, false,
         Entry(5000, "Q", 1, "x"), "5001", "x", "1", "0", "#467AAF", false},
    };
    for (Case& c : cases) {
        // An expected name starting with Player_ marks a case without a display name. The fallback
        // uses the first five characters of the id: ABCDEFGH gives Player_ABCDE, and the shorter
        // XY is used whole.
        if (c.shownName.starts_with("Player_")) c.entry.DisplayName.clear();
        if (c.entry.PlayFabId == PLAYER) c.shownName = c.entry.DisplayName;
        ShowTable({c.entry}, std::nullopt, c.type, c.match, c.matchEnd);
        LeaderboardRecyclingEntityView* row = RowShowing(0);
        ASSERT_NE(row, nullptr) << c.name;
        const LeaderboardEntityReferences& r = row->References();
        EXPECT_EQ(TextOf(r.TxtPlacement.Get()), c.placement) << c.name;
        EXPECT_EQ(TextOf(r.TxtName.Get()), c.shownName) << c.name;
        EXPECT_EQ(TextOf(r.TxtRewardAmount.Get()), c.reward) << c.name;
        const Platform::Weak<Components::UI::BorderedTextUIComponent>* stats[] = {
            &r.TxtCrownAmount, &r.TxtRingAmount, &r.TxtKingsCupAmount, &r.TxtGOATBallAmount};
        const Platform::Weak<Platform::SceneObject>* containers[] = {
            &r.GoCrownContainer, &r.GoRingContainer, &r.GoKingsCupContainer, &r.GoGOATContainer};
        // The enum value serves as an index, so both arrays must follow the order of
        // LeaderboardType: Crown 0, Ring 1, KingsCup 2, GOAT 3.
        const int kind = static_cast<int>(c.type);
        EXPECT_EQ(TextOf(stats[kind]->Get()), c.stat) << c.name;
        for (int k = 0; k < 4; ++k) EXPECT_EQ(Active(containers[k]->Get()), k == kind) << c.name << " " << k;
        EXPECT_EQ(Hex(r.ImgBg.Get()->GetColor()), c.background) << c.name;
        EXPECT_EQ(Hex(r.ImgFrame.Get()->GetColor()), c.entry.PlayFabId == PLAYER ? "#CD4300" : "#133102")
            << c.name;
        // Placements 1 to 3 carry a medal in these cases, except for the player's row with 0
        // rings, whose placement is shown as a dash.
        EXPECT_EQ(Active(&r.ImgPlacementBg.Get()->Object()), c.medal) << c.name;
        EXPECT_FALSE(Active(r.GoSeparator.Get())) << c.name << ": the last row has no separator";
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
