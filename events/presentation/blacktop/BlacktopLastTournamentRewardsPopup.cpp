/*
 * Lists the courts of the last Blacktop tournament as reward cards and offers a way back to the
 * Blacktop courts. On show, InitGrid turns each row of the popup's data into a view, a model and a
 * controller, and the popup owns the controllers until it hides or the grid is built again. The
 * card views live under the grid object, so the controllers are let go before the grid is cleared.
 * The Play button moves the lobby to Blacktop and both buttons close the popup.
 */
#include "events/presentation/blacktop/BlacktopLastTournamentRewardsPopup.h"

#include <memory>
#include <utility>

#include "app/Feedback.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "events/presentation/blacktop/BlacktopCourtRewardController.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LobbyManager.h"
#include "lobby/application/LobbyManagerContainer.h"
#include "lobby/application/LobbyMenu.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/controls/KButton.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(BlacktopLastTournamentRewardsPopup, Lobby);

namespace {

constexpr const char* OWNER = BlacktopLastTournamentRewardsPopup::POPUP_NAME;

using Infrastructure::Services::ResourceService;
using Infrastructure::Services::ResourceServiceExtensions;

// A new card under the grid, from the Lobby group's template.
BlacktopCourtRewardView* CreateCardView(Platform::SceneObject& grid) {
    // Both ways of creating a card below find the template by its name, so it has to be registered
    // first.
    BlacktopCourtRewardView::TEMPLATE.Register();
    if (ResourceService* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "InitGrid"))
        return ResourceServiceExtensions::InstantiateObjectTemplate<BlacktopCourtRewardView>(
            *resources, BlacktopCourtRewardView::TEMPLATE.Name, Infrastructure::Services::MainKey::Lobby,
            grid.GetTransform());
    // Without the resource service nobody tracks the group: the card comes from its builder.
    Platform::SceneObject* card =
        Platform::ObjectTemplates::Instantiate(BlacktopCourtRewardView::TEMPLATE.Name, &grid);
    // The result can be null, when no object was made or it carries no such view; InitGrid checks
    // before it names the card.
    return card != nullptr ? card->Get<BlacktopCourtRewardView>() : nullptr;
}

}  // namespace

BlacktopLastTournamentRewardsPopup::BlacktopLastTournamentRewardsPopup() = default;
BlacktopLastTournamentRewardsPopup::~BlacktopLastTournamentRewardsPopup() = default;

// The cards are built before the events are attached.
void BlacktopLastTournamentRewardsPopup::OnShow() {
    InitGrid();
    AddEvents();
}

// Each controller is de-initialized while it still exists; clear() then destroys it, since the
// list is its only owner. Calling this on an empty list does nothing, so both InitGrid and OnHide
// can use it.
void BlacktopLastTournamentRewardsPopup::DeInitCards() {
    for (const auto& card : _blacktopCourtRewardControllerList) card->DeInit();
    _blacktopCourtRewardControllerList.clear();
}

// Can run again on a filled grid: the old controllers go first, then the grid's children, then the
// new cards are made. Reversing the first two would leave controllers holding views that have been
// removed. Without a grid object or popup data it ends with no cards.
void BlacktopLastTournamentRewardsPopup::InitGrid() {
    DeInitCards();
    Platform::SceneObject* grid = _references.TransformGrid;
    if (grid == nullptr) return;
    Tessaly::Extensions::KExtensions::Clear(grid->GetTransform());
    if (!Data()) return;
    for (const Application::Managers::BlacktopCourtRewardData& row : Data()->BlacktopCourtRewardDataList) {
        BlacktopCourtRewardView* view = CreateCardView(*grid);
        // Named by the court, so each card has a path of its own.
        if (view != nullptr && row.CourtConfigData != nullptr)
            view->Object().SetName(CARD_NAME_PREFIX + row.CourtConfigData->Id);
        // The model is filled before the controller is created and shown, so the card's first
        // drawing has its values. A row with HasReward true and RewardAmount 250 gives a model
        // with HasReward true and CrownRewardValue 250. A row whose view could not be made still
        // gets a controller, with a null view.
        auto model = Mvc::MvcFactory::Instance().CreateModel<BlacktopCourtRewardModel>();
        model->CourtConfigData = row.CourtConfigData;
        model->HasReward = row.HasReward;
        model->CrownRewardValue = row.RewardAmount;
        auto controller =
            Mvc::MvcFactory::Instance().CreateController<BlacktopCourtRewardController>(model, view);
        controller->Show();
        _blacktopCourtRewardControllerList.push_back(std::move(controller));
    }
}

// Frees the controllers as soon as the popup hides, not at the next show.
void BlacktopLastTournamentRewardsPopup::OnHide() {
    DeInitCards();
    RemoveEvents();
}

// The play area's page is set to Blacktop before the home menu switches to the play area, so
// Blacktop is already the chosen page when the area opens. A missing lobby manager skips the
// navigation, but the popup still closes.
void BlacktopLastTournamentRewardsPopup::OnBtnPlayBlacktopClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnPlayBlacktopClicked");
    if (auto* lobby = App::Need<Lobby::LobbyManagerSlot::Lobby>(OWNER, "OnBtnPlayBlacktopClicked")) {
        lobby->ChangeLobbyMenu(Lobby::LobbyMenu::Home);
        lobby->ChangePlayAreaMenu(Lobby::PlayAreaMenu::Blacktop);
        lobby->ChangeHomeMenu(Lobby::HomeMenu::PlayArea);
    }
    Hide();
}

void BlacktopLastTournamentRewardsPopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Hide();
}

// Clears earlier listeners first, so one press runs its handler once however often this is called.
// The listeners reach the popup through a weak reference and do nothing once it is gone.
void BlacktopLastTournamentRewardsPopup::OnAddEvents() {
    OnRemoveEvents();
    const Platform::Weak<BlacktopLastTournamentRewardsPopup> self(this);
    if (_references.BtnPlayBlacktop != nullptr)
        _references.BtnPlayBlacktop->AddOnClickListener([self] {
            if (BlacktopLastTournamentRewardsPopup* popup = self.Get()) popup->OnBtnPlayBlacktopClicked();
        });
    if (_references.BtnHide != nullptr)
        _references.BtnHide->AddOnClickListener([self] {
            if (BlacktopLastTournamentRewardsPopup* popup = self.Get()) popup->OnBtnHideClicked();
        });
}

// Either button may be absent from the scene, hence the null check for each.
void BlacktopLastTournamentRewardsPopup::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnPlayBlacktop, _references.BtnHide})
        if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Events
