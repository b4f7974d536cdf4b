#pragma once

#include <memory>
#include <string>
#include <vector>

#include "contracts/BlacktopUserData.h"
#include "events/presentation/blacktop/BlacktopMenuModel.h"
#include "events/presentation/blacktop/BlacktopMenuView.h"
#include "framework/core/KController.h"
#include "framework/core/KEventArgs.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Application::Managers {
struct BlacktopActivateRequestSucceededEventArgs;
}

namespace Tessaly::Swishvale::Events {

class BlacktopCourtInfoController;
class BlacktopEntryController;
class BlacktopMenuCourtController;
struct BlacktopMenuCourtBtnEnterClickedEventArgs;
struct BlacktopMenuCourtBtnReadyClickedEventArgs;
struct BlacktopMenuCourtBtnViewClickedEventArgs;

// The Blacktop screen's controller. Its init makes one card per configured court, in the
// configuration's order, under the list ("Blacktop_Court_" + id); the cards live as long as the
// menu. Each show shows every card, then, a frame later, glides the list in 1 s (in-out expo)
// to the active court, else the first completed one, else the first card. Enter on an
// Available card opens the entry panel, Ready and View the court info panel; a successful
// activation closes the entry panel and, when a court was activated, opens its court info.
// Back sends "BlacktopReturn" and returns the play area to its main screen.
class BlacktopMenuController : public Tessaly::Mvc::KController<BlacktopMenuModel, BlacktopMenuView> {
public:
    static constexpr const char* COURT_TEMPLATE = "BlacktopCourtView";
    static constexpr const char* BTN_RETURN = "BlacktopReturn";
    static constexpr float SNAP_DURATION = 1.0f;

    BlacktopMenuController();
    ~BlacktopMenuController() override;

    const std::vector<std::unique_ptr<BlacktopMenuCourtController>>& CourtControllers() const {
        return _courtControllerList;
    }
    BlacktopEntryController* EntryController() const { return _blacktopEntryController.get(); }
    BlacktopCourtInfoController* CourtInfoController() const { return _blacktopCourtInfoController.get(); }
    // Takes the model's user data into every card; shown cards are redrawn.
    void RefreshInnerMvcData();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override { _subscriptions.Clear(); }

private:
    void InitializeCourtMVCs();
    void InitSnap();
    // The court info panel over the court, with its row of `rows` (none without one).
    void ShowCourtInfo(const std::string& courtId, const std::vector<Contracts::BlacktopCourtData>* rows);
    void OnBtnBackClicked();
    void OnCourtBtnEnterClicked(const BlacktopMenuCourtBtnEnterClickedEventArgs& e);
    void OnCourtBtnReadyClicked(const BlacktopMenuCourtBtnReadyClickedEventArgs& e);
    void OnCourtBtnViewClicked(const BlacktopMenuCourtBtnViewClickedEventArgs& e);
    void OnBlacktopActivateRequestSucceeded(
        Core::KEventSender sender, const Application::Managers::BlacktopActivateRequestSucceededEventArgs& e);

    std::vector<std::unique_ptr<BlacktopMenuCourtController>> _courtControllerList;
    std::unique_ptr<BlacktopEntryController> _blacktopEntryController;
    std::unique_ptr<BlacktopCourtInfoController> _blacktopCourtInfoController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
