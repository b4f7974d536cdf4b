#pragma once

#include <memory>

#include "cards/presentation/CardSelectionMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class CanvasGroup;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Services::Timer {
class KTimer;
}

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

class CardSelectionMenuDeckItemSlotContainerUI;
class CardSelectionMenuInventoryItemSlotContainerUI;

// The pre-match card selection: the countdown, the deck row, the inventory grid, the
// opponent's panel, the Done, Auto and waiting-for-opponent buttons, the card-select hint
// and, after the player's first match only, a highlight overlay that fades out after 5 s.
//
// Done shows the waiting button at once and raises OnBtnDoneClickedEvent only after a random
// 0 to 6 s (the opponent "choosing"); the countdown keeps running and the selection stays
// editable meanwhile. Auto raises OnBtnAutoClickedEvent at once.
class CardSelectionMenuView : public Tessaly::Mvc::KView<CardSelectionMenuModel> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardSelectionMenuView"
    static constexpr const char* HIGHLIGHT_TIMER_ID = "CardSelectionMenuView_Highlight";
    static constexpr float HIGHLIGHT_DURATION = 5.0f;
    static constexpr float HIGHLIGHT_FADE_DURATION = 0.5f;
    // Seconds the waiting-for-opponent button shows at most before Done is raised.
    static constexpr float MAX_OPPONENT_WAIT = 6.0f;

    Core::KEventHandler<> OnBtnDoneClickedEvent;
    Core::KEventHandler<> OnBtnAutoClickedEvent;

    struct SceneReferences {
        CardSelectionMenuDeckItemSlotContainerUI* DeckContainer = nullptr;
        CardSelectionMenuInventoryItemSlotContainerUI* InventoryContainer = nullptr;
        BorderedText* TxtTimer = nullptr;
        UI::Controls::KButton* BtnDone = nullptr;
        UI::Controls::KButton* BtnAuto = nullptr;
        UI::Controls::KButton* BtnWaitingForOpponent = nullptr;
        Platform::SceneObject* ClickBlocker = nullptr;
        BorderedText* TxtOpponentName = nullptr;
        BorderedText* TxtOpponentLevel = nullptr;
        BorderedText* TxtOpponentWinStreak = nullptr;
        Platform::Text* TxtPoints1 = nullptr;
        Platform::Text* TxtPoints2 = nullptr;
        Platform::Text* TxtPoints3 = nullptr;
        Platform::SceneObject* CardSelectInfo = nullptr;
        Platform::CanvasGroup* HighlightOverlay = nullptr;
        // Where the opponent's avatar view goes.
        Platform::SceneObject* AvatarContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    CardSelectionMenuDeckItemSlotContainerUI* DeckContainer() const { return _references.DeckContainer; }
    CardSelectionMenuInventoryItemSlotContainerUI* InventoryContainer() const {
        return _references.InventoryContainer;
    }

    // The hint shows only while more cards may be chosen and the highlight is not shown.
    void RefreshCardSelectInfo(int selectedCount);
    void SetTimerText(const std::string& text);
    void ActivateClickBlocker();

    void OnBtnDoneClicked();
    void OnBtnAutoClicked();
    void OnBtnWaitingForOpponentClicked() {}

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitOpponentContent();
    void InitHighlight();
    void OnHighlightTimerStop(Services::Timer::KTimer& timer, float elapsed);
    bool IsHighlightActive() const;
    void SetHintShown(bool shown);

    SceneReferences _references;
    std::shared_ptr<Services::Timer::KTimer> _highlightTimer;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
