#pragma once

#include "framework/core/KBehaviour.h"
#include "platform/core/Lifetime.h"
#include "store/presentation/currency/StoreMenuProductPackData.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI

namespace Tessaly::Swishvale::Store {

// The gem pack card and the gold pack card are twins: amount beside the currency icon, the
// pack's picture, its localized price on the purchase button and the bonus over the
// smallest pack. `TKind` names what differs (the data record, the icon, the picture, the
// bonus): GemPackKind or GoldPackKind. The store's screens make the cards; the purchase
// success popup and the not-enough popups show one card with data of their own and may make
// its purchase button inactive.
template <typename TKind>
class StoreMenuProductPackCurrencyUI : public Core::Behaviours::KBehaviour<typename TKind::Data> {
public:
    static constexpr const char* LIGHTSWEEP_ANIMATION = "StoreCurrencyLightsweepLoopAnimation";

    struct SceneReferences {
        // The amount with the small bordered currency icon.
        Components::UI::ScalableIconTextUIComponent* Amount = nullptr;
        // Only the gem card has it; nothing writes it.
        Components::UI::BorderedTextUIComponent* TxtAmount = nullptr;
        Components::UI::BorderedTextUIComponent* TxtPrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtBonusPercent = nullptr;
        Platform::SceneObject* GoBonusContainer = nullptr;
        Platform::Image* ImgIcon = nullptr;
        Platform::SceneObject* BestOfferContainer = nullptr;
        Tessaly::UI::Controls::KButton* BtnPurchase = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The card's purchase button; a host popup makes it inactive so its own button takes the tap.
    Tessaly::UI::Controls::KButton* BtnPurchase() const { return _btnPurchase.Get(); }

    // The light sweep across the card, once.
    void PlayAnimationLightsweep();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void Init();
    void OnBtnPurchaseClick();

    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _amount;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtAmount;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtPrice;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtBonusPercent;
    Platform::Weak<Platform::SceneObject> _goBonusContainer;
    Platform::Weak<Platform::Image> _imgIcon;
    Platform::Weak<Platform::SceneObject> _bestOfferContainer;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnPurchase;
    Platform::Weak<Platform::AnimationPlayer> _animator;
};

// What the gem card takes from the gem packs.
struct GemPackKind {
    using Data = StoreMenuProductPackGemUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackGemUI";
};

// What the gold card takes from the gold packs.
struct GoldPackKind {
    using Data = StoreMenuProductPackGoldUIData;
    static constexpr const char* OWNER = "StoreMenuProductPackGoldUI";
};

extern template class StoreMenuProductPackCurrencyUI<GemPackKind>;
extern template class StoreMenuProductPackCurrencyUI<GoldPackKind>;

}  // namespace Tessaly::Swishvale::Store
