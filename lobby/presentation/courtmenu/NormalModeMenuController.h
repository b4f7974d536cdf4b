#pragma once

#include <memory>
#include <vector>

#include "framework/core/KController.h"
#include "lobby/presentation/courtmenu/NormalModeMenuModel.h"
#include "lobby/presentation/courtmenu/NormalModeMenuView.h"

namespace Tessaly::Swishvale::Lobby {

class NormalModeMenuCourtController;

// The court menu's controller. Its init makes one card per court of the court config, in
// list order, under the row ("Court_" + id); the cards live as long as the lobby scene. Each
// show shows every card, then scrolls: during the tutorial's auto-scroll step the row jumps
// to its end and glides back to the first court in 3 s; otherwise it snaps at once to the
// target court of CourtHelper (the first court when the target is unset or not listed, and
// nothing at all with no court), and the cards then play the unlock animations due.
class NormalModeMenuController : public Tessaly::Mvc::KController<NormalModeMenuModel, NormalModeMenuView> {
public:
    static constexpr const char* COURT_TEMPLATE = "NormalModeCourtView";
    static constexpr float TUTORIAL_SCROLL_DURATION = 3.0f;

    NormalModeMenuController();
    ~NormalModeMenuController() override;

    const std::vector<std::unique_ptr<NormalModeMenuCourtController>>& CourtControllers() const {
        return _courtControllerList;
    }
    // The row's snap has settled: every card may play its unlock animation.
    void SnapAnimationCompleted();

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    void InitializeNormalModeMenuCourtMVC();
    void DeInitializeNormalModeMenuCourtMVC();
    void InitSnap();

    std::vector<std::unique_ptr<NormalModeMenuCourtController>> _courtControllerList;
};

}  // namespace Tessaly::Swishvale::Lobby
