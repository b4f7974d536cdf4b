/*
 * Drives what a match-end slot shows when it is empty, locked or holds a box. The empty state
 * turns a press into a move to the store menu, and the locked state writes the level that is
 * required. The full state works out the box's state from the box itself and from whether another
 * box is unlocking, then hides its looks, gives the box to the matching one and shows it. It
 * repeats this at every show and refresh, so a change in another slot reaches this one only with
 * the next of these calls.
 */
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStates.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/IOffers.h"
#include "app/Need.h"
#include "app/NoConnectionView.h"
#include "app/ServiceContainer.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KMissing.h"
#include "game/application/GameManagerContainer.h"
#include "matchmaking/application/managers/GameEndMenuManager.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStateFullViews.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/widgets/Button.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Common::BoxSlotFullState;

constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

}  // namespace

// --- Empty ---

void GameEndScreenBoxSlotState_Empty::OnShow() {
    // One listener per show: a second show without a hide finds the flag set and adds nothing.
    if (_isListening || _btnEmptyBoxSlot == nullptr) return;
    const Platform::Weak<GameEndScreenBoxSlotState_Empty> self(this);
    _btnEmptyBoxSlot->AddOnClickListener([self] {
        if (GameEndScreenBoxSlotState_Empty* view = self.Get()) view->OnBtnEmptySlotClicked();
    });
    _isListening = true;
}

void GameEndScreenBoxSlotState_Empty::OnHide() {
    if (_isListening && _btnEmptyBoxSlot != nullptr) _btnEmptyBoxSlot->RemoveOnClickListener();
    _isListening = false;
}

// The feedback plays for every press. The store menu opens only when the connection, the store and
// the offers all pass their checks, in that order, and the first failure ends the press.
void GameEndScreenBoxSlotState_Empty::OnBtnEmptySlotClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    if (!App::NoConnectionView::CheckInternet(OWNER, "OnBtnEmptySlotClicked")) return;
    if (!App::ServiceContainer::IsStoreInitialized()) {
        Platform::Log::Info(
            "GameEndScreenBoxSlotState_Empty: OnBtnEmptySlotClicked: Return: Store is not Initialized!!");
        return;
    }
    // The offers are not used here, only tested: the menu is not changed until they are
    // initialised.
    const auto* offers = App::NeedAs<App::AppManagerSlot::Offer, Application::Managers::IOffers>(
        OWNER, "OnBtnEmptySlotClicked");
    if (offers == nullptr || !offers->Initialized()) {
        Platform::Log::Info(
            "GameEndScreenBoxSlotState_Empty: OnBtnEmptySlotClicked: Return: Offers are not Initialized!!");
        return;
    }
    if (auto* menus = App::Need<Game::MatchManagerSlot::GameEndMenu>(OWNER, "OnBtnEmptySlotClicked"))
        menus->ChangeGameEndMenu(Application::Managers::GameEndMenu::Store, false);
}

// --- Locked ---

void GameEndScreenBoxSlotState_Locked::OnShow() {
    // Read again at each show. Without a box manager the text is "0".
    const auto* boxes = App::Need<App::AppManagerSlot::Box>("GameEndScreenBoxSlotState_Locked", "OnShow");
    if (_txtRequiredLevel != nullptr)
        _txtRequiredLevel->SetText(
            std::to_string(boxes != nullptr ? boxes->RequiredLevelForLastBoxSlot() : 0));
}

// --- Full ---

BoxSlotFullState GameEndScreenBoxSlotState_Full::StateOf(const Data::TimedBoxData& box,
                                                         bool isAnyBoxInProgress) {
    // Progress and completion are the box's own, and only a waiting box depends on the others.
    // With box A unlocking and B waiting, A is InProgress and B is Locked; once A is completed and
    // nothing else unlocks, A gives Unlocked and B gives Idle.
    switch (box.DurationState) {
        case Data::DurationEntityState::InProgress:
            return BoxSlotFullState::InProgress;
        case Data::DurationEntityState::Completed:
            return BoxSlotFullState::Unlocked;
        default:
            return isAnyBoxInProgress ? BoxSlotFullState::Locked : BoxSlotFullState::Idle;
    }
}

void GameEndScreenBoxSlotState_Full::OnShow() {
    Evaluate();
}

void GameEndScreenBoxSlotState_Full::OnRefresh() {
    Evaluate();
}

void GameEndScreenBoxSlotState_Full::OnHide() {
    // Hides all the looks and not just that of _state, so it also serves SetState as a clean
    // start.
    for (GameEndScreenBoxSlotStateFullView* view :
         {_references.IdleStateView, _references.InProgressStateView, _references.UnlockedStateView,
          _references.LockedStateView})
        if (view != nullptr) view->Hide();
}

void GameEndScreenBoxSlotState_Full::Evaluate() {
    const Data::TimedBoxData* box = Data() ? Data()->TimedBoxData : nullptr;
    // Without a box the looks stay as they are; nothing is hidden here.
    if (box == nullptr) return;
    const auto* boxes = App::Need<App::AppManagerSlot::Box>("GameEndScreenBoxSlotState_Full", "Evaluate");
    // Without a box manager no box counts as unlocking, so a waiting box is shown as Idle.
    SetState(StateOf(*box, boxes != nullptr && boxes->IsAnyBoxInProgress()));
}

GameEndScreenBoxSlotStateFullView* GameEndScreenBoxSlotState_Full::ViewOf(BoxSlotFullState state) const {
    switch (state) {
        case BoxSlotFullState::Idle:
            return _references.IdleStateView;
        case BoxSlotFullState::InProgress:
            return _references.InProgressStateView;
        case BoxSlotFullState::Locked:
            return _references.LockedStateView;
        case BoxSlotFullState::Unlocked:
            return _references.UnlockedStateView;
    }
    // Reached only by a value outside the enumerators; SetState treats it like a look that was not
    // set.
    return nullptr;
}

void GameEndScreenBoxSlotState_Full::SetState(BoxSlotFullState state) {
    _state = state;
    // Must come before SetData: hiding a look drops its box, so the other order would show the
    // look without one.
    OnHide();
    GameEndScreenBoxSlotStateFullView* view = ViewOf(state);
    if (view == nullptr) return;
    // A non-owning handle: the record stays the box manager's.
    view->SetData(std::shared_ptr<const Data::TimedBoxData>(std::shared_ptr<void>(), Data()->TimedBoxData));
    // Comes after SetData, because the look reads the box for its pictures and texts as it is
    // shown.
    view->Show();
}

}  // namespace Tessaly::Swishvale::Matchmaking
