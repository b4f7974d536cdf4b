/*
 * Handles the play area's own three mode buttons and one tutorial step. A 1v1 tap plays feedback
 * and goes out as an event, while a tap on either locked mode goes to analytics alone, with no
 * sound, haptic or event. Showing the view also sets the object names and, if the tutorial is
 * waiting for this menu, completes that step a frame later.
 */
#include "lobby/presentation/playarea/PlayAreaMenuView.h"

#include "app/Feedback.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuView";
}  // namespace

void PlayAreaMenuView::OnShow() {
    // Both names are in place before the tutorial check, so the step never completes with the
    // objects still under their old names.
    Object().SetName(TEMPLATE.Name);
    if (_references.BtnNormalMode) _references.BtnNormalMode->Object().SetName(BTN_NORMAL_MODE_NAME);
    if (Application::Helpers::PlayNormalModeTutorialSteps::IsMenuShowStep(TEMPLATE.Name))
        StartRoutine(CompleteMenuShowStepNextFrame());
}

Platform::Routine PlayAreaMenuView::CompleteMenuShowStepNextFrame() {
    // The rest of the show runs before the tutorial moves on, since the step completes in a later
    // frame and not inside OnShow.
    co_await Platform::NextFrame();
    Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(OWNER, "OnShow");
}

void PlayAreaMenuView::OnAddEvents() {
    if (_references.BtnNormalMode)
        _references.BtnNormalMode->AddOnClickListener([this] { OnBtnNormalModeClicked(); });
    if (_references.BtnPlayoffs)
        _references.BtnPlayoffs->AddOnClickListener([this] { OnLockedBtnClicked(PLAYOFFS); });
    if (_references.BtnWithFriends)
        _references.BtnWithFriends->AddOnClickListener([this] { OnLockedBtnClicked(WITH_FRIENDS); });
}

void PlayAreaMenuView::OnRemoveEvents() {
    for (UI::Controls::KButton* button :
         {_references.BtnNormalMode, _references.BtnPlayoffs, _references.BtnWithFriends})
        if (button != nullptr) button->RemoveOnClickListener();
}

void PlayAreaMenuView::OnBtnNormalModeClicked() {
    App::Feedback::PlayClip(OWNER, CLICK_CLIP);
    App::Feedback::PlayHaptic(OWNER, "OnBtnNormalModeClicked");
    // Feedback has already played by now, so the player hears and feels the tap even when no
    // handler is attached.
    if (OnBtnNormalModeClickedEvent.HasHandlers())
        OnBtnNormalModeClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void PlayAreaMenuView::OnLockedBtnClicked(const std::string& btnName) {
    namespace Analytics = Infrastructure::Services::Analytics;
    // Without the analytics module the tap is dropped silently, as a locked mode has nothing else
    // to do.
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnLockedBtnClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(btnName));
}

}  // namespace Tessaly::Swishvale::Lobby
