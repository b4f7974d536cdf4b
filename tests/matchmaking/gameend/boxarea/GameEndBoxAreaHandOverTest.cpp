// The match-end screen and its box area: the slots-full banner's open-now button brings the
// last-chance offer, the offer's box reward takes the banner away, and a gem opening of the
// won box counts as the box given.

#include <gtest/gtest.h>

#include "../lastchance/LastChanceTestSupport.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxAreaController.h"
#include "ui/popups/PopupManagerEventArgs.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

class GameEndBoxAreaHandOverTest : public LastChanceFixture {
protected:
    GameEndScreenBoxAreaView& Area() const {
        return *screen->NormalModeResultController()->BoxAreaController()->View();
    }
    bool Banner() const { return Shown(Area().References().GoSlotsFullContainer); }
    void RewardPopupHidden() {
        Extensions::KExtensions::Raise(
            popups->OnHidePopupEvent, popups,
            Application::Managers::OnPopupHideEventArgs(GameEndController::BOX_REWARD_POPUP));
    }
};

TEST_F(GameEndBoxAreaHandOverTest, OpenNowShowsTheOfferWhoseRewardTakesTheBannerAwayForGood) {
    ShowScreen("CommonBox");
    ASSERT_TRUE(Banner()) << "won, and the reply found every slot taken";
    engine.RunFor(1.05, FRAME);
    EXPECT_FALSE(offer->Visible());
    Press(Area().References().BtnOpenNow);
    EXPECT_TRUE(offer->Visible());
    EXPECT_EQ(offer->Data()->BoxId, "CommonBox");
    EXPECT_EQ(offer->Data()->CourtId, "T");

    RewardPopupHidden();
    EXPECT_FALSE(offer->Visible());
    EXPECT_FALSE(Banner());
    RewardPopupHidden();  // a slot's box opened later
    EXPECT_FALSE(Banner());
}

TEST_F(GameEndBoxAreaHandOverTest, AGemOpeningOfTheWonBoxCountsAsTheBoxGiven) {
    ShowScreen("CommonBox");
    EXPECT_FALSE(screen->IsGiveBoxRewardSucceded());
    Extensions::KExtensions::Raise(boxes->OnBoxInstantOpenSucceededEvent, boxes);
    EXPECT_TRUE(screen->IsGiveBoxRewardSucceded());
    screen->Hide();
    Extensions::KExtensions::Raise(boxes->OnBoxInstantOpenSucceededEvent, boxes);  // no listener left
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
