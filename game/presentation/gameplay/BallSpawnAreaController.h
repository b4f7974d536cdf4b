#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "game/application/data/SpawnAreaData.h"

namespace Tessaly::Swishvale::Game {

// The court's spawn bands as the play field's template set them: one horizontal band and
// one locked spot per hoop side, one shared vertical band. The match reads them, never
// changes them (Config's spawn-area accessors hand out these lists).
class BallSpawnAreaController : public Core::Behaviours::KBehaviour<> {
public:
    std::vector<HorizontalSpawnAreaData>& HorizontalUserBallSpawnAreas() {
        return _horizontalUserBallSpawnAreas;
    }
    VerticalSpawnAreaData& VerticalBallSpawnArea() { return _verticalBallSpawnArea; }
    std::vector<Locked3PtsSpawnAreaData>& Locked3PtsSpawnPositionDatas() {
        return _locked3PtsSpawnPositionDatas;
    }

    // --- set by the play field's template ---
    void SetSceneReferences(std::vector<HorizontalSpawnAreaData> horizontal, VerticalSpawnAreaData vertical,
                            std::vector<Locked3PtsSpawnAreaData> locked);

protected:
    void OnSetData(const Core::Behaviours::KObject&) override {}
    void OnShow() override {}
    void OnRefresh() override {}
    void OnHide() override {}

private:
    std::vector<HorizontalSpawnAreaData> _horizontalUserBallSpawnAreas;
    VerticalSpawnAreaData _verticalBallSpawnArea;
    std::vector<Locked3PtsSpawnAreaData> _locked3PtsSpawnPositionDatas;
};

}  // namespace Tessaly::Swishvale::Game
