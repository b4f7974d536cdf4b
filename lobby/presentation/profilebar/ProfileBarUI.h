#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KEventHandler.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Lobby {

class XpBarUI;
class CoinBarUI;
class GemBarUI;
class CrownBarUI;
class RingBarUI;
class WinStreakBarUI;
class NewsletterBarUI;
class ConnectBarUI;
class DailyRewardsBarUI;
struct StoreStateChangedEventArgs;

// The strip of bars along the top of the lobby. Which bars show follows the lobby's
// navigation state, recomputed on every navigation change; while the store overlay is open
// it shows the store's back button with the coin and gem bars instead, until the store
// closes. The lobby view shows and hides it and listens to its connect event.
class ProfileBarUI : public Core::Behaviours::KBehaviour<> {
public:
    static constexpr const char* OBJECT_NAME = "ProfileBarUI";

    // Re-raised when the connect bar is tapped (the lobby view listens).
    Core::KEventHandler<> OnBtnConnectClickedEvent;

    struct SceneReferences {
        XpBarUI* XpBar = nullptr;
        CoinBarUI* CoinBar = nullptr;
        GemBarUI* GemBar = nullptr;
        CrownBarUI* CrownBar = nullptr;
        RingBarUI* RingBar = nullptr;
        WinStreakBarUI* WinStreakBar = nullptr;
        NewsletterBarUI* NewsletterBar = nullptr;
        ConnectBarUI* ConnectBar = nullptr;
        DailyRewardsBarUI* DailyRewardsBar = nullptr;
        // Holds the store's back button; on only in the store layout.
        Platform::SceneObject* BackButtonContainer = nullptr;
        UI::Controls::KButton* BtnBack = nullptr;
    };

    // Builds the strip (object "ProfileBarUI") under `parent`, hidden; the lobby root shows it.
    static ProfileBarUI* Build(Platform::SceneObject& parent);

    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The bars the navigation state asks for; every other bar and the back button hidden.
    // The win-streak bar is left as it is.
    void InitContent();
    // The back button and every bar but the win-streak bar hidden (the Blacktop entry
    // animation).
    void HideProfileBarUI();

    // Each shows its bar when true and hides it when false.
    void SetXpBarUIVisibility(bool visible);
    void SetCoinBarUIVisibility(bool visible);
    void SetGemBarUIVisibility(bool visible);
    void SetCrownBarUIVisibility(bool visible);
    void SetRingBarUIVisibility(bool visible);
    void SetWinStreakBarUIVisibility(bool visible);
    void SetNewsletterBarUIVisibility(bool visible);
    // Shows only when asked and the player is not logged in with Facebook.
    void SetConnectBarUIVisibility(bool visible);
    // Shows only when asked and the daily rewards may be shown.
    void SetDailyRewardsUIVisibility(bool visible);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    // The eight bars InitContent picks from, hidden.
    void HideBars();
    void SetBackButtonVisibility(bool visible);
    void AddEvents();
    void RemoveEvents();
    void OnStoreStateChanged(Core::KEventSender sender, const StoreStateChangedEventArgs& e);
    void OnConnectBarClicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBtnBackClicked();

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
