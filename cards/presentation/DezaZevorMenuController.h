#pragma once

#include <memory>

#include "cards/presentation/DezaZevorMenuModel.h"
#include "cards/presentation/DezaZevorMenuView.h"
#include "framework/core/KController.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Cards {

class DezaZevorEntryController;
class DezaZevorGameplayController;

// The DezaZevor screen's controller: shows the board while a run is active and the entry
// screen otherwise, and swaps them as a run starts and ends.
class DezaZevorMenuController : public Tessaly::Mvc::KController<DezaZevorMenuModel, DezaZevorMenuView> {
public:
    DezaZevorMenuController();
    ~DezaZevorMenuController() override;

    DezaZevorEntryController* EntryController() const { return _dezaZevorEntryController.get(); }
    DezaZevorGameplayController* GameplayController() const { return _dezaZevorGameplayController.get(); }

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void ShowEntry();
    void OnDezaZevorGameplayStarted(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDezaZevorGameplayFinished(Core::KEventSender sender, const Core::KEventArgs& e);

    std::unique_ptr<DezaZevorEntryController> _dezaZevorEntryController;
    std::unique_ptr<DezaZevorGameplayController> _dezaZevorGameplayController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
