#pragma once

#include "cards/presentation/CardsMenuModel.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Cards {

class CardBurnMenuView;
class DezaZevorMenuView;

// The lobby's Cards tab as far as it is built: its main screen holds the card-burn and the
// DezaZevor entry buttons ("Btn_CardsMenu_CardBurn", "Btn_CardsMenu_DezaZevor"), and the
// card-burn and DezaZevor screens lie over the whole tab, hidden until the tab's sub-menu is
// theirs. The card collection is not built yet.
//
// The object is made from TEMPLATE ("CardsMenuView").
class CardsMenuView : public Tessaly::Mvc::KView<CardsMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardsMenuView"

    // The card-burn entry button was tapped.
    Core::KEventHandler<> OnBtnCardBurnClickedEvent;
    // The DezaZevor entry button was tapped.
    Core::KEventHandler<> OnBtnDezaZevorClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* MainContainer = nullptr;
        UI::Controls::KButton* BtnCardBurn = nullptr;
        Cards::CardBurnMenuView* CardBurnMenuView = nullptr;
        UI::Controls::KButton* BtnDezaZevor = nullptr;
        Cards::DezaZevorMenuView* DezaZevorMenuView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Platform::SceneObject* MainContainer() const { return _references.MainContainer; }
    Cards::CardBurnMenuView* CardBurnMenuView() const { return _references.CardBurnMenuView; }
    UI::Controls::KButton* CardBurnButton() const { return _references.BtnCardBurn; }
    Cards::DezaZevorMenuView* DezaZevorMenuView() const { return _references.DezaZevorMenuView; }

    void OnBtnCardBurnClicked();
    void OnBtnDezaZevorClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
