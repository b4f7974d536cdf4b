// The lobby tutorial's overlay (blocker, tutorial button, arrow, dimming and bubble) as its
// layout builds it on a tutorial canvas, following the tutorial manager's events over the
// Tutorial repository's live progress. The targets lie on a canvas of their own, inside a
// shrunken and shifted panel, as a popup's buttons would.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/AppManagerContainer.h"
#include "app/ContainerTestSupport.h"
#include "app/RepositoryContainer.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/render/PixelCheck.h"
#include "platform/render/Screenshot.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Typewriter.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataRepository.h"
#include "tutorial/presentation/lobby/TutorialArea.h"
#include "tutorial/presentation/lobby/TutorialInfoView.h"
#include "tutorial/presentation/lobby/TutorialOverlayLayout.h"
#include "tutorial/presentation/lobby/TutorialUIContainer.h"
#include "ui/controls/InverseMaskUI.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/screens/ScreenPartRegistry.h"
#include "ui/screens/ScreenPlace.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Application::Managers::TutorialManager;
using Common::TutorialPartId;
using Data::TutorialActionType;
using Data::TutorialPartState;
using Platform::DrawRect;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Every tick in these tests is a tenth of a second, so the half-second closing of the dim window
// takes five counted frames.
constexpr float FRAME = 0.1f;
// Steps point at their targets by object name. SetUp gives these two names to its buttons, so any
// other name, such as "Btn_Nowhere", stands for a target that cannot be found.
constexpr const char* PLAY = "Btn_Target_Play";
constexpr const char* OTHER = "Btn_Target_Other";

// The tests raise the manager's events by hand and write the part's state themselves, so what is
// checked is only how the overlay answers, not when the manager would move from step to step.
class LobbyTutorialOverlayTest : public ::testing::Test {
protected:
    // The order matters: the repositories are launched and the manager is registered before the
    // overlay's Init, because the overlay listens to that manager and reads that progress.
    void SetUp() override {
        App::RepositoryContainer::Instance().Init();
        App::RepositoryContainer::Instance().Launch();
        auto* managers = SceneObject::Create("AppManagerContainer")->AddBehaviour<App::AppManagerContainer>();
        // The container takes ownership through the unique_ptr. The pointer fetched on the next
        // line is only borrowed and must not be deleted here.
        managers->Set<App::AppManagerSlot::Tutorial>(std::make_unique<TutorialManager>());
        tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();

        // The targets: a panel at half size, moved right and down, on a canvas under the
        // tutorial's, as a popup's buttons are.
        SceneObject* targets = SceneObject::Create("TargetCanvas");
        Screen::Canvas(*targets, "Popup", 0);
        SceneObject& panel =
            Screen::Rect(*targets, {.name = "Panel", .position = {300.0f, -100.0f}, .size = {900.0f, 600.0f}})
                ->Object();
        // The half scale turns PLAY's 300 by 120 into 150 by 60 canvas units, and its offset of
        // -200 from the panel's middle into -100. An overlay that copied the target's local size
        // or position instead of its on-screen rectangle would miss visibly.
        panel.GetTransform().SetLocalScale({0.5f, 0.5f, 1.0f});
        play = Screen::Button(panel, {.name = PLAY,
                                      .position = {-200.0f, 100.0f},
                                      .size = {300.0f, 120.0f},
                                      .text = "PLAY",
                                      .textColor = Palette::NIGHT});
        other = Screen::Button(panel, {.name = OTHER,
                                       .position = {200.0f, -150.0f},
                                       .size = {200.0f, 200.0f},
                                       .text = "GO",
                                       .textColor = Palette::NIGHT});

        SceneObject* canvas = SceneObject::Create("TutorialCanvas");
        Screen::Canvas(*canvas, "Tutorial", 90);
        // Placed as the lobby's template places the tutorial's layer.
        UI::ScreenPartRegistry::Declared().PlaceAll({*canvas, *canvas}, UI::ScreenPlace::LobbyTutorialLayer);
        overlay.Area = UI::ScreenPartRegistry::Placed<TutorialArea>(*canvas);
        overlay.UIContainer = UI::ScreenPartRegistry::Placed<TutorialUIContainer>(*canvas);
        engine.Tick(FRAME);
        overlay.Area->Init();
        overlay.UIContainer->Init();
    }
    // One test has already called DeInit on the area by the time this runs, so DeInit has to bear
    // a second call.
    void TearDown() override {
        overlay.Area->DeInit();
        overlay.UIContainer->DeInit();
    }

    // Hands out a reference into the repository's own collection, not a copy, so that a state
    // written through it is what the overlay reads.
    Data::TutorialData& Progress() {
        return App::RepositoryContainer::Instance()
            .Get<App::RepositorySlot::Tutorial>()
            ->DataCollection()
            ->TutorialData;
    }
    TutorialUIContainer& Ui() const { return *overlay.UIContainer; }
    bool BlockerUp() const { return overlay.Area->ClickBlocker()->ActiveSelf(); }
    bool ButtonShown() const { return Ui().BtnTutorial()->Object().ActiveSelf(); }
    bool DimShown() const { return Ui().DimContainer()->ActiveSelf(); }
    bool ArrowShown() const { return Ui().Arrow()->ActiveSelf(); }
    // Asks for the whole hierarchy, unlike the helpers above, which read only the object's own
    // flag: the bubble also counts as hidden when one of its parents is switched off.
    bool BubbleShown() const { return Ui().InfoView()->Content()->ActiveInHierarchy(); }
    Platform::Typewriter& Typewriter() const { return *Ui().InfoView()->TxtInfoAnimatorPlayer(); }
    // Screen bounds are the common measure for objects on different canvases. Local positions of a
    // target and of the tutorial button could not be compared, as their parents differ in scale
    // and place.
    static DrawRect ScreenRect(SceneObject& object) {
        return Platform::RectTransform::Of(object).ScreenBounds();
    }
    // A DrawRect is kept by its corner and size, so {10, 20, 100, 40} has its centre at (60, 40).
    static Vec2 Centre(DrawRect r) { return {r.x + r.w / 2, r.y + r.h / 2}; }

    // --- the manager's events, as the manager raises them ---
    void PartStarted(TutorialPartId part) {
        (part == TutorialPartId::Box ? Progress().BoxPartData->State
                                     : Progress().PlayNormalModePartData->State) =
            TutorialPartState::InProgress;
        // Raised only after the state is written, so a listener that reads the progress while
        // handling the event finds the part already in progress.
        tutorial->OnTutorialPartStartedEvent.Raise(tutorial,
                                                   Application::Managers::TutorialPartStartedEventArgs(part));
    }
    // Any part other than Box is written to the PlayNormalMode data. A further part would need a
    // branch of its own here and in PartStarted, or it would change the wrong state.
    void PartFinished(TutorialPartId part) {
        (part == TutorialPartId::Box ? Progress().BoxPartData->State
                                     : Progress().PlayNormalModePartData->State) =
            TutorialPartState::Complete;
        tutorial->OnTutorialPartFinishedEvent.Raise(
            tutorial, Application::Managers::TutorialPartFinishedEventArgs(part));
    }
    // A PlayNormalMode step pointing its button and its dimming at `target` (none: "").
    static Data::TutorialPlayNormalModePartStepData Step(TutorialActionType type, const std::string& target,
                                                         const std::string& dimTarget,
                                                         const std::string& text = "",
                                                         bool allowDelay = false) {
        Data::TutorialPlayNormalModePartStepData step;
        step.Id = 1;
        step.PartActionType = type;
        // The object type stays KButton whatever the action type is, so a full-screen step still
        // names the button whose click it passes on.
        step.ActionObjectData =
            Data::TutorialActionObjectData{Data::TutorialActionObjectType::KButton, target};
        // An empty string switches the feature off: the flag comes from the text here and from the
        // dim target on the next line. A test can thus leave out the bubble or the dimming by
        // passing "".
        step.UITextData = Data::TutorialUITextData{!text.empty(), text};
        // The window closes to 300 by 200, two unequal numbers, so that a width and height swapped
        // by mistake would show in the size check.
        step.DimData = Data::TutorialDimData{!dimTarget.empty(), allowDelay, dimTarget, 300.0f, 200.0f};
        return step;
    }
    // A Box step pointing its button at `target`, its arrow (when `arrow` is given) and its
    // dimming at `dimTarget`.
    static Data::TutorialBoxPartStepData BoxStep(const std::string& target, const std::string& arrow,
                                                 const std::string& dimTarget, bool allowDelay, float size) {
        // Differs from Step in two ways: the dimming is switched on even for an empty target name,
        // and the window is square, with `size` as both its width and its height.
        Data::TutorialBoxPartStepData step;
        step.BoxPartActionType = TutorialActionType::KButton;
        step.BoxPartActionObjectData =
            Data::TutorialActionObjectData{Data::TutorialActionObjectType::KButton, target};
        // The arrow has its own switch and name. The name given here does not decide where the
        // arrow stands, which the dim target does.
        step.BoxPartAnimationData = Data::TutorialBoxPartAnimationData{!arrow.empty(), arrow};
        step.BoxPartDimData = Data::TutorialDimData{true, allowDelay, dimTarget, size, size};
        return step;
    }
    // The overloads of Start pick the event by the step's type, so a Box step cannot be raised as
    // a PlayNormalMode one by accident.
    void Start(Data::TutorialPlayNormalModePartStepData& step) {
        tutorial->OnTutorialPlayNormalModePartStepStartedEvent.Raise(
            tutorial, Application::Managers::TutorialPlayNormalModePartStepStartedEventArgs(step));
    }
    void Finish(Data::TutorialPlayNormalModePartStepData& step) {
        tutorial->OnTutorialPlayNormalModePartStepFinishedEvent.Raise(
            tutorial, Application::Managers::TutorialPlayNormalModePartStepFinishedEventArgs(step));
    }
    void Start(Data::TutorialBoxPartStepData& step) {
        tutorial->OnTutorialBoxPartStepStartedEvent.Raise(
            tutorial, Application::Managers::TutorialBoxPartStepStartedEventArgs(step));
    }

    // Declared first so that it exists before SetUp creates any scene object, and, as members are
    // destroyed in reverse order, outlives the folders and the log. TearDown has run by then.
    Platform::Engine engine;
    Tessaly::Testing::ContainerTestFolders folders;
    // Collects from the fixture's construction to the test's end, so Contains also finds a message
    // logged by an earlier step of the same test.
    Platform::LogCapture log;
    // Borrowed from the manager container and from the scene, and filled in by SetUp. None of
    // these pointers is owned by the fixture.
    TutorialManager* tutorial = nullptr;
    UI::Controls::KButton* play = nullptr;
    UI::Controls::KButton* other = nullptr;
    struct {
        TutorialArea* Area = nullptr;
        TutorialUIContainer* UIContainer = nullptr;
    } overlay;
};

// Half a pixel of slack absorbs the rounding of the scale and canvas conversions. The checks do
// not stop at the first failure, so a wrong rectangle reports each side that is off.
void ExpectNear(DrawRect actual, DrawRect expected) {
    EXPECT_NEAR(actual.x, expected.x, 0.5f);
    EXPECT_NEAR(actual.y, expected.y, 0.5f);
    EXPECT_NEAR(actual.w, expected.w, 0.5f);
    EXPECT_NEAR(actual.h, expected.h, 0.5f);
}

TEST_F(LobbyTutorialOverlayTest, TheBlockerIsUpFromEachPartsStartToItsFinishAndDeInitStopsIt) {
    // Init alone must not raise the blocker: only a part's start does, and no part has started
    // yet.
    EXPECT_FALSE(BlockerUp());
    for (TutorialPartId part : {TutorialPartId::PlayNormalMode, TutorialPartId::Box}) {
        PartStarted(part);
        EXPECT_TRUE(BlockerUp());
        // The blocker takes a tap anywhere, so nothing of the lobby under it is pressed.
        Platform::RaycastHit hit = Platform::EventSystem::Raycast(Centre(ScreenRect(play->Object())));
        // No step has been started, so the tutorial button is still hidden and the blocker is the
        // topmost thing at PLAY's centre.
        EXPECT_EQ(hit.object, overlay.Area->ClickBlocker());
        PartFinished(part);
        EXPECT_FALSE(BlockerUp());
    }
    // After DeInit the same event that raised the blocker in the loop must leave it down, which
    // shows that the area has let go of the manager's events.
    overlay.Area->DeInit();
    PartStarted(TutorialPartId::Box);
    EXPECT_FALSE(BlockerUp()) << "a hidden scene hears nothing";
}

// The button lies over the target's on-screen rectangle, whichever canvas and scale the
// target has, takes the tap over the blocker, and raises the target's own click even while
// the target is not interactable; a target that takes clicks then runs its callback.
TEST_F(LobbyTutorialOverlayTest, AKButtonStepsButtonCoversItsTargetAndClicksIt) {
    PartStarted(TutorialPartId::PlayNormalMode);
    auto step = Step(TutorialActionType::KButton, PLAY, PLAY);
    Start(step);
    ASSERT_TRUE(ButtonShown());
    // The rectangles are compared at the end of a frame, which is the moment at which the overlay
    // has to match its target.
    engine.Tick(FRAME);
    ExpectNear(ScreenRect(Ui().BtnTutorial()->Object()), ScreenRect(play->Object()));
    EXPECT_EQ(Ui().ActionButton(), play);
    const Vec2 centre = Centre(ScreenRect(play->Object()));
    EXPECT_EQ(Platform::EventSystem::Raycast(centre).object, &Ui().BtnTutorial()->Object());

    int clicks = 0;
    // Two counters tell two levels apart: Clicked is the inner button's raw click, while the
    // KButton's listener is held back when the button is not interactable. After both taps the
    // first stands at 2 and the second at 1.
    play->Button()->Clicked.Add([&clicks] { ++clicks; });
    int played = 0;
    play->AddOnClickListener([&played] { ++played; });
    play->SetInteractable(false);
    // A view shown twice without being hidden between still clicks the target once per tap.
    overlay.UIContainer->Init();
    EXPECT_FALSE(ButtonShown());
    Start(step);
    Ui().BtnTutorial()->Click();
    EXPECT_EQ(clicks, 1) << "the target's click, interactable or not";
    play->SetInteractable(true);
    Ui().BtnTutorial()->Click();
    EXPECT_EQ(clicks, 2);
    // The listener does not run inside Click but a little after the press, so two frames pass
    // before `played` is read.
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    EXPECT_EQ(played, 1) << "the interactable target ran its callback after its press";

    Finish(step);
    EXPECT_FALSE(ButtonShown());
    // Hiding the button is not enough: it must also stop being interactable until another step
    // claims it.
    EXPECT_FALSE(Ui().BtnTutorial()->IsInteractable());
}

// The target's panel slides and shrinks while the step is shown, moved by a tween in the
// frame's updates and by a late hook that runs after the overlay's: at each frame's end the
// button lies on the target's rectangle and the window and the arrow on its centre.
class PanelSlide : public Platform::Behaviour {
public:
    // Moves the panel by 15 units left and 6 up on each frame, so eight calls shift it by 120 and
    // 48. The step is far larger than the one-pixel tolerance used below, so an overlay that
    // lagged one frame behind would fail at once.
    void OnLateUpdate() override {
        Platform::Transform& t = Object().GetTransform();
        t.SetLocalPosition(t.LocalPosition() + Platform::Vec3{-15.0f, 6.0f, 0.0f});
    }
};

TEST_F(LobbyTutorialOverlayTest, TheButtonTheWindowAndTheArrowFollowAMovingTarget) {
    PartStarted(TutorialPartId::Box);
    // Button, arrow and window all name PLAY, so one moving rectangle serves as the expected place
    // of all three.
    auto step = BoxStep(PLAY, PLAY, PLAY, true, 330.0f);
    Start(step);
    SceneObject& panel = *play->Object().Parent();
    // The tween lasts a full second, longer than the eight frames of the loop, so the target is
    // still shrinking at each comparison.
    Platform::Tweens::Scale(&panel, 0.3f, 1.0f);
    panel.AddBehaviour<PanelSlide>();
    // A copy of the starting rectangle. The last two checks need it to prove that the target
    // really moved, as otherwise an overlay that follows nothing would pass the loop.
    const DrawRect before = ScreenRect(play->Object());
    for (int frame = 0; frame < 8; ++frame) {
        engine.Tick(FRAME);
        const DrawRect target = ScreenRect(play->Object());
        const DrawRect button = ScreenRect(Ui().BtnTutorial()->Object());
        EXPECT_NEAR(button.x, target.x, 1.0f) << "frame " << frame;
        EXPECT_NEAR(button.y, target.y, 1.0f) << "frame " << frame;
        EXPECT_NEAR(button.w, target.w, 1.0f) << "frame " << frame;
        EXPECT_NEAR(button.h, target.h, 1.0f) << "frame " << frame;
        // Takes the arrow's own origin rather than the centre of its bounds, since the arrow is
        // drawn well above the point it marks.
        const Vec2 arrow = Platform::RectTransform::Of(*Ui().Arrow()).LocalToScreen({0.0f, 0.0f});
        EXPECT_NEAR(arrow.x, Centre(target).x, 1.0f) << "frame " << frame;
        EXPECT_NEAR(arrow.y, Centre(target).y, 1.0f) << "frame " << frame;
        // The step allows a delay, so the dimming is not up right after Start. The check therefore
        // comes after the tick, and from the first frame on it must hold.
        ASSERT_TRUE(DimShown());
        const Vec2 window = Centre(ScreenRect(Ui().DimMask()->Object()));
        EXPECT_NEAR(window.x, Centre(target).x, 1.0f) << "frame " << frame;
        EXPECT_NEAR(window.y, Centre(target).y, 1.0f) << "frame " << frame;
        // Two pixels inside the corner the button must still win over the blocker, which holds
        // only if the button's tap area has followed the target in size as well as in place.
        EXPECT_EQ(Platform::EventSystem::Raycast({target.x + 2.0f, target.y + 2.0f}).object,
                  &Ui().BtnTutorial()->Object())
            << "a tap at the target's corner meets the button, frame " << frame;
    }
    EXPECT_GT(before.x - ScreenRect(play->Object()).x, 40.0f) << "the target moved";
    // The width follows the panel's scale, so falling below 0.8 of the start means that the scale
    // has gone from 0.5 to under 0.4.
    EXPECT_LT(ScreenRect(play->Object()).w, before.w * 0.8f) << "and shrank";

    // Once the step is over, nothing follows: the pointers rest where the step left them.
    tutorial->OnTutorialBoxPartStepFinishedEvent.Raise(
        tutorial, Application::Managers::TutorialBoxPartStepFinishedEventArgs(step));
    // PanelSlide is still on the panel, so the target goes on moving in the next tick. Exact
    // equality then shows that the window no longer follows it.
    const Vec2 rested = Centre(ScreenRect(Ui().DimMask()->Object()));
    engine.Tick(FRAME);
    EXPECT_EQ(Centre(ScreenRect(Ui().DimMask()->Object())), rested);

    // A full-screen step's button keeps to the screen however its target moves.
    PartStarted(TutorialPartId::PlayNormalMode);
    auto fullScreen = Step(TutorialActionType::KButtonFullScreen, PLAY, "");
    Start(fullScreen);
    engine.Tick(FRAME);
    const DrawRect screen = ScreenRect(*SceneObject::Find("TutorialCanvas"));
    // Twice the screen around the same centre: on a 1920 by 1080 screen the button starts 960 left
    // of the edge and is 3840 wide. It would drift with the panel if it were following the target.
    ExpectNear(ScreenRect(Ui().BtnTutorial()->Object()),
               {screen.x - screen.w / 2, screen.y - screen.h / 2, screen.w * 2, screen.h * 2});
}

TEST_F(LobbyTutorialOverlayTest, AMissingButtonTargetShowsNoButtonButStillDims) {
    PartStarted(TutorialPartId::PlayNormalMode);
    // The target exists and keeps its name but is inactive. The second step covers the other way
    // to miss, a name that no object has.
    other->Object().SetActive(false);
    auto step = Step(TutorialActionType::KButton, OTHER, PLAY);
    Start(step);
    EXPECT_FALSE(ButtonShown()) << "an inactive target is not found";
    // The button's target and the dim target are looked up separately, so failing to find the
    // first must not cost the step its dimming.
    EXPECT_TRUE(DimShown());
    auto misnamed = Step(TutorialActionType::KButton, "Btn_Nowhere", PLAY);
    Start(misnamed);
    EXPECT_FALSE(ButtonShown());
    EXPECT_TRUE(DimShown());
}

TEST_F(LobbyTutorialOverlayTest, AFullScreenStepsButtonCoversTwiceTheScreenAndTakesATapAnywhere) {
    PartStarted(TutorialPartId::PlayNormalMode);
    auto step = Step(TutorialActionType::KButtonFullScreen, PLAY, "");
    Start(step);
    engine.Tick(FRAME);
    ASSERT_TRUE(ButtonShown());
    const DrawRect screen = ScreenRect(*SceneObject::Find("TutorialCanvas"));
    ExpectNear(ScreenRect(Ui().BtnTutorial()->Object()),
               {screen.x - screen.w / 2, screen.y - screen.h / 2, screen.w * 2, screen.h * 2});
    int clicks = 0;
    play->Button()->Clicked.Add([&clicks] { ++clicks; });
    // Two opposite corners, each two pixels inside the screen. The raycast proves who would
    // receive the tap, and the Click that follows then passes it on, giving two clicks on PLAY in
    // all.
    for (Vec2 corner : {Vec2{2.0f, 2.0f}, Vec2{screen.w - 2.0f, screen.h - 2.0f}}) {
        Platform::RaycastHit hit = Platform::EventSystem::Raycast(corner);
        ASSERT_EQ(hit.object, &Ui().BtnTutorial()->Object());
        Ui().BtnTutorial()->Click();
    }
    EXPECT_EQ(clicks, 2);
}

// The window starts at its resting size on the target and closes in on (Width, Height) over
// half a second, out-circ; the dimming darkens everything but the window.
TEST_F(LobbyTutorialOverlayTest, TheDimWindowClosesInOnItsTargetOutCircInHalfASecond) {
    PartStarted(TutorialPartId::PlayNormalMode);
    auto step = Step(TutorialActionType::KButton, PLAY, PLAY);
    Start(step);
    ASSERT_TRUE(DimShown());
    Platform::RectTransform& window = *Ui().DimMask();
    // Read before any tick, so the tween has not yet touched the size. The closing has to begin
    // from the resting size each time.
    EXPECT_EQ(window.SizeDelta(), TutorialUIContainer::DIM_RESTING_SIZE);
    engine.Tick(FRAME);
    const Vec2 target = Centre(ScreenRect(play->Object()));
    const Vec2 at = Centre(ScreenRect(window.Object()));
    EXPECT_NEAR(at.x, target.x, 0.5f);
    EXPECT_NEAR(at.y, target.y, 0.5f);

    // One tick has already run, so the count starts at one frame rather than at zero.
    float elapsed = FRAME;
    for (int frame = 0; frame < 3; ++frame, elapsed += FRAME) {
        // Where out-circ stands after the frames run so far; the first frame may or may not
        // count toward the tween, so either is taken.
        const float size = window.SizeDelta().x;
        // Interpolates from the resting width of 7650 to the step's 300. At 0.1 s the time
        // fraction is 0.2 and the ease 0.6, which gives 7650 - 7350 * 0.6 = 3240; at 0.2 s the
        // ease is 0.8 and the width 1770.
        auto expected = [](float t) {
            return 7650.0f + (300.0f - 7650.0f) * Platform::EvaluateEase(Platform::Ease::OutCirc, t / 0.5f);
        };
        EXPECT_TRUE(std::abs(size - expected(elapsed)) < 1.0f ||
                    std::abs(size - expected(elapsed - FRAME)) < 1.0f)
            << "frame " << frame << ": " << size;
        engine.Tick(FRAME);
    }
    // With these two, six ticks have run, or 0.6 s. Even if the first did not count, the half
    // second is over, so the size must now be the exact end value and not merely close.
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    EXPECT_EQ(window.SizeDelta(), (Vec2{300.0f, 200.0f}));
    EXPECT_FLOAT_EQ(Platform::EvaluateEase(Platform::Ease::OutCirc, 0.2f), 0.6f)
        << "out-circ: sqrt(1 - (t-1)^2)";

    // The dimming's strips leave the window clear: its centre is not covered.
    Platform::DrawList list;
    Ui().InverseMask()->DrawInto(list, {});
    // Without this check an empty draw list would let the loop below pass with nothing looked at.
    ASSERT_FALSE(list.Commands().empty());
    for (const Platform::DrawCommand& c : list.Commands()) {
        // Draw commands carry a centre and a size, so each is turned into a corner-based rectangle
        // before the test for the point.
        const DrawRect r{c.center.x - c.size.x / 2, c.center.y - c.size.y / 2, c.size.x, c.size.y};
        EXPECT_FALSE(r.Contains(target)) << "a strip covers the window's centre";
    }

    Finish(step);
    EXPECT_FALSE(DimShown());
    // Back to the resting size, so that the next step's window closes in from the start again and
    // not from where this one ended.
    EXPECT_EQ(window.SizeDelta(), TutorialUIContainer::DIM_RESTING_SIZE);
}

TEST_F(LobbyTutorialOverlayTest, AMissingDimTargetLogsItsErrorAndHidesTheDimming) {
    PartStarted(TutorialPartId::PlayNormalMode);
    auto dims = Step(TutorialActionType::KButton, PLAY, PLAY);
    // A good step first, so that the dimming is up and the failing step really has something to
    // hide.
    Start(dims);
    ASSERT_TRUE(DimShown());
    auto missing = Step(TutorialActionType::KButton, PLAY, "Btn_Nowhere");
    Start(missing);
    EXPECT_FALSE(DimShown());
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error,
                     "TutorialUIContainer: OnTutorialPlayNormalModePartStepStarted: DimData: TargetObject "
                     "not found!"));

    // Its button target is left at its default: only the dimming matters in this case.
    Data::TutorialBoxPartStepData box;
    box.BoxPartActionType = TutorialActionType::KButton;
    box.BoxPartDimData = Data::TutorialDimData{true, false, "Btn_Nowhere", 330.0f, 330.0f};
    // Raises the dimming again before the Box step, for the same reason. The error texts differ by
    // event, so the message logged earlier cannot satisfy the check below.
    Start(dims);
    Start(box);
    EXPECT_FALSE(DimShown());
    EXPECT_TRUE(
        log.Contains(Platform::LogLevel::Error,
                     "TutorialUIContainer: OnTutorialBoxPartStepStarted: BoxPartDimData: TargetObject not "
                     "found!"));

    // A step whose dimming is off rests it.
    Start(dims);
    // An empty dim target switches the dimming off in the step's data, which is different from
    // naming a target that is missing.
    auto off = Step(TutorialActionType::KButton, PLAY, "");
    Start(off);
    EXPECT_FALSE(DimShown());
    EXPECT_EQ(Ui().DimMask()->SizeDelta(), TutorialUIContainer::DIM_RESTING_SIZE);
}

// The arrow goes on the dim target, not on the button's target, and a delayed dimming waits
// one frame.
TEST_F(LobbyTutorialOverlayTest, ABoxStepsArrowSitsOnTheDimTarget) {
    PartStarted(TutorialPartId::Box);
    // The arrow is given PLAY's name while the dimming is given OTHER's, so the position check
    // below can tell which of the two decides the arrow's place.
    auto step = BoxStep(PLAY, PLAY, OTHER, true, 330.0f);
    Start(step);
    EXPECT_TRUE(ButtonShown());
    EXPECT_EQ(Ui().ActionButton(), play);
    ASSERT_TRUE(ArrowShown());
    // Only the dimming waits: the button and the arrow are already up before the first tick.
    EXPECT_FALSE(DimShown()) << "AllowDelay waits a frame";
    engine.Tick(FRAME);
    EXPECT_TRUE(DimShown());
    const Vec2 arrow = Platform::RectTransform::Of(*Ui().Arrow()).LocalToScreen({0.0f, 0.0f});
    const Vec2 target = Centre(ScreenRect(other->Object()));
    EXPECT_NEAR(arrow.x, target.x, 0.5f);
    EXPECT_NEAR(arrow.y, target.y, 0.5f);
    EXPECT_FALSE(BubbleShown()) << "Box steps show no bubble";

    tutorial->OnTutorialBoxPartStepFinishedEvent.Raise(
        tutorial, Application::Managers::TutorialBoxPartStepFinishedEventArgs(step));
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(DimShown());
}

// Drawn: the dimming darkens the targets' canvas outside the window, the window shows the
// target as it is, and the arrow stands bright over the dimming above its target.
TEST_F(LobbyTutorialOverlayTest, ABoxStepIsDrawnWithTheTargetLitAndTheArrowOverTheDimming) {
    PartStarted(TutorialPartId::Box);
    auto step = BoxStep(OTHER, OTHER, OTHER, false, 200.0f);
    Start(step);
    // Eight frames are 0.8 s, past the half-second closing, so the picture shows the window at its
    // final size.
    for (int i = 0; i < 8; ++i) engine.Tick(FRAME);
    const Platform::PixelImage shot = Platform::Screenshot::CaptureImage(1920, 1080);
    ASSERT_FALSE(shot.Empty());
    // Writes the same picture to a file for people to look at. No check depends on it.
    Platform::Screenshot::Capture(Platform::Testing::ShotPath("lobby-tutorial-box-step.png"), 1920, 1080);

    const DrawRect target = ScreenRect(other->Object());
    const DrawRect dimmed = ScreenRect(play->Object());
    using Platform::Testing::CountNear;
    // The patch holds 20 by 20 = 400 pixels, of which more than 350 must have the button's
    // undimmed colour. It starts five pixels inside the corner, away from the edge.
    EXPECT_GT(CountNear(shot, {target.x + 5, target.y + 5, 20, 20}, Palette::ORANGE), 350)
        << "the target is lit";
    // The same patch on PLAY, which lies outside the window: not one pixel may keep the bright
    // colour.
    EXPECT_EQ(CountNear(shot, {dimmed.x + 5, dimmed.y + 5, 20, 20}, Palette::ORANGE), 0)
        << "the rest is dimmed";
    const Platform::Color arrow = Platform::Color::FromBytes(255, 208, 64);
    const Vec2 centre = Centre(target);
    // Screen y grows upward here, so the patch starts 80 pixels above the target's centre. It
    // holds 80 by 140 = 11200 pixels, and the arrow has to fill more than 1000 of them.
    EXPECT_GT(CountNear(shot, {centre.x - 40, centre.y + 80, 80, 140}, arrow), 1000)
        << "the arrow above the target";
}

TEST_F(LobbyTutorialOverlayTest, TheBubbleTypesANewTextOnlyAndHidesWithoutText) {
    PartStarted(TutorialPartId::PlayNormalMode);
    auto first = Step(TutorialActionType::KButton, PLAY, PLAY, "Tap PLAY!");
    Start(first);
    ASSERT_TRUE(BubbleShown());
    EXPECT_EQ(Typewriter().FullText(), "Tap PLAY!");
    EXPECT_TRUE(Platform::Tweens::IsTweening(Ui().InfoView()->BubbleContainer())) << "a new text bounces";
    // Lets some letters appear and the bounce run out. The check for no new bounce below relies on
    // the first one being over within these three frames.
    for (int i = 0; i < 3; ++i) engine.Tick(FRAME);
    const int shown = Typewriter().ShownLetterCount();
    ASSERT_GT(shown, 0);

    auto same = Step(TutorialActionType::KButton, OTHER, OTHER, "Tap PLAY!");
    // Target and dimming change but the text does not. No tick runs before the checks, so the
    // letter count must be exactly the same.
    Start(same);
    EXPECT_EQ(Typewriter().ShownLetterCount(), shown) << "the same text is not typed again";
    EXPECT_FALSE(Platform::Tweens::IsTweening(Ui().InfoView()->BubbleContainer())) << "nor bounced";

    auto silent = Step(TutorialActionType::MenuShow, "", "");
    Start(silent);
    EXPECT_FALSE(BubbleShown());
    auto next = Step(TutorialActionType::KButton, PLAY, PLAY, "Play one against one!");
    Start(next);
    EXPECT_TRUE(BubbleShown());
    EXPECT_EQ(Typewriter().FullText(), "Play one against one!");
    // The full text is set at once, but before the next tick no letter of it is shown.
    EXPECT_EQ(Typewriter().ShownLetterCount(), 0) << "a new text types from its first letter";
}

TEST_F(LobbyTutorialOverlayTest, ThePartsEndHidesEverything) {
    PartStarted(TutorialPartId::PlayNormalMode);
    auto step = Step(TutorialActionType::KButton, PLAY, PLAY, "Tap PLAY!");
    Start(step);
    engine.Tick(FRAME);
    ASSERT_TRUE(ButtonShown() && DimShown() && BubbleShown() && BlockerUp());
    // The step itself is never finished here, so the part's end has to clear everything without
    // help from the step's own finish event.
    PartFinished(TutorialPartId::PlayNormalMode);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(DimShown());
    EXPECT_EQ(Ui().DimMask()->SizeDelta(), TutorialUIContainer::DIM_RESTING_SIZE);
    EXPECT_FALSE(BubbleShown());
    EXPECT_FALSE(BlockerUp());
}

TEST_F(LobbyTutorialOverlayTest, ADelayedDimmingWhosePartEndedInTheSameFrameStaysHidden) {
    PartStarted(TutorialPartId::PlayNormalMode);
    // The last argument allows the delay, so Start only schedules the dimming for a later frame.
    auto step = Step(TutorialActionType::KButton, PLAY, PLAY, "", true);
    Start(step);
    Finish(step);
    PartFinished(TutorialPartId::PlayNormalMode);
    // No frame has run since Start, so the scheduled dimming is still pending at this point. The
    // first tick would bring it up if ending the step and part had not cancelled it, and the
    // second catches one that comes a frame later.
    engine.Tick(FRAME);
    engine.Tick(FRAME);
    EXPECT_FALSE(DimShown());
}

}  // namespace
}  // namespace Tessaly::Swishvale::Tutorial
