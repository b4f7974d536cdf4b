#pragma once

#include "events/presentation/blacktop/BlacktopCourtRewardModel.h"
#include "events/presentation/blacktop/BlacktopCourtRewardView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Events {

// A court reward card's controller: its owner shows it and de-initialises it; the card
// answers nothing.
class BlacktopCourtRewardController
    : public Tessaly::Mvc::KController<BlacktopCourtRewardModel, BlacktopCourtRewardView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Events
