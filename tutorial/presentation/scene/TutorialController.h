#pragma once

#include <optional>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"
#include "tutorial/application/scene/TutorialSpawnAreaData.h"

namespace Tessaly::Swishvale::Tutorial {

// The tutorial scene screen's controller as the scene's logic reaches it: the live one
// through Instance, and the scene geometry it owns (the spawn points of its ball spawn
// fields and the hoop's clean-shot point). It holds only that geometry so far; the screen
// itself (its view, buttons and bars) comes with the screen.
class TutorialController : public Platform::Trackable {
public:
    // The live controller, or nullptr.
    static TutorialController* Instance() { return _instance.Get(); }

    TutorialController() = default;
    ~TutorialController() override;
    TutorialController(const TutorialController&) = delete;
    TutorialController& operator=(const TutorialController&) = delete;

    // Becomes the live controller.
    void Init();
    // Stops being the live controller (when it is).
    void DeInit();

    // The scene's stand-in for the references set in the editor.
    void SetSceneGeometry(std::vector<TutorialSpawnAreaData> spawnAreas, Platform::Vec3 cleanShotPoint);

    const std::vector<TutorialSpawnAreaData>& SpawnAreaDataList() const { return _spawnAreaDataList; }
    // None until the scene's hoop is known.
    std::optional<Platform::Vec3> CleanShotPoint() const { return _cleanShotPoint; }

private:
    static inline Platform::Weak<TutorialController> _instance;

    std::vector<TutorialSpawnAreaData> _spawnAreaDataList;
    std::optional<Platform::Vec3> _cleanShotPoint;
};

}  // namespace Tessaly::Swishvale::Tutorial
