#pragma once

#include <string>

#include "events/presentation/blacktop/BlacktopCourtInfoModel.h"
#include "events/presentation/blacktop/BlacktopCourtState.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
class AnimationPlayer;
class Image;
class SceneObject;
}  // namespace Tessaly::Platform
namespace Tessaly::UI::Controls {
class KButton;
}
namespace Tessaly::Swishvale::Components::UI {
class BorderedTextUIComponent;
}

namespace Tessaly::Swishvale::Events {

class LeaderboardEntityPanelView;

// "BlacktopCourtInfoView", over the Blacktop menu: an entered or completed court's picture and
// name, the time left in the period and (while the court runs) in its tournament, the court
// leaderboard, and Play, last-day results, rewards table and close. Ticks once a second while
// shown: the period's end raises the close event, the tournament's end turns the panel to its
// completed layout once the manager has marked the court inactive. Every press plays the
// click clip and the soft haptic before its event; what follows is the controller's.
class BlacktopCourtInfoView : public Tessaly::Mvc::KView<BlacktopCourtInfoModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "BlacktopCourtInfoView"
    static constexpr const char* BTN_PLAY = "BtnPlay";
    static constexpr const char* BTN_LAST_DAY_RESULTS = "BtnLastDayResults";
    static constexpr const char* BTN_REWARDS_TABLE = "BtnRewardsTable";
    static constexpr const char* BTN_HIDE = "BtnHide";
    static constexpr const char* ENTRY_ANIMATION = "BlacktopCourtInfoEntryAnimation";
    static constexpr const char* FINISHED = "Finished!";

    Core::KEventHandler<> OnBtnPlayClickedEvent;
    Core::KEventHandler<> OnBtnLastDayResultsClickedEvent;
    Core::KEventHandler<> OnBtnRewardsTableClickedEvent;
    Core::KEventHandler<> OnBtnHideClickedEvent;
    Core::KEventHandler<> OnRequestBlacktopEntryAnimationEvent;

    struct SceneReferences {
        Platform::Image* ImgCourt = nullptr;
        Components::UI::BorderedTextUIComponent* TxtCourtName = nullptr;
        Components::UI::BorderedTextUIComponent* TxtBlacktopTimeLeft = nullptr;
        Components::UI::BorderedTextUIComponent* TxtEntryTimeLeft = nullptr;
        UI::Controls::KButton* BtnPlay = nullptr;
        UI::Controls::KButton* BtnLastDayResults = nullptr;
        UI::Controls::KButton* BtnRewardsTable = nullptr;
        UI::Controls::KButton* BtnHide = nullptr;
        Platform::SceneObject* GoActiveState = nullptr;
        Platform::SceneObject* GoCompletedState = nullptr;
        Platform::SceneObject* GoPlayWaitingResponse = nullptr;
        Platform::SceneObject* GoLastDayResultsWaitingResponse = nullptr;
        Platform::SceneObject* GoLeaderboardWaitingResponse = nullptr;
        Events::LeaderboardEntityPanelView* LeaderboardEntityPanelView = nullptr;
        Platform::AnimationPlayer* Animator = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }

    Platform::SceneObject* GoPlayWaitingResponse() const { return _references.GoPlayWaitingResponse; }
    Platform::SceneObject* GoLastDayResultsWaitingResponse() const {
        return _references.GoLastDayResultsWaitingResponse;
    }
    Platform::SceneObject* GoLeaderboardWaitingResponse() const {
        return _references.GoLeaderboardWaitingResponse;
    }
    Events::LeaderboardEntityPanelView* LeaderboardEntityPanelView() const {
        return _references.LeaderboardEntityPanelView;
    }
    // The panel's two layouts: the court's tournament running, or completed.
    // Active or Completed.
    BlacktopCourtState State() const { return _state; }

    // "Finished!" once `end` has passed, else the seconds left, rounded to the nearest whole
    // second (halves to the even one), as hours, minutes and seconds.
    static std::string TimeLeftText(const Platform::DateTime& end, const Platform::DateTime& now);

    void Init();
    void RefreshStates();
    void PlayEntryAnimation();
    // The entry animation's own moment; the animation behaviour relays the profile bar's.
    void RequestHideProfileBarEvent() {}

    void OnBtnPlayClicked();
    void OnBtnLastDayResultsClicked();
    void OnBtnRewardsTableClicked();
    void OnBtnHideClicked();
    void OnDurationManagerTimerTicked();

protected:
    void OnShow() override;
    void OnHide() override {}
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void InitImages();
    void InitTexts();
    static void RefreshTime(Components::UI::BorderedTextUIComponent* text, const Platform::DateTime& end);

    SceneReferences _references;
    BlacktopCourtState _state = BlacktopCourtState::Active;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Events
