#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "lobby/application/CurrencyManager.h"
#include "lobby/presentation/courtmenu/NormalModeMenuCourtModel.h"
#include "platform/core/Subscriptions.h"
#include "services/application/ads/AdManager.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
class Text;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::UI::Views {
class AnimViewController;
}

namespace Tessaly::Swishvale::Lobby {

// One court card of the court menu's row: the court's title, experience, rewards, fee and
// unlock level, Play, and on courts that allow it the watch-advert button. Filled on every
// show from its model and the player's level and coins.
//
// Its look, chosen at each show: Locked below the court's level (lock overlay, greyed);
// Pending unlock when the level is reached but the unlock animation never played (the card
// keeps the look it has, the template's at first, until ScrollSnapCompleted has played the
// animation and the animation has ended); Open; Coming soon (greyed, its overlay). The fee
// look (red fee, Play's disabled look) and the advert button follow the coin and advert
// events while shown.
//
// Play's disabled look is a look only: a press below the fee opens the not-enough-coin popup
// (on a reached court) and raises nothing; every other press, a locked court's too, raises
// OnBtnPlayClickedEvent, and the matchmaking manager refuses what it must.
class NormalModeMenuCourtView : public Tessaly::Mvc::KView<NormalModeMenuCourtModel> {
public:
    using BorderedText = Components::UI::BorderedTextUIComponent;

    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "NormalModeCourtView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";
    static constexpr const char* UNLOCK_ANIMATION = "CourtOpeningAnimation";
    static constexpr const char* IDLE_STATE = "Idle";
    static constexpr const char* GREYED_COLOR = "#7E7E7E";
    static constexpr const char* NORMAL_COLOR = "#FFFFFF";
    static constexpr const char* FEE_AFFORDABLE_COLOR = "#FFFFFF";
    static constexpr const char* FEE_SHORT_COLOR = "#FF3A25";
    static constexpr const char* AD_CLICK_BUTTON = "NormalMode_WatchAd";

    // Sender the view, empty arguments; the card's controller listens.
    Core::KEventHandler<> OnBtnPlayClickedEvent;
    Core::KEventHandler<> OnBtnWatchAdClickedEvent;

    struct SceneReferences {
        Platform::SceneObject* LockedContainer = nullptr;
        // Every image under it is greyed while locked or coming soon.
        Platform::SceneObject* LockedStateManipulationContainer = nullptr;
        Platform::SceneObject* NotEnoughCoinsContainer = nullptr;
        Platform::SceneObject* WaitingResponseContainer = nullptr;
        Platform::SceneObject* ComingSoonContainer = nullptr;
        Platform::SceneObject* GoCoinRewardContainer = nullptr;
        Platform::SceneObject* GoRingRewardContainer = nullptr;
        Platform::Image* ImgCup = nullptr;
        Platform::Image* ImgBackground = nullptr;
        Platform::Image* ImgCourtMask = nullptr;
        Platform::Image* ImageCourtMaskNoGlow = nullptr;
        BorderedText* TxtCourtId = nullptr;
        Platform::Text* TxtXpWinValue = nullptr;
        Platform::Text* TxtXpLoseValue = nullptr;
        BorderedText* TxtCoinRewardValue = nullptr;
        BorderedText* TxtEntranceCost = nullptr;
        BorderedText* TxtUnlockInfo = nullptr;
        BorderedText* TxtCrownRewardValue = nullptr;
        UI::Controls::KButton* BtnPlay = nullptr;
        UI::Controls::KButton* BtnWatchAd = nullptr;
        Platform::AnimationPlayer* UnlockAnimator = nullptr;
        UI::Views::AnimViewController* UnlockAnimController = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    // "Btn_NormalModeMenu_Court" + id + "Play": the tutorial finds the Play button by it.
    static std::string PlayButtonName(const std::string& courtId);
    // "Court_" + id, the card's object name in the row.
    static std::string CardName(const std::string& courtId);

    // Tints every image of the subtree, the root's own included, with the HTML colour.
    static void TintImages(Platform::SceneObject& root, const char* hexColor);

    void InitTexts();
    // The fee look and the advert button, from the coins and the advert state now.
    void InitButtons();
    void InitImages();
    void InitContainers();
    void ShowLockedState();
    void HideLockedState();
    void ShowComingSoonState();
    void HideComingSoonState();
    // The row's snap has settled: a court reached but never animated plays its unlock
    // animation now and is marked animated (and saved) at once.
    void ScrollSnapCompleted();
    // The spinner over the card while a matchmaking request runs.
    void SetWaitingResponse(bool on);
    bool IsWaitingResponse() const;

    void OnBtnPlayClicked();
    void OnBtnWatchAdClicked();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void SetManipulatedColor(const char* hexColor);
    void OnAnimationFinished(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnRewardedAdStateChanged(Core::KEventSender sender,
                                  const Application::Managers::RewardedAdStateChangedEventArgs& e);
    void OnMatchmakingRequestFailed(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnCoinValueChanged(Core::KEventSender sender,
                            const Application::Managers::CoinValueChangedEventArgs& e);
    void OnGemValueChanged(Core::KEventSender sender,
                           const Application::Managers::GemValueChangedEventArgs& e);
    void SetWatchAdAvailable(bool available);
    void SendAdClick() const;
    int PlayerLevel(const char* step) const;

    SceneReferences _references;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Lobby
