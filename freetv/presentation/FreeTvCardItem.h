#pragma once

#include <string>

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

namespace Tessaly::Swishvale::FreeTV {

enum class FreeTvCardItemSlotState : int { Locked = 0, Unlocked = 1 };

struct FreeTvCardItemData : Core::Behaviours::KBehaviourData {
    Common::CardId CardId = Common::CardId::CleanShot;
    Common::CardRarity CardRarity = Common::CardRarity::Common;
    int CardCount = 0;
    FreeTvCardItemSlotState State = FreeTvCardItemSlotState::Locked;
    std::string CardInfoText;
};

// One granted card of the Free TV card popup: its small picture in its rarity's frame, the
// count ("#E7524C" for none of an unlocked card, else "#70DE54") and the info line.
class FreeTvCardItem : public Core::Behaviours::KBehaviour<FreeTvCardItemData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTvCardItem"
    static constexpr const char* COUNT_NONE_COLOR = "#E7524C";
    static constexpr const char* COUNT_COLOR = "#70DE54";

    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtInfo = nullptr;
        UI::Controls::KButton* BtnCard = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The count's face colour for this count and state.
    static const char* CountColor(int count, FreeTvCardItemSlotState state);
    void SetCardCount();

protected:
    void OnShow() override;
    void OnRefresh() override { SetCardCount(); }
    void OnHide() override;

private:
    void OnBtnCardClicked() {}

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::FreeTV
