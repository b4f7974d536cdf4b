#pragma once

#include <string>

#include "common/BoxRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Store {

struct OfferPopupBoxTitleInfoUIData : Core::Behaviours::KBehaviourData {
    std::string Name;
    Common::BoxRarity Rarity = Common::BoxRarity::Common;
    int Amount = 0;
};

// One box of a chest deal: its name and rarity in the rarity's colour, the frame in that
// colour and "x2" beside it when the deal holds more than one.
class OfferPopupBoxTitleInfoUI : public Core::Behaviours::KBehaviour<OfferPopupBoxTitleInfoUIData> {
public:
    struct SceneReferences {
        Platform::Text* TxtBoxName = nullptr;
        Platform::Text* TxtBoxRarity = nullptr;
        Platform::Image* ImgFrame = nullptr;
        Platform::Text* TxtAmount = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override { InitContent(); }
    void OnRefresh() override { InitContent(); }
    void OnHide() override {}

private:
    void InitContent();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Store
