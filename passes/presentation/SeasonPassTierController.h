#pragma once

#include <memory>
#include <vector>

#include "framework/core/KController.h"
#include "passes/presentation/SeasonPassTierModel.h"
#include "passes/presentation/SeasonPassTierView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Passes {

class SeasonPassTierEntityController;

// The tier list: one row per tier of the season record, in the record's order, built at init
// and rebuilt by ResetSeasonPass, or by a show that finds the record's tiers no longer those
// of its rows (tiers added after the build). Every show shows the rows and then, two frames later,
// scrolls to the current tier's row over 1 s (in-out expo); so does every tier skip. Without a
// row for the current tier there is nothing to scroll to.
class SeasonPassTierController : public Tessaly::Mvc::KController<SeasonPassTierModel, SeasonPassTierView> {
public:
    static constexpr const char* ROW_TEMPLATE = "SeasonPassTierEntityView";
    static constexpr float SNAP_SECONDS = 1.0f;

    SeasonPassTierController();
    ~SeasonPassTierController() override;

    // The rows destroyed and built again for the model's record; they are not shown.
    void ResetSeasonPass();
    void SnapToCurrentTier();
    const std::vector<std::unique_ptr<SeasonPassTierEntityController>>& TierEntityControllers() const {
        return _tierEntityControllerList;
    }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeTierEntityMVCs();
    void DeInitializeTierEntityMVCs();
    // Every row stands for the tier at its place in the record's list.
    bool RowsFollowTheRecord() const;

    std::vector<std::unique_ptr<SeasonPassTierEntityController>> _tierEntityControllerList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Passes
