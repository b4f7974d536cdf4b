#pragma once

#include <memory>
#include <vector>

#include "framework/core/KController.h"
#include "passes/presentation/DailyPassMenuModels.h"
#include "passes/presentation/DailyPassTierListView.h"

namespace Tessaly::Swishvale::Passes {

class DailyPassTierEntityController;

// A pass menu's tier list: on show one row per configured tier of the pass, in order, each
// with the player's tier of the same Id; two frames later it scrolls to the current tier.
// Hiding de-initialises and destroys the rows, so the next show builds them from the data of
// that moment.
class DailyPassTierListController
    : public Tessaly::Mvc::KController<DailyPassTierListModel, DailyPassTierListView> {
public:
    DailyPassTierListController();
    ~DailyPassTierListController() override;

    const std::vector<std::unique_ptr<DailyPassTierEntityController>>& Rows() const { return _rows; }
    // After a claim: every row reads its tier again.
    void RefreshRows();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnDeInit() override { Release(); }
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void Release();
    void SnapToCurrentTier();

    std::vector<std::unique_ptr<DailyPassTierEntityController>> _rows;
};

class WorldTourTierController : public DailyPassTierListController {};
class CasinoRoyaleTierController : public DailyPassTierListController {};

}  // namespace Tessaly::Swishvale::Passes
