// The leaderboard menu's two popups in the lobby: the previous period's table or its no-data
// page, and the rewards table's places and ranges.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "events/presentation/LeaderboardScreensTestSupport.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "events/presentation/leaderboard/LeaderboardLastResultsPopup.h"
#include "events/presentation/leaderboard/LeaderboardRewardsTablePopup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Events::LeaderboardLastResultsPopup;
using Events::LeaderboardRewardsTablePopup;

// Each test opens real popups through the popup manager and reads the resulting scene objects. The
// helpers put the data together, and Open carries out the show, tick and find sequence for both
// popup types.
class LeaderboardPopupsTest : public LeaderboardScreensFixture {
protected:
    // Runs after the base constructor, so the lobby loads with the player id, the player name and
    // the leaderboard configs already in place.
    void SetUp() override { LoadLobby(); }

    // Returns null when there is no popup manager or no object called `name` after the frame. A
    // failed Show only records a failure and carries on, so a test has to check the pointer before
    // using it.
    template <typename TPopup, typename TData>
    TPopup* Open(const char* name, std::shared_ptr<TData> data) {
        auto* popups = managers->Get<App::AppManagerSlot::Popup>();
        if (popups == nullptr) return nullptr;
        // A popup left open by an earlier call is hidden first, which lets one test open the same
        // popup several times with different data.
        if (popups->IsPopupOpen(name))
            if (auto* open = Platform::SceneObject::Find(name)) open->Get<TPopup>()->Hide();
        EXPECT_TRUE(
            popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(name, data, false)));
        engine.Tick(FRAME);
        Platform::SceneObject* object = Platform::SceneObject::Find(name);
        return object != nullptr ? object->Get<TPopup>() : nullptr;
    }

    LeaderboardLastResultsPopup* OpenLastResults(std::vector<Data::LeaderboardEntryData> top,
                                                 std::vector<Data::LeaderboardEntryData> around) {
        auto data = std::make_shared<Events::LeaderboardLastResultsPopupData>();
        // Works on a copy of the Ring record, so replacing the two lists below leaves the
        // manager's own record alone. The record must exist, because the result is dereferenced
        // directly.
        data->LeaderboardData = *boards->GetLeaderboardData("Ring");
        data->LeaderboardData.LeaderboardEntryDataList = std::move(top);
        data->LeaderboardData.LeaderboardAroundPlayerEntryDataList = std::move(around);
        return Open<LeaderboardLastResultsPopup>(LeaderboardLastResultsPopup::POPUP_NAME, data);
    }

    LeaderboardRewardsTablePopup* OpenRewards(const std::vector<RewardRow>& rows,
                                              const char* name = "Crown") {
        config.LeaderboardName = name;
        // Replacing the list destroys the rows of the previous call, so no pointer to one may be
        // kept across calls.
        config.RewardTableData.RewardDataList = Rewards(rows);
        auto data = std::make_shared<Events::LeaderboardRewardsTablePopupData>();
        // The popup data holds a pointer, not a copy. That is why `config` is a fixture member: a
        // local would be gone once this function returned.
        data->LeaderboardConfigData = &config;
        return Open<LeaderboardRewardsTablePopup>(LeaderboardRewardsTablePopup::POPUP_NAME, data);
    }

    Data::LeaderboardConfigData config;
};

// What decides is the player's own entry in the around list, with a value above 0. The top list
// has the player at 1 in each looped case, yet the first two still get the no-data page.
TEST_F(LeaderboardPopupsTest, LastResultsShowTheTableOnlyWhenThePlayerScoredInThePeriod) {
    const struct {
        const char* name;
        std::vector<Data::LeaderboardEntryData> around;
        bool table;
    } cases[] = {
        {"not around the player", {Entry(3, "X", 5)}, false},
        {"at 0", {Entry(3, PLAYER, 0)}, false},
        {"from 1", {Entry(3, PLAYER, 1)}, true},
    };
    for (const auto& c : cases) {
        LeaderboardLastResultsPopup* popup =
            OpenLastResults({Entry(0, "A", 9), Entry(3, PLAYER, 1)}, c.around);
        ASSERT_NE(popup, nullptr) << c.name;
        const auto& r = popup->References();
        EXPECT_EQ(Active(r.GoWithDataContainer), c.table) << c.name;
        EXPECT_EQ(Active(r.GoNoDataContainer), !c.table) << c.name;
        EXPECT_EQ(Active(r.GoNoDataContentContainer), !c.table) << c.name;
        EXPECT_FALSE(Active(r.GoWaitingResponse)) << c.name;
        EXPECT_EQ(Hex(r.ImgBackground->GetColor()), "#338E9D") << c.name;
        // The controller exists only along with the table, so code that reads it must first know
        // that the player scored.
        EXPECT_EQ(popup->EntityPanelController() != nullptr, c.table) << c.name;
    }
    LeaderboardLastResultsPopup* popup =
        OpenLastResults({Entry(0, "A", 9), Entry(3, PLAYER, 1)}, {Entry(3, PLAYER, 1)});
    EXPECT_EQ(popup->References().TxtStatLabel->GetText(), "RING");
    // The player is in both lists but gets one row: two top entries give 2, not 3.
    EXPECT_EQ(popup->EntityPanelController()->View()->EntityModelList().size(), 2u);
    EXPECT_TRUE(popup->EntityPanelController()->View()->IsPlayerInList());

    // A player outside the top list gets no row of its own, neither appended nor pinned.
    popup = OpenLastResults({Entry(0, "A", 9), Entry(1, "B", 5)}, {Entry(30, PLAYER, 2)});
    // The around entry at place 30 has a value of 2, which is enough for the table, so the
    // controller can be used here.
    const auto* table = popup->EntityPanelController()->View();
    EXPECT_EQ(table->EntityModelList().size(), 2u);
    EXPECT_FALSE(table->IsPlayerInList());
    EXPECT_EQ(table->OutOfListEntityController(), nullptr);
    popup->InitWaitingResponse();
    EXPECT_TRUE(Active(popup->References().GoWaitingResponse));
    EXPECT_FALSE(Active(popup->References().GoNoDataContentContainer));
}

// Four rows fill the first four of six items and the rest are switched off. A row spanning several
// places is labelled with both ends, so 4 to 10 reads "#4-10".
TEST_F(LeaderboardPopupsTest, TheRewardsTableShowsThePlacesAndTheRangesTheTableHolds) {
    LeaderboardRewardsTablePopup* popup = OpenRewards({{1, 1, 500}, {2, 2, 300}, {3, 3, 200}, {4, 10, 100}});
    ASSERT_NE(popup, nullptr);
    const auto& items = popup->References().Items;
    const bool shown[] = {true, true, true, true, false, false};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(Active(&items[i]->Object()), shown[i]) << i;
    EXPECT_TRUE(Active(popup->References().GoOtherRanksContainer));
    EXPECT_EQ(items[3]->References().TxtRank->GetText(), "#4-10");
    EXPECT_EQ(items[0]->Data()->LeaderboardType, Common::LeaderboardType::Crown);
    EXPECT_TRUE(items[0]->Data()->IsFirstThreeRank);
    EXPECT_FALSE(items[3]->Data()->IsFirstThreeRank);
    auto gem = [](const Events::LeaderBoardRewardsTablePopup_RankItem* item) {
        return item->References().IconTxtGemReward->Data()->Text;
    };
    EXPECT_EQ(gem(items[0]), "500");
    EXPECT_EQ(gem(items[3]), "100");

    // With two rows the third place is off, and the container for the lower ranks goes too, since
    // there is no range to put in it.
    popup = OpenRewards({{1, 1, 300}, {2, 2, 180}}, "Ring");
    EXPECT_FALSE(Active(&popup->References().Items[2]->Object()));
    EXPECT_FALSE(Active(popup->References().GoOtherRanksContainer));
    EXPECT_EQ(popup->References().Items[1]->Data()->LeaderboardType, Common::LeaderboardType::Ring);
}

// In these cases Silver and Bronze need a row for exactly one place, 2-2 or 3-3. A row of 2-3
// gives Gold, although it does not include first place.
TEST_F(LeaderboardPopupsTest, APlaceRowTakesItsMedalByItsStanding) {
    const struct {
        int min, max;
        const char* tier;
    } cases[] = {{1, 1, "Gold"}, {2, 2, "Silver"}, {3, 3, "Bronze"}, {1, 3, "Gold"}, {2, 3, "Gold"}};
    for (const auto& c : cases) {
        Data::LeaderboardRewardData row;
        row.Standing = {c.min, c.max};
        EXPECT_STREQ(Events::LeaderBoardRewardsTablePopup_RankItem::Tier(row), c.tier)
            << c.min << "-" << c.max;
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
