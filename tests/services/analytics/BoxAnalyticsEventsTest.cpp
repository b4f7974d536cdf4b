/*
 * Sends one box record through a started FirebaseAnalyticModule and compares the single event that
 * comes out, by name and by its ordered parameters. The fixture clears the start-up events first,
 * and Own strips the two common parameters from the end.
 */
#include <memory>

#include "AnalyticsTestFixture.h"
#include "services/analytics/FirebaseAnalyticModule.h"

// The two events of a timed box's unlock and opening.
namespace Tessaly::Swishvale::Infrastructure::Services::Analytics {
namespace {

using Testing::Params;

class BoxAnalyticsEventsTest : public Testing::AnalyticsFixture {
protected:
    void SetUp() override {
        // The base set-up comes first, as it fixes the data folder, random seed and clock before
        // the module is made.
        AnalyticsFixture::SetUp();
        module = std::make_unique<FirebaseAnalyticModule>();
        module->Init();
        engine.Tick(0.02f);
        Platform::Analytics::ClearLoggedEvents();
    }
    Params Own() {
        EXPECT_EQ(Events().size(), 1u);
        // EXPECT does not stop the test, so an empty list must return here before it is indexed.
        if (Events().empty()) return {};
        return OwnParameters(Events()[0], module->PlayerId(), module->SessionId());
    }

    std::unique_ptr<FirebaseAnalyticModule> module;
};

TEST_F(BoxAnalyticsEventsTest, TheUnlockStartSendsTheBoxItsPriceAndItsSeconds) {
    FirebaseAnalyticEventData_BoxUnlockStarted data;
    data.BoxName = "RareBox";
    data.PriceGem = 17;
    data.OpenTime = 3599;
    module->BoxUnlockStarted(data);

    EXPECT_EQ(Events()[0].name, "Box_UnlockStarted");
    EXPECT_EQ(Own(), (Params{{"Box_Name", "RareBox"}, {"Price_Gem", 17}, {"Open_Time", 3599}}));
}

TEST_F(BoxAnalyticsEventsTest, TheOpeningSendsTheEarningsThenOnlyTheCardsWonInTheCardsOrder) {
    FirebaseAnalyticEventData_BoxOpenedOnlyTime data;
    data.BoxName = "CommonBox";
    data.PriceGem = 5;
    data.OpenTime = 900;
    // A zero earning is still sent, whereas a card with no count is left out.
    data.EarnGem = 0;
    data.EarnGold = 64;
    // Magnet is set first but expected last: the module fixes the order.
    data.CardCountInfo.Magnet = 1;
    data.CardCountInfo.SlowMo = 2;
    module->BoxOpenedOnlyTime(data);

    EXPECT_EQ(Events()[0].name, "Box_OpenedOnlyTime");
    EXPECT_EQ(Own(), (Params{{"Box_Name", "CommonBox"},
                             {"Price_Gem", 5},
                             {"Open_Time", 900},
                             {"Earn_Gem", 0},
                             {"Earn_Gold", 64},
                             {"Earn_Card_SlowMo", 2},
                             {"Earn_Card_Magnet", 1}}));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Infrastructure::Services::Analytics
