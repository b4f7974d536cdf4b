/*
 * Owns the controllers of the entry screen and the board and decides which of them is up. OnInit
 * creates both, OnShow picks one by whether a run is active, and the manager's started and
 * finished events swap them afterwards. If no manager is found, the entry screen is the one shown.
 */
#include "cards/presentation/DezaZevorMenuController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/DezaZevorManager.h"
#include "cards/presentation/DezaZevorEntryController.h"
#include "cards/presentation/DezaZevorGameplayController.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Cards {
namespace {

constexpr const char* OWNER = "DezaZevorMenuController";

}  // namespace

// Constructor and destructor are defined here because the header only declares the two child
// controllers, and unique_ptr needs their full types to delete them.
DezaZevorMenuController::DezaZevorMenuController() = default;
DezaZevorMenuController::~DezaZevorMenuController() = default;

void DezaZevorMenuController::OnInit() {
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // May be null; the child controllers are then created with a null view.
    DezaZevorMenuView* view = View();
    auto entry = factory.CreateModel<DezaZevorEntryModel>();
    // The price is read once here: a config change shows when the menu is made again.
    if (const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnInit")) {
        entry->NextFreeEntryDate = dezaZevor->GetNextFreeEntryDate();
        entry->EntryCost = dezaZevor->GemEntryCost();
    }
    // The model moves into the controller here, so its date and price are filled in beforehand.
    _dezaZevorEntryController = factory.CreateController<DezaZevorEntryController>(
        std::move(entry), view != nullptr ? view->DezaZevorEntryView() : nullptr);
    _dezaZevorGameplayController = factory.CreateController<DezaZevorGameplayController>(
        factory.CreateModel<DezaZevorGameplayModel>(),
        view != nullptr ? view->DezaZevorGameplayView() : nullptr);
}

// Shuts the children down but does not destroy them; the unique_ptrs keep them until this
// controller goes.
void DezaZevorMenuController::OnDeInit() {
    if (_dezaZevorEntryController) _dezaZevorEntryController->DeInit();
    if (_dezaZevorGameplayController) _dezaZevorGameplayController->DeInit();
}

void DezaZevorMenuController::OnShow() {
    const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnShow");
    // A run that is already active when the menu opens goes straight to its board, and the return
    // keeps the entry screen from showing as well.
    if (dezaZevor != nullptr && dezaZevor->ActiveDezaZevorGameplayData()) {
        if (_dezaZevorGameplayController) _dezaZevorGameplayController->Show();
        return;
    }
    ShowEntry();
}

void DezaZevorMenuController::ShowEntry() {
    if (!_dezaZevorEntryController) return;
    // The free entry date is read again at each showing, before Show(), as it may have moved on
    // since OnInit. Without a manager the previous date stays and the screen still opens.
    if (const auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "ShowEntry"))
        if (DezaZevorEntryModel* model = _dezaZevorEntryController->Model().get())
            model->NextFreeEntryDate = dezaZevor->GetNextFreeEntryDate();
    _dezaZevorEntryController->Show();
}

// Hides both, whichever is up, so it need not know the state of the run.
void DezaZevorMenuController::OnHide() {
    if (_dezaZevorEntryController) _dezaZevorEntryController->Hide();
    if (_dezaZevorGameplayController) _dezaZevorGameplayController->Hide();
}

void DezaZevorMenuController::OnAddEvents() {
    if (auto* dezaZevor = App::Need<App::AppManagerSlot::DezaZevor>(OWNER, "OnAddEvents")) {
        _subscriptions.Add(dezaZevor->OnDezaZevorGameplayStartedEvent, this,
                           &DezaZevorMenuController::OnDezaZevorGameplayStarted);
        _subscriptions.Add(dezaZevor->OnDezaZevorGameplayFinishedEvent, this,
                           &DezaZevorMenuController::OnDezaZevorGameplayFinished);
    }
}

void DezaZevorMenuController::OnRemoveEvents() {
    // Drops both subscriptions at once, so a run that starts or ends after this no longer swaps
    // the screens.
    _subscriptions.Clear();
}

void DezaZevorMenuController::OnDezaZevorGameplayStarted(Core::KEventSender, const Core::KEventArgs&) {
    if (_dezaZevorEntryController) _dezaZevorEntryController->Hide();
    if (_dezaZevorGameplayController) _dezaZevorGameplayController->Show();
}

void DezaZevorMenuController::OnDezaZevorGameplayFinished(Core::KEventSender, const Core::KEventArgs&) {
    // The entry screen comes up before the board is hidden, the reverse of the order at the start
    // of a run.
    ShowEntry();
    if (_dezaZevorGameplayController) _dezaZevorGameplayController->Hide();
}

}  // namespace Tessaly::Swishvale::Cards
