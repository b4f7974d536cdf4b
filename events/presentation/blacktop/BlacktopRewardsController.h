#pragma once

#include "events/presentation/blacktop/BlacktopRewardsModel.h"
#include "events/presentation/blacktop/BlacktopRewardsView.h"
#include "framework/core/KController.h"

namespace Tessaly::Swishvale::Events {

// The rewards block's controller: its view draws the model; nothing to answer.
class BlacktopRewardsController
    : public Tessaly::Mvc::KController<BlacktopRewardsModel, BlacktopRewardsView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Events
