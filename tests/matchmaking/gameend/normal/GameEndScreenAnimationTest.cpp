// The end screens' animations: the show timeline of both screens, the bounce and the shake,
// the coin and ring flights, and the results panels' own experience pop, count-downs and box
// flight into a slot.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "GameEndScreenTestSupport.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopAnimationController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeAnimationController.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Matchmaking::Testing {
namespace {

using Anim = GameEndScreenAnimationController;
using NormalAnim = GameEndScreenNormalModeAnimationController;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Platform::SceneObject;
using Platform::Vec3;

constexpr double NEVER = -1.0;
// A step lands on the frame its time falls in, or the next.
constexpr double SLACK = 1.5 * FRAME;

float ScaleOf(const SceneObject* element) {
    return element->GetTransform().LocalScale().x;
}
float TiltOf(const SceneObject* element) {
    return element->GetTransform().LocalRotation();
}
bool HiddenAtZero(const SceneObject* element) {
    return !element->ActiveSelf() && ScaleOf(element) == 0.0f;
}

class GameEndScreenAnimationTest : public GameEndScreenFixture {
protected:
    // What a show did, in seconds from its call.
    struct ShowRecord {
        std::map<std::string, double> shownAt;
        double fadeStartedAt = NEVER;
        double fadedInAt = NEVER;
        double interactableAt = NEVER;
        double finishedAt = NEVER;
        int finishedCount = 0;
        std::vector<double> rewardClips;
    };

    // Runs `play` and 2.2 s of frames, noting the frame each element was first shown on.
    ShowRecord RunShow(Anim& animations, const std::map<std::string, SceneObject*>& watched,
                       const std::function<void()>& play) {
        ShowRecord record;
        const double start = engine.Time();
        const std::size_t clipsBefore = PlayedClips().size();
        const Platform::EventToken token =
            animations.OnAnimationsFinishedEvent.Add([&](Core::KEventSender, const Core::KEventArgs&) {
                record.finishedAt = engine.Time() - start;
                ++record.finishedCount;
            });
        Platform::CanvasGroup* group = animations.References().CanvasGroupRewardsContainer;
        const auto note = [&] {
            const double t = engine.Time() - start;
            for (const auto& [name, element] : watched)
                if (element->ActiveSelf() && !record.shownAt.contains(name)) record.shownAt[name] = t;
            if (record.fadeStartedAt == NEVER && group->Alpha() > 0.0f) record.fadeStartedAt = t;
            if (record.fadedInAt == NEVER && group->Alpha() == 1.0f) record.fadedInAt = t;
            if (record.interactableAt == NEVER && group->Interactable()) record.interactableAt = t;
        };
        play();
        note();
        while (engine.Time() - start < 2.2) {
            engine.Tick(FRAME);
            note();
        }
        animations.OnAnimationsFinishedEvent.Remove(token);
        const auto clips = PlayedClips();
        for (std::size_t i = clipsBefore; i < clips.size(); ++i)
            if (clips[i].first == Anim::SFX_REWARD) record.rewardClips.push_back(clips[i].second - start);
        return record;
    }

    // The normal screen shown for a match `player` to `opponent` on court "T" whose first
    // board is `board` ("" for none).
    NormalAnim* ShowNormal(int player, int opponent, const std::string& board) {
        auto& boards = Courts().CourtConfigInfoDataList.front().RewardConfig.LeaderboardStatisticsConfigList;
        boards.clear();
        if (!board.empty()) boards.push_back({board, 3});
        Won(player, opponent);
        Show();
        return view->GameEndScreenAnimationController();
    }

    // A Blacktop-style rewards panel of plain elements under its own controller.
    GameEndScreenBlacktopAnimationController* PlaceBlacktopAnimations() {
        SceneObject* root = SceneObject::Create("BlacktopAnimations");
        Screen::Canvas(*root, "Default", 10);
        Anim::SceneReferences r;
        r.ScoreContainer = &Screen::Fill(*root, "Scores");
        SceneObject& rewards = Screen::Fill(*root, "Rewards");
        r.CanvasGroupRewardsContainer = rewards.AddBehaviour<Platform::CanvasGroup>();
        r.RewardsBackground = &Screen::Fill(*root, "RewardsBackground");
        r.RewardsTitleContainer = &Screen::Fill(*root, "RewardsTitle");
        r.RewardsXpContainer = &Screen::Fill(rewards, "RewardsXp");
        r.RtRewardsXpStar = &Screen::Fill(*r.RewardsXpContainer, "Star");
        auto* animations = root->AddBehaviour<GameEndScreenBlacktopAnimationController>();
        animations->SetSceneReferences(r);
        engine.Tick(FRAME);
        return animations;
    }

    // A Blacktop results panel with just what its experience pop and box flight use: the box
    // image at `box` inside the box block, the separator beside it.
    GameEndScreenBlacktopGameResultsUI* PlaceBlacktopPanel(Platform::Vec2 box) {
        SceneObject* root = SceneObject::Create("BlacktopResults");
        Screen::Canvas(*root, "Default", 10);
        SceneObject& panelObject = Screen::Fill(*root, "GameEndScreenGameResultsUI");
        GameEndScreenBlacktopGameResultsUI::SceneReferences r;
        r.GoRewardContainer = &Screen::Fill(panelObject, "GoRewardContainer");
        r.GoXpRewardContainer = &Screen::Fill(*r.GoRewardContainer, "GoXpRewardContainer");
        r.TxtRewardXp = Screen::Bordered(
            *r.GoXpRewardContainer,
            {.name = "TxtRewardXp", .size = {100.0f, 50.0f}, .text = "+30", .fontSize = 30.0f});
        r.GoSeperator = &Screen::Fill(*r.GoRewardContainer, "GoSeperator");
        r.GoBoxRewardContainer = &Screen::Rect(*r.GoRewardContainer, {.name = "GoBoxRewardContainer",
                                                                      .position = {0.0f, -100.0f},
                                                                      .size = {600.0f, 260.0f}})
                                      ->Object();
        r.GoBoxContainer = &Screen::Fill(*r.GoBoxRewardContainer, "GoBoxContainer");
        r.ImgBox =
            Screen::Box(*r.GoBoxContainer,
                        {.name = "ImgBox", .position = box, .size = {160.0f, 140.0f}, .rotation = 12.0f});
        r.ImgBox->Object().GetTransform().SetLocalScale({0.9f, 0.9f, 1.0f});
        auto* panel = panelObject.AddBehaviour<GameEndScreenBlacktopGameResultsUI>();
        panel->SetSceneReferences(r);
        engine.Tick(FRAME);
        return panel;
    }

    // Takes down the normal screen and whatever root `object` lies under, for the next case.
    void Discard(SceneObject* object) {
        if (controller) controller->DeInit();
        controller.reset();
        view = nullptr;
        while (object->Parent() != nullptr) object = object->Parent();
        SceneObject::Destroy(object);
        engine.Tick(FRAME);
    }

    static void ExpectAt(const ShowRecord& record, const std::string& name, double at) {
        SCOPED_TRACE(name);
        if (at == NEVER) {
            EXPECT_FALSE(record.shownAt.contains(name)) << "shown at " << record.shownAt.at(name);
            return;
        }
        ASSERT_TRUE(record.shownAt.contains(name)) << "never shown";
        EXPECT_NEAR(record.shownAt.at(name), at, SLACK);
    }
};

// Normal screen: the score block at once (bouncing in for a win, already there and shaking
// for a loss), the title at 0.5 s, the background at 0.7 s, the group fading in from 0.8 s
// to 1.1 s, the coin or ring block at 0.9 s by the court's first board, the experience
// block at 1.1 s and the end at 2.0 s. Blacktop: the experience block at 0.9 s.
TEST_F(GameEndScreenAnimationTest, TheShowTimelineOfBothScreens) {
    struct Case {
        const char* name;
        bool blacktop;
        int player, opponent;
        const char* board;
        double coin, ring, xp;
    };
    const Case cases[] = {
        {"won on a Crown court", false, 21, 14, "Crown", 0.9, NEVER, 1.1},
        {"won on a Ring court", false, 21, 14, "Ring", NEVER, 0.9, 1.1},
        {"lost on a court with another board", false, 9, 14, "Gold", NEVER, NEVER, 1.1},
        {"tied on a court without a board", false, 14, 14, "", NEVER, NEVER, 1.1},
        {"Blacktop, won", true, 21, 14, "", NEVER, NEVER, 0.9},
        {"Blacktop, lost", true, 9, 14, "", NEVER, NEVER, 0.9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const bool won = c.player > c.opponent;
        const Common::UserType winner = won ? Common::UserType::Player : Common::UserType::Enemy;
        Anim* animations = nullptr;
        std::map<std::string, SceneObject*> watched;
        std::function<void()> play;
        if (c.blacktop) {
            auto* blacktop = PlaceBlacktopAnimations();
            blacktop->Init(winner);
            animations = blacktop;
            play = [blacktop, winner] { blacktop->PlayScreenShowAnimation(winner); };
        } else {
            NormalAnim* normal = ShowNormal(c.player, c.opponent, c.board);
            ASSERT_NE(normal, nullptr) << "the template places the controller";
            animations = normal;
            watched["coin"] = normal->GetModeReferences().RewardsCoinContainer;
            watched["ring"] = normal->GetModeReferences().RewardsRingContainer;
            EXPECT_TRUE(HiddenAtZero(watched["coin"]));
            EXPECT_TRUE(HiddenAtZero(watched["ring"]));
            play = [this] { view->PlayScreenShowAnimations(); };
        }
        const Anim::SceneReferences& r = animations->References();
        watched["score"] = r.ScoreContainer;
        watched["title"] = r.RewardsTitleContainer;
        watched["background"] = r.RewardsBackground;
        watched["xp"] = r.RewardsXpContainer;
        for (const char* name : {"title", "background", "xp"})
            EXPECT_TRUE(HiddenAtZero(watched[name])) << name;
        EXPECT_EQ(HiddenAtZero(r.ScoreContainer), won) << "a lost score block stays as it is";
        EXPECT_EQ(r.CanvasGroupRewardsContainer->Alpha(), 0.0f);
        EXPECT_FALSE(r.CanvasGroupRewardsContainer->Interactable());

        int viewFinished = 0;
        if (!c.blacktop)
            view->OnAnimationsFinishedEvent.Add(
                [&](Core::KEventSender, const Core::KEventArgs&) { ++viewFinished; });
        const ShowRecord record = RunShow(*animations, watched, play);

        ExpectAt(record, "score", 0.0);
        ExpectAt(record, "title", 0.5);
        ExpectAt(record, "background", 0.7);
        ExpectAt(record, "xp", c.xp);
        if (!c.blacktop) {
            ExpectAt(record, "coin", c.coin);
            ExpectAt(record, "ring", c.ring);
            if (c.coin == NEVER) {
                EXPECT_TRUE(HiddenAtZero(watched["coin"]));
            }
            if (c.ring == NEVER) {
                EXPECT_TRUE(HiddenAtZero(watched["ring"]));
            }
            EXPECT_EQ(viewFinished, 1) << "the view passes the end on";
        }
        EXPECT_NEAR(record.fadeStartedAt, 0.8, SLACK);
        EXPECT_NEAR(record.fadedInAt, 1.1, SLACK);
        EXPECT_NEAR(record.interactableAt, 1.1, SLACK) << "interactable once the fade is over";
        EXPECT_NEAR(record.finishedAt, 2.0, SLACK);
        EXPECT_EQ(record.finishedCount, 1);
        // The reward clip: with the score block (bounce or shake) and with the title.
        ASSERT_EQ(record.rewardClips.size(), 2u);
        EXPECT_NEAR(record.rewardClips[0], 0.0, SLACK);
        EXPECT_NEAR(record.rewardClips[1], 0.5, SLACK);
        for (const char* name : {"score", "title", "background", "xp"}) {
            EXPECT_FLOAT_EQ(ScaleOf(watched[name]), 1.0f) << name << " rests at full size";
            EXPECT_FLOAT_EQ(TiltOf(watched[name]), 0.0f) << name;
        }
        Discard(&animations->Object());
    }
}

// A bounce: 1.4 at 0.1 s, 1.0 at 0.25 s, 1.1 at 0.35 s, 1.0 at 0.45 s after its delay, shown
// as it starts; a shake: -6, +6, -3, +3 and 0 degrees at 0.05, 0.15, 0.25, 0.35 and 0.4 s.
// Only the score block and the title bounce with the clip; only the score block shakes with it.
TEST_F(GameEndScreenAnimationTest, TheBounceLastsAQuarterSecondMoreThanItsDelayAndTheShakeFourTenths) {
    auto* animations = PlaceBlacktopAnimations();
    const Anim::SceneReferences& r = animations->References();
    struct Case {
        const char* name;
        SceneObject* element;
        bool clip;
    };
    for (const Case& c :
         {Case{"score block", r.ScoreContainer, true}, Case{"title", r.RewardsTitleContainer, true},
          Case{"background", r.RewardsBackground, false}}) {
        SCOPED_TRACE(c.name);
        c.element->GetTransform().SetLocalScale({0.0f, 0.0f, 0.0f});
        c.element->SetActive(false);
        const std::size_t clips = PlayedClips().size();
        animations->PlayBounceAnimation(c.element, 0.2f);
        engine.Run(19, FRAME);
        EXPECT_FALSE(c.element->ActiveSelf()) << "hidden through the delay";
        const std::vector<std::pair<int, float>> samples = {{11, 1.4f}, {15, 1.0f}, {10, 1.1f}, {10, 1.0f}};
        for (const auto& [frames, scale] : samples) {
            engine.Run(frames, FRAME);
            EXPECT_TRUE(c.element->ActiveSelf());
            EXPECT_NEAR(ScaleOf(c.element), scale, 0.02f);
        }
        EXPECT_FLOAT_EQ(ScaleOf(c.element), 1.0f);
        EXPECT_FALSE(Platform::Tweens::IsTweening(c.element)) << "over at 0.45 s";
        EXPECT_EQ(PlayedClips().size() - clips, c.clip ? 1u : 0u);

        const std::size_t before = PlayedClips().size();
        animations->PlayShakeAnimation(c.element);
        EXPECT_EQ(PlayedClips().size() - before, c.element == r.ScoreContainer ? 1u : 0u) << "at once";
        const std::vector<std::pair<int, float>> tilts = {
            {5, -6.0f}, {10, 6.0f}, {10, -3.0f}, {10, 3.0f}, {5, 0.0f}};
        for (const auto& [frames, degrees] : tilts) {
            engine.Run(frames, FRAME);
            EXPECT_NEAR(TiltOf(c.element), degrees, 0.3f);
        }
        EXPECT_FALSE(Platform::Tweens::IsTweening(c.element)) << "over at 0.4 s";
        EXPECT_FLOAT_EQ(TiltOf(c.element), 0.0f);
    }
}

// The rings set off 0.05 s apart, each 0.25 s on its way and fading; the target swells to 1.3
// from 0.15 s; the callback runs once, as the fourth and last ring lands at 0.4 s. With no
// ring to fly the flight is over inside the call.
TEST_F(GameEndScreenAnimationTest, TheRingFlightCompletesOnceAsTheLastRingLandsAndAtOnceWithNoRings) {
    NormalAnim* animations = ShowNormal(21, 14, "Ring");
    ASSERT_NE(animations, nullptr);
    view->PlayScreenShowAnimations();
    engine.RunFor(2.1, FRAME);
    const std::vector<SceneObject*> rings = animations->GetModeReferences().RewardAnimatedRingList;
    ASSERT_EQ(rings.size(), 4u);
    Platform::RectTransform* targetRect =
        view->GameEndScreenPlayersContainerUI()->RtPlayerRingAnimationTarget();
    ASSERT_NE(targetRect, nullptr);
    SceneObject* target = &targetRect->Object();
    const Vec3 landing = target->GetTransform().Position();
    const std::size_t clips = PlayedClips().size();

    int completed = 0;
    view->PlayRingAnimations(&target->GetTransform(), [&] { ++completed; });
    ASSERT_EQ(PlayedClips().size() - clips, 1u);
    EXPECT_EQ(PlayedClips().back().first, NormalAnim::SFX_COIN_MOVE);
    engine.Run(1, FRAME);
    EXPECT_TRUE(rings[0]->ActiveSelf());
    EXPECT_FALSE(rings[1]->ActiveSelf()) << "not before 0.05 s";
    engine.Run(35, FRAME);  // 0.36 s: three rings have landed, the fourth is on its way
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(rings[0]->ActiveSelf());
    EXPECT_TRUE(rings[3]->ActiveSelf());
    EXPECT_NEAR(target->GetTransform().LocalScale().x, 1.3f, 0.01f);
    engine.Run(6, FRAME);
    EXPECT_EQ(completed, 1);
    engine.RunFor(1.0, FRAME);
    EXPECT_EQ(completed, 1) << "once";
    for (SceneObject* ring : rings) {
        EXPECT_FALSE(ring->ActiveSelf());
        EXPECT_NEAR(ring->GetTransform().Position().x, landing.x, 0.01f);
        EXPECT_NEAR(ring->GetTransform().Position().y, landing.y, 0.01f);
        EXPECT_FLOAT_EQ(ring->Get<Platform::Image>()->GetColor().a, 0.0f) << "faded on the way";
    }

    NormalAnim::ModeReferences none = animations->GetModeReferences();
    none.RewardAnimatedRingList.clear();
    animations->SetModeReferences(none);
    int atOnce = 0;
    view->PlayRingAnimations(&target->GetTransform(), [&] { ++atOnce; });
    EXPECT_EQ(atOnce, 1) << "nothing to wait for";
    engine.RunFor(0.5, FRAME);
    EXPECT_EQ(atOnce, 1);
}

// The coins set off 0.05 s apart to where the coin target is at the call and hide there;
// with no coin icons the flight is its clip alone.
TEST_F(GameEndScreenAnimationTest, TheCoinsFlyInTurnToTheTargetAndAnEmptyListOnlyPlaysTheClip) {
    NormalAnim* animations = ShowNormal(21, 14, "Crown");
    ASSERT_NE(animations, nullptr);
    view->PlayScreenShowAnimations();
    engine.RunFor(2.1, FRAME);  // the coin block is in
    const std::vector<SceneObject*> coins = animations->GetModeReferences().RewardAnimatedCoinList;
    ASSERT_EQ(coins.size(), 4u);
    SceneObject* target = &view->References().BtnHome->Object();
    const Vec3 landing = target->GetTransform().Position();
    const Vec3 resting = coins[0]->GetTransform().Position();

    std::size_t clips = PlayedClips().size();
    view->PlayCoinAnimations(&target->GetTransform());
    ASSERT_EQ(PlayedClips().size() - clips, 1u);
    EXPECT_EQ(PlayedClips().back().first, NormalAnim::SFX_COIN_MOVE);
    engine.Run(1, FRAME);
    EXPECT_TRUE(coins[0]->ActiveSelf());
    EXPECT_FALSE(coins[3]->ActiveSelf());
    engine.Run(15, FRAME);  // 0.16 s: the fourth has just set off
    EXPECT_TRUE(coins[3]->ActiveSelf());
    engine.Run(11, FRAME);  // 0.27 s: the first has landed
    EXPECT_FALSE(coins[0]->ActiveSelf());
    EXPECT_NEAR(coins[0]->GetTransform().Position().x, landing.x, 0.01f);
    engine.Run(15, FRAME);
    for (SceneObject* coin : coins) {
        EXPECT_FALSE(coin->ActiveSelf());
        EXPECT_NEAR(coin->GetTransform().Position().x, landing.x, 0.01f);
        EXPECT_NEAR(coin->GetTransform().Position().y, landing.y, 0.01f);
    }

    for (SceneObject* coin : coins) coin->GetTransform().SetPosition(resting);
    NormalAnim::ModeReferences none = animations->GetModeReferences();
    none.RewardAnimatedCoinList.clear();
    animations->SetModeReferences(none);
    clips = PlayedClips().size();
    view->PlayCoinAnimations(&target->GetTransform());
    EXPECT_EQ(PlayedClips().size() - clips, 1u);
    engine.RunFor(0.5, FRAME);
    for (SceneObject* coin : coins) {
        EXPECT_FALSE(coin->ActiveSelf());
        EXPECT_NEAR(coin->GetTransform().Position().x, resting.x, 0.001f) << "no coin moved";
    }
}

// The view's experience animation turns the star once round over 1 s, ending where it began;
// the controller's own star spin does the same.
TEST_F(GameEndScreenAnimationTest, TheExperienceStarTurnsOnceRoundAtEverySpin) {
    NormalAnim* animations = ShowNormal(21, 14, "Crown");
    ASSERT_NE(animations, nullptr);
    SceneObject* star = animations->References().RtRewardsXpStar;
    ASSERT_NE(star, nullptr);
    view->PlayXpAnimations();
    engine.Run(50, FRAME);
    EXPECT_LT(TiltOf(star), -90.0f) << "on its way round";
    EXPECT_GT(TiltOf(star), -300.0f);
    engine.Run(51, FRAME);
    EXPECT_FLOAT_EQ(TiltOf(star), -360.0f);
    EXPECT_FALSE(Platform::Tweens::IsTweening(star));

    // A second spin turns once more from where the first left it.
    animations->PlayStarSpinAnimation();
    engine.Run(50, FRAME);
    EXPECT_LT(TiltOf(star), -450.0f);
    engine.Run(51, FRAME);
    EXPECT_FLOAT_EQ(TiltOf(star), -720.0f);
}

// The experience text shrinks away, comes back as "0" and settles; then the first block no
// longer shows. The Blacktop panel sets its own flag the same way.
TEST_F(GameEndScreenAnimationTest, TheExperiencePopEndsTheFirstBlockOnBothPanels) {
    ShowNormal(21, 14, "Crown");
    GameEndScreenNormalModeGameResultsUI* results = view->GameEndScreenGameResultsUI();
    const auto& r = Results();
    SceneObject* xp = &r.TxtRewardXp->Object();
    results->PlayXpTextAnimation();
    engine.Run(59, FRAME);
    EXPECT_EQ(r.TxtRewardXp->Text(), "+40");
    EXPECT_LT(ScaleOf(xp), 0.05f);
    engine.Run(2, FRAME);
    EXPECT_EQ(r.TxtRewardXp->Text(), "0");
    EXPECT_FALSE(results->DidCoinAndRingAndXpAnimationsFinished());
    results->RefreshState({GameEndScreenResult::CoinAndRingAndXp});
    EXPECT_TRUE(Shown(r.GoCoinAndRingAndXpRewardContainer)) << "still shown until the pop is over";
    engine.Run(20, FRAME);
    EXPECT_FLOAT_EQ(ScaleOf(xp), 1.0f);
    EXPECT_TRUE(results->DidCoinAndRingAndXpAnimationsFinished());
    results->RefreshState({GameEndScreenResult::CoinAndRingAndXp});
    EXPECT_FALSE(Shown(r.GoCoinAndRingAndXpRewardContainer));

    GameEndScreenBlacktopGameResultsUI* blacktop = PlaceBlacktopPanel({0.0f, 0.0f});
    blacktop->PlayXpTextAnimation();
    engine.Run(79, FRAME);
    EXPECT_FALSE(blacktop->_didCoinAndXpAnimationsFinished);
    engine.Run(2, FRAME);
    EXPECT_TRUE(blacktop->_didCoinAndXpAnimationsFinished);
    EXPECT_EQ(blacktop->References().TxtRewardXp->Text(), "0");
}

// The coin reward counts 120 down to 0 over 0.8 s; the ring reward 3 down to 0 over 0.5 s,
// then its callback, once.
TEST_F(GameEndScreenAnimationTest, TheRewardTextsCountDownToZero) {
    Courts().CourtConfigInfoDataList.front().RewardConfig.LeaderboardStatisticsConfigList = {{"Ring", 3}};
    Won(21, 14);
    Show();
    GameEndScreenNormalModeGameResultsUI* results = view->GameEndScreenGameResultsUI();
    const auto& r = Results();
    results->PlayRewardCoinAnimation();
    int ringsDone = 0;
    results->PlayRewardRingAnimation([&] { ++ringsDone; });
    engine.Run(5, FRAME);
    const int coinMidway = std::stoi(r.TxtRewardCoin->Text());
    EXPECT_GT(coinMidway, 0);
    EXPECT_LT(coinMidway, 120);
    engine.Run(44, FRAME);
    EXPECT_EQ(ringsDone, 0);
    engine.Run(2, FRAME);
    EXPECT_EQ(r.TxtRewardRing->Text(), "0");
    EXPECT_EQ(ringsDone, 1);
    EXPECT_NE(r.TxtRewardCoin->Text(), "0");
    engine.Run(30, FRAME);
    EXPECT_EQ(r.TxtRewardCoin->Text(), "0");
    EXPECT_EQ(ringsDone, 1);
}

// The box rises to an apex 2 units above it halfway across (0.15 s), tilts 30 degrees away
// from the side it flies to (+30 for a slot on the left or straight below, -30 for one on the
// right) and back, and lands in the slot at 0.5 s at 0.8 of its size, under the panel, the
// box block folded and the separator gone.
TEST_F(GameEndScreenAnimationTest, TheBoxFlightTiltsAwayFromTheSlotsSideAndLandsInIt) {
    struct Case {
        const char* name;
        bool normalPanel;
        float dx;
        float tilt;
    };
    const Case cases[] = {{"slot on the left", false, -3.0f, 30.0f},
                          {"slot at the box's own x", false, 0.0f, 30.0f},
                          {"slot on the right", false, 3.0f, -30.0f},
                          {"slot on the right, normal panel", true, 3.0f, -30.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* panel = nullptr;
        Platform::Image* image = nullptr;
        SceneObject* block = nullptr;
        SceneObject* separator = nullptr;
        std::function<void(Platform::Vec2)> fly;
        if (c.normalPanel) {
            ShowNormal(21, 14, "Crown");
            Reply(true, true, "RareBox", "inst-1");
            GameEndScreenNormalModeGameResultsUI* results = view->GameEndScreenGameResultsUI();
            panel = &results->Object();
            image = Results().ImgBox;
            block = Results().GoBoxRewardContainer;
            separator = Results().GoSeperator;
            fly = [results](Platform::Vec2 slot) { results->PlayMoveBoxToSlotAnimation(slot); };
        } else {
            GameEndScreenBlacktopGameResultsUI* results = PlaceBlacktopPanel({40.0f, 20.0f});
            panel = &results->Object();
            image = results->References().ImgBox;
            block = results->References().GoBoxRewardContainer;
            separator = results->References().GoSeperator;
            fly = [results](Platform::Vec2 slot) { results->PlayMoveBoxToSlotAnimation(slot); };
        }
        ASSERT_TRUE(Shown(separator));
        SceneObject* box = &image->Object();
        const Vec3 b = box->GetTransform().Position();
        const Platform::Vec2 slot{b.x + c.dx, b.y - 4.0f};
        fly(slot);
        engine.Run(15, FRAME);
        EXPECT_EQ(box->Parent(), panel) << "flies under the panel";
        EXPECT_NEAR(box->GetTransform().Position().x, (b.x + slot.x) * 0.5f, 0.02f);
        EXPECT_NEAR(box->GetTransform().Position().y, b.y + 2.0f, 0.02f) << "the apex";
        EXPECT_NEAR(TiltOf(box), 0.0f, 0.5f) << "cleared at the start";
        engine.Run(18, FRAME);  // 0.33 s
        EXPECT_NEAR(TiltOf(box), c.tilt, 1.0f);
        engine.Run(18, FRAME);  // 0.51 s
        EXPECT_NEAR(box->GetTransform().Position().x, slot.x, 0.001f);
        EXPECT_NEAR(box->GetTransform().Position().y, slot.y, 0.001f);
        EXPECT_FLOAT_EQ(TiltOf(box), 0.0f);
        EXPECT_FLOAT_EQ(ScaleOf(box), 0.8f);
        EXPECT_FLOAT_EQ(Platform::RectTransform::Of(*block).Size().y, 0.0f);
        EXPECT_FALSE(Shown(separator));
        Discard(panel);
    }
}

}  // namespace
}  // namespace Tessaly::Swishvale::Matchmaking::Testing
