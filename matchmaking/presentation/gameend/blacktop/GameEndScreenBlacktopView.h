#pragma once

#include "contracts/BlacktopUserData.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopModel.h"
#include "platform/core/Subscriptions.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Platform {
class SceneObject;
}
namespace Tessaly::UI::Controls {
class KButton;
}

namespace Tessaly::Swishvale::Matchmaking {

class GameEndScreenBoxAreaView;
class GameEndScreenBlacktopAnimationController;
class GameEndScreenBlacktopGameResultsUI;
class GameEndScreenBlacktopPlayersContainerUI;

// The result screen of a Blacktop match: both players with the player's crowns on the
// court, the score, the experience, the won box, the box slots, and two ways on: the next
// match on the same tournament court (while its tournament runs and the period has more than
// LastEntranceThreshold left) and home. The match-end screen drives its animations.
class GameEndScreenBlacktopView : public Tessaly::Mvc::KView<GameEndScreenBlacktopModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameEndScreenBlacktopView"
    static constexpr const char* CLICK_CLIP = "CommonButton_SfxAudioData";

    Core::KEventHandler<> OnBtnNextMatchClickedEvent;
    Core::KEventHandler<> OnBtnHomeClickedEvent;
    // The won box without a slot was pressed: the last-chance offer is asked for.
    Core::KEventHandler<> OnLastChangeUIShowRequested;
    Core::KEventHandler<> OnAnimationsFinishedEvent;

    struct SceneReferences {
        GameEndScreenBoxAreaView* BoxAreaView = nullptr;
        UI::Controls::KButton* BtnNextMatch = nullptr;
        UI::Controls::KButton* BtnHome = nullptr;
        GameEndScreenBlacktopPlayersContainerUI* GameEndScreenPlayersContainerUI = nullptr;
        GameEndScreenBlacktopGameResultsUI* GameEndScreenGameResultsUI = nullptr;
        Platform::SceneObject* PlayWaitingResponse = nullptr;
        GameEndScreenBlacktopAnimationController* GameEndScreenAnimationController = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references) { _references = references; }
    const SceneReferences& References() const { return _references; }
    static SceneReferences BuildLayout(Platform::SceneObject& root);

    GameEndScreenBoxAreaView* BoxAreaView() const { return _references.BoxAreaView; }
    GameEndScreenBlacktopPlayersContainerUI* GameEndScreenPlayersContainerUI() const {
        return _references.GameEndScreenPlayersContainerUI;
    }
    GameEndScreenBlacktopGameResultsUI* GameEndScreenGameResultsUI() const {
        return _references.GameEndScreenGameResultsUI;
    }

    void PlayScreenShowAnimations();
    void PlayXpAnimations();
    void SetWaitingResponse(bool shown);
    // The normal look and interactable while a next match is allowed, else the disabled look.
    void SetNextMatchButton();
    // The court's tournament entry is active and not ended, and the period ends later than
    // now + LastEntranceThreshold.
    bool AllowNextMatch() const;
    // The rule itself: the court's entry (none: no) against the period's end at `now`.
    static bool IsNextMatchAllowed(const Contracts::BlacktopCourtData* court, Platform::DateTime periodEnd,
                                   int lastEntranceThreshold, Platform::DateTime now);

protected:
    void OnShow() override;
    void OnRefresh() override { SetNextMatchButton(); }
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void OnBtnNextMatchClicked();
    void OnBtnHomeClicked();
    void OnBtnBoxClicked(Core::KEventSender sender, const Core::KEventArgs& e);

    SceneReferences _references;
    bool _areClicksSubscribed = false;
    Platform::Subscriptions _subscriptions;
};

}  // namespace Tessaly::Swishvale::Matchmaking
