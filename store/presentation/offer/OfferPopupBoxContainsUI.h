#pragma once

#include "common/KStoreProductData.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"

namespace Tessaly::Platform {
class Text;
}

namespace Tessaly::Swishvale::Store {

struct OfferPopupBoxContainsUIData : Core::Behaviours::KBehaviourData {
    // Item ids with their counts, as the offer product lists them.
    Backend::OfferStoreProductData::ItemList BoxIdList;
};

// What all the boxes of a chest deal hold at most together: cards, gold and gems, each box's
// prize tables counted as many times as the deal holds the box. Items that are no store box
// add nothing.
class OfferPopupBoxContainsUI : public Core::Behaviours::KBehaviour<OfferPopupBoxContainsUIData> {
public:
    struct SceneReferences {
        Platform::Text* TxtCards = nullptr;
        Platform::Text* TxtGold = nullptr;
        Platform::Text* TxtGems = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override {}

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Store
