#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/box/StoreMenuBoxData.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI

namespace Tessaly::Swishvale::Store {

// A box card of the store's box screen: the box's name and picture, its price beside the gem
// or coin icon, white while the balance of that currency covers it and red when not; buys
// the box, or opens the not-enough popup of its currency; its info button opens
// "BoxPurchaseInfoPopup" for the box.
class StoreMenuProductPackBoxUI final : public Core::Behaviours::KBehaviour<StoreMenuProductPackBoxUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackBoxUI"
    static constexpr const char* JUMPING_ANIMATION = "StoreBoxesJumpingAnimation";
    static constexpr const char* BOX_PURCHASE_INFO_POPUP = "BoxPurchaseInfoPopup";

    struct SceneReferences {
        Components::UI::ScalableIconTextUIComponent* PriceScalableIconTextUI = nullptr;
        Components::UI::BorderedTextUIComponent* TxtName = nullptr;
        Platform::Image* ImgIcon = nullptr;
        Platform::Image* ImgBoxShadow = nullptr;
        Tessaly::UI::Controls::KButton* BtnPurchase = nullptr;
        Tessaly::UI::Controls::KButton* BtnInfo = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // The shown name: the product's Name without its last four characters (" Box"), in
    // capitals; a name of fewer than four characters shows nothing.
    static std::string ShownName(const std::string& productName);

    // Colours the price for the balance of its currency.
    void InitButtonTexts();
    void PlayBoxAnimation();
    void OnBtnPurchaseClick();
    void OnBtnInfoClick();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void Fill();
    void RemoveListeners();

    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _priceScalableIconTextUI;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtName;
    Platform::Weak<Platform::Image> _imgIcon;
    Platform::Weak<Platform::Image> _imgBoxShadow;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnPurchase;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnInfo;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
