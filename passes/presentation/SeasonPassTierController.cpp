/*
 * Keeps one row controller for each tier of the season pass record and scrolls the list to the
 * current tier. Rows are made on init, rebuilt on show if they no longer match the record, and
 * taken down on deinit. Each row's model points straight into the record's tier list, so the rows
 * depend on that list staying where it is; the check in OnShow exists for this. Showing the list
 * and a successful tier skip both end in the same snap.
 */
#include "passes/presentation/SeasonPassTierController.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "passes/application/SeasonPassManager.h"
#include "passes/presentation/SeasonPassTierEntityController.h"
#include "platform/core/Log.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Passes {
namespace {

constexpr const char* OWNER = "SeasonPassTierController";

using Infrastructure::Services::ResourceService;
using Infrastructure::Services::ResourceServiceExtensions;

// Registers the row template first, since both ways of instantiating look it up by name. Returns
// null when no row could be made, and the caller has to allow for that.
SeasonPassTierEntityView* CreateRowView(Platform::SceneObject& container) {
    SeasonPassTierEntityView::TEMPLATE.Register();
    if (ResourceService* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "InitializeTierEntityMVCs"))
        return ResourceServiceExtensions::InstantiateObjectTemplate<SeasonPassTierEntityView>(
            *resources, SeasonPassTierController::ROW_TEMPLATE,
            Infrastructure::Services::MainKey::RemoteCommon, container.GetTransform());
    // Without a resource service the row is instantiated directly from the registered template.
    Platform::SceneObject* row =
        Platform::ObjectTemplates::Instantiate(SeasonPassTierController::ROW_TEMPLATE, &container);
    return row != nullptr ? row->Get<SeasonPassTierEntityView>() : nullptr;
}

}  // namespace

SeasonPassTierController::SeasonPassTierController() = default;
SeasonPassTierController::~SeasonPassTierController() = default;

void SeasonPassTierController::OnInit() {
    InitializeTierEntityMVCs();
}

void SeasonPassTierController::InitializeTierEntityMVCs() {
    // This drops the controllers but does not destroy their row objects, so a list with rows in it
    // has to go through DeInitializeTierEntityMVCs first.
    _tierEntityControllerList.clear();
    SeasonPassTierView* view = View();
    Platform::SceneObject* container = view != nullptr ? view->References().TierEntityContainer : nullptr;
    if (!_model || _model->SeasonPassUserData == nullptr || container == nullptr) return;
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    // Taken by reference because the address is stored in the row's model; a copy would leave the
    // model pointing at a dead local.
    for (Data::SeasonPassTierUserData& tier : _model->SeasonPassUserData->TierUserDataList) {
        SeasonPassTierEntityView* row = CreateRowView(*container);
        // A skipped tier leaves the list shorter than the record, for example 29 rows for 30
        // tiers, so the next OnShow finds a mismatch and builds the rows again.
        if (row == nullptr) continue;  // the instantiation logged what it missed
        row->Object().SetName(std::string(ROW_TEMPLATE) + "_" + std::to_string(tier.Id));
        row->Object().SetActive(false);
        auto model = factory.CreateModel<SeasonPassTierEntityModel>();
        model->TierUserData = &tier;
        _tierEntityControllerList.push_back(
            factory.CreateController<SeasonPassTierEntityController>(model, row));
    }
}

void SeasonPassTierController::DeInitializeTierEntityMVCs() {
    // The rows' objects go with their controllers; the padding strips beside them stay.
    // Switched off first: destruction waits for the end of the frame and the layout skips
    // inactive children, so new rows take their places at once.
    for (auto& row : _tierEntityControllerList) {
        // Read before DeInit, so the row's object can still be reached afterwards whatever DeInit
        // releases.
        SeasonPassTierEntityView* rowView = row->View();
        row->DeInit();
        if (rowView != nullptr) {
            rowView->Object().SetActive(false);
            Platform::SceneObject::Destroy(&rowView->Object());
        }
    }
    _tierEntityControllerList.clear();
}

void SeasonPassTierController::OnDeInit() {
    DeInitializeTierEntityMVCs();
}

// The old rows must go first: building starts by clearing the list, and with it the way to reach
// their objects.
void SeasonPassTierController::ResetSeasonPass() {
    DeInitializeTierEntityMVCs();
    InitializeTierEntityMVCs();
}

// Compares addresses and never follows a row's stored pointer, so it also works when that pointer
// is stale. Equal counts are not enough, as a list that was reallocated has its tiers elsewhere.
// No record and no rows counts as a match.
bool SeasonPassTierController::RowsFollowTheRecord() const {
    const Data::SeasonPassUserData* record = _model ? _model->SeasonPassUserData : nullptr;
    const std::size_t tiers = record != nullptr ? record->TierUserDataList.size() : 0;
    if (_tierEntityControllerList.size() != tiers) return false;
    for (std::size_t index = 0; index < tiers; ++index) {
        const auto& model = _tierEntityControllerList[index]->Model();
        if (!model || model->TierUserData != &record->TierUserDataList[index]) return false;
    }
    return true;
}

void SeasonPassTierController::OnShow() {
    // A merge that added tiers may have moved the record's tiers: rows never keep a tier
    // that is gone, and a list made before the season's data arrived gets its rows now.
    if (!RowsFollowTheRecord()) ResetSeasonPass();
    // Rows are shown before the snap because they are created inactive and the layout skips
    // inactive children, so their positions mean nothing until then.
    for (auto& row : _tierEntityControllerList) row->Show();
    SnapToCurrentTier();
}

void SeasonPassTierController::OnHide() {
    for (auto& row : _tierEntityControllerList) row->Hide();
}

void SeasonPassTierController::OnAddEvents() {
    if (auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "OnAddEvents"))
        _subscriptions.Add(season->OnSeasonPassTierSkipSucceededEvent, this,
                           [this](Core::KEventSender, const auto&) { SnapToCurrentTier(); });
}

void SeasonPassTierController::OnRemoveEvents() {
    _subscriptions.Clear();
}

// Looks for the row by tier Id and stops at the first match. With no current tier, no view or no
// matching row the list stays where it is.
void SeasonPassTierController::SnapToCurrentTier() {
    const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "SnapToCurrentTier");
    const Data::SeasonPassTierUserData* current =
        season != nullptr ? season->GetCurrentTierUserData() : nullptr;
    SeasonPassTierView* view = View();
    if (current == nullptr || view == nullptr) return;
    for (const auto& row : _tierEntityControllerList) {
        const auto& model = row->Model();
        SeasonPassTierEntityView* rowView = row->View();
        if (!model || model->TierUserData == nullptr || model->TierUserData->Id != current->Id ||
            rowView == nullptr)
            continue;
        view->SnapTo(&Platform::RectTransform::Of(rowView->Object()), SNAP_SECONDS,
                     Platform::Ease::InOutExpo);
        return;
    }
}

}  // namespace Tessaly::Swishvale::Passes
