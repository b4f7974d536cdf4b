// The level-up popup shown through the popup manager from the match screen's popup container,
// as the match-end screen opens it: its pages in order with the gem page growing in, the new
// cards, the two unlock animations, the season's time-left text, a showing with nothing to
// show, and a second showing in one match scene.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelUpPopupTestSupport.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "framework/utilities/util/KTimeUtil.h"
#include "platform/haptics/Haptics.h"
#include "platform/time/DateTime.h"
#include "ui/popups/CapturePopup.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Common::CardId;
using Common::CardRarity;
using Matchmaking::LevelUpPopupPanels;
using Util::KTimeFormatStyle;
using Util::KTimeUtil;

// A payload without fields: the neighbouring popups in the queue test need a data type but carry
// nothing.
struct OtherPopupData : Tessaly::UI::KPopupData {};
using OtherPopup = Swishvale::Testing::CapturePopup<OtherPopupData>;

class LevelUpPopupTest : public LevelUpPopupFixture {
protected:
    // Builds a request from six positional flags, so their order matters: Panels(false, true,
    // false, false, true, false) asks for the court page and the gem page. The order of the flags
    // is not the order of the pages.
    static LevelUpPopupPanels Panels(bool card, bool court, bool seasonPass, bool boxSlot, bool gem,
                                     bool pack) {
        LevelUpPopupPanels panels;
        panels.AllowShowCard = card;
        panels.AllowShowCourt = court;
        panels.AllowShowSeasonPass = seasonPass;
        panels.AllowShowBoxSlot = boxSlot;
        panels.AllowShowGemReward = gem;
        panels.AllowCharacterCardPackReward = pack;
        return panels;
    }
    // Only the x scale is read, which is enough to follow the growth from small to full size.
    float GemPageScale() const { return Part("Panel/GemRewardContainer").GetTransform().LocalScale().x; }
};

// Each claim runs the next entry in the popup's list of steps. Two pages plus the closing entry
// make three, the first of which runs on opening, so the second claim closes the popup.
TEST_F(LevelUpPopupTest, CourtThenGemPageGrowingInOverAThirdOfASecondThenTheNextClaimClosesIt) {
    PlaceMatchScreen();
    Open(Panels(false, true, false, false, true, false));
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(popup->StepActionCount(), 3u) << "court, gems, the closing entry";
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"CourtContainer"});
    EXPECT_TRUE(Part("Panel/Glow").ActiveSelf());
    EXPECT_EQ(Text("Panel/CourtContainer/TxtCourt"), "COURT 2");
    EXPECT_EQ(Text("Panel/GemRewardContainer/TxtGemRewardAmount/TxtValue"), "5") << "filled before it shows";

    // The history is emptied so that its last entry can only come from the claim that follows.
    Platform::Haptics::ClearHistory();
    Claim();
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"GemRewardContainer"});
    EXPECT_FALSE(Part("Panel/Glow").ActiveSelf());
    ASSERT_FALSE(Platform::Haptics::History().empty());
    EXPECT_EQ(Platform::Haptics::History().back().preset, Platform::Haptics::Preset::SoftImpact);
    // The claim's delay took a frame of the growth already; it is over 0.3 s after the tap.
    const float early = GemPageScale();
    // Little of the 0.3 s has passed at this point, so the page must still be under half its size.
    // A page shown at full size at once would fail here.
    EXPECT_LT(early, 0.5f);
    // A further 0.1 s lands about midway, which is why the scale must lie strictly between the
    // early value and 1.
    Run(0.1);
    const float middle = GemPageScale();
    EXPECT_GT(middle, early);
    EXPECT_LT(middle, 1.0f);
    // Running the full growth time again goes past the end whatever has already elapsed, and the
    // scale must then rest at exactly 1 without overshooting.
    Run(LevelUpPopup::GEM_REWARD_SCALE_SECONDS);
    EXPECT_FLOAT_EQ(GemPageScale(), 1.0f);
    EXPECT_EQ(finished, 0);

    Claim();
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_EQ(finished, 1);
    // The extra second would reveal a late second call of the finish callback, since the count
    // must stay at 1.
    Run(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(LevelUpPopupTest, TwoCardsUnlockingAtTheLevelGiveTwoItemsOfTwoCopiesInTheirRarityColours) {
    PlaceMatchScreen();
    Open(Panels(true, false, false, false, false, false));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"CardContainer"});
    // The order matters as well as the content: the rarities and pictures below are matched to the
    // items by index, Gravity first.
    EXPECT_EQ(popup->NewUnlockedCards(), (std::vector<CardId>{CardId::Gravity, CardId::FreeZone}));
    const std::vector<LevelUpPopupCardItem*> items = popup->CardItems();
    ASSERT_EQ(items.size(), 2u);
    // The row must hold these same item objects in the same order, so nothing left over from
    // elsewhere may sit among them.
    EXPECT_EQ(RowItems(), items);
    const CardRarity rarities[] = {CardRarity::Rare, CardRarity::Epic};
    const char* pictures[] = {"Image_Card_Gravity_S", "Image_Card_FreeZone_S"};
    for (std::size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        Platform::SceneObject& item = items[i]->Object();
        EXPECT_TRUE(item.ActiveInHierarchy());
        EXPECT_EQ(item.FindChild("TxtInfo")->Get<Components::UI::BorderedTextUIComponent>()->Text(),
                  "YOU\nGOT");
        EXPECT_EQ(item.FindChild("ImgCardFrame/AmountStrip/TxtCardAmount")
                      ->Get<Components::UI::BorderedTextUIComponent>()
                      ->Text(),
                  "x2");
        EXPECT_EQ(item.FindChild("ImgCardFrame/ImgCard")->Get<Platform::Image>()->Sprite(), pictures[i]);
        const Platform::Color frame = item.FindChild("ImgCardFrame")->Get<Platform::Image>()->GetColor();
        const Platform::Color expected = Utilities::KRarityColor::GetCardRarityColor(rarities[i]);
        // The channels are compared with a small tolerance to allow for float rounding. Alpha is
        // not compared.
        EXPECT_NEAR(frame.r, expected.r, 1e-4f);
        EXPECT_NEAR(frame.g, expected.g, 1e-4f);
        EXPECT_NEAR(frame.b, expected.b, 1e-4f);
    }
    // Tapping a card does nothing: the card page stays.
    items[0]->Object().FindChild("ImgCardFrame")->Get<Platform::Button>()->Click();
    Run(0.2);
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"CardContainer"});
    EXPECT_TRUE(IsOpen());
}

// The scene and the popup object are kept between the two showings, so anything the first leaves
// behind would turn up in the second.
TEST_F(LevelUpPopupTest, ASecondShowingInTheSameSceneListsOnlyItsOwnCards) {
    PlaceMatchScreen();
    Open(Panels(true, false, false, false, false, false));
    const std::vector<LevelUpPopupCardItem*> first = popup->CardItems();
    ASSERT_EQ(first.size(), 2u);
    // Weak references can still be asked about the items once these are destroyed, when the raw
    // pointers in first must no longer be followed.
    std::vector<Platform::Weak<LevelUpPopupCardItem>> firstItems(first.begin(), first.end());
    // With the card page alone, a single claim reaches the closing entry.
    Claim();
    ASSERT_FALSE(IsOpen());

    SetLevel(1);  // the three cards of the first level
    Open(Panels(true, false, false, false, false, false));
    ASSERT_TRUE(IsOpen());
    // Had the two earlier cards been kept, there would be five here.
    EXPECT_EQ(popup->CardItems().size(), 3u);
    EXPECT_EQ(RowItems(), popup->CardItems());
    for (const auto& item : firstItems)
        EXPECT_EQ(item.Get(), nullptr) << "the earlier showing's card is gone";
    // Only the first showing has finished. The second is still open, so it must not have reported
    // yet.
    EXPECT_EQ(finished, 1);
}

// An empty request leaves no page to claim, so the popup has to close while the manager is still
// busy showing it. The three parts try this alone, with a popup already waiting, and from within
// the queue itself.
TEST_F(LevelUpPopupTest, WithNothingToShowItClosesDuringItsOwnShowAndTheQueueBehindItShows) {
    PlaceMatchScreen<OtherPopup>({"FirstPopup", "NextPopup"});
    // The neighbours are placed in the same container as the level-up popup, so they are looked up
    // through its parent.
    Platform::SceneObject& container = *popup->Object().Parent();
    auto* first = container.FindChild("FirstPopup")->Get<OtherPopup>();
    auto* next = container.FindChild("NextPopup")->Get<OtherPopup>();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(next, nullptr);
    const auto other = [](const char* name) {
        return PopupManager::CreatePopupConfigData(name, std::make_shared<OtherPopupData>(), false);
    };
    // No flag is set after construction, which serves as the request with nothing to show.
    const LevelUpPopupPanels none;
    Platform::SceneObject& overlay =
        *gameView->Object().FindChild("PopupCanvas/PopupArea/ImgOverlaySafeArea");

    // Alone: it closes inside the manager's Show and leaves the match screen undimmed.
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(NAME, Request(none), true));
    // The finish callback runs even though no page was seen, so whoever opened the popup can carry
    // on. The count runs on through the test: 1 here, then 2 and 3.
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(popups->CurrentPopup(), nullptr);
    EXPECT_FALSE(overlay.ActiveSelf()) << "nothing is open, so nothing may block the match-end screen";

    // Opened at once: it closes inside the manager's Show, and the queued popup behind it shows.
    popups->AddPopupToQueue(other("NextPopup"), false);
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(NAME, Request(none), true));
    EXPECT_EQ(finished, 2);
    EXPECT_FALSE(IsOpen());
    EXPECT_FALSE(popup->Object().ActiveSelf());
    EXPECT_TRUE(popups->IsPopupOpen("NextPopup"));
    // The current popup must be the queued one. If the closing popup cleared this entry after the
    // next one had been shown, the check would fail.
    EXPECT_EQ(popups->CurrentPopup(), next);
    EXPECT_TRUE(popups->PopupQueueList().empty());
    next->Hide();
    Run(0.5);
    EXPECT_FALSE(popups->IsPopupOpen());
    EXPECT_FALSE(overlay.ActiveSelf());

    // Queued behind an open popup, with another request behind it: when the open one hides,
    // it shows from the queue, closes at once, and the request behind it shows.
    ASSERT_TRUE(popups->Show(other("FirstPopup")));
    // FirstPopup is open, so this request and the next both wait, which gives the queue size of 2
    // below.
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        PopupManager::CreatePopupConfigData(NAME, Request(none), true));
    Application::Helpers::PopupHelper::ShowOrAddToQueue(other("NextPopup"));
    ASSERT_EQ(popups->PopupQueueList().size(), 2u);
    // Hiding this one popup has to carry the queue through both requests: the empty one shows and
    // closes, and NextPopup follows without another call from the test.
    first->Hide();
    Run(0.5);
    EXPECT_EQ(finished, 3);
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(popups->IsPopupOpen("NextPopup"));
    EXPECT_EQ(popups->CurrentPopup(), next);
    EXPECT_TRUE(popups->PopupQueueList().empty());
    // A single entry shows that neither the hidden popup nor the one that closed during its own
    // show is still listed as open.
    EXPECT_EQ(popups->OpenedPopups().size(), 1u);
}

TEST_F(LevelUpPopupTest, TheBoxSlotOpensAtTheEndOfItsAnimationAndTheSeasonPassWaitsForItsData) {
    // The manager is taken away before the screen is placed, so the popup finds no season-pass
    // data at any time in this test.
    managers->Set<App::AppManagerSlot::SeasonPass>(nullptr);  // its data never come
    PlaceMatchScreen();
    Open(Panels(false, false, true, true, false, false));
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"SeasonPassContainer"});
    EXPECT_TRUE(Part("Panel/SeasonPassContainer/SeasonPassLockContainer").ActiveSelf());
    EXPECT_EQ(Text("Panel/SeasonPassContainer/SeasonPassInfoContainer/TxtSeasonName"), "")
        << "without season-pass data the page stays unfilled";
    // Lines may already have been logged while the popup opened, so the count is taken here and
    // the check below asks for exactly one more.
    const int skipped = Core::MissingLine::Count(log, "SeasonPassManager");
    Run(1.0);  // the unlock animation
    EXPECT_FALSE(Part("Panel/SeasonPassContainer/SeasonPassLockContainer").ActiveSelf());
    EXPECT_FALSE(Part("Panel/SeasonPassContainer/SeasonPassInfoContainer").ActiveSelf());
    // When the animation ends the lock goes, but without data the waiting sign takes the place of
    // the info container.
    EXPECT_TRUE(Part("Panel/SeasonPassContainer/SeasonPassWaitingResponse").ActiveSelf());
    EXPECT_EQ(Core::MissingLine::Count(log, "SeasonPassManager"), skipped + 1);
    // The banner lies in the container that is tinted while locked. Red and blue at full strength
    // show that the tint was lifted even though the data are missing.
    const Platform::Color banner =
        Part("Panel/SeasonPassContainer/LockedStateManipulationContainer/ImgSeasonPassBanner")
            .Get<Platform::Image>()
            ->GetColor();
    EXPECT_FLOAT_EQ(banner.r, 1.0f);
    EXPECT_FLOAT_EQ(banner.b, 1.0f);

    Claim();
    EXPECT_EQ(ShownPages(), std::vector<std::string>{"BoxSlotContainer"});
    EXPECT_EQ(Text("Panel/BoxSlotContainer/TxtBoxSlotUnlockLevel"), "5");
    // The page starts with the locked slot visible and swaps to the unlocked one only after the
    // animation, so both states are checked before and after the run.
    EXPECT_TRUE(Part("Panel/BoxSlotContainer/BoxSlot/LockedBoxSlot").ActiveSelf());
    EXPECT_FALSE(Part("Panel/BoxSlotContainer/BoxSlot/UnlockedBoxSlot").ActiveSelf());
    Run(1.0);
    EXPECT_FALSE(Part("Panel/BoxSlotContainer/BoxSlot/LockedBoxSlot").ActiveSelf());
    EXPECT_TRUE(Part("Panel/BoxSlotContainer/BoxSlot/UnlockedBoxSlot").ActiveSelf());
}

// No fixture is needed, because the function takes both the end time and the current time and so
// depends on neither a scene nor the clock.
TEST(LevelUpPopupTimeLeftTest, FinishedWhenOverThenDaysHoursOrHoursMinutesOrHoursMinutesSeconds) {
    // A fixed UTC moment keeps the table independent of when and where the test runs.
    const Platform::DateTime now =
        *Platform::DateTime::FromParts(2024, 3, 1, 12, 0, 0, 0, Platform::DateTimeKind::Utc);
    struct Case {
        double secondsLeft;
        std::string expected;
    };
    // The cases sit on the borders: no time left counts as finished, exactly 24 hours already uses
    // days and hours, and exactly one hour still uses hours and minutes. At 59 minutes the seconds
    // appear. Most expected texts come from the formatter itself, so the table tests which style
    // is chosen, not how it is spelled.
    const Case cases[] = {
        {0.0, "Finished!"},
        {-3600.0, "Finished!"},
        {26.0 * 3600.0, KTimeUtil::Format(26.0 * 3600.0, KTimeFormatStyle::DD_HH)},
        {24.0 * 3600.0, KTimeUtil::Format(24.0 * 3600.0, KTimeFormatStyle::DD_HH)},
        {90.0 * 60.0, KTimeUtil::Format(90.0 * 60.0, KTimeFormatStyle::HH_MM)},
        {3600.0, KTimeUtil::Format(3600.0, KTimeFormatStyle::HH_MM)},
        {59.0 * 60.0, KTimeUtil::Format(59.0 * 60.0, KTimeFormatStyle::HH_MM_SS)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsLeft);
        // A negative value puts the end before now: -3600 means the season ended an hour ago.
        EXPECT_EQ(LevelUpPopup::GetTimeLeftText(now.AddSeconds(c.secondsLeft), now), c.expected);
    }
    // The three styles read differently, so the table tells them apart.
    EXPECT_EQ(KTimeUtil::Format(26.0 * 3600.0, KTimeFormatStyle::DD_HH), "1d 2h");
    // At 90 minutes the style with seconds must read differently, or a wrong choice between the
    // two would pass unnoticed in the table. The 59-minute check does the same below the hour.
    EXPECT_NE(KTimeUtil::Format(90.0 * 60.0, KTimeFormatStyle::HH_MM),
              KTimeUtil::Format(90.0 * 60.0, KTimeFormatStyle::HH_MM_SS));
    EXPECT_NE(KTimeUtil::Format(59.0 * 60.0, KTimeFormatStyle::HH_MM_SS),
              KTimeUtil::Format(59.0 * 60.0, KTimeFormatStyle::HH_MM));
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
