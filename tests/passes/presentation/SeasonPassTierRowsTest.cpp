/*
 * Checks the rows of the season pass menu against the four-tier season of the support header. Most
 * tests start the season, show the menu and look at a row through its controller or by object
 * path. Where a state is needed that the default record lacks, they edit the JSON before
 * StartSeason or the live record after it. An edit of the live record does not show by itself: the
 * tests follow it with a show, a raised event or a call that plays an animation.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "framework/utilities/KHtmlColor.h"
#include "passes/presentation/SeasonPassScreensTestSupport.h"
#include "passes/presentation/SeasonPassTierController.h"
#include "passes/presentation/SeasonPassTierEntityController.h"
#include "passes/presentation/SeasonPassTierEntityProgressUI.h"
#include "passes/presentation/SeasonPassTierEntityRewardController.h"
#include "passes/presentation/SeasonPassTierEntityRewardView.h"
#include "passes/presentation/SeasonPassTierRewardUI.h"
#include "platform/json/JsonCodec.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/ScalableIconTextUIComponent.h"

// The tier rows of the season pass menu: which containers a tier's tracks get, what a track
// shows in each state, the lock that opens once, the progress widget's skip area, its cost
// colour and its tier-completed animation, and the skip a player cannot afford.
namespace Tessaly::Swishvale::Testing {
namespace {

using Data::SeasonPassTierRewardState;
using Passes::SeasonPassTierEntityController;
using Passes::SeasonPassTierEntityProgressUI;

class SeasonPassTierRowsTest : public SeasonPassScreensTest {
protected:
    // Tiers count from 1 and the list from 0, so Row(4) is index 3. at() throws if the menu made
    // fewer rows. The menu has to be shown first.
    SeasonPassTierEntityController& Row(int tier) {
        const auto& rows = menu->TierController()->TierEntityControllers();
        return *rows.at(static_cast<std::size_t>(tier - 1));
    }
    SeasonPassTierEntityProgressUI& Progress(int tier) { return *Row(tier).View()->References().ProgressUI; }
    // Gives the cost as drawn on one side. A label that is missing, hidden or without data yields
    // "", so an empty result means that no cost is visible there.
    std::string Cost(int tier, bool left) {
        auto* cost = left ? Progress(tier).References().ScalableIconTxtSkipCostLeft
                          : Progress(tier).References().ScalableIconTxtSkipCostRight;
        return cost != nullptr && cost->Object().ActiveInHierarchy() && cost->Data() ? cost->Data()->Text
                                                                                     : "";
    }
    // Reads the colour from the "Face" child, the text that is really drawn, and only from the
    // right-hand label. The last tier has its cost on the left, so this does not serve for it.
    std::string CostColor(int tier) {
        auto* text = RowPart(tier,
                             "ProgressUI/CanvasTierSkipContainer/SkipArea/GoSkipTierContainerRight/"
                             "ScalableIconTxtSkipCostRight/TxtValue");
        Platform::SceneObject* face = text != nullptr ? text->FindChild("Face") : nullptr;
        auto* drawn = face != nullptr ? face->Get<Platform::Text>() : nullptr;
        return drawn != nullptr ? "#" + Utilities::KHtmlColor::ToHexRGB(drawn->GetColor()) : "<none>";
    }
};

struct ContainerCase {
    const char* name;
    int tier;
    bool free;
    const char* premium;  // "", "single" or "double"
    // The kinds of widget on the free track, in the order they were placed.
    std::vector<std::string> freeWidgets;
};

class SeasonPassContainersTest : public SeasonPassTierRowsTest,
                                 public ::testing::WithParamInterface<ContainerCase> {};

TEST_P(SeasonPassContainersTest, EachTrackGetsTheContainerOfItsRewardCount) {
    StartSeason();
    ShowMenu();
    const ContainerCase& c = GetParam();
    SeasonPassTierEntityController& row = Row(c.tier);
    EXPECT_EQ(row.FreeRewardController() != nullptr, c.free);
    // The two premium containers exclude each other. With "" both comparisons are false, so both
    // controllers have to be null, as for tier 3 without rewards and tier 4 with three.
    EXPECT_EQ(row.PremiumSingleRewardController() != nullptr, std::string(c.premium) == "single");
    EXPECT_EQ(row.PremiumDoubleRewardController() != nullptr, std::string(c.premium) == "double");
    std::vector<std::string> widgets;
    // Each placed entry is named after the widget it holds. Tier 4 has gems and then gold on the
    // free track, yet the list must come out as just {"gem"}.
    if (auto* free = row.FreeRewardController())
        for (const auto& placed : free->PlacedRewardUIs()) {
            if (placed.Gem.Get()) widgets.push_back("gem");
            if (placed.Gold.Get()) widgets.push_back("gold");
            if (placed.Card.Get()) widgets.push_back("card");
            if (placed.Box.Get()) widgets.push_back("box");
        }
    EXPECT_EQ(widgets, c.freeWidgets);
}

// The lambda makes the case's name the end of the test's name, so names must be unique and free of
// spaces and punctuation, or the suite will not register.
INSTANTIATE_TEST_SUITE_P(
    Tiers, SeasonPassContainersTest,
    ::testing::Values(ContainerCase{"OneFreeOnePremium", 1, true, "single", {"gold"}},
                      ContainerCase{"TwoPremium", 2, true, "double", {"card"}},
                      ContainerCase{"NoPremium", 3, true, "", {"box"}},
                      // Two free rewards show the first only; three premium rewards get none.
                      ContainerCase{"TwoFreeThreePremium", 4, true, "", {"gem"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonPassTierRowsTest, AFreeContainerShowsOnlyTheFirstRewardAndTwoRewardsFillBothSlots) {
    StartSeason();
    ShowMenu();
    const auto& free = Row(4).FreeRewardController()->PlacedRewardUIs();
    // An assert rather than an expect, because the next lines index into the list.
    ASSERT_EQ(free.size(), 1u);
    ASSERT_NE(free[0].Gem.Get(), nullptr);
    EXPECT_EQ(free[0].Gem.Get()->Data()->GemRewardData->Amount, 5);
    EXPECT_TRUE(free[0].Gem.Get()->Data()->IsBottomSided);
    const auto& premium = Row(2).PremiumDoubleRewardController()->PlacedRewardUIs();
    ASSERT_EQ(premium.size(), 2u);
    ASSERT_NE(premium[0].Gold.Get(), nullptr);
    EXPECT_EQ(premium[0].Gold.Get()->Data()->GoldRewardData->Amount, 500);
    // With two rewards the first takes the upper slot and the second the bottom one. A single free
    // reward is bottom-sided too, as checked above.
    EXPECT_FALSE(premium[0].IsBottomSided);
    ASSERT_NE(premium[1].Box.Get(), nullptr);
    EXPECT_TRUE(premium[1].IsBottomSided);
    // The box widget writes the store box's name with the word.
    auto* name = premium[1].Box.Get()->References().TxtAmountList.back();
    EXPECT_NE(name->Text().find(" BOX"), std::string::npos) << name->Text();
    // The rarity in capitals, as the season's config holds it for the box.
    std::string rarity(Platform::EnumName(premium[1].Box.Get()->Data()->BoxRewardData->Rarity));
    // toupper is undefined for negative values, which a plain char may have, hence the cast to
    // unsigned char.
    for (char& c : rarity) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(premium[1].Box.Get()->References().TxtRarityList.back()->Text(), rarity);
}

TEST_F(SeasonPassTierRowsTest, TwoRewardsOfOneKindEachKeepTheirOwnWidget) {
    // A season of one tier whose two premium rewards are both gold. Amounts of 20 and 30 tell the
    // widgets apart: if the second reward reused the first one's widget, both would show the same
    // amount.
    std::map<std::string, std::string> table{
        {"SeasonPassConfig_v4", SeasonScreensTitleData(Json::array({SeasonTier(
                                    1, 100, Json::array({SeasonReward(1, "GO", 50)}),
                                    Json::array({SeasonReward(1, "GO", 20), SeasonReward(2, "GO", 30)}))}))}};
    Backend::PlayFabTitleDataStore::Save(&table);
    // SetUp has already gone through with the four-tier table, so the new one is loaded here,
    // before the manager starts on it.
    App::ConfigRepositoryContainer::Instance().Get<App::ConfigRepositorySlot::SeasonPassConfig>()->Load();
    // The record has a single tier to match the replaced config.
    StartSeason(Json{
        {"Id", 7}, {"IsPremium", true}, {"TierUserDataList", Json::array({SeasonServerTier(1, 10, 0, 0)})}});
    ShowMenu();
    const auto& premium = Row(1).PremiumDoubleRewardController()->PlacedRewardUIs();
    ASSERT_EQ(premium.size(), 2u);
    EXPECT_EQ(premium[0].Gold.Get()->Data()->GoldRewardData->Amount, 20);
    EXPECT_EQ(premium[1].Gold.Get()->Data()->GoldRewardData->Amount, 30);
}

// One state of tier 1's free track with what must be visible in it; `state` is the number as the
// server sends it.
struct StateCase {
    const char* name;
    int state;
    bool locked;
    bool available;
    bool claimed;
    float alpha;
    bool overlay;
};

class SeasonPassTrackStateTest : public SeasonPassTierRowsTest,
                                 public ::testing::WithParamInterface<StateCase> {};

TEST_P(SeasonPassTrackStateTest, ATrackShowsTheObjectOfItsState) {
    const StateCase& c = GetParam();
    Json record = SeasonServerRecord(true);
    // Only tier 1's free state differs from the default record, so whatever changes between the
    // cases comes from it.
    record["TierUserDataList"][0]["FreeRewardState"] = c.state;
    StartSeason(record);
    // Set between the two calls: the record exists only after StartSeason, and showing the menu
    // would open the lock of a claimable track.
    Record().TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed = true;  // no lock opening now
    ShowMenu();
    const std::string container = "FreePassContainer/SeasonPass_Free_SingleRewardContainer/";
    EXPECT_EQ(Active(RowPart(1, container + "GoStateLocked")), c.locked);
    EXPECT_EQ(Active(RowPart(1, container + "CgReward_LockImage")), c.locked);
    EXPECT_EQ(Active(RowPart(1, container + "GoStateAvailable")), c.available);
    EXPECT_EQ(Active(RowPart(1, container + "GoStateClaimed")), c.claimed);
    // Only a claimed reward is dimmed; a locked one keeps full alpha and gets the overlay behind
    // the row instead.
    EXPECT_FLOAT_EQ(RowPart(1, container + "CgReward")->Get<Platform::CanvasGroup>()->Alpha(), c.alpha);
    EXPECT_EQ(Active(RowPart(1, "GoFreePassBgOverlay")), c.overlay);
}

// The Active case expects none of the three state objects: its reward is neither locked, ready to
// claim nor claimed.
INSTANTIATE_TEST_SUITE_P(States, SeasonPassTrackStateTest,
                         ::testing::Values(StateCase{"Locked", 0, true, false, false, 1.0f, true},
                                           StateCase{"Claimed", 1, false, false, true, 0.66f, false},
                                           StateCase{"Claimable", 2, false, true, false, 1.0f, false},
                                           StateCase{"Active", 3, false, false, false, 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeasonPassTierRowsTest, TheClaimedLookFadesToTwoThirdsInHalfASecond) {
    StartSeason();
    Record().TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed = true;  // no lock opening now
    ShowMenu();
    Record().TierUserDataList[0].FreeRewardUserData.State = SeasonPassTierRewardState::Claimed;
    // The state was changed in the record alone, so the row still has its old look until this
    // call. The argument false picks the free track.
    Row(1).PlayRewardClaimedAnimation(false);
    auto* group = RowPart(1, "FreePassContainer/SeasonPass_Free_SingleRewardContainer/CgReward")
                      ->Get<Platform::CanvasGroup>();
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    // Halfway through the half second the alpha must lie strictly between 1 and 0.66. The exact
    // value is left open, so the test does not depend on the easing curve.
    Run(0.25);
    EXPECT_GT(group->Alpha(), 0.66f);
    EXPECT_LT(group->Alpha(), 1.0f);
    // 0.25 and 0.35 add up to 0.6 seconds, a little past the end of the fade.
    Run(0.35);
    EXPECT_NEAR(group->Alpha(), 0.66f, 1e-4);
    // The premium track was not claimed: its look stays.
    EXPECT_FALSE(
        Active(RowPart(1, "PremiumPassContainer/SeasonPass_Premium_SingleRewardContainer/GoStateClaimed")));
}

TEST_F(SeasonPassTierRowsTest, ALockOpensOncePerTrackAndOnlyForAPremiumOwnerOnThePremiumTrack) {
    StartSeason();  // no premium pass; tier 1's free and premium tracks are claimable
    ShowMenu();
    const std::string free = "FreePassContainer/SeasonPass_Free_SingleRewardContainer/";
    const std::string premium = "PremiumPassContainer/SeasonPass_Premium_SingleRewardContainer/";
    // The flag is set when the opening starts, not when it ends, so closing the menu midway does
    // not make it play again.
    EXPECT_TRUE(Record().TierUserDataList[0].FreeRewardUserData.IsUnlockAnimationPlayed);
    EXPECT_FALSE(Record().TierUserDataList[0].PremiumRewardUserData.IsUnlockAnimationPlayed);
    // The opening runs and hands back to the claim area when it ends.
    Run(1.0);
    EXPECT_TRUE(Active(RowPart(1, free + "GoStateAvailable")));
    EXPECT_FALSE(Active(RowPart(1, free + "CgReward_LockAnimation")));
    // The flag is part of the saved record: a later show, also after a restart, opens nothing.
    const Json saved = Platform::JsonCodec::Write(Record());
    // Checks the written JSON and not just the object: a field left out by the codec would let the
    // lock open again after a reload.
    EXPECT_TRUE(saved["TierUserDataList"][0]["FreeRewardUserData"]["IsUnlockAnimationPlayed"].get<bool>());
    menu->Hide();
    menu->Show();
    EXPECT_FALSE(Active(RowPart(1, free + "CgReward_LockAnimation")));
    EXPECT_TRUE(Active(RowPart(1, free + "GoStateAvailable")));
    // No premium pass: the premium track never opens its lock nor plays its claimable look.
    EXPECT_FALSE(Active(RowPart(1, premium + "CgReward_LockAnimation")));
    EXPECT_FALSE(Row(1).PremiumSingleRewardController()->AllowPlayClaimableAnimation());
    // With the pass bought, the same claimable track may open its lock at the next show. The flag
    // was still false because the earlier shows skipped this track without marking it.
    Record().IsPremium = true;
    menu->Hide();
    menu->Show();
    // Checked right after Show, with no time run, while the opening is still in progress.
    EXPECT_TRUE(Active(RowPart(1, premium + "CgReward_LockAnimation")));
    EXPECT_TRUE(Record().TierUserDataList[0].PremiumRewardUserData.IsUnlockAnimationPlayed);
}

TEST_F(SeasonPassTierRowsTest, OnlyTheCurrentIncompleteTierOffersASkipWhileTheSeasonIsActive) {
    StartSeason();
    ShowMenu();
    // Tier 1 is complete and tiers 3 and 4 are not reached, which leaves tier 2, at 40 of 100 XP,
    // as the one row with a button.
    for (int tier = 1; tier <= 4; ++tier)
        EXPECT_EQ(Active(RowPart(tier, "ProgressUI/CanvasTierSkipContainer/SkipArea/BtnSkipTier")), tier == 2)
            << tier;
    // Tier 2 is not the last: its cost on the right, 60 missing XP at a quarter gem each.
    EXPECT_EQ(Cost(2, false), "15");
    EXPECT_EQ(Cost(2, true), "");
    // In the claim-only time no row offers one.
    Record().State = Data::SeasonPassState::ExtraDuration;
    // The state was written straight into the record, so the event is raised by hand; the rows
    // have to react to it without a new show.
    season->OnSeasonPassStateUpdatedEvent.Raise(season, Core::KEventArgs::Empty());
    EXPECT_FALSE(Active(RowPart(2, "ProgressUI/CanvasTierSkipContainer/SkipArea/BtnSkipTier")));
}

TEST_F(SeasonPassTierRowsTest, TheLastTierShowsItsCostOnTheLeft) {
    Json record = SeasonServerRecord();
    // Fills tiers 1 to 3 with 100, 100 and 200 XP, their full requirements. Tier 4 becomes current
    // with all of its 200 XP missing, and 200 at 0.25 gives the 50 gems expected below.
    for (int i = 0; i < 3; ++i) record["TierUserDataList"][i]["Xp"] = i < 2 ? 100 : 200;
    StartSeason(record);
    ShowMenu();
    ASSERT_EQ(season->GetCurrentTierUserData()->Id, 4);
    EXPECT_EQ(Cost(4, true), "50");
    EXPECT_EQ(Cost(4, false), "");
}

TEST_F(SeasonPassTierRowsTest, AGemDropTurnsTheCostRedWithoutARefresh) {
    StartSeason();
    currency->UpdateGem(100);
    ShowMenu();
    EXPECT_EQ(CostColor(2), "#FFFFFF");
    // Three gems no longer cover the 15 that tier 2 costs. No time runs and no show follows, so
    // the colour has to change within the currency update itself.
    currency->UpdateGem(3);
    EXPECT_EQ(CostColor(2), "#FF3A25");
}

TEST_F(SeasonPassTierRowsTest, TheCompletedAnimationPulsesSpinsAndEndsOnceAtSixTenths) {
    StartSeason();
    ShowMenu();
    SeasonPassTierEntityProgressUI& progress = Progress(2);
    int finished = 0;
    // Added before the animation starts, so that no finish can be missed; the counter also catches
    // a second one.
    progress.OnTierCompletedAnimationFinishedEvent.Add(
        [&finished](Core::KEventSender, const auto&) { ++finished; });
    // Brings tier 2 to its required 100 XP, so the record agrees with the animation played next.
    Record().TierUserDataList[1].Xp = 100;
    progress.PlayTierCompletedAnimation();
    Platform::SceneObject* container = progress.References().GoTierContainer;
    float peak = 1.0f;
    // Eleven steps of 0.05 make 0.55 seconds, just short of the end at 0.6. The scale is sampled
    // after each step, and the peak may fall between two samples, which is why 1.3 is checked with
    // a tolerance of 0.05.
    for (int step = 0; step < 11; ++step) {
        engine.RunFor(0.05, 0.05);
        peak = std::max(peak, container->GetTransform().LocalScale().x);
    }
    EXPECT_EQ(finished, 0);
    EXPECT_NEAR(peak, 1.3f, 0.05f);
    // Takes the time to 0.65 seconds, past the end: the finish has been raised once and the scale
    // is back at 1.
    engine.RunFor(0.1, 0.05);
    EXPECT_EQ(finished, 1);
    EXPECT_NEAR(container->GetTransform().LocalScale().x, 1.0f, 1e-4);
    EXPECT_FALSE(progress.References().GoTierCompletedBall->ActiveSelf());
    EXPECT_TRUE(progress.References().GoTierCompletedBg->ActiveSelf());
    // Another second shows that the finish is not raised again.
    Run(1.0);
    EXPECT_EQ(finished, 1);
}

TEST_F(SeasonPassTierRowsTest, AnUnaffordableSkipOpensTheNotEnoughGemPopupAndSendsNothing) {
    StartSeason();
    // Three gems against a cost of 15.
    currency->UpdateGem(3);
    ShowMenu();
    Tap(RowPart(2, "ProgressUI/CanvasTierSkipContainer/SkipArea/BtnSkipTier"));
    Run(0.5);
    EXPECT_NE(gemPopup->shown, nullptr);
    // The popup alone would not prove that the purchase was held back, so the calls to the backend
    // are counted as well.
    EXPECT_EQ(Calls(SKIP), 0);
}

}  // namespace
}  // namespace Tessaly::Swishvale::Testing
