#include "tutorial/presentation/scene/TutorialController.h"

#include <utility>

namespace Tessaly::Swishvale::Tutorial {

TutorialController::~TutorialController() {
    DeInit();
}

void TutorialController::Init() {
    _instance = Platform::Weak<TutorialController>(this);
}

void TutorialController::DeInit() {
    if (_instance.Get() == this) _instance = {};
}

void TutorialController::SetSceneGeometry(std::vector<TutorialSpawnAreaData> spawnAreas,
                                          Platform::Vec3 cleanShotPoint) {
    _spawnAreaDataList = std::move(spawnAreas);
    _cleanShotPoint = cleanShotPoint;
}

}  // namespace Tessaly::Swishvale::Tutorial
