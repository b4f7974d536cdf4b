/*
 * Shows one leaderboard's reward amounts in a popup by driving a nested controller, model and
 * view. OnShow takes the table pointer from the popup's data into a new model, pairs it with the
 * placed rewards view and shows the result, then hooks up the hide button. OnHide tears the
 * controller down and unhooks the button. The scene references must be set before showing, because
 * both the view and the button come from them.
 */
#include "events/presentation/blacktop/BlacktopRewardsTablePopup.h"

#include "app/Feedback.h"
#include "events/presentation/blacktop/BlacktopRewardsController.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(BlacktopRewardsTablePopup, Lobby);

namespace {

constexpr const char* OWNER = BlacktopRewardsTablePopup::POPUP_NAME;

}  // namespace

// Defined here, where the controller's header is included: unique_ptr needs the complete type to
// destroy it, and the popup's header only declares it.
BlacktopRewardsTablePopup::BlacktopRewardsTablePopup() = default;
BlacktopRewardsTablePopup::~BlacktopRewardsTablePopup() = default;

void BlacktopRewardsTablePopup::OnShow() {
    // A show that was not preceded by a hide still holds the last controller. It is shut down
    // here, before the assignment below destroys it.
    if (_blacktopRewardsController) _blacktopRewardsController->DeInit();
    auto model = Mvc::MvcFactory::Instance().CreateModel<BlacktopRewardsModel>();
    // Only the pointer is handed over, so the table has to outlive the controller. Without popup
    // data it stays null and the amounts read 0.
    model->RewardTableData = Data() ? Data()->RewardTableData : nullptr;
    _blacktopRewardsController = Mvc::MvcFactory::Instance().CreateController<BlacktopRewardsController>(
        model, _references.RewardsView);
    _blacktopRewardsController->Show();
    AddEvents();
}

void BlacktopRewardsTablePopup::OnHide() {
    if (_blacktopRewardsController) {
        _blacktopRewardsController->DeInit();
        _blacktopRewardsController.reset();
    }
    RemoveEvents();
}

void BlacktopRewardsTablePopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Hide();
}

void BlacktopRewardsTablePopup::OnAddEvents() {
    // Dropping the listener first keeps a repeated call from stacking a second one, which would
    // run the hide twice on one click.
    OnRemoveEvents();
    if (_references.BtnHide == nullptr) return;
    // The listener is stored in the button, so it holds a weak reference: once the popup is gone,
    // Get() gives null and the click does nothing.
    const Platform::Weak<BlacktopRewardsTablePopup> self(this);
    _references.BtnHide->AddOnClickListener([self] {
        if (BlacktopRewardsTablePopup* popup = self.Get()) popup->OnBtnHideClicked();
    });
}

void BlacktopRewardsTablePopup::OnRemoveEvents() {
    if (_references.BtnHide != nullptr) _references.BtnHide->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Events
