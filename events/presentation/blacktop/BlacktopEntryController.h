#pragma once

#include <memory>

#include "events/presentation/blacktop/BlacktopEntryModel.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Events {

class BlacktopRewardsController;

// The entry panel's controller. Enter checks the coins (too few open the not-enough-coins
// popup and send nothing), then the manager's own rule, and only then asks the backend to
// activate the court; every refusal and a failed reply take the waiting marker away. The
// Blacktop menu hears the success and closes the panel.
class BlacktopEntryController : public Tessaly::Mvc::KController<BlacktopEntryModel, BlacktopEntryView> {
public:
    BlacktopEntryController();
    ~BlacktopEntryController() override;

    const BlacktopRewardsController* RewardsController() const { return _blacktopRewardsController.get(); }
    // Init(model, view) of the triplet stays beside the panel's own Init.
    using Tessaly::Mvc::KController<BlacktopEntryModel, BlacktopEntryView>::Init;
    // The court's rewards into the block, which is shown.
    void Init();

    void OnBtnEnterClicked();
    void OnBtnHideClicked();

protected:
    void OnInit() override { InitializeInnerMVCs(); }
    void OnDeInit() override { DeInitializeInnerMVCs(); }
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void DeInitializeInnerMVCs() { DeInitializeBlacktopRewardsMVC(); }
    void DeInitializeBlacktopRewardsMVC();
    void SetWaitingResponseActive(bool active);

    std::unique_ptr<BlacktopRewardsController> _blacktopRewardsController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
