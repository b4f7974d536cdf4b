#pragma once

#include "framework/core/KController.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayModel.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"

namespace Tessaly::Swishvale::Tutorial {

// Turns the ball module's and the step machine's events into calls on the play field.
class TutorialGameplayController
    : public Tessaly::Mvc::KController<TutorialGameplayModel, TutorialGameplayView> {
protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}
};

}  // namespace Tessaly::Swishvale::Tutorial
