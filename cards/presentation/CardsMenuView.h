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

// The lobby's Cards tab as far as it is built: its main screen holds the card-burn entry
// button ("Btn_CardsMenu_CardBurn"), and the card-burn screen lies over the whole tab, hidden
// until the tab's sub-menu is CardBurn. The card collection and the DezaZevor screen are not
// built yet.
//
// The object is made from TEMPLATE ("CardsMenuView").
class CardsMenuView : public Tessaly::Mvc::KView<CardsMenuModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "CardsMenuView"

    // The card-burn entry button was tapped.
    Core::KEventHandler<> OnBtnCardBurnClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* MainContainer = nullptr;
        UI::Controls::KButton* BtnCardBurn = nullptr;
        Cards::CardBurnMenuView* CardBurnMenuView = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }

    Platform::SceneObject* MainContainer() const { return _references.MainContainer; }
    Cards::CardBurnMenuView* CardBurnMenuView() const { return _references.CardBurnMenuView; }
    UI::Controls::KButton* CardBurnButton() const { return _references.BtnCardBurn; }

    void OnBtnCardBurnClicked();

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
