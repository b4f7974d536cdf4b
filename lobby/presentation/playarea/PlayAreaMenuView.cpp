#include "lobby/presentation/playarea/PlayAreaMenuView.h"

#include "app/AppManagerContainer.h"
#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Lobby {
namespace {
constexpr const char* OWNER = "PlayAreaMenuView";

// The running tutorial step is a MenuShow step naming this menu: its showing completes it.
bool IsTutorialMenuShowStep(const std::string& menuName) {
    auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>();
    const Data::TutorialPlayNormalModePartStepData* running =
        tutorial != nullptr ? tutorial->RunningPlayNormalModePartStep() : nullptr;
    return running != nullptr && running->PartActionType == Data::TutorialActionType::MenuShow &&
           running->MenuName == menuName;
}

void CompleteTutorialStep(const char* step) {
    if (auto* tutorial = App::AppManagerContainer::Find<App::AppManagerSlot::Tutorial>())
        tutorial->CompletePlayNormalModePartTutorialStep();
    else
        Core::Missing(OWNER, step, "TutorialManager");
}
}  // namespace

void PlayAreaMenuView::OnShow() {
    Object().SetName(TEMPLATE.Name);
    if (_references.BtnNormalMode) _references.BtnNormalMode->Object().SetName(BTN_NORMAL_MODE_NAME);
    if (IsTutorialMenuShowStep(TEMPLATE.Name)) StartRoutine(CompleteMenuShowStepNextFrame());
}

Platform::Routine PlayAreaMenuView::CompleteMenuShowStepNextFrame() {
    co_await Platform::NextFrame();
    CompleteTutorialStep("OnShow");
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
    Game::GameplayLookups::PlayClip(OWNER, CLICK_CLIP);
    Game::GameplayLookups::PlayHaptic(OWNER, "OnBtnNormalModeClicked");
    if (OnBtnNormalModeClickedEvent.HasHandlers())
        OnBtnNormalModeClickedEvent.Raise(this, Core::KEventArgs::Empty());
}

void PlayAreaMenuView::OnLockedBtnClicked(const std::string& btnName) {
    namespace Analytics = Infrastructure::Services::Analytics;
    if (auto* firebase = Application::Managers::MatchmakingManager::Firebase(OWNER, "OnLockedBtnClicked"))
        firebase->MenuButtonClick(Analytics::AnalyticHelper::GetMenuButtonClickEventData(btnName));
}

}  // namespace Tessaly::Swishvale::Lobby
