#pragma once

#include "common/CardId.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KViewTemplate.h"

namespace Tessaly::Platform {
class Image;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Cards {

struct DezaZevorYouWonItemData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    int CardCount = 0;
};

// One won card of the you-won popup: its small picture in its rarity's colour and "x" + the
// number of wins. Its button does nothing yet.
//
// Made from TEMPLATE ("DezaZevorYouWonItem").
class DezaZevorYouWonItem : public Core::Behaviours::KBehaviour<DezaZevorYouWonItemData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorYouWonItem"

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCount = nullptr;
        Tessaly::UI::Controls::KButton* BtnCard = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Cards
