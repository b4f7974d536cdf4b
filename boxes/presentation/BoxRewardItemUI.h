#pragma once

#include <string>

#include "boxes/presentation/BoxRewardItemUIData.h"
#include "common/CardRarity.h"
#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Lobby {

// One reward card of the box reward popup: the card picture (coins and gems have cards of
// their own, "Coin" and "Gem"), the frame tinted by the card's rarity, and the amount. In
// the one-at-a-time view it also plays the rarity show once it has arrived.
class BoxRewardItemUI : public Core::Behaviours::KBehaviour<BoxRewardItemUIData> {
public:
    // The item's object template, made under the popup's containers.
    static constexpr const char* TEMPLATE_NAME = "BoxRewardItemUI";
    static void RegisterTemplate();

    static constexpr const char* IDLE_STATE = "BoxRewardItemIdle";
    static constexpr const char* RARE_ANIMATION = "BoxRewardItemRareAnimation";
    static constexpr const char* EPIC_ANIMATION = "BoxRewardItemEpicAnimation_Arrive";

    // Picture, frame tint and amount from the data.
    void Init();
    // The rarity show of a reward that has just arrived: nothing for common cards and
    // currencies; for rare and epic cards the rarity line and the glow in its colour.
    void PlayRewardCardAnimation();

    // The rarity the show uses: the card's configured rarity when CardId names a card,
    // Common otherwise (coins, gems, a card without configuration).
    Common::CardRarity RewardRarity() const;
    // "x3" for cards, "+150" for coins and gems.
    static std::string AmountText(const Data::BoxRewardData& reward);
    // "<color=#9D65F1>RARE" / "<color=#EC008C>EPIC"; the empty text for Common.
    static std::string RarityText(Common::CardRarity rarity);

    // --- scene references, set by the item's template ---
    void SetSceneReferences(Platform::Image* imgCard, Platform::Image* imgCardFrame,
                            Components::UI::BorderedTextUIComponent* txtAmount,
                            Platform::AnimationPlayer* animator, Platform::Text* txtRarity,
                            Platform::SceneObject* goTxtRarityContainer, Platform::Image* imgCardRarityGlow);

protected:
    void OnShow() override { Init(); }
    void OnRefresh() override { Init(); }
    void OnHide() override {}

private:
    Platform::Weak<Platform::Image> _imgCard;
    Platform::Weak<Platform::Image> _imgCardFrame;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtAmount;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Weak<Platform::Text> _txtRarity;
    Platform::Weak<Platform::SceneObject> _goTxtRarityContainer;
    Platform::Weak<Platform::Image> _imgCardRarityGlow;
};

}  // namespace Tessaly::Swishvale::Lobby
