#pragma once

namespace Tessaly::Platform {
class Scene;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Tutorial {

class TutorialBallSpawnFieldsContainer;
class TutorialGameplayView;

// The tutorial screen's template builds its play field through these.
struct TutorialGameplayLayout {
    TutorialGameplayLayout() = delete;

    // The play field under `parent`: ground, shoot lines, ball container, hoop with its net,
    // the aim line and the guide line.
    static TutorialGameplayView& BuildGameplayView(Platform::SceneObject& parent);
    // The three spawn points, one per ball value.
    static TutorialBallSpawnFieldsContainer& BuildBallSpawnFields(Platform::SceneObject& parent);
    // The scene's ball pool, a root of the scene.
    static void PlacePoolContainer(Platform::Scene& scene);
};

}  // namespace Tessaly::Swishvale::Tutorial
