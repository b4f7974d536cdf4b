#pragma once

#include <string>
#include <vector>

#include "cards/presentation/config/CardConfigMenuModel.h"
#include "common/CardId.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

class CardConfigMenuInfoUI;
class CardConfigMenuSelectionUI;
struct CardConfigSelectionBtnSelectClickedEventArgs;

// The card tuning editor over the cards tab: one button per card (CleanShot to Magnet), made
// on the first show and given fresh data on every later one, the panel of the chosen card, and
// Reset All and Exit (back to Home). Hiding it hides the buttons, then the panel.
//
// The object is made from TEMPLATE ("CardConfigMenuView").
class CardConfigMenuView : public Tessaly::Mvc::KView<CardConfigMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardConfigMenuView"

    struct SceneReferences {
        Platform::SceneObject* SelectionUIContainer = nullptr;
        // The card button's object template.
        std::string CardConfigSelectionUIPrefab;
        Cards::CardConfigMenuInfoUI* CardConfigMenuInfoUI = nullptr;
        UI::Controls::KButton* BtnResetAll = nullptr;
        UI::Controls::KButton* BtnExit = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // Empty until the first show.
    const std::vector<CardConfigMenuSelectionUI*>& CardConfigSelectionUIList() const {
        return _cardConfigSelectionUIList;
    }

    void ChangeInfoUIState(Common::CardId cardId);
    void OnBtnResetAllClicked();
    void OnBtnExitClicked();
    void OnBtnSelectClicked(Core::KEventSender sender, const CardConfigSelectionBtnSelectClickedEventArgs& e);

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitSelectionUIList();

    SceneReferences _references;
    std::vector<CardConfigMenuSelectionUI*> _cardConfigSelectionUIList;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
