#include "tutorial/presentation/scene/gameplay/TutorialGameplayLayout.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "tutorial/presentation/scene/gameplay/TutorialBallSpawnFieldsContainer.h"
#include "tutorial/presentation/scene/gameplay/TutorialGameplayView.h"

// Placeholder layout: the play field is being built.
namespace Tessaly::Swishvale::Tutorial {

TutorialGameplayView& TutorialGameplayLayout::BuildGameplayView(Platform::SceneObject& parent) {
    return *parent.CreateChild("TutorialGameplayView")->AddBehaviour<TutorialGameplayView>();
}

TutorialBallSpawnFieldsContainer& TutorialGameplayLayout::BuildBallSpawnFields(
    Platform::SceneObject& parent) {
    return *parent.CreateChild("TutorialBallSpawnFieldsContainer")
                ->AddBehaviour<TutorialBallSpawnFieldsContainer>();
}

void TutorialGameplayLayout::PlacePoolContainer(Platform::Scene&) {}

}  // namespace Tessaly::Swishvale::Tutorial
