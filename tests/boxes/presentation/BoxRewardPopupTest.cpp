// The box reward popup shown through the popup helper as the box manager opens it: the
// steps of one box, the rarity show, the final view with its spaced cards and prompt, several
// boxes in one popup, and the popup hidden half-way or opened with nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BoxRewardPopupTestSupport.h"
#include "app/AppManagerContainer.h"
#include "boxes/presentation/BoxRewardPopupAnimationSFX.h"
#include "framework/core/KMissing.h"
#include "framework/utilities/KRarityColor.h"
#include "passes/application/TasksManager.h"
#include "platform/haptics/Haptics.h"
#include "platform/scene/ObjectTemplates.h"

namespace Tessaly::Swishvale::Lobby::Testing {
namespace {

using Common::CardId;
using Common::CardRarity;
using Utilities::KRarityColor;

// Shipped card configuration: CleanShot is common, Pistons rare, FreeZone epic.
std::vector<BoxRewardData> MixedRewards() {
    return {Coin(150), Card(CardId::Pistons, 3), Card(CardId::FreeZone, 2)};
}

bool SameColor(Platform::Color a, Platform::Color b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// The frame colour the item's template gives, before any reward tints it.
Platform::Color SceneFrameColor() {
    Platform::SceneObject* item = Platform::ObjectTemplates::Instantiate(BoxRewardItemUI::TEMPLATE_NAME);
    const Platform::Color color = item->FindChild("ImgCardFrame")->Get<Platform::Image>()->GetColor();
    Platform::SceneObject::Destroy(item);
    return color;
}

TEST_F(BoxRewardPopupTest, EveryBoxTakesItsRewardsPlusThreeTapsAndCountsDownToZero) {
    struct Case {
        int rewards;
    };
    for (const Case c : {Case{0}, Case{1}, Case{4}}) {
        SCOPED_TRACE(c.rewards);
        std::vector<BoxRewardData> rewards;
        for (int i = 0; i < c.rewards; ++i) rewards.push_back(Coin(10 + i));
        Open({Box("CommonBox", rewards)});
        ASSERT_TRUE(IsOpen());
        EXPECT_EQ(popup->MaxStepCount(), c.rewards + 3);

        // The count before each tap: n before the first reward, then n - 1 ... 0.
        std::vector<std::string> counts{RemainingCount()};
        int taps = 0;
        while (IsOpen() && taps < 20) {
            Tap();
            ++taps;
            if (popup->StepCount() >= 2 && popup->StepCount() <= c.rewards + 1)
                counts.push_back(RemainingCount());
            Run(1.0);
        }
        EXPECT_EQ(taps, c.rewards + 3);
        std::vector<std::string> expected{std::to_string(c.rewards)};
        for (int left = c.rewards - 1; left >= 0; --left) expected.push_back(std::to_string(left));
        EXPECT_EQ(counts, expected);
    }
}

TEST_F(BoxRewardPopupTest, TheClosedBoxOpensAndEachRewardArrivesWithItsPictureFrameAndAmount) {
    const Platform::Color sceneFrame = SceneFrameColor();
    Open({Box("CommonBox_default", MixedRewards())});

    // Step 0: the closed box of the id without its "_default", nothing else.
    EXPECT_EQ(popup->StepCount(), 0);
    EXPECT_EQ(Part("Panel/BoxContainer/ImgBoxTop").Get<Platform::Image>()->Sprite(),
              "Image_Box_CommonBox_Large_Top");
    EXPECT_EQ(Part("Panel/BoxContainer/ImgBoxBottom").Get<Platform::Image>()->Sprite(),
              "Image_Box_CommonBox_Large_Bottom");
    EXPECT_TRUE(Active("Panel/BoxContainer/ImgBoxTop"));
    EXPECT_FALSE(Active("Panel/BoxContainer/BoxGlowContainer"));
    EXPECT_FALSE(Active("Panel/BoxContainer/RemainingRewardCountContainer"));
    EXPECT_FALSE(Active("Panel/RewardContainer/RewardSingleContainer"));
    EXPECT_FALSE(Active("Panel/RewardAllContainer"));
    EXPECT_FALSE(Active("Panel/CollectTxtContainer"));
    EXPECT_EQ(RemainingCount(), "3");

    // Step 1: the cover opens; a tap gives a soft haptic and no sound of its own.
    Platform::Haptics::ClearHistory();
    const std::size_t clipsBefore = PlayedClips().size();
    Tap();
    EXPECT_TRUE(BoxAnimator().IsInState(BoxRewardPopup::BOX_COVER_OPENING_ANIMATION));
    ASSERT_FALSE(Platform::Haptics::History().empty());
    EXPECT_EQ(Platform::Haptics::History().back().preset, Platform::Haptics::Preset::SoftImpact);
    EXPECT_EQ(PlayedClips().size(), clipsBefore) << "the opening sound comes later, from the clip";
    Run(1.0);

    // Step 2: the coins, on their own card, with the scene's frame and no rarity show.
    Tap();
    BoxRewardItemUI* coins = popup->SingleBoxRewardItem();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(BoxAnimator().IsInState(BoxRewardPopup::BOX_CLICKED_ANIMATION));
    EXPECT_TRUE(RewardAnimator().IsInState(BoxRewardPopup::BOX_REWARD_ANIMATION));
    EXPECT_EQ(Picture(*coins).Sprite(), "Image_Card_Coin_B");
    EXPECT_EQ(Amount(*coins), "+150");
    EXPECT_EQ(RemainingCount(), "2");
    Run(1.0);
    EXPECT_TRUE(SameColor(Frame(*coins).GetColor(), sceneFrame));
    EXPECT_FALSE(RarityContainer(*coins).ActiveSelf());
    EXPECT_FALSE(Glow(*coins).Object().ActiveSelf());

    // Steps 3 and 4: a rare and an epic card; each shows its rarity once it has arrived.
    struct Arrival {
        CardRarity rarity;
        const char* amount;
        const char* state;
        std::string text;
    };
    const Arrival arrivals[] = {
        {CardRarity::Rare, "x3", BoxRewardItemUI::RARE_ANIMATION, "<color=#9D65F1>RARE"},
        {CardRarity::Epic, "x2", BoxRewardItemUI::EPIC_ANIMATION,
         "<color=" + KRarityColor::GetCardRarityHex(CardRarity::Epic) + ">EPIC"},
    };
    for (const Arrival& a : arrivals) {
        SCOPED_TRACE(a.amount);
        Tap();
        BoxRewardItemUI* card = popup->SingleBoxRewardItem();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(Amount(*card), a.amount);
        EXPECT_TRUE(SameColor(Frame(*card).GetColor(), KRarityColor::GetCardRarityColor(a.rarity)));
        EXPECT_FALSE(RarityContainer(*card).ActiveSelf()) << "not before it has arrived";
        Run(1.0);
        EXPECT_TRUE(RarityContainer(*card).ActiveSelf());
        EXPECT_EQ(RarityText(*card), a.text);
        EXPECT_TRUE(Glow(*card).Object().ActiveSelf());
        EXPECT_TRUE(SameColor(Glow(*card).GetColor(), KRarityColor::GetCardGlowColor(a.rarity)));
        EXPECT_TRUE(card->Object().Get<Platform::AnimationPlayer>()->IsInState(a.state));
    }
    EXPECT_EQ(RemainingCount(), "0");
    // Only the card on show is kept under the single view.
    Run(FRAME);
    EXPECT_EQ(Part("Panel/RewardContainer/RewardSingleContainer").ChildCount(), 1u);
}

TEST_F(BoxRewardPopupTest, TheFinalViewShowsItsCardsATenthApartAndTakesNoTapUntilTheLast) {
    Open({Box("RareBox", {Coin(150), Gem(5), Card(CardId::Pistons, 3), Card(CardId::FreeZone, 2)})});
    for (int i = 0; i < 5; ++i) {
        Tap();
        Run(1.0);
    }
    ASSERT_EQ(popup->StepCount(), 5);
    const double start = engine.UnscaledTime();
    Tap();  // the final view

    EXPECT_FALSE(Active("Panel/RewardContainer/RewardSingleContainer"));
    EXPECT_FALSE(Active("Panel/BoxContainer/RemainingRewardCountContainer"));
    EXPECT_TRUE(Active("Panel/RewardAllContainer"));
    ASSERT_EQ(popup->FinalStepBoxRewardItems().size(), 4u);
    const std::vector<std::pair<std::string, double>> clips = PlayedClips();
    EXPECT_TRUE(std::any_of(clips.begin(), clips.end(), [](const auto& c) {
        return c.first == BoxRewardPopupAnimationSFX::WHOLE_CARDS_CLIP;
    }));

    // Tap at every frame while they come in: none gets through.
    std::vector<double> appeared{0.0};
    int visible = VisibleFinalItems();
    EXPECT_EQ(visible, 1) << "the first at once";
    while (visible < 4 && engine.UnscaledTime() - start < 2.0) {
        EXPECT_FALSE(StepButton().IsInteractable());
        Tap();
        EXPECT_EQ(popup->StepCount(), 6);
        if (VisibleFinalItems() > visible) {
            visible = VisibleFinalItems();
            appeared.push_back(engine.UnscaledTime() - start);
        }
    }
    ASSERT_EQ(appeared.size(), 4u);
    for (std::size_t i = 1; i < appeared.size(); ++i)
        EXPECT_NEAR(appeared[i] - appeared[i - 1], BoxRewardPopup::FINAL_ITEM_INTERVAL, FRAME + 1e-6) << i;
    EXPECT_TRUE(StepButton().IsInteractable()) << "free again after the last";

    // The final cards carry their amounts and tints but never the rarity show.
    const std::vector<std::string> amounts{"+150", "+5", "x3", "x2"};
    std::vector<std::string> shown;
    for (BoxRewardItemUI* item : popup->FinalStepBoxRewardItems()) shown.push_back(Amount(*item));
    EXPECT_EQ(shown, amounts);
    Run(1.0);
    for (BoxRewardItemUI* item : popup->FinalStepBoxRewardItems()) {
        EXPECT_FALSE(RarityContainer(*item).ActiveSelf());
        EXPECT_FALSE(Glow(*item).Object().ActiveSelf());
    }

    Tap();
    EXPECT_FALSE(IsOpen()) << "the tap after the final view of the last box closes the popup";
}

TEST_F(BoxRewardPopupTest, TheCollectPromptPulsesOnceForTwoPointSixSeconds) {
    Open({Box("EpicBox", {Coin(150)})});
    Tap();
    Run(1.0);
    Tap();
    Run(1.0);
    StepButton().Click();  // the final view, before its first frame
    Platform::SceneObject& prompt = Part("Panel/CollectTxtContainer");
    EXPECT_FALSE(prompt.ActiveSelf());
    EXPECT_FLOAT_EQ(prompt.GetTransform().LocalScale().x, 0.0f);
    engine.Tick(FRAME);
    EXPECT_TRUE(prompt.ActiveSelf()) << "activated when the pulse starts";

    // (seconds after the tap, scale): up to 1.2 in 0.6 s, then 0.4 s per swing, 1 at the end.
    struct Sample {
        double at;
        float scale;
    };
    const Sample samples[] = {{0.6, 1.2f}, {1.0, 1.0f}, {1.4, 1.2f}, {1.8, 1.0f}, {2.2, 1.2f}, {2.6, 1.0f}};
    double now = FRAME;
    for (const Sample& s : samples) {
        Run(s.at - now);
        now = s.at;
        EXPECT_NEAR(prompt.GetTransform().LocalScale().x, s.scale, 0.02f) << s.at;
    }
    Run(1.0);
    EXPECT_FLOAT_EQ(prompt.GetTransform().LocalScale().x, 1.0f) << "it is not repeated";
}

TEST_F(BoxRewardPopupTest, ThreeBoxesReportThreeOpeningsAtOnceAndPlayOneAfterAnother) {
    const std::vector<BoxRewardPopupDataContent> boxes{Box("CommonBox", {Coin(20)}), Box("tutorial_box", {}),
                                                       Box("LegendaryBox", {Coin(5), Gem(2)})};
    auto* tasks = App::AppManagerContainer::Find<App::AppManagerSlot::Tasks>();
    ASSERT_NE(tasks, nullptr);
    int reports = 0;
    const Platform::EventToken counting = tasks->OnTaskProgressIncreasedEvent.Add(
        [&](Core::KEventSender, const Core::KEventArgs&) { ++reports; });
    Open(boxes);
    // One box-opening report per box, all before the first box is seen.
    EXPECT_EQ(reports, 3);
    EXPECT_EQ(popup->Index(), 0);

    for (int tap = 0; tap < 1 + 3; ++tap) {
        Tap();
        Run(1.0);
    }
    // The first box's last tap brings the second one, back at its closed view.
    EXPECT_TRUE(IsOpen());
    EXPECT_EQ(popup->Index(), 1);
    EXPECT_EQ(popup->BoxId(), "tutorial_box");
    EXPECT_EQ(popup->StepCount(), 0);
    EXPECT_EQ(Part("Panel/BoxContainer/ImgBoxTop").Get<Platform::Image>()->Sprite(),
              "Image_Box_Box_Large_Top");
    EXPECT_EQ(RemainingCount(), "0");
    EXPECT_FALSE(Active("Panel/RewardAllContainer"));
    EXPECT_FALSE(Active("Panel/CollectTxtContainer"));
    EXPECT_FALSE(Active("Panel/BoxContainer/BoxGlowContainer"));
    EXPECT_TRUE(Active("Panel/BoxContainer/ImgBoxTop"));
    EXPECT_FALSE(BoxAnimator().IsInState(BoxRewardPopup::BOX_CLICKED_ANIMATION))
        << "reset to its first state";

    EXPECT_EQ(TapUntilClosed(), 3 + 5) << "the empty box, then the last one";
    EXPECT_EQ(reports, 3) << "only when shown";

    // Opened again, it starts at the first box.
    Open(boxes);
    EXPECT_EQ(popup->Index(), 0);
    EXPECT_EQ(popup->BoxId(), "CommonBox");
    EXPECT_EQ(reports, 6);
    tasks->OnTaskProgressIncreasedEvent.Remove(counting);
}

TEST_F(BoxRewardPopupTest, TheBoxSoundsComeFromItsClips) {
    using SFX = BoxRewardPopupAnimationSFX;
    auto startedAfter = [this](const char* clip, double since) {
        for (const auto& [played, time] : PlayedClips())
            if (played == clip && time >= since - 1e-9) return true;
        return false;
    };
    const double shown = engine.Time();
    Open({Box("CommonBox", {Card(CardId::CleanShot, 1)})});
    Run(0.5);
    EXPECT_TRUE(startedAfter(SFX::BOX_DROP_CLIP, shown)) << "the box drops in";
    double before = engine.Time();
    Tap();
    Run(1.0);
    EXPECT_TRUE(startedAfter(SFX::BOX_CASE_OPENING_CLIP, before));
    before = engine.Time();
    Tap();
    Run(1.0);
    EXPECT_TRUE(startedAfter(SFX::CARD_ARRIVE_CLIP, before));
    EXPECT_FALSE(startedAfter(SFX::WHOLE_CARDS_CLIP, shown)) << "only the final view plays it";
}

// Hidden with every other popup in the middle of the final view, the popup used to keep its
// step button switched off, and the next opening took no tap at all.
TEST_F(BoxRewardPopupTest, HiddenDuringTheFinalViewItTakesTapsAgainWhenReopened) {
    const std::vector<BoxRewardPopupDataContent> boxes{
        Box("CommonBox", {Coin(1), Coin(2), Coin(3), Coin(4), Coin(5)}), Box("RareBox", {Coin(6)})};
    Open(boxes);
    for (int i = 0; i < 7; ++i) {
        Tap();
        Run(i < 6 ? 1.0 : 0.0);
    }
    ASSERT_FALSE(StepButton().IsInteractable()) << "the final cards are still coming in";
    popups->HideAll();
    engine.Tick(FRAME);
    ASSERT_FALSE(IsOpen());

    Open(boxes);
    EXPECT_EQ(popup->Index(), 0);
    EXPECT_TRUE(StepButton().IsInteractable());
    EXPECT_FALSE(Active("Panel/CollectTxtContainer"));
    Tap();
    EXPECT_EQ(popup->StepCount(), 1);
    EXPECT_EQ(TapUntilClosed(), 7 + 4);
}

// Opened with no box at all, the popup used to read past the end of its list; it now shows
// an empty panel that the first tap closes.
TEST_F(BoxRewardPopupTest, OpenedWithoutBoxesTheFirstTapClosesIt) {
    Open({});
    ASSERT_TRUE(IsOpen());
    EXPECT_TRUE(log.Contains("BoxRewardPopup")) << "says there is nothing to show";
    EXPECT_FALSE(Active("Panel/BoxContainer/ImgBoxTop"));
    Tap();
    EXPECT_FALSE(IsOpen());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Lobby::Testing
