#pragma once

#include "cards/application/data/DezaZevorFoulPopupData.h"
#include "common/AdPlacementName.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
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

namespace Tessaly::Swishvale::Cards {

// "DezaZevorFoulPopup": a pick revealed the foul card. The player goes on with gems (the price
// on both looks of the button, the disabled look while the gems fall short; a press then opens
// the not-enough-gem popup, and the manager brings this one back when that closes), with a
// rewarded advert at the run's first foul, or loses (the give-up popup asks first).
//
// While the continue request or the advert runs, a blocker takes every tap. A failed request
// or an advert closed without its reward leaves the popup usable. With no advert ready the
// press is still reported and the popup is usable again at once: the advert manager would call
// neither callback.
class DezaZevorFoulPopup : public Tessaly::UI::KPopup<Data::DezaZevorFoulPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "DezaZevorFoulPopup"

    static constexpr const char* POPUP_NAME = "DezaZevorFoulPopup";
    static constexpr const char* AD_CLICK_BUTTON = "DezaZevorFoulPopup";
    static constexpr Common::AdPlacementName AD_PLACEMENT = Common::AdPlacementName::DEZAZEVOR_FOUL;

    using KButton = Tessaly::UI::Controls::KButton;
    using BorderedText = Components::UI::BorderedTextUIComponent;

    struct SceneReferences {
        KButton* BtnLose = nullptr;
        KButton* BtnContinueWithGem = nullptr;
        KButton* BtnWatchAd = nullptr;
        BorderedText* TxtGemAmount = nullptr;
        BorderedText* TxtDisableGemAmount = nullptr;
        Platform::SceneObject* WaitingResponse = nullptr;
        Platform::SceneObject* WaitingAdResponse = nullptr;
        Platform::SceneObject* ClickBlocker = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnLoseClicked();
    void OnBtnContinueWithGemClicked();
    void OnBtnWatchAdClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnContinueWithGemSucceeded(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnContinueWithGemFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void SetWaiting(bool waiting);
    void SetWaitingAd(bool waiting);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Cards
