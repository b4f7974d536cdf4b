/*
 * Places the tutorial button, the arrow and the dimming window on the control a step names, and
 * passes a tap on that button on to the control. Part and step events arrive from the tutorial
 * manager through the subscriptions made in Init; a step's start fills the button, arrow and dim
 * targets, its finish empties them. While one of these targets is set, the late hook and an
 * end-of-frame routine move the overlay back onto it. The scene references must be set before
 * Init, which hooks the button's click. Dimming runs in a routine, because it may wait a frame
 * before the window is placed and starts to close in.
 */
#include "tutorial/presentation/lobby/TutorialUIContainer.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "common/TutorialPartId.h"
#include "framework/core/KMissing.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/routines/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/presentation/lobby/TutorialInfoView.h"
#include "tutorial/presentation/lobby/TutorialOverlayLayout.h"
#include "ui/controls/InverseMaskUI.h"
#include "ui/controls/KButton.h"
#include "ui/screens/ScreenPartRegistry.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

constexpr const char* OWNER = "TutorialUIContainer";
// Both error texts begin with a colon because Dim logs them directly behind OWNER, with nothing in
// between.
constexpr const char* PLAY_NORMAL_MODE_DIM_ERROR =
    ": OnTutorialPlayNormalModePartStepStarted: DimData: TargetObject not found!";
constexpr const char* BOX_DIM_ERROR =
    ": OnTutorialBoxPartStepStarted: BoxPartDimData: TargetObject not found!";

using Application::Helpers::TutorialHelper;
using Application::Managers::TutorialManager;
using Data::TutorialActionType;
using Platform::DrawRect;
using Platform::RectTransform;
using Platform::SceneObject;
using Platform::Vec2;

// The target's on-screen rectangle: its rect when it is a UI object, else the point its world
// position is seen at.
DrawRect ScreenRectOf(SceneObject& target) {
    // A UI object has an area; anything else gets a point of zero width and height. A plain object
    // seen at (300, 200) yields {300, 200, 0, 0}, so its centre is still (300, 200), but a button
    // sized from it has no extent.
    if (auto* rect = target.Get<RectTransform>()) return rect->ScreenBounds();
    const Platform::Vec3 world = target.GetTransform().Position();
    const Vec2 screen = Platform::Canvas::WorldToScreenMap(Platform::Camera::Main()).Map({world.x, world.y});
    return {screen.x, screen.y, 0.0f, 0.0f};
}

// Pixels per canvas unit under `rect`'s parent (1 without a parent rect).
Vec2 ParentScale(const RectTransform& rect) {
    const RectTransform* parent = rect.ParentRect();
    if (parent == nullptr) return {1.0f, 1.0f};
    const Platform::RectScreenMap map = parent->ScreenMap();
    // Callers divide by this scale, so an axis with a zero or negative scale counts as 1.
    return {map.ScaleX() > 0.0f ? map.ScaleX() : 1.0f, map.ScaleY() > 0.0f ? map.ScaleY() : 1.0f};
}

// A step's target: the active scene object of that name, none for an empty name.
SceneObject* FindTarget(const std::string& name) {
    return name.empty() ? nullptr : SceneObject::Find(name);
}

// Keeps the local z, so moving an overlay element does not change its depth.
void PlaceAt(RectTransform& rect, Vec2 local) {
    Platform::Transform& transform = rect.Object().GetTransform();
    transform.SetLocalPosition({local.x, local.y, transform.LocalPosition().z});
}

}  // namespace

// Both layers use the same placement function, so a change to PlaceUIContainer reaches the lobby
// and the game overlay alike.
TESSALY_SCREEN_PART(TutorialUIContainer, LobbyTutorialLayer, 1, &TutorialOverlayLayout::PlaceUIContainer);
TESSALY_SCREEN_PART(TutorialUIContainer, GameTutorialLayer, 1, &TutorialOverlayLayout::PlaceUIContainer);

// Call this before Init: the click is subscribed there, and a button handed over later stays
// without a handler until Init runs again. The references are held weakly, which is why each use
// tests Get for null.
void TutorialUIContainer::SetSceneReferences(const SceneReferences& r) {
    _btnTutorial = Platform::Weak<Platform::Button>(r.BtnTutorial);
    _arrow = Platform::Weak<SceneObject>(r.Arrow);
    _goDimContainer = Platform::Weak<SceneObject>(r.DimContainer);
    _inverseMask = Platform::Weak<Components::UI::InverseMaskUI>(r.InverseMask);
    _rectTransformDimMask = Platform::Weak<RectTransform>(r.DimMask);
    _infoView = Platform::Weak<TutorialInfoView>(r.InfoView);
}

void TutorialUIContainer::Init() {
    // Drops earlier subscriptions first, so that a second Init does not make each event arrive
    // twice.
    DeInit();
    if (Platform::Button* button = _btnTutorial.Get()) button->Object().SetActive(false);
    if (SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
    _buttonTarget = {};
    _arrowTarget = {};
    if (TutorialInfoView* info = _infoView.Get()) info->Show();
    if (Platform::Button* button = _btnTutorial.Get())
        _subscriptions.Add(button->Clicked, this, &TutorialUIContainer::OnBtnTutorialClicked);
    TutorialManager* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "Init");
    // Without a manager the info view is already shown and the button's click is hooked, but no
    // step will ever place anything until Init runs again.
    if (tutorial == nullptr) return;
    _subscriptions.Add(tutorial->OnTutorialPartStartedEvent, this,
                       &TutorialUIContainer::OnTutorialPartStarted);
    _subscriptions.Add(tutorial->OnTutorialPartFinishedEvent, this,
                       &TutorialUIContainer::OnTutorialPartFinished);
    _subscriptions.Add(tutorial->OnTutorialBoxPartStepStartedEvent, this,
                       &TutorialUIContainer::OnTutorialBoxPartStepStarted);
    _subscriptions.Add(tutorial->OnTutorialBoxPartStepFinishedEvent, this,
                       &TutorialUIContainer::OnTutorialBoxPartStepFinished);
    _subscriptions.Add(tutorial->OnTutorialPlayNormalModePartStepStartedEvent, this,
                       &TutorialUIContainer::OnTutorialPlayNormalModePartStepStarted);
    _subscriptions.Add(tutorial->OnTutorialPlayNormalModePartStepFinishedEvent, this,
                       &TutorialUIContainer::OnTutorialPlayNormalModePartStepFinished);
}

void TutorialUIContainer::DeInit() {
    if (TutorialInfoView* info = _infoView.Get(); info != nullptr && info->Visible()) info->Hide();
    _subscriptions.Clear();
}

void TutorialUIContainer::DeactivateTutorialUI() {
    if (Platform::Button* button = _btnTutorial.Get()) button->Object().SetActive(false);
    if (SceneObject* arrow = _arrow.Get()) arrow->SetActive(false);
    // Cleared along with the hiding, or the next follow would go on placing the hidden button and
    // arrow. _actionGButton keeps its last value.
    _buttonTarget = {};
    _arrowTarget = {};
    ResetDim();
}

void TutorialUIContainer::ResetDim() {
    // Cleared before the window is moved, so that no later follow pulls it from the centre back
    // onto the old target.
    _dimTarget = {};
    if (SceneObject* dim = _goDimContainer.Get()) dim->SetActive(false);
    if (RectTransform* window = _rectTransformDimMask.Get()) {
        PlaceAt(*window, {0.0f, 0.0f});
        window->SetSizeDelta(DIM_RESTING_SIZE);
    }
}

SceneObject* TutorialUIContainer::GetActionObject(const Data::TutorialActionObjectData& data) {
    return FindTarget(data.Name);
}

Vec2 TutorialUIContainer::CentreUnder(const RectTransform& rect, SceneObject& target) {
    const DrawRect screen = ScreenRectOf(target);
    // The middle of the rectangle in screen pixels: x 100, y 40, 200 wide and 60 high gives (200,
    // 70). Without a parent rect these pixels are returned unconverted.
    const Vec2 centre{screen.x + screen.w / 2, screen.y + screen.h / 2};
    const RectTransform* parent = rect.ParentRect();
    return parent != nullptr ? parent->ScreenToLocal(centre) : centre;
}

void TutorialUIContainer::CentreOn(RectTransform& rect, SceneObject& target) {
    PlaceAt(rect, CentreUnder(rect, target));
}

void TutorialUIContainer::CoverTarget(SceneObject& target) {
    Platform::Button* button = _btnTutorial.Get();
    if (button == nullptr) return;
    // Placed before it is shown, so the button does not appear at the previous step's spot.
    // SetInteractable(true) undoes the false left by StepFinished.
    PlaceButtonOver(target);
    button->Object().SetActive(true);
    button->SetInteractable(true);
    // Looked up on the target object itself. If it carries no KButton, the button still covers it,
    // but OnBtnTutorialClicked has nothing to click and returns.
    _actionGButton = Platform::Weak<UI::Controls::KButton>(target.Get<UI::Controls::KButton>());
    _buttonTarget = Platform::Weak<SceneObject>(&target);
}

void TutorialUIContainer::PlaceButtonOver(SceneObject& target) {
    Platform::Button* button = _btnTutorial.Get();
    if (button == nullptr) return;
    RectTransform& rect = RectTransform::Of(button->Object());
    CentreOn(rect, target);
    const DrawRect screen = ScreenRectOf(target);
    const Vec2 scale = ParentScale(rect);
    // Converts pixels to the parent's units: a target of 300 by 120 pixels under a scale of 1.5
    // gives a size of 200 by 80.
    rect.SetSizeDelta({screen.w / scale.x, screen.h / scale.y});
}

// Runs after CoverTarget, which has already shown the button and taken the KButton to click; here
// just its place and size change. In the other order CoverTarget would shrink it to the control
// again.
void TutorialUIContainer::CoverScreen() {
    // The whole screen stays the target: the button no longer follows the step's control.
    _buttonTarget = {};
    Platform::Button* button = _btnTutorial.Get();
    if (button == nullptr) return;
    RectTransform& rect = RectTransform::Of(button->Object());
    PlaceAt(rect, {0.0f, 0.0f});
    const Vec2 scale = ParentScale(rect);
    // Twice the screen keeps it covered even when the parent's centre lies up to half a screen off
    // the middle. At 1080 pixels wide and a scale of 1.5 the width is 2160 / 1.5 = 1440 units.
    rect.SetSizeDelta({2.0f * static_cast<float>(Platform::Device::ScreenWidth()) / scale.x,
                       2.0f * static_cast<float>(Platform::Device::ScreenHeight()) / scale.y});
}

// The IsRunning test keeps a single end-of-frame routine; without it each frame would start
// another one.
void TutorialUIContainer::OnLateUpdate() {
    FollowTargets();
    // The routine stops while the overlay is hidden; the next late hook starts it again.
    if (Following() && !_endOfFrameFollow.IsRunning())
        _endOfFrameFollow = StartRoutine(FollowAtEndOfFrameRoutine());
}

bool TutorialUIContainer::Following() const {
    // One target is enough: after CoverScreen the button has none, yet the arrow or the window may
    // still need following.
    return _buttonTarget.Get() != nullptr || _arrowTarget.Get() != nullptr || _dimTarget.Get() != nullptr;
}

Platform::Routine TutorialUIContainer::FollowAtEndOfFrameRoutine() {
    // Tested before the wait, so when the last target is cleared during a frame, FollowTargets
    // runs once more, finds nothing to move, and the loop ends.
    while (Following()) {
        co_await Platform::EndOfFrame();
        FollowTargets();
    }
}

// The three are independent of each other. The button gets place and size anew, since its target
// may scale; the window gets its place alone, because its size belongs to the tween in
// SetDimToObject.
void TutorialUIContainer::FollowTargets() {
    if (SceneObject* target = _buttonTarget.Get()) PlaceButtonOver(*target);
    SceneObject* arrow = _arrow.Get();
    if (SceneObject* target = _arrowTarget.Get(); target != nullptr && arrow != nullptr)
        CentreOn(RectTransform::Of(*arrow), *target);
    RectTransform* window = _rectTransformDimMask.Get();
    if (SceneObject* target = _dimTarget.Get(); target != nullptr && window != nullptr)
        CentreOn(*window, *target);
}

void TutorialUIContainer::OnBtnTutorialClicked() {
    // The target's own click, as if it were tapped: its handler completes the step. Raised
    // even while the target is not interactable, which the button's Click would refuse.
    UI::Controls::KButton* target = _actionGButton.Get();
    if (target == nullptr) return;
    if (Platform::Button* button = target->Button()) button->Clicked.Raise();
}

void TutorialUIContainer::OnTutorialPartStarted(Core::KEventSender,
                                                const Application::Managers::TutorialPartStartedEventArgs&) {
    // Nothing is placed yet at the start of a part; the step events do that.
    StartRoutine(RefreshRoutine());
}

void TutorialUIContainer::OnTutorialPartFinished(
    Core::KEventSender, const Application::Managers::TutorialPartFinishedEventArgs&) {
    DeactivateTutorialUI();
}

void TutorialUIContainer::OnTutorialPlayNormalModePartStepStarted(
    Core::KEventSender, const Application::Managers::TutorialPlayNormalModePartStepStartedEventArgs& e) {
    const Data::TutorialPlayNormalModePartStepData& step = e.StepData;
    if ((step.PartActionType == TutorialActionType::KButton ||
         step.PartActionType == TutorialActionType::KButtonFullScreen) &&
        step.ActionObjectData) {
        // If no active object has the name, the button is left as it was and the step still goes
        // on to its dimming.
        if (SceneObject* target = GetActionObject(*step.ActionObjectData)) {
            CoverTarget(*target);
            if (step.PartActionType == TutorialActionType::KButtonFullScreen) CoverScreen();
        }
    }
    // Outside the condition above, so a step without a button target is dimmed too. A step without
    // DimData passes null, which resets the dimming.
    Dim(step.DimData ? &*step.DimData : nullptr, PLAY_NORMAL_MODE_DIM_ERROR);
}

void TutorialUIContainer::OnTutorialBoxPartStepStarted(
    Core::KEventSender, const Application::Managers::TutorialBoxPartStepStartedEventArgs& e) {
    const Data::TutorialBoxPartStepData& step = e.StepData;
    if (step.BoxPartActionType == TutorialActionType::KButton && step.BoxPartActionObjectData)
        if (SceneObject* target = GetActionObject(*step.BoxPartActionObjectData)) CoverTarget(*target);
    // The arrow points at the dimming's target, not at the action object. IsActive is not tested
    // here, so a record with its dimming switched off can still place the arrow.
    if (step.BoxPartAnimationData && step.BoxPartAnimationData->AllowArrowAnim && step.BoxPartDimData) {
        SceneObject* arrow = _arrow.Get();
        SceneObject* target = FindTarget(step.BoxPartDimData->Name);
        if (arrow != nullptr && target != nullptr) {
            CentreOn(RectTransform::Of(*arrow), *target);
            arrow->SetActive(true);
            _arrowTarget = Platform::Weak<SceneObject>(target);
        }
    }
    Dim(step.BoxPartDimData ? &*step.BoxPartDimData : nullptr, BOX_DIM_ERROR);
}

void TutorialUIContainer::OnTutorialBoxPartStepFinished(
    Core::KEventSender, const Application::Managers::TutorialBoxPartStepFinishedEventArgs&) {
    StepFinished();
}

void TutorialUIContainer::OnTutorialPlayNormalModePartStepFinished(
    Core::KEventSender, const Application::Managers::TutorialPlayNormalModePartStepFinishedEventArgs&) {
    StepFinished();
}

void TutorialUIContainer::StepFinished() {
    if (Platform::Button* button = _btnTutorial.Get()) button->SetInteractable(false);
    DeactivateTutorialUI();
}

void TutorialUIContainer::Dim(const Data::TutorialDimData* dim, const char* error) {
    // A missing or inactive record means no dimming for this step, which is no error.
    if (dim == nullptr || !dim->IsActive) return ResetDim();
    // The window stays where it is until the new target is placed (a frame later when delayed).
    _dimTarget = {};
    SceneObject* target = FindTarget(dim->Name);
    if (target == nullptr) {
        // Reads "TutorialUIContainer: OnTutorialBoxPartStepStarted: BoxPartDimData: TargetObject
        // not found!" for a Box step. An empty name ends here as well. Unlike ResetDim, this
        // leaves the window's place and size alone.
        Platform::Log::Error("{0}{1}", OWNER, error);
        if (SceneObject* container = _goDimContainer.Get()) container->SetActive(false);
        return;
    }
    // The record's values are copied and the target is passed weakly, because the routine may
    // resume a frame later, when the target can be gone.
    StartRoutine(
        SetDimToObject(dim->AllowDelay, dim->Width, dim->Height, Platform::Weak<SceneObject>(target)));
}

Platform::Routine TutorialUIContainer::SetDimToObject(bool allowDelay, float width, float height,
                                                      Platform::Weak<SceneObject> target) {
    if (allowDelay) {
        co_await Platform::NextFrame();
        // The part may have ended in that frame; then nothing is dimmed any more.
        if (!TutorialHelper::IsPartInProgress(Common::TutorialPartId::Box, OWNER) &&
            !TutorialHelper::IsPartInProgress(Common::TutorialPartId::PlayNormalMode, OWNER))
            co_return;
    }
    // Resolved after the wait, not before it, so that nothing fetched in the earlier frame is
    // used.
    SceneObject* object = target.Get();
    RectTransform* window = _rectTransformDimMask.Get();
    SceneObject* container = _goDimContainer.Get();
    if (object == nullptr || window == nullptr || container == nullptr) co_return;
    CentreOn(*window, *object);
    // Back to the resting size before the container is shown, so that each dimming closes in from
    // outside the screen and not from the last step's window.
    window->SetSizeDelta(DIM_RESTING_SIZE);
    container->SetActive(true);
    // Set once the window stands on the target; from here on the late hook keeps it there while
    // the tween changes its size.
    _dimTarget = target;
    StartRoutine(RefreshRoutine());
    // Closes the window from its resting size to the record's. OutCirc is fast at first: for a
    // width of 400, half the time (0.25 s) covers about 87% of the way, from 7650 down to roughly
    // 1371. The lambdas hold the window as a raw pointer, so they must not run once it is gone.
    Platform::Tweens::To(
        Platform::WeakAny(window), [window] { return window->SizeDelta(); },
        [window](Vec2 size) { window->SetSizeDelta(size); }, Vec2{width, height}, DIM_DURATION)
        ->SetEase(Platform::Ease::OutCirc);
}

Platform::Routine TutorialUIContainer::RefreshRoutine() {
    co_await Platform::NextFrame();
    if (Platform::Canvas* canvas = RectTransform::Of(Object()).RootCanvas()) canvas->Refresh();
}

}  // namespace Tessaly::Swishvale::Tutorial
