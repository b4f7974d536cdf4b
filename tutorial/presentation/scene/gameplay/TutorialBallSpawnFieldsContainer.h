#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "tutorial/application/scene/TutorialSpawnAreaData.h"

namespace Tessaly::Swishvale::Tutorial {

// The scene's spawn points, one per ball value; lookups take the first area of a value.
class TutorialBallSpawnFieldsContainer : public Core::Behaviours::KBehaviour<> {
public:
    const std::vector<TutorialSpawnAreaData>& TutorialSpawnAreaDataList() const {
        return _tutorialSpawnAreaDataList;
    }
    void SetSceneReferences(std::vector<TutorialSpawnAreaData> areas) {
        _tutorialSpawnAreaDataList = std::move(areas);
    }

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}

private:
    std::vector<TutorialSpawnAreaData> _tutorialSpawnAreaDataList;
};

}  // namespace Tessaly::Swishvale::Tutorial
