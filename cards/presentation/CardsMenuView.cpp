#include "cards/presentation/CardsMenuView.h"

#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"

namespace Tessaly::Swishvale::Cards {

void CardsMenuView::OnAddEvents() {
    if (UI::Controls::KButton* button = _references.BtnCardBurn)
        button->AddOnClickListener([self = Platform::Weak<CardsMenuView>(this)] {
            if (CardsMenuView* view = self.Get()) view->OnBtnCardBurnClicked();
        });
    if (UI::Controls::KButton* button = _references.BtnDezaZevor)
        button->AddOnClickListener([self = Platform::Weak<CardsMenuView>(this)] {
            if (CardsMenuView* view = self.Get()) view->OnBtnDezaZevorClicked();
        });
}

void CardsMenuView::OnRemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnCardBurn) button->RemoveOnClickListener();
    if (UI::Controls::KButton* button = _references.BtnDezaZevor) button->RemoveOnClickListener();
}

void CardsMenuView::OnBtnCardBurnClicked() {
    Extensions::KExtensions::Raise(OnBtnCardBurnClickedEvent, this);
}

void CardsMenuView::OnBtnDezaZevorClicked() {
    Extensions::KExtensions::Raise(OnBtnDezaZevorClickedEvent, this);
}

}  // namespace Tessaly::Swishvale::Cards
