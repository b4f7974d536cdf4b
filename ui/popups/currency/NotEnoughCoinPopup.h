#pragma once

#include "common/AdPlacementName.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "ui/popups/NotEnoughCoinPopupData.h"
#include "ui/popups/currency/NotEnoughCurrencyPopup.h"

namespace Tessaly::Swishvale::Application::Managers {
class AdManager;
struct RewardedAdStateChangedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Common::Presentation {

// "NotEnoughCoinPopup": the gold pack and the coin offer that would cover a shortfall, and,
// for a normal-mode court's Play button, a rewarded advert that pays a match on court "1".
// The advert button follows the advert manager: without a ready advert it looks disabled and
// takes no tap. Its press sends "ad_click", asks for the advert and closes the popup at once;
// the match is requested only when the advert pays out, whatever the popup has become.
class NotEnoughCoinPopup : public NotEnoughCurrencyPopup<NotEnoughCoinPopupData> {
public:
    // Placed hidden in the popup containers of the scenes its declaration names (the popup
    // manager finds it by name).
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NotEnoughCoinPopup"

    // The "Button" of the advert's "ad_click".
    static constexpr const char* AD_CLICK_BUTTON = "NotEnoughCoinPopup";
    static constexpr AdPlacementName AD_PLACEMENT = AdPlacementName::ENTER_COURT;
    // The court a paid-by-advert match is played on, whichever court sent the player here.
    static constexpr const char* AD_COURT_ID = "1";

    struct SceneReferences {
        NotEnoughCurrencyPopupParts Parts;
        Tessaly::UI::Controls::KButton* BtnWatchAd = nullptr;
        Platform::SceneObject* GoWatchAdPlayNormalModeContainer = nullptr;
        Platform::SceneObject* GoWatchAdWaitingResponse = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    void OnBtnWatchAdClicked();

protected:
    const char* Owner() const override { return AD_CLICK_BUTTON; }
    const char* ProductSection() const override { return "Gold"; }
    void OnShow() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    static void SendAdClick();
    static void OnRewardedVideoSuccess();

    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Common::Presentation
