/*
 * Builds one row for each tier of the pass config, in config order, shows them and scrolls to the
 * player's current tier. Each row's model joins a tier's config with the player's entry of the
 * same Id. The controller keeps the rows until Release, which runs at hide and before every build,
 * and RefreshRows just passes the call on to them.
 */
#include "passes/presentation/DailyPassTierListController.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "passes/application/DailyPassManager.h"
#include "passes/presentation/DailyPassTierEntityController.h"
#include "passes/presentation/DailyPassTierEntityView.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Passes {
namespace {
constexpr const char* OWNER = "DailyPassTierListController";
}

// Defined where the row controller's header is included, so the code that cleans up _rows is
// compiled with the complete type.
DailyPassTierListController::DailyPassTierListController() = default;
DailyPassTierListController::~DailyPassTierListController() = default;

void DailyPassTierListController::OnShow() {
    // Runs before the checks below, so a repeated show never doubles the rows, and a show that
    // stops early for lack of a model or config leaves no old ones behind.
    Release();
    DailyPassTierListView* view = View();
    if (!_model || view == nullptr || view->References().Container == nullptr) return;
    const Data::DailyPassUserData& pass = _model->DailyPassUserData;
    if (pass.Config == nullptr) return;
    DailyPassTierEntityView::TEMPLATE.Register();
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (const Data::DailyPassTierConfigData& tier : pass.Config->TierDataList) {
        Platform::SceneObject* row = Platform::ObjectTemplates::Instantiate(view->References().RowTemplate,
                                                                            view->References().Container);
        DailyPassTierEntityView* rowView = row != nullptr ? row->Get<DailyPassTierEntityView>() : nullptr;
        if (rowView == nullptr) continue;  // the instantiation logged what it missed
        row->SetActive(false);
        row->SetName("Tier_" + std::to_string(tier.Id));
        auto model = factory.CreateModel<DailyPassTierEntityModel>();
        model->DailyPassType = pass.DailyPassType;
        // Points into the config's own list, so that list must not be freed or rebuilt while the
        // rows exist.
        model->TierConfigData = &tier;
        // Set before the search so that a tier the player has no entry for still carries its Id.
        // For tier 4 without an entry, the row's Refresh can later find one by that 4.
        model->TierUserData.Id = tier.Id;
        for (const Data::DailyPassTierUserData& own : pass.TierUserDataList)
            if (own.Id == tier.Id) model->TierUserData = own;
        _rows.push_back(factory.CreateController<DailyPassTierEntityController>(model, rowView));
    }
    for (const auto& row : _rows) row->Show();
    SnapToCurrentTier();
}

void DailyPassTierListController::SnapToCurrentTier() {
    const auto* manager = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "SnapToCurrentTier");
    const Data::DailyPassTierUserData* current =
        manager != nullptr ? manager->GetCurrentTierUserData(_model->DailyPassUserData.DailyPassType)
                           : nullptr;
    DailyPassTierListView* view = View();
    if (current == nullptr || view == nullptr) return;
    for (const auto& row : _rows) {
        DailyPassTierEntityView* rowView = row->View();
        // TierConfigData is read without a check because OnShow sets it for every row it adds.
        if (rowView != nullptr && row->Model() && row->Model()->TierConfigData->Id == current->Id)
            return view->SnapTo(&Platform::RectTransform::Of(rowView->Object()));
    }
}

void DailyPassTierListController::OnHide() {
    Release();
}

void DailyPassTierListController::Release() {
    for (const auto& row : _rows) {
        // Taken before DeInit, so the scene object can still be reached and destroyed whatever
        // DeInit does to the row's link to its view.
        DailyPassTierEntityView* view = row->View();
        row->DeInit();
        if (view != nullptr) Platform::SceneObject::Destroy(&view->Object());
    }
    _rows.clear();
}

void DailyPassTierListController::RefreshRows() {
    // Existing rows reread their own tier; none are added or removed, and the list does not
    // scroll.
    for (const auto& row : _rows) row->Refresh();
}

}  // namespace Tessaly::Swishvale::Passes
