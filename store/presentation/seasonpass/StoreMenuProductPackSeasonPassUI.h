#pragma once

#include <string>

#include "framework/core/KBehaviour.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "store/presentation/seasonpass/StoreMenuSeasonPassData.h"

namespace Tessaly::Platform {
class DateTime;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Application::Managers {
struct PurchaseSuccessEventArgs;
}

namespace Tessaly::Swishvale::Store {

// The premium season pass card: the running season's name, the premium bonus ("x10"), the
// whole days left (set up once, it does not count down), the localized price on
// "Btn_Purchase", the no-ads note (off for a valuable player) and "Btn_Info", which opens
// "SeasonPassPopup" with the card's product and the season. The purchase goes to the purchase
// manager; when this card's own product was bought, the card opens "PurchaseProcessingPopup"
// until the season record comes back (its screen closes it, see StoreMenuScreenSeasonPassUI).
class StoreMenuProductPackSeasonPassUI final
    : public Core::Behaviours::KBehaviour<StoreMenuProductPackSeasonPassUIData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "StoreMenuProductPackSeasonPassUI"
    static constexpr const char* OWNER = "StoreMenuProductPackSeasonPassUI";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* BTN_INFO = "Btn_Info";
    static constexpr const char* BTN_PURCHASE = "Btn_Purchase";

    struct SceneReferences {
        Components::UI::BorderedTextUIComponent* TxtSeasonName = nullptr;
        Components::UI::BorderedTextUIComponent* TxtDaysLeft = nullptr;
        Components::UI::BorderedTextUIComponent* TxtSeasonPassBonusValue = nullptr;
        Components::UI::BorderedTextUIComponent* TxtSeasonPassPrice = nullptr;
        Tessaly::UI::Controls::KButton* BtnInfo = nullptr;
        Tessaly::UI::Controls::KButton* BtnPurchase = nullptr;
        Platform::SceneObject* GoNoAdsContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    // "1 Day", "2 Days": the days from `now` to `endDate` rounded to the nearest whole number,
    // halves to even (2.5 days read "2 Days").
    static std::string DaysLeftText(const Platform::DateTime& endDate, const Platform::DateTime& now);

    void Init() { InitContent(); }
    void InitContent();
    void OnBtnInfoClicked();
    void OnBtnPurchaseClicked();

protected:
    void OnShow() override;
    // Only the no-ads note: whether the player is valuable may have changed.
    void OnRefresh() override;
    void OnHide() override;

private:
    void InitNoAds();
    void OnPurchaseSuccess(Core::KEventSender sender,
                           const Application::Managers::PurchaseSuccessEventArgs& e);

    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtSeasonName;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtDaysLeft;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtSeasonPassBonusValue;
    Platform::Weak<Components::UI::BorderedTextUIComponent> _txtSeasonPassPrice;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnInfo;
    Platform::Weak<Tessaly::UI::Controls::KButton> _btnPurchase;
    Platform::Weak<Platform::SceneObject> _goNoAdsContainer;
    // From the show to the hide.
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Store
