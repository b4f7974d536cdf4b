// The tutorial scene's overlays on the real step machine: the animations and the hand, the
// speech bubble, the dimming and the two bars that count the scene's rewards.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TutorialSceneTestSupport.h"
#include "lobby/application/CurrencyManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Typewriter.h"
#include "tutorial/application/scene/TutorialConfig.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialCurrencyBarUI.h"
#include "tutorial/presentation/scene/TutorialDimmingView.h"
#include "tutorial/presentation/scene/TutorialHandAnimationController.h"
#include "tutorial/presentation/scene/TutorialSceneInfoView.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Data::TutorialScenePartActionType;
using Data::TutorialScenePartAnimationType;
using Data::TutorialScenePartData;
using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;

// The scene's animation controller as its builder places it, subscribed as the initializer
// does it, over the launched managers.
class TutorialOverlayTest : public Testing::TutorialSceneFixture {
protected:
    // The view is placed in the active scene first and subscribed last, once Launch() has set up
    // the managers whose events it listens to.
    TutorialOverlayTest() {
        animations = Mvc::MvcFactory::Instance().PlaceView<TutorialAnimationController>(
            *engine.Scenes().ActiveScene());
        Launch();
        animations->AddEvents();
    }
    // A derived destructor runs before its base's, so the controller unsubscribes while the
    // fixture's members still exist.
    ~TutorialOverlayTest() override { animations->RemoveEvents(); }

    SceneObject& Object(UI::Views::AnimViewController* view) const { return view->Object(); }
    Platform::AnimationPlayer& Hand() const { return *animations->References().Hand->HandAnimator(); }
    // Asks for the whole hierarchy, so the hand also counts as hidden when an object above it is
    // inactive.
    bool HandShows() const { return Hand().Object().ActiveInHierarchy(); }

    // Announces a step that is not in the table, as the step machine would.
    void Announce(const TutorialScenePartData& step) {
        // Raises the started event and does nothing else: no line here sets the machine's current
        // step. Listeners can thus be told of one step while Step() still reports another, which
        // the NowYourTurn test relies on.
        TutorialScenePartStepStartedEventArgs args;
        args.ScenePartStepId = step.Id;
        args.Data = step;
        State().OnTutorialStepStartedEvent.Raise(&State(), args);
    }
    static TutorialScenePartData MakeStep(
        TutorialScenePartActionType action,
        TutorialScenePartAnimationType animation = TutorialScenePartAnimationType::None) {
        TutorialScenePartData step;
        step.Id = 99;
        step.ScenePartActionType = action;
        step.ScenePartAnimation = animation;
        return step;
    }

    TutorialAnimationController* animations = nullptr;
};

// The first step of the scene has id 9 and is an animation step, so the end of the intro, not a
// timer in the test, moves the machine on to step 10.
TEST_F(TutorialOverlayTest, TheIntroAnimationPlaysAtTheStartAndItsEndCompletesTheFirstStep) {
    SceneObject& intro = Object(animations->References().LetsMakesSomeShot);
    EXPECT_FALSE(intro.ActiveSelf());
    Modules().StartTutorial();
    EXPECT_EQ(Step(), 9);
    EXPECT_TRUE(intro.ActiveSelf()) << "shown at once";
    EXPECT_FALSE(HandShows()) << "an animation step hides the hand";
    // The intro lasts 2 s. The two checks lie on either side of its end, at 1.5 s and at 2.5 s.
    Seconds(1.5f);
    EXPECT_EQ(Step(), 9) << "still playing";
    Seconds(1.0f);
    EXPECT_EQ(Step(), 10) << "its end completed the step";
    EXPECT_FALSE(intro.ActiveSelf());

    // A late end of the same animation completes nothing more.
    animations->References().LetsMakesSomeShot->OnAnimationEnd();
    EXPECT_EQ(Step(), 10);
}

TEST_F(TutorialOverlayTest, NowYourTurnShowsOneSecondLaterAndCompletesOnlyItsOwnStep) {
    Modules().StartTutorial();
    SceneObject& turn = Object(animations->References().NowYourTurn);
    // Sent while the machine is still in step 9, so the intro and this animation are under way
    // together.
    Announce(MakeStep(TutorialScenePartActionType::Animation, TutorialScenePartAnimationType::NowYourTurn));
    Seconds(0.875f);
    EXPECT_FALSE(turn.ActiveSelf());
    // 0.875 s and then 1.125 s in all: the checks enclose the 1 s delay. Shown at 1 s, the
    // animation runs 1.5 s and ends at 2.5 s, before the last check at 2.625 s.
    Seconds(0.25f);
    EXPECT_TRUE(turn.ActiveSelf()) << "after 1 s of game time";
    // It ends at 2.5 s, after the intro has completed step 9 (at 2 s): step 10 is no
    // NowYourTurn step, so the end completes nothing.
    Seconds(1.5f);
    EXPECT_FALSE(turn.ActiveSelf());
    EXPECT_EQ(Step(), 10);
}

TEST_F(TutorialOverlayTest, TheHandLoopsInItsStepsAndGoesWithTheShotAndTheEnd) {
    Modules().StartTutorial();
    // Past the end of the intro at 2 s, so the machine is in step 10, which has no animation.
    Seconds(2.5f);
    EXPECT_EQ(Step(), 10);
    EXPECT_FALSE(HandShows()) << "a step without animation hides it";
    Seconds(1.0f);
    ASSERT_EQ(Step(), 11) << "the ball is ready";
    EXPECT_TRUE(HandShows());
    EXPECT_TRUE(Hand().IsInState(TutorialHandAnimationController::LOOP_STATE));

    // The shot hides it; the next ball of a looping step brings it back.
    Touch();
    EXPECT_EQ(Step(), 12);
    // The touch alone moved the machine to step 12; it is the lift that shoots the ball and takes
    // the hand away.
    Lift();
    EXPECT_FALSE(HandShows());
    Seconds(3.0f);
    // The miss is reported by the test itself. The hand returns with the new ball, within the
    // following 1.5 s.
    Ball().BallMissed();
    Seconds(1.5f);
    EXPECT_TRUE(HandShows()) << "the loop restarts for the new ball";

    // The hand was just seen showing, so the next check proves that finishing hides it and not
    // some earlier step.
    State().FinishTutorial(true);
    EXPECT_FALSE(HandShows());
}

// The hand goes through three states in order: Press at once, Idle while it is dragged along the
// path, Release at the end.
TEST_F(TutorialOverlayTest, TheAutoShotPressesDragsAndReleasesTheHand) {
    Ball().AutoRefreshVelocity({});
    EXPECT_TRUE(Hand().IsInState(TutorialHandAnimationController::PRESS_STATE));
    Seconds(0.375f);
    EXPECT_TRUE(Hand().IsInState(TutorialHandAnimationController::IDLE_STATE)) << "the first leg has started";
    // Long enough for all legs of the drag; the check is about the final state, not about the
    // exact duration.
    Seconds(12.0f);
    EXPECT_TRUE(Hand().IsInState(TutorialHandAnimationController::RELEASE_STATE));
    EXPECT_EQ(Core::MissingLine::Count(log, "TutorialGameBallModule", "TutorialAnimationController"), 0);
}

TEST_F(TutorialOverlayTest, TheCleanShotEndIsPassedOnOrOnlyWarnedAbout) {
    // The first half plays without a listener: the animation still ends and hides itself, and the
    // end is logged as a warning. The second half adds a listener and counts the ends.
    SceneObject& clean = Object(animations->References().CleanShot);
    animations->PlayCleanShotAnimation();
    EXPECT_TRUE(clean.ActiveSelf());
    Seconds(2.0f);
    EXPECT_FALSE(clean.ActiveSelf());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Handler is NULL")) << "nobody listened";

    int ends = 0;
    // Declared after the counter and so destroyed before it; the callback holds a reference to
    // that counter.
    Platform::Trackable listener;
    animations->OnTutorialCleanShotAnimationFinishedEvent.Add(
        &listener, [&](Core::KEventSender, const Core::KEventArgs&) { ++ends; });
    animations->PlayCleanShotAnimation();
    Seconds(0.5f);
    // A second clean basket while it plays starts it over: one end, after the full length.
    animations->PlayCleanShotAnimation();
    // This is 1.5 s after the first play but 1 s after the second, and no end has come. One more
    // second completes the restarted run and gives the single end.
    Seconds(1.0f);
    EXPECT_EQ(ends, 0);
    Seconds(1.0f);
    EXPECT_EQ(ends, 1);
}

TEST_F(TutorialOverlayTest, ASecondControllerInTheSceneGivesWayToTheFirst) {
    // The return value is dropped because this copy does not stay: a frame later the shared
    // instance is still the first controller.
    Mvc::MvcFactory::Instance().PlaceView<TutorialAnimationController>(*engine.Scenes().ActiveScene());
    Frames(1);
    EXPECT_EQ(TutorialAnimationController::Instance(), animations);
    // The copy is gone; the first still drives the intro.
    Modules().StartTutorial();
    Seconds(2.5f);
    EXPECT_EQ(Step(), 10);
}

// --- the bubble and the dimming, on their own objects ---

class TutorialSceneInfoViewTest : public Testing::TutorialSceneFixture {
protected:
    // Builds the view by hand: the bubble and the tap hint both lie under Content, so hiding
    // Content hides both. The references are set before Show(), and Launch() comes first so that
    // the state machine is there to announce steps.
    TutorialSceneInfoViewTest() {
        Launch();
        SceneObject* root = SceneObject::Create("Canvas");
        Screen::Canvas(*root, "Tutorial", 10);
        SceneObject& view = Screen::Fill(*root, "TutorialSceneInfoView");
        SceneObject& content = Screen::Fill(view, "Content");
        SceneObject& bubble = Screen::Fill(content, "BubbleContainer");
        Platform::Text* text = Screen::Label(bubble, {.name = "TxtInfo", .color = Platform::Color::White()});
        auto* typewriter = text->Object().AddBehaviour<Platform::Typewriter>();
        SceneObject& hint = Screen::Fill(content, "TapToContinue");
        info = view.AddBehaviour<TutorialSceneInfoView>();
        info->SetSceneReferences({&content, &bubble, &hint, typewriter});
        info->Show();

        dimming = view.AddBehaviour<TutorialDimmingView>();
        // The dimming image lies beside the view, directly under the canvas. It starts fully
        // transparent, so a fade can be read from its alpha.
        image = Screen::Cover(
            *root, {.name = "ImgDimming", .color = Platform::Color(0, 0, 0, 0), .blocking = false});
        dimming->SetSceneReferences(image);
        dimming->Show();
    }
    // Both views are hidden before the base fixture takes its members down.
    ~TutorialSceneInfoViewTest() override {
        info->Hide();
        dimming->Hide();
    }
    void Announce(const TutorialScenePartData& step) {
        TutorialScenePartStepStartedEventArgs args;
        args.ScenePartStepId = step.Id;
        args.Data = step;
        State().OnTutorialStepStartedEvent.Raise(&State(), args);
    }

    TutorialSceneInfoView* info = nullptr;
    TutorialDimmingView* dimming = nullptr;
    Platform::Image* image = nullptr;
};

// Walks the whole step table in order and records the ids at which the bubble bounced. Steps
// missing from the expected list have no text or repeat the one already shown.
TEST_F(TutorialSceneInfoViewTest, TheBubbleBouncesAndRetypesOnlyWhenTheTextChanges) {
    std::vector<int> retyped;
    SceneObject* bubble = info->BubbleContainer();
    for (const auto& [id, step] : TutorialConfig::TUTORIAL_SCENE_PART_STEP_CONFIG_DICTIONARY()) {
        SCOPED_TRACE(id);
        Announce(step);
        EXPECT_EQ(info->Content()->ActiveSelf(), step.ScenePartUIData.Allow);
        const bool bounced = Platform::Tweens::IsTweening(bubble);
        EXPECT_EQ(bounced, info->TxtInfoAnimatorPlayer()->IsTyping())
            << "the bounce and the typing go together";
        if (bounced) retyped.push_back(id);
        // The bubble keeps the last text through steps without one.
        if (step.ScenePartUIData.Allow) {
            EXPECT_EQ(info->InfoText(), step.ScenePartUIData.Text);
        }
        // Lets the bounce and the typing finish, so that what the next round finds running belongs
        // to the next step.
        Seconds(3.0f);
        EXPECT_EQ(bubble->GetTransform().LocalScale(), (Platform::Vec3{1, 1, 1})) << "the punch ends at rest";
    }
    EXPECT_EQ(retyped, (std::vector<int>{11, 12, 13, 16, 18, 20}));
    EXPECT_EQ(info->TxtInfoAnimatorPlayer()->FullText(), "Awesome! Let's hoop and\nconquer the court!");

    State().FinishTutorial(false);
    EXPECT_FALSE(info->Content()->ActiveSelf());
}

TEST_F(TutorialSceneInfoViewTest, TheBounceIsAShortPunchOfTheBubblesScale) {
    const auto& steps = TutorialConfig::TUTORIAL_SCENE_PART_STEP_CONFIG_DICTIONARY();
    Announce(steps.at(11));
    SceneObject* bubble = info->BubbleContainer();
    engine.Tick(0.05f);
    EXPECT_GT(bubble->GetTransform().LocalScale().x, 1.05f) << "swung out toward 1 + 1.1";
    // A scale of 1 plus the punch of 1.1 gives 2.1 as the upper limit; the small extra allows for
    // float rounding.
    EXPECT_LE(bubble->GetTransform().LocalScale().x, 2.1f + 1e-4f);
    // 0.25 s in all, just past the 0.2 s of the punch.
    engine.Tick(0.2f);
    EXPECT_FALSE(Platform::Tweens::IsTweening(bubble)) << "over in 0.2 s";
}

TEST_F(TutorialSceneInfoViewTest, TheTapHintShowsAfterItsDelayUnlessANewerStepCame) {
    TutorialScenePartData tap;
    // The two steps differ in id and action type; the second is no TapToContinue step, so it must
    // never bring up the hint.
    tap.Id = 50;
    tap.ScenePartActionType = TutorialScenePartActionType::TapToContinue;
    TutorialScenePartData next = tap;
    next.Id = 51;
    next.ScenePartActionType = TutorialScenePartActionType::Input;

    Announce(tap);
    engine.Tick(0.3f);
    EXPECT_FALSE(info->TapToContinueContainer()->ActiveSelf());
    // 0.45 s after the announcement, while the first check at 0.3 s lies before the 0.4 s delay.
    engine.Tick(0.15f);
    EXPECT_TRUE(info->TapToContinueContainer()->ActiveSelf()) << "0.4 s after the step started";

    Announce(tap);
    EXPECT_FALSE(info->TapToContinueContainer()->ActiveSelf()) << "hidden at each step start";
    engine.Tick(0.2f);
    Announce(next);
    // The first step's delay would run out 0.2 s into this tick. By then a newer step has started,
    // so the late hint must not appear.
    engine.Tick(1.0f);
    EXPECT_FALSE(info->TapToContinueContainer()->ActiveSelf()) << "the newer step keeps it hidden";
}

TEST_F(TutorialSceneInfoViewTest, TheDimmingFadesOverHalfASecondAndGoesAtTheEnd) {
    TutorialScenePartData dim;
    // The dimming flag is the one value set; everything else stays at the step's defaults.
    dim.ScenePartAllowDimming = true;
    Announce(dim);
    // Halfway through the fade the alpha has to lie clearly between clear and fully dimmed, which
    // rules out a jump at either end.
    engine.Tick(0.25f);
    EXPECT_GT(image->GetColor().a, 0.05f);
    EXPECT_LT(image->GetColor().a, 0.65f);
    engine.Tick(0.25f);
    EXPECT_NEAR(image->GetColor().a, TutorialDimmingView::DIMMED_ALPHA, 1e-4f);

    // The table's steps never dim: the next one fades back to clear.
    Announce(TutorialConfig::TUTORIAL_SCENE_PART_STEP_CONFIG_DICTIONARY().at(10));
    engine.Tick(0.5f);
    EXPECT_NEAR(image->GetColor().a, 0.0f, 1e-4f);
    State().FinishTutorial(false);
    // The image's object itself is switched off at the end; an alpha of 0 would not be enough for
    // this check.
    EXPECT_FALSE(image->Object().ActiveSelf());
}

// --- the bars ---

class TutorialCurrencyBarTest : public Testing::TutorialSceneFixture {
protected:
    // The container takes ownership of the currency manager and the test keeps a plain pointer to
    // send it requests. The manager is in its slot before the bars are built and shown.
    TutorialCurrencyBarTest() {
        currency = new Application::Managers::CurrencyManager();
        managers->Set<App::AppManagerSlot::Currency>(
            std::unique_ptr<Application::Managers::CurrencyManager>(currency));
        SceneObject* root = SceneObject::Create("Canvas");
        Screen::Canvas(*root, "Tutorial", 10);
        coin = Bar<TutorialCoinBarUI>(*root, "CoinBar", TutorialCoinBarUI::COIN_BAR_FLIP_ANIMATION);
        gem = Bar<TutorialGemBarUI>(*root, "GemBar", TutorialGemBarUI::GEM_BAR_FLIP_ANIMATION);
    }
    template <typename TBar>
    TBar* Bar(SceneObject& root, const char* name, std::string_view flip) {
        SceneObject& object = Screen::Fill(root, name);
        // Starts from the text "0", which gives the first count a number to start from.
        auto* text = Screen::Bordered(
            object, {.name = "TxtAmount", .size = {200, 60}, .text = "0", .color = Platform::Color::White()});
        SceneObject& icon = Screen::Fill(object, "ImgIcon");
        auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
        // Two states are enough for the flip tests: Idle to rest in and the bar's own flip, 0.3 s
        // long. The references have to be set before Show().
        animator->AddState("Idle", std::make_shared<Platform::AnimationClip>("Idle", 1.0f));
        animator->AddState(std::string(flip),
                           std::make_shared<Platform::AnimationClip>(std::string(flip), 0.3f));
        auto* bar = object.AddBehaviour<TBar>();
        bar->SetSceneReferences(text, &icon, animator);
        bar->Show();
        return bar;
    }
    static std::string Shown(TutorialCurrencyBarUI* bar) { return bar->Text()->Text(); }

    Application::Managers::CurrencyManager* currency = nullptr;
    TutorialCoinBarUI* coin = nullptr;
    TutorialGemBarUI* gem = nullptr;
};

TEST_F(TutorialCurrencyBarTest, ABarCountsUpOutQuartAndANonNumberJumpsToTheTotal) {
    // The argument is an amount to add, not a new total: 10 and then 5 lead to 15.
    coin->SetText(10);
    engine.Tick(1.0f);
    ASSERT_EQ(Shown(coin), "10");
    coin->SetText(5);
    // 0.2 s is a quarter of the 0.8 s count. Out-quart gives 1 - 0.75^4 = 0.684, so the bar is at
    // 10 + 5 * 0.684 = 13.4 and shows 13.
    engine.Tick(0.2f);
    // Out-quart at a quarter of the time is 68 % of the way (linear would be 11).
    EXPECT_EQ(Shown(coin), "13");
    engine.Tick(0.6f);
    EXPECT_EQ(Shown(coin), "15");
    EXPECT_EQ(coin->ManipulatedAmount(), 15);

    gem->Text()->SetText("--");
    gem->SetText(2);
    // Checked without a tick in between: the total is written at once. The next call finds the
    // number 2 and counts up to 5 again.
    EXPECT_EQ(Shown(gem), "2") << "no count from a text that is no number";
    gem->SetText(3);
    engine.Tick(0.8f);
    EXPECT_EQ(Shown(gem), "5");

    // Two quick calls: the last one to end leaves the newest total.
    coin->SetText(5);
    engine.Tick(0.1f);
    // The second call comes while the first is still counting from 15. Both amounts go into the
    // total at once, so the end is 15 + 5 + 5 = 25 although the first count was overtaken.
    coin->SetText(5);
    engine.Tick(1.0f);
    EXPECT_EQ(Shown(coin), "25");
}

TEST_F(TutorialCurrencyBarTest, EachBarFlipsOnItsOwnRequestWhileShown) {
    currency->OnRequestCoinBarFlipAnimation();
    // One short tick lets the animator enter the requested state; it is far shorter than the 0.3 s
    // flip, so the state can still be seen.
    engine.Tick(0.01f);
    EXPECT_TRUE(coin->Object().Get<Platform::AnimationPlayer>()->IsInState(
        TutorialCoinBarUI::COIN_BAR_FLIP_ANIMATION));
    EXPECT_FALSE(
        gem->Object().Get<Platform::AnimationPlayer>()->IsInState(TutorialGemBarUI::GEM_BAR_FLIP_ANIMATION));
    currency->OnRequestGemBarFlipAnimation();
    engine.Tick(0.01f);
    EXPECT_TRUE(
        gem->Object().Get<Platform::AnimationPlayer>()->IsInState(TutorialGemBarUI::GEM_BAR_FLIP_ANIMATION));

    gem->Hide();
    // The object is switched on again so that its animator could play. If the flip then stays
    // away, the reason is that Hide() ended the bar's listening, not that the object is inactive.
    // Only about 0.02 s have passed since the earlier flip was seen, so that flip has not simply
    // run out either.
    gem->Object().SetActive(true);
    engine.Tick(0.01f);
    currency->OnRequestGemBarFlipAnimation();
    engine.Tick(0.01f);
    EXPECT_FALSE(
        gem->Object().Get<Platform::AnimationPlayer>()->IsInState(TutorialGemBarUI::GEM_BAR_FLIP_ANIMATION))
        << "a hidden bar hears nothing";
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
