#pragma once

#include "framework/core/KViewTemplate.h"
#include "freetv/presentation/FreeTvRewardPopupData.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::FreeTV {

// "FreeTVRewardPopup": the gems or the gold an advert of a Free TV ladder just paid and the
// amount of the next step, with the button that watches it. The screen that opened it shows
// the advert: watching hands the step back (HidePopup(false), then ShowAd(step)); closing asks
// for the ladder to start again (HidePopup(true)).
class FreeTvRewardPopup : public Tessaly::UI::KPopup<Data::FreeTvRewardPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTVRewardPopup"
    static constexpr const char* POPUP_NAME = "FreeTVRewardPopup";

    using KButton = Tessaly::UI::Controls::KButton;
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct SceneReferences {
        Platform::SceneObject* GoGemContainer = nullptr;
        BorderedText* TxtEarnedGemAmount = nullptr;
        BorderedText* TxtGetMoreGemAmount = nullptr;
        KButton* BtnGemWatchAd = nullptr;
        Platform::SceneObject* GoGoldContainer = nullptr;
        BorderedText* TxtEarnedGoldAmount = nullptr;
        BorderedText* TxtGetMoreGoldAmount = nullptr;
        KButton* BtnGoldWatchAd = nullptr;
        KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // The ladder step of the next advert: the first RewardOrder entry equal to
    // NextRewardAmount, -1 without one; 0 for a kind other than gems and gold.
    int NextStep() const;

    void Init() { InitContent(); }
    void InitContent();
    void OnFreeTVRewardWatchAdBtnClicked();
    void OnHideBtnClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    SceneReferences _references;
};

}  // namespace Tessaly::Swishvale::FreeTV
