#pragma once

#include <vector>

#include "framework/core/KBehaviour.h"
#include "framework/core/KBehaviourData.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "freetv/presentation/FreeTVWatchAndWinPopupData.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/tween/Tween.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class SceneObject;
class Slider;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
class ScalableIconTextUIComponent;
}  // namespace Tessaly::Swishvale::Components::UI
namespace Tessaly::Swishvale::Application::Managers {
struct GiveFreeTVBoxRewardDataFailEventArgs;
struct GiveFreeTVBoxRewardDataSuccessEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers

namespace Tessaly::Swishvale::FreeTV {

struct FreeTVWatchAndWinItemUIData : Core::Behaviours::KBehaviourData {
    const Data::FreeTVBoxRewardContent* RewardContent = nullptr;
    bool IsCollected = false;
    bool IsCollectable = false;
    bool IsLocked = false;
};

// One step of a box ladder: its coins, gems or box, and a watch button that only the next
// step answers; a paid step shows its tick, a locked one its padlock.
class FreeTVWatchAndWinItemUI : public Core::Behaviours::KBehaviour<FreeTVWatchAndWinItemUIData> {
public:
    static constexpr const char* CLUTCH_BOX_ID = "iap_box_clutch";
    static constexpr const char* KING_BOX_ID = "iap_box_king_default";

    Core::KEventHandler<> BtnWatchAdClickedEvent;

    struct SceneReferences {
        UI::Controls::KButton* BtnWatchAd = nullptr;
        UI::Controls::KButton* BtnCollected = nullptr;
        Components::UI::ScalableIconTextUIComponent* IconTxtGoldReward = nullptr;
        Components::UI::ScalableIconTextUIComponent* IconTxtGemReward = nullptr;
        Platform::SceneObject* GoldContainer = nullptr;
        Platform::SceneObject* GemContainer = nullptr;
        Platform::SceneObject* ClutchBoxContainer = nullptr;
        Platform::SceneObject* KingBoxContainer = nullptr;
        Platform::SceneObject* CollectedContainer = nullptr;
        Platform::SceneObject* LockContainer = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    void Init();
    // The buttons and the tick or padlock from the data's states.
    void RefreshState();

protected:
    void OnShow() override;
    void OnRefresh() override { RefreshState(); }
    void OnHide() override;

private:
    void InitContent();

    SceneReferences _references;
};

// "FreeTVWatchAndWinPopup": a box ladder's steps in a row, a progress bar and the renewal
// countdown ("Next Renewal in <color=#F9CF3F>1<size=70%> H</size> ..."). The next step's
// watch button plays a rewarded advert behind the loading view and asks for the step; a paid
// step moves the ladder on, and a paid box step closes the popup, which comes back behind
// "BoxRewardPopup". The last step stays locked below level 2.
class FreeTVWatchAndWinPopup : public Tessaly::UI::KPopup<Data::FreeTVWatchAndWinPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "FreeTVWatchAndWinPopup"
    static constexpr const char* POPUP_NAME = "FreeTVWatchAndWinPopup";
    static constexpr int UNLOCK_LAST_STEP_LEVEL = 2;
    static constexpr float SLIDER_SECONDS = 0.2f;

    struct SceneReferences {
        std::vector<FreeTVWatchAndWinItemUI*> ItemUIList;
        Components::UI::BorderedTextUIComponent* TxtRemainingTime = nullptr;
        Platform::Slider* SliderProgress = nullptr;
        std::vector<Platform::SceneObject*> GoProgressMarkList;
        std::vector<Platform::SceneObject*> GoProgressLockList;
        UI::Controls::KButton* BtnHide = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "Next Renewal in <color=#F9CF3F>" + the countdown + "</color>".
    static std::string RenewalText(double remainingSeconds);

    void Init();
    void OnWatchAdClicked();
    void OnHideBtnClicked();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitItems();
    void SetProgressMarks();
    void RefreshRemainingTime();
    void OnGiveFreeTVBoxRewardDataSuccess(
        Core::KEventSender sender, const Application::Managers::GiveFreeTVBoxRewardDataSuccessEventArgs& e);
    void OnGiveFreeTVBoxRewardDataFail(Core::KEventSender sender,
                                       const Application::Managers::GiveFreeTVBoxRewardDataFailEventArgs& e);

    SceneReferences _references;
    Platform::TweenPtr _sliderTween;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::FreeTV
