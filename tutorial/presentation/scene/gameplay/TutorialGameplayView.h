#pragma once

#include "framework/core/KView.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayModel.h"

namespace Tessaly::Swishvale::Tutorial {

class TutorialHoop;

// The tutorial's play field: ground, shoot lines, ball container, hoop and the two lines.
class TutorialGameplayView : public Tessaly::Mvc::KView<TutorialGameplayModel> {
public:
    TutorialHoop* Hoop() const { return _tutorialHoop; }

protected:
    void OnShow() override {}
    void OnHide() override {}
    void OnAddEvents() override {}
    void OnRemoveEvents() override {}

private:
    TutorialHoop* _tutorialHoop = nullptr;
};

}  // namespace Tessaly::Swishvale::Tutorial
