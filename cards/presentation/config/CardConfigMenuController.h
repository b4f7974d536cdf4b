#pragma once

#include "cards/presentation/config/CardConfigMenuModel.h"
#include "cards/presentation/config/CardConfigMenuView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Cards {

// The card tuning editor's controller: the view does all the work, so its hooks are empty. The
// cards tab makes it over the view placed in the tab and shows it only in a developer build.
class CardConfigMenuController : public Tessaly::Mvc::KController<CardConfigMenuModel, CardConfigMenuView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Cards
