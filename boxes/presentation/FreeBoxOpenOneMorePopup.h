#pragma once

#include "boxes/application/data/FreeBoxOpenOneMorePopupData.h"
#include "common/AdPlacementName.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Application::Managers {
class AdManager;
struct RewardedAdStateChangedEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::Lobby {

// "FreeBoxOpenOneMorePopup": queued by the box manager behind the free box's reward popup, it
// offers one more free box for a rewarded advert. The press is reported ("ad_click") and the
// popup closes before anything else; without internet the lobby's no-connection toast shows
// and the offer is gone. The extra box opens without offering another.
class FreeBoxOpenOneMorePopup : public Tessaly::UI::KPopup<Data::FreeBoxOpenOneMorePopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeBoxOpenOneMorePopup"

    static constexpr const char* POPUP_NAME = "FreeBoxOpenOneMorePopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    // The analytics button name of the press.
    static constexpr const char* AD_CLICK_BUTTON = "FreeBox_OpenOneMore";
    static constexpr Common::AdPlacementName AD_PLACEMENT = Common::AdPlacementName::FREE_BOX_OPEN_ONE_MORE;

    using KButton = Tessaly::UI::Controls::KButton;

    struct SceneReferences {
        KButton* BtnOpenNow = nullptr;
        KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void OnBtnOpenNowClicked();
    void OnBtnHideClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // The open button follows whether an advert is ready.
    void SetOpenNowBtnState();
    void OnRewardedAdStateChanged(Core::KEventSender sender,
                                  const Application::Managers::RewardedAdStateChangedEventArgs& e);

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
