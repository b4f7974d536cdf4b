#pragma once

#include <memory>

#include "framework/core/KController.h"
#include "matchmaking/presentation/MatchmakingMenuModel.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Swishvale::Lobby {
enum class MatchmakingMenu : int;
struct MatchmakingMenuChangedEventArgs;
}  // namespace Tessaly::Swishvale::Lobby

namespace Tessaly::Swishvale::Cards {
class CardSelectionMenuController;
}

namespace Tessaly::Swishvale::Matchmaking {

class OpponentSearchNormalModeController;
class OpponentSearchBlacktopController;

// Switches the matchmaking tab between its steps: the opponent search of the match's type,
// then the card selection, whose model it fills from the current OpponentInfo. Before the
// tutorial's first normal match is complete there is no card selection: the card-selection
// step covers the screen and starts the match.
//
// The lobby manager holds the current step: the set-up on show takes it (the opponent search
// without a lobby manager), and while shown the menu follows its step changes.
class MatchmakingMenuController
    : public Tessaly::Mvc::KController<MatchmakingMenuModel, MatchmakingMenuView> {
public:
    static constexpr const char* SFX_SHOW = "LobbyMatchMakingShow_SfxAudioData";

    MatchmakingMenuController();
    ~MatchmakingMenuController() override;

    // The lobby manager's OnMatchmakingMenuChangedEvent: sets the step up again.
    void OnMatchmakingMenuChanged(Core::KEventSender sender, const Lobby::MatchmakingMenuChangedEventArgs& e);

    OpponentSearchNormalModeController* NormalModeSearchController() const {
        return _opponentSearchNormalModeController.get();
    }
    OpponentSearchBlacktopController* BlacktopSearchController() const {
        return _opponentSearchBlacktopController.get();
    }
    Cards::CardSelectionMenuController* CardSelectionController() const {
        return _cardSelectionMenuController.get();
    }

    // Covers the screen, then asks the app-state manager for the match scene; `owner` names
    // the caller in the skip lines. Without the transition the match starts at once.
    static void StartMatch(const char* owner);

protected:
    void OnInit() override;
    void OnDeInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitializeInnerMVCs();
    void InitializeCardSelectionMenuMVC();
    void InitializeOpponentSearchNormalModeMVC();
    void InitializeOpponentSearchBlacktopMVC();
    void DeInitializeInnerMVCs();
    void DeInitializeCardSelectionMenuMVC();
    void DeInitializeOpponentSearchNormalModeMVC();
    void DeInitializeOpponentSearchBlacktopMVC();
    void HideInnerMVCs();

    // Hides every step, then shows `menu`'s.
    void InitMatchmakingMenuState(Lobby::MatchmakingMenu menu);
    void ShowOpponentSearch();
    void ShowOpponentSearchNormalMode();
    void ShowOpponentSearchBlacktop();
    void ShowCardSelection();

    std::unique_ptr<Cards::CardSelectionMenuController> _cardSelectionMenuController;
    std::unique_ptr<OpponentSearchNormalModeController> _opponentSearchNormalModeController;
    std::unique_ptr<OpponentSearchBlacktopController> _opponentSearchBlacktopController;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
