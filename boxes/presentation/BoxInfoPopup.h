#pragma once

#include <functional>
#include <string>
#include <vector>

#include "boxes/presentation/BoxInfoPopupData.h"
#include "common/AdPlacementName.h"
#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "ui/popups/KPopup.h"

namespace Tessaly::Platform {
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}
namespace Tessaly::Swishvale::Application::Managers {
struct BoxUnlockSkipWithAdSucceededEventArgs;
struct DurationManagerEntityCompletedEventArgs;
struct RewardedAdStateChangedEventArgs;
struct TimedBoxDataEventArgs;
}  // namespace Tessaly::Swishvale::Application::Managers
namespace Tessaly::Swishvale::App {
struct AppEnterEventArgs;
}

namespace Tessaly::Swishvale::Lobby {

class BoxContainsInfoUI;

// "BoxInfoPopup": one timed box of a slot, its picture, name, rarity, item count and
// contents, and the one action its state allows: start the unlock (Idle), open now with gems
// or skip with rewarded adverts (InProgress), force it open with gems and, for a Common box,
// with adverts (Locked: another box unlocks). An unlocked box shows the header only.
//
// The popup's record is a copy of the box taken when it was asked for; the popup reads the
// live box from the box manager by ItemInstanceId (the copy stands in once the box has left),
// so its countdown follows the duration clock's one-second tick. Every request goes to the
// box manager, whose events end the waiting; a success closes the popup and the reward popup
// queued behind it shows.
class BoxInfoPopup : public Tessaly::UI::KPopup<Data::BoxInfoPopupData> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BoxInfoPopup"

    static constexpr const char* POPUP_NAME = "BoxInfoPopup";
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    // The names the tutorial overlay finds the two buttons by, while the Box part runs.
    static constexpr const char* TUTORIAL_UNLOCK_BUTTON = "Btn_InfoPopup_TutorialBoxUnlock";
    static constexpr const char* TUTORIAL_OPEN_NOW_BUTTON = "Btn_InfoPopup_TutorialBoxOpenNow";
    static constexpr const char* PRICE_AFFORDABLE_HEX = "#ffffff";
    static constexpr const char* PRICE_TOO_HIGH_HEX = "#ff3a25";
    static constexpr Common::AdPlacementName AD_PLACEMENT = Common::AdPlacementName::SKIP_BOX_UNLOCK;

    using BorderedText = Components::UI::BorderedTextUIComponent;
    using KButton = Tessaly::UI::Controls::KButton;

    // --- scene references, set by the popup's template ---
    struct SceneReferences {
        KButton* BtnHide = nullptr;
        Platform::Image* ImgTitleBorder = nullptr;
        Platform::Text* TxtBoxName = nullptr;
        BorderedText* TxtBoxRarity = nullptr;
        Platform::Image* ImgBox = nullptr;
        Platform::Text* TxtItemCount = nullptr;
        Lobby::BoxContainsInfoUI* BoxContainsInfoUI = nullptr;

        Platform::SceneObject* GoModeUnlock = nullptr;
        Platform::Text* TxtModeUnlockDuration = nullptr;
        KButton* BtnModeUnlock = nullptr;

        Platform::SceneObject* GoModeOpenNow = nullptr;
        Platform::Text* TxtModeOpenNowDuration = nullptr;
        BorderedText* TxtModeOpenNowPrice = nullptr;
        KButton* BtnModeOpenNow = nullptr;
        Platform::SceneObject* GoOpenNowWithAdContainer = nullptr;
        KButton* BtnModeOpenNowWithAd = nullptr;
        Platform::Text* TxtModeOpenNowAdInfo = nullptr;

        Platform::SceneObject* GoModeForceOpen = nullptr;
        BorderedText* TxtModeForceOpenPrice = nullptr;
        KButton* BtnModeForceOpen = nullptr;
        Platform::SceneObject* GoForceOpenNowWithAdContainer = nullptr;
        KButton* BtnModeForceOpenWithAd = nullptr;
        Platform::Text* TxtModeForceOpenNowAdInfo = nullptr;

        std::vector<Platform::SceneObject*> WaitingResponseArray;
    };
    void SetSceneReferences(const SceneReferences& references);
    const SceneReferences& References() const { return _references; }

    // First match wins: the box's own unlock runs -> InProgress; another box unlocks ->
    // Locked; its unlock ended -> Unlocked; otherwise Idle.
    static Data::BoxState CalculateState(Data::DurationEntityState boxState, bool isAnyBoxInProgress);

    Data::BoxState State() const { return _state; }
    int RequiredAdCount() const { return _requiredAdCount; }

    // --- buttons ---
    void OnBtnHideClick();
    void OnBtnModeUnlock();
    void OnBtnModeOpenNow();
    // Both advert buttons (open-now and force-open) watch one advert toward the skip.
    void OnBtnModeOpenNowWithAd();
    void OnBtnModeForceOpen();

protected:
    void OnShow() override;
    void OnRefresh() override {}
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    // The box manager's live record of the popup's box, else the record's copy.
    const Data::TimedBoxData& Box() const;
    // The box's seconds left, to the nearest whole second, a half to the even one.
    int WholeSeconds() const;

    void Init();
    void InitContent();
    void InitState();
    void SetState();
    void InitOpenWithAdInfo();
    void RefreshOpenNowState();
    // The countdown's tick: hides at zero, else the time and (on an interval's second) the price.
    void RefreshEverySecond();
    void SetWaiting(bool waiting);
    void ApplyTutorialNames();
    void ApplyTutorialChecks();

    void OnDurationTicked(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnDurationEntityCompleted(Core::KEventSender sender,
                                   const Application::Managers::DurationManagerEntityCompletedEventArgs& e);
    void OnBoxUnlockStarted(Core::KEventSender sender, const Application::Managers::TimedBoxDataEventArgs& e);
    void OnBoxUnlockStartFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxUnlockSkipped(Core::KEventSender sender, const Application::Managers::TimedBoxDataEventArgs& e);
    void OnBoxUnlockSkipFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxUnlockSkipWithAdSucceeded(
        Core::KEventSender sender, const Application::Managers::BoxUnlockSkipWithAdSucceededEventArgs& e);
    void OnBoxUnlockSkipWithAdFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnBoxInstantUnlockCompleted(Core::KEventSender sender,
                                     const Application::Managers::TimedBoxDataEventArgs& e);
    void OnBoxInstantUnlockCompleteFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnRewardedAdStateChanged(Core::KEventSender sender,
                                  const Application::Managers::RewardedAdStateChangedEventArgs& e);
    void OnAppEnter(Core::KEventSender sender, const App::AppEnterEventArgs& e);

    SceneReferences _references;
    // The template's names of the two tutorial buttons, given back once the tutorial is over.
    std::string _btnModeUnlockName;
    std::string _btnModeOpenNowName;
    Data::BoxState _state = Data::BoxState::Idle;
    int _requiredAdCount = 0;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
