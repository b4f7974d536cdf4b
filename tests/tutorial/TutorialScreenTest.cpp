// The tutorial scene's screen as its template builds it, over the real play field and
// overlays: which buttons and bars each step shows, what each basket and clean shot earns and
// saves, and the way out with the game's content on the device or still downloading.

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "TutorialSceneTestSupport.h"
#include "app/TransitionView.h"
#include "app/init/AppLoadingView.h"
#include "framework/audio/HapticService.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/json/Json.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/Fonts.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/PngFile.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "tutorial/presentation/scene/TutorialAnimationController.h"
#include "tutorial/presentation/scene/TutorialCurrencyBarUI.h"
#include "tutorial/presentation/scene/TutorialDimmingView.h"
#include "tutorial/presentation/scene/TutorialSceneInfoView.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"
#include "ui/assets/ResourceService.h"
#include "ui/controls/KButton.h"
#include "ui/views/CurrencyAnimationUI.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::Json;
using UI::Views::AnimationCurrencyType;
using UI::Views::CurrencyAnimationUIData;

// The scene's screen placed from its template on the active scene with the pool and the
// animation controller, over the init scene's flight layer, transition overlay and begun
// resource service, which has not finished downloading; shown, so the tutorial's first step
// has started.
class TutorialScreenTest : public Testing::TutorialSceneFixture {
protected:
    // AddEvents runs before Show, so the animation controller is already subscribed when Show
    // starts the first step. The flight layer, the transition view and the resource service are
    // looked up, not created, because the base fixture must already have set them up.
    TutorialScreenTest() {
        services->Set<App::ServiceSlot::Haptic>(std::make_unique<Tessaly::Services::Haptic::HapticService>());
        resources = services->Get<App::ServiceSlot::Resource>();
        flights = UI::Views::CurrencyAnimationUI::Instance();
        transition = App::TransitionView::Instance();

        Platform::Scene& scene = *engine.Scenes().ActiveScene();
        Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
        TutorialGameplayLayout::PlacePoolContainer(scene);
        animations = factory.PlaceView<TutorialAnimationController>(scene);
        screen = factory.PlaceView<TutorialView>(scene);
        PlaceScreen(*screen);
        Launch();
        animations->AddEvents();
        controller->Show();
        Frames(1);
    }
    ~TutorialScreenTest() override {
        // Undoes the AddEvents call of the constructor. A derived destructor runs before its
        // base's, so the controller unsubscribes while the engine is still alive.
        if (animations != nullptr) animations->RemoveEvents();
    }

    const TutorialView::SceneReferences& Parts() const { return screen->References(); }
    // Looks at the whole parent chain, so a part whose own flag is on still counts as hidden under
    // an inactive parent. For a KButton this overload wins over the template below, since a
    // non-template function is preferred on an equal match.
    static bool Shown(const UI::Controls::KButton* button) { return button->Object().ActiveInHierarchy(); }
    template <typename T>
    static bool Shown(const T* part) {
        return part->Object().ActiveInHierarchy();
    }
    // Parses the stored file anew on each call, so the assertions see what was really saved and
    // not what the game holds in memory. SavedReward checks that the file exists before it calls
    // this.
    Json Saved() const { return Json::parse(folders.ReadStored("Data/Common/Tutorial")); }
    // 0 before the first save.
    int SavedReward(const std::string& currency) const {
        if (!folders.Stored("Data/Common/Tutorial")) return 0;
        // Copied by value because Saved() returns a temporary; a reference into it would dangle
        // after this statement.
        const Json pairs = Saved()["SceneTutorialRewardData"]["RewardPairs"];
        // A currency without a pair yet also counts as 0, so the gems can be asked for before any
        // were given.
        return pairs.contains(currency) ? pairs[currency].get<int>() : 0;
    }
    Platform::SceneObject* HoopLeftCollider() const {
        return Parts().GameplayView->Hoop()->LeftColliderTransform();
    }
    // The stream the flight layer was last asked to play, or nullptr.
    const CurrencyAnimationUIData* Flight() const { return flights->Data().get(); }
    void Click(UI::Controls::KButton* button) {
        // Calls the button's click directly, with no pointer position or raycast, so a test can
        // also aim it at a button that is not shown.
        button->Button()->Click();
        Seconds(0.25f);
    }
    // Raises the adapter's ready event by hand, which stands for the end of the download. The
    // way-out test uses it before or after the tutorial's end to choose the order of the two.
    void ResourcesReady() {
        auto& adapter = *resources->Adapter();
        Extensions::KExtensions::Raise(adapter.OnReadyEvent, &adapter);
    }
    // Counts over everything logged so far, so a test that cares about one moment has to clear the
    // log first, as the way-out test does.
    static int Sent(const std::string& name) {
        int count = 0;
        for (const Platform::AnalyticsEvent& event : Platform::Analytics::LoggedEvents())
            if (event.name == name) ++count;
        return count;
    }

    // All five are borrowed: the constructor's body fills them in and nothing here deletes them.
    Infrastructure::Services::ResourceService* resources = nullptr;
    UI::Views::CurrencyAnimationUI* flights = nullptr;
    App::TransitionView* transition = nullptr;
    TutorialAnimationController* animations = nullptr;
    TutorialView* screen = nullptr;
};

TEST_F(TutorialScreenTest, SkipShowsOnlyInSkippableStepsAndTheBarsStayFromTheFirstBubbleStep) {
    struct Seen {
        int step;
        bool skip, tap, coins, gems;
    };
    // One entry for each step start after this point, taken inside the event, so it holds what is
    // on screen at that moment and not what a later step shows.
    std::vector<Seen> seen;
    State().OnTutorialStepStartedEvent.Add(
        [&](Core::KEventSender, const TutorialScenePartStepStartedEventArgs& e) {
            seen.push_back({e.ScenePartStepId, Shown(Parts().BtnSkip), Shown(Parts().BtnTapToContinue),
                            Shown(Parts().CoinBar), Shown(Parts().GemBar)});
        });
    // Step 9 started in the constructor, before the handler above was added, so it never reaches
    // the list and is checked directly here.
    ASSERT_EQ(Step(), 9);
    EXPECT_FALSE(Shown(Parts().BtnSkip));
    EXPECT_FALSE(Shown(Parts().CoinBar));
    EXPECT_TRUE(Shown(Parts().SceneInfoView));
    EXPECT_TRUE(Shown(Parts().DimmingView));

    // No step of the table asks for a tap: the button neither shows nor moves a step on.
    Click(Parts().BtnTapToContinue);
    EXPECT_EQ(Step(), 9);

    // Steps that wait for the player or an animation are moved on by hand.
    for (int guard = 0; guard < 40 && State().PartState() != Data::TutorialPartState::Complete; ++guard) {
        // The id is compared after the wait so that a step is completed by hand only if it did not
        // move on by itself in 2.5 s. Several steps may pass in one wait; the handler still
        // records each. The guard of 40 rounds ends the loop if the tutorial gets stuck, and the
        // assertion after it reports that.
        const int step = Step();
        Seconds(2.5f);
        if (Step() == step && State().PartState() != Data::TutorialPartState::Complete)
            State().CompleteTutorialStep();
    }
    ASSERT_EQ(State().PartState(), Data::TutorialPartState::Complete);
    // 20 - 10 + 1 = 11 entries. Being an ASSERT, it also keeps the loop below from passing on an
    // empty list.
    ASSERT_EQ(seen.size(), 11u) << "steps 10 to 20";
    for (const Seen& s : seen) {
        // Skip and the bars have different ranges: step 10 shows neither, step 11 the bars alone,
        // steps 12 to 19 both, and step 20 the bars without skip.
        EXPECT_EQ(s.skip, s.step >= 12 && s.step <= 19) << "step " << s.step;
        EXPECT_FALSE(s.tap) << "step " << s.step;
        EXPECT_EQ(s.coins, s.step >= 11) << "step " << s.step;
        EXPECT_EQ(s.gems, s.step >= 11) << "step " << s.step;
    }
    EXPECT_FALSE(Shown(Parts().BtnSkip)) << "hidden by the end";
    EXPECT_TRUE(Parts().GoOverlay->ActiveSelf());
}

TEST_F(TutorialScreenTest, ASkipClickInAScoreStepEndsTheTutorial) {
    State().CompleteTutorialStep();  // the intro
    Seconds(2.5f);                   // the spawn and the preparing wait
    State().CompleteTutorialStep();  // the aim step
    // The path here is 9 to 10 by hand, 10 to 11 during the wait, 11 to 12 by hand. Step 12 is the
    // first one that shows the skip button.
    ASSERT_EQ(Step(), 12);
    ASSERT_TRUE(Shown(Parts().BtnSkip));
    Click(Parts().BtnSkip);
    EXPECT_EQ(State().PartState(), Data::TutorialPartState::Complete);
    EXPECT_FALSE(Shown(Parts().BtnSkip));
}

TEST_F(TutorialScreenTest,
       BasketsEarnTheBallPointCoinsInBasketOrderAndCleanShotsTheirGemsWhenTheAnimationEnds) {
    // With the shipped config: OnePt 5, TwoPts 10, ThreePts 20 coins ("GO"), 2 gems ("GM") a
    // clean basket.
    // The third basket comes from a ball still in the air when the player skipped.
    struct Basket {
        // With skipFirst the tutorial is finished just before this basket is scored; with clean
        // the clean shot's animation is played after it.
        bool skipFirst, clean;
        int coins, gems;  // totals saved and on the bars after the basket
    };
    // Coins run 5, then 5 + 10 = 15, then 15 + 20 = 35, and stay there, since baskets past the
    // third earn none. Gems do not depend on the order: each clean basket adds 2, so the fifth
    // still lifts them from 4 to 6.
    const Basket baskets[] = {{false, true, 5, 2},
                              {false, false, 15, 2},
                              {true, true, 35, 4},
                              {false, false, 35, 4},
                              {false, true, 35, 6}};
    int number = 0;
    for (const Basket& b : baskets) {
        ++number;
        const std::string name = "basket " + std::to_string(number);
        // Cleared so that the stream found after the score must come from this basket and not from
        // the one before.
        flights->SetData(nullptr);
        // The finish comes before the score, so the third basket proves that its 20 coins still
        // count once the tutorial is over.
        if (b.skipFirst) State().FinishTutorial(true);
        const int gemsBefore = SavedReward("GM");
        Ball().BallScored(b.clean);
        EXPECT_EQ(SavedReward("GO"), b.coins) << name << ": saved at once";
        EXPECT_EQ(Parts().CoinBar->ManipulatedAmount(), b.coins) << name;
        ASSERT_NE(Flight(), nullptr) << name;
        EXPECT_EQ(Flight()->Type, AnimationCurrencyType::Coin) << name;
        // The number of flying coins does not follow the reward: it is 10 for each basket, even
        // for the fourth and fifth, which add no coins.
        EXPECT_EQ(Flight()->CurrencyAnimationItemAmount, 10) << name;
        EXPECT_EQ(Flight()->StartPosition.Get(), HoopLeftCollider()) << name;
        EXPECT_EQ(Flight()->EndPosition.Get(), Parts().CoinBar->ImageCoin()) << name;
        EXPECT_EQ(SavedReward("GM"), gemsBefore) << name << ": no gems before the celebration ends";
        if (!b.clean) continue;

        // Drops the coin stream just checked; otherwise the check for a stream after the animation
        // would pass without any gems flying.
        flights->SetData(nullptr);
        int finished = 0;
        auto count = [&finished](Core::KEventSender, const Core::KEventArgs&) { ++finished; };
        const auto handler = animations->OnTutorialCleanShotAnimationFinishedEvent.Add(count);
        animations->PlayCleanShotAnimation();
        // Stops at the frame that raises the finished event, or after 80 frames, in which case the
        // assertion below fails.
        for (int i = 0; i < 80 && finished == 0; ++i) Frames(1);
        // The handler holds a reference to this pass's local counter, so it must be gone before
        // the counter goes out of scope and the next basket plays its own animation.
        animations->OnTutorialCleanShotAnimationFinishedEvent.Remove(handler);
        ASSERT_EQ(finished, 1) << name;
        EXPECT_EQ(SavedReward("GM"), b.gems) << name;
        EXPECT_EQ(Parts().GemBar->ManipulatedAmount(), b.gems) << name;
        ASSERT_NE(Flight(), nullptr) << name;
        EXPECT_EQ(Flight()->Type, AnimationCurrencyType::Gem) << name;
        EXPECT_EQ(Flight()->CurrencyAnimationItemAmount, 5) << name;
        EXPECT_EQ(Flight()->EndPosition.Get(), Parts().GemBar->ImageGem()) << name;
    }
}

// The screen at step 11 as the player sees it, drawn off-screen: the bubble's text, the
// looping hand, the ready ball, the guide line and both bars.
TEST_F(TutorialScreenTest, AtTheFirstAimStepTheBubbleHandBallGuideLineAndBarsAreDrawn) {
    SWISHVALE_SKIP_WITHOUT_FONTS();
    State().CompleteTutorialStep();  // the intro
    // Goes frame by frame and stops as soon as step 11 starts, so the wait that follows is
    // measured from its start.
    for (int i = 0; i < 40 && Step() != 11; ++i) Frames(1);
    ASSERT_EQ(Step(), 11);
    Seconds(1.5f);  // the text typed out, the hand on its loop
    // Checked again because a step that had moved on during the wait would leave another step's
    // picture to be drawn.
    ASSERT_EQ(Step(), 11);

    Platform::DrawList list;
    Platform::DrawRegistry::Current().RecordFrame(list);
    // One line per draw command with its kind, source and text, used as the failure message so
    // that a missing part can be looked up in what was drawn.
    std::string drawn;
    for (const Platform::DrawCommand& command : list.Commands())
        drawn +=
            std::to_string(static_cast<int>(command.kind)) + " " + command.source + " " + command.text + "\n";
    using Kind = Platform::DrawCommand::Kind;
    // Points into the list's own commands, so the list has to stay alive and unchanged until the
    // pixel check at the end. If several commands match, the last one is kept.
    const Platform::DrawCommand* text = nullptr;
    for (const Platform::DrawCommand& command : list.Commands())
        if (command.kind == Kind::Text && command.source.find("TxtInfo") != std::string::npos)
            text = &command;
    ASSERT_NE(text, nullptr) << drawn;
    if (std::getenv("SHOW_DRAWN")) std::cout << drawn;
    // The two halves of the sentence are looked for separately, so a line break between them does
    // not matter.
    EXPECT_NE(text->text.find("Drag and hold to"), std::string::npos) << text->text;
    EXPECT_NE(text->text.find("display the aim assist"), std::string::npos) << text->text;
    struct Part {
        const char* what;
        const char* path;
    };
    for (const Part part : {Part{"coin bar", "CoinBar/ImgCoin"}, Part{"gem bar", "GemBar/ImgGem"},
                            Part{"coin amount", "CoinBar/TxtSoftCurrency"}, Part{"hand", "Hand"},
                            Part{"ball", "TutorialBall"}, Part{"guide line", "SnapView"}}) {
        // A part counts as drawn if its path occurs anywhere in a command's source, so a short
        // path such as "Hand" also matches longer names that contain it.
        bool found = false;
        for (const Platform::DrawCommand& command : list.Commands())
            if (command.source.find(part.path) != std::string::npos) found = true;
        EXPECT_TRUE(found) << part.what << " (" << part.path << ") is drawn\n" << drawn;
    }

    // The hidden buttons leave nothing behind (not even a drop shadow).
    for (const Platform::DrawCommand& command : list.Commands())
        EXPECT_EQ(command.source.find("/Btn"), std::string::npos) << command.source;

    Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_EQ(shot.width, 1920);
    const std::string path = Platform::Testing::ShotPath("swishvale-tutorial-step-11.png");
    EXPECT_TRUE(Platform::PngFile::Write(path, shot));
    std::cout << "tutorial screen: " << path << "\n";
    // The draw list shows only that the text was requested. Counting pixels near its colour within
    // its area shows that letters really reached the image.
    EXPECT_GT(Platform::Testing::CountNear(shot, Platform::Testing::Area(*text), text->color), 300)
        << "the bubble's letters";
}

// The order of the two events under test: the content becoming ready and the tutorial ending. The
// name becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct WayOut {
    const char* name;
    bool readyBeforeEnd;
};
class TutorialScreenWayOutTest : public TutorialScreenTest, public ::testing::WithParamInterface<WayOut> {};

TEST_P(TutorialScreenWayOutTest, TheWayOutWaitsBehindTheDownloadScreenUntilTheContentIsOnTheDevice) {
    const bool ready = GetParam().readyBeforeEnd;
    if (ready) {
        // Content that is ready early must not start the way out by itself; the second of waiting
        // gives a wrong transition time to begin.
        ResourcesReady();
        Seconds(1.0f);
        EXPECT_FALSE(transition->IsTransitionActive()) << "the tutorial still runs";
    }
    // From here on the log holds only what the end of the tutorial sends.
    Platform::Analytics::ClearLoggedEvents();
    State().FinishTutorial(false);
    App::AppLoadingView* download = screen->AppLoadingView();
    ASSERT_NE(download, nullptr);
    auto* group = download->Object().Get<Platform::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(Sent("AssetDownload_Shown"), ready ? 0 : 1);
    EXPECT_EQ(group->Alpha(), ready ? 0.0f : 1.0f);
    EXPECT_EQ(group->Interactable(), !ready);
    EXPECT_EQ(group->BlocksRaycasts(), !ready);
    EXPECT_EQ(download->GoVfxContainer()->ActiveSelf(), !ready);
    EXPECT_TRUE(Parts().GoOverlay->ActiveSelf());
    EXPECT_EQ(transition->IsTransitionActive(), ready);
    // With the content ready the transition is already running and nothing is left to wait for.
    // The rest covers the download still in progress.
    if (ready) return;

    // A second report of the end shows nothing more.
    screen->OnTutorialFinished(nullptr, {});
    Frames(2);
    EXPECT_EQ(Sent("AssetDownload_Shown"), 1);
    EXPECT_FALSE(transition->IsTransitionActive());
    ResourcesReady();
    // Checked with no frame in between, so the ready event itself has to start the transition.
    EXPECT_TRUE(transition->IsTransitionActive()) << "the content arrived after the end";
}

INSTANTIATE_TEST_SUITE_P(Cases, TutorialScreenWayOutTest,
                         ::testing::Values(WayOut{"StillDownloadingAtTheEnd", false},
                                           WayOut{"ReadyBeforeTheEnd", true}),
                         [](const ::testing::TestParamInfo<WayOut>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
