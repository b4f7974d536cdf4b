/*
 * Builds the row of court cards and drives it through the menu's life: init makes a view, model
 * and controller per court, show and hide pass on to each card controller, and de-init ends them.
 * The list of card controllers is the shared state: init fills it, and the other steps walk it or
 * index into it. Each show ends with a scroll request to the menu view, whose completion callback
 * either completes a tutorial step or tells the cards that the row has settled.
 */
#include "lobby/presentation/courtmenu/NormalModeMenuController.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/PlayNormalModeTutorialSteps.h"
#include "app/ServiceContainer.h"
#include "common/CourtConfigData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtHelper.h"
#include "lobby/application/CourtManager.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtController.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtModel.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtView.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Lobby {
namespace {

using Application::Helpers::CourtHelper;
using Infrastructure::Services::ResourceService;
using Infrastructure::Services::ResourceServiceExtensions;

constexpr const char* OWNER = "NormalModeMenuController";

// A new card under the row, from the lobby group's template.
NormalModeMenuCourtView* CreateCourtView(Platform::SceneObject& row) {
    // Registered before either road below, since both instantiate the card by its template name.
    NormalModeMenuCourtView::TEMPLATE.Register();
    if (ResourceService* resources =
            App::Need<App::ServiceSlot::Resource>(OWNER, "InitializeNormalModeMenuCourtMVC"))
        return ResourceServiceExtensions::InstantiateObjectTemplate<NormalModeMenuCourtView>(
            *resources, NormalModeMenuController::COURT_TEMPLATE, Infrastructure::Services::MainKey::Lobby,
            row.GetTransform());
    // Without the resource service nobody tracks the group: the card comes from its builder.
    Platform::SceneObject* card =
        Platform::ObjectTemplates::Instantiate(NormalModeMenuController::COURT_TEMPLATE, &row);
    // Null when nothing was instantiated or the object carries no court view; the caller then
    // leaves that court out.
    return card != nullptr ? card->Get<NormalModeMenuCourtView>() : nullptr;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares the card
// controller, and unique_ptr needs the complete type to delete it.
NormalModeMenuController::NormalModeMenuController() = default;
NormalModeMenuController::~NormalModeMenuController() = default;

void NormalModeMenuController::OnInit() {
    InitializeNormalModeMenuCourtMVC();
}

void NormalModeMenuController::InitializeNormalModeMenuCourtMVC() {
    // Emptied before the row is checked, so a repeated init neither doubles the cards' controllers
    // nor keeps old ones when there is no row.
    _courtControllerList.clear();
    NormalModeMenuView* view = View();
    Platform::SceneObject* row = view != nullptr ? view->CourtContainer() : nullptr;
    if (row == nullptr) {
        Platform::Log::Warning("[{0}] - InitializeNormalModeMenuCourtMVC: no court row, no cards", OWNER);
        return;
    }
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (const Data::CourtConfigInfoData& court :
         CourtHelper::NormalModeCourts(OWNER, "InitializeNormalModeMenuCourtMVC")) {
        NormalModeMenuCourtView* card = CreateCourtView(*row);
        if (card == nullptr) continue;  // the instantiation logged what it missed
        // Inactive while its model and controller are still being put together, so the card isn't
        // drawn without its court.
        card->Object().SetActive(false);
        auto model = factory.CreateModel<NormalModeMenuCourtModel>();
        // The model holds its own copy of the record, so it doesn't depend on how long the court
        // list lives.
        model->CourtConfigInfoData = court;
        _courtControllerList.push_back(factory.CreateController<NormalModeMenuCourtController>(model, card));
        card->Object().SetName(NormalModeMenuCourtView::CardName(court.Id));
    }
}

void NormalModeMenuController::OnDeInit() {
    DeInitializeNormalModeMenuCourtMVC();
}

void NormalModeMenuController::DeInitializeNormalModeMenuCourtMVC() {
    // The controllers stay in the list after DeInit; the next init's clear or this object's
    // destructor frees them.
    for (const auto& card : _courtControllerList) card->DeInit();
}

void NormalModeMenuController::OnShow() {
    for (const auto& card : _courtControllerList) card->Show();
    InitSnap();
}

void NormalModeMenuController::OnHide() {
    for (const auto& card : _courtControllerList) card->Hide();
}

void NormalModeMenuController::SnapAnimationCompleted() {
    // Reached only from the ordinary snap's callback in InitSnap, not from the tutorial scroll.
    for (const auto& card : _courtControllerList)
        if (NormalModeMenuCourtView* view = card->View()) view->ScrollSnapCompleted();
}

void NormalModeMenuController::InitSnap() {
    NormalModeMenuView* view = View();
    if (view == nullptr) return;
    // Bounds-checked lookup by position in the controller list: with 3 cards, 0 to 2 can give a
    // rect, while 3 gives nullptr, as does a controller without a view.
    const auto cardRect = [this](std::size_t index) -> Platform::RectTransform* {
        NormalModeMenuCourtView* card =
            index < _courtControllerList.size() ? _courtControllerList[index]->View() : nullptr;
        return card != nullptr ? &Platform::RectTransform::Of(card->Object()) : nullptr;
    };

    if (Application::Helpers::PlayNormalModeTutorialSteps::IsNextStepAutoScroll()) {
        // Must come before size() - 1, which is unsigned and would wrap round to a huge index on
        // an empty list. The tutorial step stays uncompleted in that case.
        if (_courtControllerList.empty()) return;
        // Both wait a frame and run in this order: a jump to the end, then the glide back.
        view->SnapToCourt(cardRect(_courtControllerList.size() - 1), 0.0f, Platform::Ease::Linear, true, {});
        // Only the glide back carries a callback, so the step completes once, at the end of the
        // second scroll. The lambda captures nothing and so doesn't need this controller to be
        // alive.
        view->SnapToCourt(cardRect(0), TUTORIAL_SCROLL_DURATION, Platform::Ease::InOutQuad, true, [] {
            Application::Helpers::PlayNormalModeTutorialSteps::CompleteStep(
                OWNER, "InitSnap",
                Infrastructure::Services::Analytics::FirebaseAnalyticHelper::Tutorial_Step_8);
        });
        return;
    }

    const int index = CourtHelper::GetNormalModeTargetCourtIndex();
    // The sign is tested before the cast, as -1 would turn into a huge unsigned index. A negative
    // index and one past the last card both end as nullptr and take the warning below.
    Platform::RectTransform* target = index >= 0 ? cardRect(static_cast<std::size_t>(index)) : nullptr;
    if (target == nullptr) {
        // No court in the list: nothing to scroll to, and no card to animate.
        Platform::Log::Warning("[{0}] - InitSnap: no court card at index {1}, no snap", OWNER, index);
        return;
    }
    // The snap may end after the lobby tore the menu down.
    Platform::Weak<NormalModeMenuController> self(this);
    // The callback holds the weak handle instead of `this`; when the controller is gone, Get gives
    // null and the callback does nothing.
    view->SnapToCourt(target, 0.0f, Platform::Ease::Linear, true, [self] {
        if (NormalModeMenuController* controller = self.Get()) controller->SnapAnimationCompleted();
    });
}

}  // namespace Tessaly::Swishvale::Lobby
