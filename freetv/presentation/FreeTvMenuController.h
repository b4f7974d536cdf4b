#pragma once

#include "framework/core/KController.h"
#include "freetv/presentation/FreeTvMenuModel.h"
#include "freetv/presentation/FreeTvMenuView.h"

namespace Tessaly::Swishvale::FreeTV {

// The Free TV tab's controller; the tab's work is all its view's.
class FreeTvMenuController : public Tessaly::Mvc::KController<FreeTvMenuModel, FreeTvMenuView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::FreeTV
