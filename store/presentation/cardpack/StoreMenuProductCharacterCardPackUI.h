#pragma once

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/cardpack/StoreMenuCharacterCardPackData.h"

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

// A card of the store's card-pack screen: the pack's picture on a glow of its rarity's colour,
// its price (gems or coins beside their icon, coloured for the balance; real money as its
// localized text), its purchase button (the not-enough popup of its currency when short) and
// its info button ("CharacterCardPackInfoPopup").
class StoreMenuProductCharacterCardPackUI final
    : public Core::Behaviours::KBehaviour<StoreMenuProductPackCharacterUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductCharacterCardPackUI"
    static constexpr const char* SHAKE_ANIMATION = "StoreCharacterCardPackShakeAnimation";
    static constexpr const char* INFO_POPUP = "CharacterCardPackInfoPopup";

    struct SceneReferences {
        Components::UI::ScalableIconTextUIComponent* IconTxtVCPrice = nullptr;
        Components::UI::BorderedTextUIComponent* TxtRealPrice = nullptr;
        Platform::Image* ImgPack = nullptr;
        Platform::Image* ImgMaskPack = nullptr;
        Platform::Image* ImgGlow = nullptr;
        Tessaly::UI::Controls::KButton* BtnPurchase = nullptr;
        Tessaly::UI::Controls::KButton* BtnInfo = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    void RefreshVCPriceTextColors();
    void PlayAnimationShake();
    void OnBtnPurchaseClicked();
    void OnBtnInfoClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;

private:
    void Init();
    void RemoveListeners();
    void SetWaiting(bool on);

    Platform::Weak<Components::UI::ScalableIconTextUIComponent> _iconTxtVCPrice;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtRealPrice;
    Platform::Weak<Platform::Image> _imgPack;
    Platform::Weak<Platform::Image> _imgMaskPack;
    Platform::Weak<Platform::Image> _imgGlow;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnPurchase;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnInfo;
    Platform::Weak<Platform::AnimationPlayer> _animator;
    Platform::Weak<Platform::SceneObject> _waitingResponse;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
