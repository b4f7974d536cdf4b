#pragma once

#include "framework/core/KViewTemplate.h"
#include "services/application/ads/NoAdsRewardPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Ads {

// "NoAdsRewardPopup": the offer of the free no-ads period, queued by the no-ads manager at the
// lobby's start and among the match-end popups. Its claim asks the backend for the period
// unless it has been granted meanwhile (a second offer still queued sends nothing), and the
// popup closes in any case: the reply comes later.
class NoAdsRewardPopup : public Tessaly::UI::KPopup<Data::NoAdsRewardPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NoAdsRewardPopup"

    using KButton = Tessaly::UI::Controls::KButton;

    void SetSceneReferences(KButton* btnClaim) { _btnClaim = btnClaim; }
    KButton* BtnClaim() const { return _btnClaim; }

    void OnBtnClaimClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    KButton* _btnClaim = nullptr;
};

}  // namespace Tessaly::Swishvale::Ads
