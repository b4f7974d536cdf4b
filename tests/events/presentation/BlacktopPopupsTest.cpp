// The Blacktop result popups and the rewards table popup in the lobby: the previous period's
// court cards (won or not), the Play that leads to the courts, the last-day popup's two
// sections, and the rewards table rebuilt on every showing.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceContainer.h"
#include "events/presentation/BlacktopPanelsTestSupport.h"
#include "events/presentation/blacktop/BlacktopCourtRewardController.h"
#include "events/presentation/blacktop/BlacktopCourtRewardSubViews.h"
#include "events/presentation/blacktop/BlacktopCourtRewardView.h"
#include "events/presentation/blacktop/BlacktopLastTournamentRewardsPopup.h"
#include "events/presentation/blacktop/BlacktopLeaderboardLastDayPopup.h"
#include "events/presentation/blacktop/BlacktopRewardsController.h"
#include "events/presentation/blacktop/BlacktopRewardsTablePopup.h"
#include "events/presentation/blacktop/BlacktopRewardsView.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/TextGradient.h"
#include "ui/controls/KButton.h"
#include "ui/popups/PopupFrame.h"

namespace Tessaly::Swishvale::Testing {
namespace {

using Events::BlacktopCourtRewardView;
using Events::BlacktopLastTournamentRewardsPopup;
using Events::BlacktopLeaderboardLastDayPopup;
using Events::BlacktopRewardsTablePopup;

// The tests open a popup by its name, look at its views and controllers, and close it with its own
// buttons. Opening the same popup repeatedly within one test shows what a showing leaves behind
// for the next.
class BlacktopPopupsTest : public BlacktopPanelsFixture {
protected:
    // Offline the resource service has no catalogue: without it the cards come from their
    // builder, as the Lobby group's template would build them.
    void SetUp() override {
        BlacktopPanelsFixture::SetUp();
        // Just the first service is replaced by null; the timer and the audio are handed back as
        // they were. The base SetUp has to run first, because it loads the lobby.
        services->SetSceneServices(nullptr, services->Get<App::ServiceSlot::Timer>(),
                                   services->Get<App::ServiceSlot::Audio>());
    }
    template <typename TPopup, typename TData>
    TPopup* Open(const char* name, std::shared_ptr<TData> data) {
        // A refused showing is reported here but does not stop the test. The method goes on and
        // returns null if no object of that name or no such component is found, so callers check
        // the pointer before using it.
        EXPECT_TRUE(
            popups->Show(Application::Managers::PopupManager::CreatePopupConfigData(name, data, false)))
            << name;
        // Waits out the opening plus one frame, so that the popup is fully shown before a test
        // reads it or presses a button.
        engine.RunFor(UI::PopupFrame::SHOW_LENGTH + FRAME, FRAME);
        Platform::SceneObject* object = Platform::SceneObject::Find(name);
        return object != nullptr ? object->Get<TPopup>() : nullptr;
    }
    BlacktopLastTournamentRewardsPopup* OpenRewards(
        std::vector<Application::Managers::BlacktopCourtRewardData> rows) {
        auto data = std::make_shared<Events::BlacktopLastTournamentRewardsPopupData>();
        data->BlacktopCourtRewardDataList = std::move(rows);
        return Open<BlacktopLastTournamentRewardsPopup>(BlacktopLastTournamentRewardsPopup::POPUP_NAME, data);
    }
    Application::Managers::BlacktopCourtRewardData Row(const std::string& courtId, int amount) const {
        // The amount alone decides whether the court counts as won: Row("2", 150) gives a won
        // court with 150, Row("1", 0) one without a reward.
        return {blacktop->GetCourtConfigData(courtId), amount != 0, amount};
    }
    void Press(UI::Controls::KButton* button) {
        ASSERT_NE(button, nullptr);
        button->Object().Get<Platform::Button>()->Click();
        engine.RunFor(0.15, FRAME);
    }
    static std::vector<std::string> Colours(const BlacktopCourtRewardView& card) {
        std::vector<std::string> colours;
        // Collects one colour per image below the court container. Comparing the result with a
        // list of one colour therefore also checks that there is exactly one image.
        for (const Platform::Image* image :
             card.References().CourtContainer->GetAllInChildren<Platform::Image>())
            colours.push_back(Hex(image->GetColor()));
        return colours;
    }
};

TEST_F(BlacktopPopupsTest, ACardWithoutRewardIsGreyWithoutGlowAndOneWith150IsWhiteWithGlow) {
    // Both kinds of card stand in one popup, so a look that spread from one card to the other
    // would show up here.
    BlacktopLastTournamentRewardsPopup* popup = OpenRewards({Row("1", 0), Row("2", 150)});
    ASSERT_NE(popup, nullptr);
    const auto& cards = popup->CourtRewardControllers();
    ASSERT_EQ(cards.size(), 2u);
    // The views are dereferenced right below, so a card without one has to end the test here.
    ASSERT_NE(cards[0]->View(), nullptr);
    ASSERT_NE(cards[1]->View(), nullptr);
    const BlacktopCourtRewardView& none = *cards[0]->View();
    const BlacktopCourtRewardView& won = *cards[1]->View();
    EXPECT_EQ(none.Object().Parent(), popup->References().TransformGrid);
    EXPECT_EQ(none.Object().Name(), "BlacktopCourtReward_1");
    EXPECT_EQ(won.Object().Name(), "BlacktopCourtReward_2");

    EXPECT_FALSE(Active(none.References().GoImgGlow));
    EXPECT_TRUE(Active(&none.References().NoRewardUI->Object()));
    EXPECT_FALSE(Active(&none.References().HasRewardUI->Object()));
    EXPECT_EQ(Colours(none), std::vector<std::string>{"#5B635B"});
    // The gradient on the name goes the opposite way to the glow: it is on for the grey card
    // without a reward and off for the won one.
    EXPECT_TRUE(none.References().TxtCourtName->Object().Get<Platform::TextGradient>()->GradientOn());

    EXPECT_TRUE(Active(won.References().GoImgGlow));
    EXPECT_TRUE(Active(&won.References().HasRewardUI->Object()));
    EXPECT_FALSE(Active(&won.References().NoRewardUI->Object()));
    EXPECT_EQ(TextOf(won.References().HasRewardUI->TxtRewardAmount()), "150");
    EXPECT_EQ(Colours(won), std::vector<std::string>{"#FFFFFF"});
    EXPECT_FALSE(won.References().TxtCourtName->Object().Get<Platform::TextGradient>()->GradientOn());
    const auto* court = blacktop->GetCourtConfigData("2");
    EXPECT_EQ(TextOf(won.References().TxtCourtName),
              Tessaly::Extensions::KExtensions::ToUpperInvariant(court->CourtEnvironmentConfigData->Name));
}

TEST_F(BlacktopPopupsTest, EveryShowingRebuildsTheCardsAndPlayLandsOnTheBlacktopCourts) {
    BlacktopLastTournamentRewardsPopup* popup = OpenRewards({Row("1", 200), Row("2", 0), Row("3", 0)});
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->CourtRewardControllers().size(), 3u);
    Press(popup->References().BtnHide);
    EXPECT_FALSE(PopupOpen(BlacktopLastTournamentRewardsPopup::POPUP_NAME));
    // The popup object is still there after hiding and can be read through the same pointer. What
    // must be gone are the controllers of its cards.
    EXPECT_TRUE(popup->CourtRewardControllers().empty()) << "hiding de-initialises the cards";

    // An empty list: an empty grid and both buttons.
    popup = OpenRewards({});
    EXPECT_TRUE(popup->CourtRewardControllers().empty());
    // The controllers and the views in the grid are counted separately, since a view could stay in
    // the grid after its controller was dropped.
    EXPECT_EQ(popup->References().TransformGrid->GetAllInChildren<BlacktopCourtRewardView>().size(), 0u);
    EXPECT_TRUE(Active(&popup->References().BtnPlayBlacktop->Object()));
    EXPECT_TRUE(Active(&popup->References().BtnHide->Object()));
    Press(popup->References().BtnHide);

    popup = OpenRewards({Row("2", 150)});
    ASSERT_EQ(popup->CourtRewardControllers().size(), 1u);
    engine.Tick(FRAME);
    // Three cards were built at first, then none, now one. A count above one would mean that views
    // of an earlier showing are still in the grid.
    EXPECT_EQ(popup->References().TransformGrid->GetAllInChildren<BlacktopCourtRewardView>().size(), 1u)
        << "the cards of the last showing are gone";

    // Leaves the home menu first, so that finding the lobby on the Blacktop courts afterwards is
    // the work of the Play button.
    Lobby().ChangeLobbyMenu(Lobby::LobbyMenu::Profile);
    Press(popup->References().BtnPlayBlacktop);
    EXPECT_FALSE(PopupOpen(BlacktopLastTournamentRewardsPopup::POPUP_NAME));
    EXPECT_EQ(Lobby().LobbyMenu(), Lobby::LobbyMenu::Home);
    EXPECT_EQ(Lobby().HomeMenu(), Lobby::HomeMenu::PlayArea);
    EXPECT_EQ(Lobby().PlayAreaMenu(), Lobby::PlayAreaMenu::Blacktop);
}

TEST_F(BlacktopPopupsTest, TheLastDayTableShowsOnlyForAJoinedCourtWithRows) {
    // The period began a day ago; court 1 was entered three days ago, in the period before.
    SetPeriod(6 * 86400, {}, {Court("1", false, -2 * 86400, 3 * 86400)});
    // The first case needs this to hold, and the others mean nothing without it: a hidden table
    // could then have this reason instead of the one named.
    ASSERT_TRUE(blacktop->DidPlayerJoinLastDayTournament("1"));
    Data::LeaderboardData board;
    board.LeaderboardName = "Crown_Blacktop_1";
    board.LeaderboardEntryDataList = {Entry(0, "A", 9), Entry(1, PLAYER, 4)};
    // The table needs three things at once: the opener says the player joined, the manager's dates
    // agree, and there is a board with rows. The first case has them all, and each case after it
    // takes one away. Court 2 has no entry in the previous period, so there the manager disagrees
    // with the opener.
    const struct {
        const char* name;
        const char* court;
        bool joined;
        bool withBoard;
        bool emptyRows;
        bool table;
    } cases[] = {
        {"joined, with rows", "1", true, true, false, true},
        {"the opener says not joined", "1", false, true, false, false},
        {"not joined by the manager's dates", "2", true, true, false, false},
        {"no leaderboard", "1", true, false, false, false},
        {"no rows", "1", true, true, true, false},
    };
    for (const auto& c : cases) {
        auto data = std::make_shared<Events::BlacktopLeaderboardLastDayPopupData>();
        data->CourtId = c.court;
        data->HasPlayerJoined = c.joined;
        if (c.withBoard) {
            data->LeaderboardData = board;
            // Empties the copy inside the popup's data. The local board keeps its two rows.
            if (c.emptyRows) data->LeaderboardData->LeaderboardEntryDataList.clear();
        }
        BlacktopLeaderboardLastDayPopup* popup =
            Open<BlacktopLeaderboardLastDayPopup>(BlacktopLeaderboardLastDayPopup::POPUP_NAME, data);
        ASSERT_NE(popup, nullptr) << c.name;
        const auto& r = popup->References();
        EXPECT_EQ(Active(r.GoWithDataContainer), c.table) << c.name;
        // The two sections exclude each other, so exactly one is on in each case. The controller
        // of the list exists just when the table is shown.
        EXPECT_EQ(Active(r.GoNoDataContainer), !c.table) << c.name;
        EXPECT_EQ(Active(r.GoNoDataContentContainer), !c.table) << c.name;
        EXPECT_EQ(popup->EntityPanelController() != nullptr, c.table) << c.name;
        if (c.table) {
            EXPECT_EQ(r.EntityPanelView->EntityModelList().size(), 2u);
            EXPECT_EQ(popup->EntityPanelController()->Model()->MatchType, Common::MatchType::Blacktop);
        }
        // Each section has a hide button of its own, and the press has to go to the one in the
        // section that is showing.
        Press(c.table ? r.BtnWithDataHide : r.BtnNoDataHide);
        EXPECT_FALSE(PopupOpen(BlacktopLeaderboardLastDayPopup::POPUP_NAME)) << c.name;
        // Closing drops the list's controller. Without that, a case with no table could find the
        // one left by the first case.
        EXPECT_EQ(popup->EntityPanelController(), nullptr) << c.name;
    }
}

TEST_F(BlacktopPopupsTest, TheRewardsTableIsRebuiltFromEachShowingsData) {
    Data::LeaderboardRewardTableData first;
    first.RewardDataList = Rewards({{1, 1, 900}, {2, 2, 600}, {3, 3, 400}, {4, 10, 250}, {11, 100, 50}});
    Data::LeaderboardRewardTableData second;
    second.RewardDataList = Rewards({{1, 1, 70}});
    auto open = [&](const Data::LeaderboardRewardTableData* table) {
        auto data = std::make_shared<Events::BlacktopRewardsTablePopupData>();
        // The data carries a pointer and not a copy, which is why both tables are locals of the
        // test and not of this lambda.
        data->RewardTableData = table;
        return Open<BlacktopRewardsTablePopup>(BlacktopRewardsTablePopup::POPUP_NAME, data);
    };
    BlacktopRewardsTablePopup* popup = open(&first);
    ASSERT_NE(popup, nullptr);
    // Taken once and read again after the second opening. This works because the popup keeps its
    // rewards view when it closes; just the controller is dropped and the view hidden.
    const auto& texts = popup->References().RewardsView->References();
    EXPECT_EQ(TextOf(texts.TxtFirstPlaceRewardGemAmount), "900");
    EXPECT_EQ(TextOf(texts.Txt4_10PlaceRewardGemAmount), "250");
    EXPECT_EQ(TextOf(texts.Txt11_100PlaceRewardGemAmount), "50");
    Press(popup->References().BtnHide);
    EXPECT_EQ(popup->RewardsController(), nullptr) << "closing de-initialises the block";
    EXPECT_FALSE(Active(&popup->References().RewardsView->Object()));

    popup = open(&second);
    EXPECT_NE(popup->RewardsController(), nullptr);
    EXPECT_EQ(TextOf(texts.TxtFirstPlaceRewardGemAmount), "70");
    // The first showing put 600 here. The second table has no row for place 2, so the text must
    // become "0" and must not keep the old amount.
    EXPECT_EQ(TextOf(texts.TxtSecondPlaceRewardGemAmount), "0") << "a range the table lacks";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
