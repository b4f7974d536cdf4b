#pragma once

#include "framework/core/KBehaviour.h"
#include "lobby/presentation/levelup/LevelUpPopupCardItemData.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class Button;
class Image;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Lobby {

// One new card of the level-up popup: the card's small picture on a frame tinted by its
// rarity, the "YOU GOT" line above and the copies below. Tapping it does nothing.
class LevelUpPopupCardItem : public Core::Behaviours::KBehaviour<LevelUpPopupCardItemData> {
public:
    // The item's object template, copied under the popup's card row once per new card.
    static constexpr const char* TEMPLATE_NAME = "LevelUpPopupCardItem";
    static void RegisterTemplate();

    // Picture, frame tint and the two texts from the data.
    void Init();

    // --- scene references, set by the item's template ---
    struct SceneReferences {
        Platform::Image* ImgCard = nullptr;
        Platform::Image* ImgCardFrame = nullptr;
        Components::UI::BorderedTextUIComponent* TxtInfo = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCardAmount = nullptr;
        Platform::Button* BtnCard = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override { Init(); }
    void OnHide() override {}

private:
    Platform::Weak<Platform::Image> _imgCard;
    Platform::Weak<Platform::Image> _imgCardFrame;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtInfo;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtCardAmount;
    Platform::Weak<Platform::Button> _btnCard;
};

}  // namespace Tessaly::Swishvale::Lobby
