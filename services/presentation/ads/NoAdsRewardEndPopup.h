#pragma once

#include "framework/core/KViewTemplate.h"
#include "services/application/ads/NoAdsRewardPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Text;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Ads {

// "NoAdsRewardEndPopup": the free no-ads period is over. Showing it marks it shown in the
// "NoAds" repository (saved with the next save of the repositories), so it comes once. The
// claim runs the data's callback (the store, through the no-ads manager); the hide button
// only closes. The gem amount text stays as its template left it.
class NoAdsRewardEndPopup : public Tessaly::UI::KPopup<Data::NoAdsRewardEndPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NoAdsRewardEndPopup"

    using KButton = Tessaly::UI::Controls::KButton;

    struct SceneReferences {
        KButton* BtnClaim = nullptr;
        KButton* BtnHide = nullptr;
        Platform::Text* TxtGemAmount = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnClaimClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::Ads
