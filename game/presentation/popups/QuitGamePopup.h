#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "game/presentation/popups/QuitGamePopupData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Data {
struct CourtConfigInfoData;
}

namespace Tessaly::Swishvale::Game {

class GameStateManager;
struct TurnFinishedEventArgs;

// "QuitGamePopup": asks the player whether to leave the running match and says what it
// costs (the entry fee of a normal court and the win streak; only the streak in Blacktop).
// While it is open the player's cards cannot be used; the clock runs on. It closes by
// itself when the match ends. Quit covers the screen and, once covered, stops the combo
// flame loop, stops the match clock and has the app-state manager count the match as lost
// and return to the lobby.
class QuitGamePopup : public Tessaly::UI::KPopup<QuitGamePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "QuitGamePopup"

    static constexpr const char* COMBO_FLAME_LOOP_CLIP = "GameComboFlameLoop_SfxAudioData";
    static constexpr const char* INFO_FIRST = "IF YOU LEAVE THE GAME\n";
    static constexpr const char* INFO_STREAK = "YOUR CURRENT WIN STREAK";
    static constexpr const char* INFO_STREAK_ONLY = "YOU WILL LOSE YOUR CURRENT WIN STREAK";

    // --- scene references, set by the popup's template ---
    void SetReferences(Components::UI::BorderedTextUIComponent* txtInfo,
                       Tessaly::UI::Controls::KButton* btnQuit, Tessaly::UI::Controls::KButton* btnCancel);

    // Holds the cards and writes what leaving costs.
    void Init();
    void OnBtnQuitClicked();
    void OnBtnCancelClicked();

    // What leaving the current match costs: a normal court's fee in coins ("GO") or gems
    // ("GM") and the streak; in Blacktop, or for a normal court whose fee is unknown, only
    // the streak.
    static std::string InfoText();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnTurnFinished(Core::KEventSender sender, const TurnFinishedEventArgs& e);
    // The covered screen's steps, in order; the popup may be gone by then.
    static void QuitWhenCovered();

    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtInfo;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnQuit;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnCancel;
    // The state manager the turn-finished subscription went to, so the same one is left.
    bool _isSubscribed = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Game
