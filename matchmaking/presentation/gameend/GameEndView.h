#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/KEventArgs.h"
#include "framework/core/KEventHandler.h"
#include "framework/core/KObject.h"
#include "framework/core/KStepTable.h"
#include "framework/core/KView.h"
#include "framework/core/KViewTemplate.h"
#include "matchmaking/presentation/gameend/GameEndModel.h"
#include "platform/core/Lifetime.h"
#include "platform/core/Subscriptions.h"
#include "platform/routines/Routine.h"

namespace Tessaly::Platform {
class CanvasGroup;
class SceneObject;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Matchmaking {

class GameEndHudView;
class GameEndLastChanceUI;
class GameEndScreenNormalModeView;
class GameEndScreenBlacktopView;

// What the level-up popup is asked to show; a level-up with nothing to show gives no popup.
struct LevelUpPopupPanels {
    bool AllowShowCard = false;
    bool AllowShowCourt = false;
    bool AllowShowSeasonPass = false;
    bool AllowShowBoxSlot = false;
    bool AllowShowGemReward = false;
    bool AllowCharacterCardPackReward = false;

    bool Any() const {
        return AllowShowCard || AllowShowCourt || AllowShowSeasonPass || AllowShowBoxSlot ||
               AllowShowGemReward || AllowCharacterCardPackReward;
    }
};

// The match-end screen "GameEndView": it fades in, lets the result screen of the match type
// play its show animations, plays the coin or ring reward of a won normal match, then the
// experience animations, and one second later lets go of the click blocker and shows the
// popups the match earned in the order of their table (GameEndPopupSteps: level-up with its
// gift cards, rate, daily pass, no-ads offers, profile name), at most two before the daily pass. It also
// holds the dark background of the store and season-pass menus and shows the last-chance offer for a won box
// without a slot.
//
// The controller places the result screen of the match type in `ResultSlot` and the bars in
// `HudSlot`; the view finds them there when it drives them. Whatever is not placed (the
// Blacktop result screen, the last-chance offer) is a skip line and the sequence goes on as if
// its animation had ended on the next frame, so the blocker never stays on.
class GameEndView : public Tessaly::Mvc::KView<GameEndModel> {
public:
    static const Tessaly::Mvc::KViewTemplate TEMPLATE;  // "GameEndView"
    static constexpr float FADE_DURATION = 0.5f;
    static constexpr double POPUPS_DELAY = 1.0;
    static constexpr float RING_TARGET_SETTLE_DURATION = 0.2f;
    // At most this many popups of one sequence before the daily pass is left out.
    static constexpr int DAILY_PASS_POPUP_COUNT_LIMIT = 2;
    static constexpr const char* LEVEL_UP_POPUP = "LevelUpPopup";
    static constexpr const char* RATE_POPUP = "RatePopup";
    static constexpr const char* DAILY_PASS_POPUP = "DailyPassPopup";

    struct SceneReferences {
        Platform::CanvasGroup* CanvasGroupGameEnd = nullptr;
        Platform::SceneObject* ClickBlocker = nullptr;
        Platform::SceneObject* MenuBackground = nullptr;
        // Where the result screen of the match type and the bars are placed.
        Platform::SceneObject* ResultSlot = nullptr;
        Platform::SceneObject* HudSlot = nullptr;
        // Where the season pass menu is placed, over the bars.
        Platform::SceneObject* MenuSlot = nullptr;
        // Where the store menu is placed, over the menu background and under the bars.
        Platform::SceneObject* StoreMenuSlot = nullptr;
        // The last-chance offer, over the result screen and the bars.
        GameEndLastChanceUI* LastChanceUI = nullptr;
    };
    void SetSceneReferences(const SceneReferences& references);

    Platform::CanvasGroup* CanvasGroupGameEnd() const { return _canvasGroupGameEnd.Get(); }
    Platform::SceneObject* ClickBlocker() const { return _goClickBlocker.Get(); }
    Platform::SceneObject* MenuBackground() const { return _goMenuBackground.Get(); }
    Platform::SceneObject* ResultSlot() const { return _resultSlot.Get(); }
    Platform::SceneObject* HudSlot() const { return _hudSlot.Get(); }
    Platform::SceneObject* MenuSlot() const { return _menuSlot.Get(); }
    Platform::SceneObject* StoreMenuSlot() const { return _storeMenuSlot.Get(); }
    // The inner screens placed in the two slots; null while not placed.
    GameEndScreenNormalModeView* NormalModeResultView() const;
    GameEndScreenBlacktopView* BlacktopResultView() const;
    GameEndHudView* HudView() const;
    GameEndLastChanceUI* LastChanceUI() const { return _gameEndLastChanceUI.Get(); }

    bool IsXpAnimationsStarted() const { return _isXpAnimationsStarted; }
    int ShownPopupCount() const { return _shownPopupCount; }
    void SetMenuBackgroundActive(bool active);

    // --- what the result screens and the bars report back ---
    void OnNormalModeResultAnimationsFinished();
    void OnBlacktopResultAnimationsFinished();
    // The coin bar's reward count-up has ended.
    void OnCoinRewardAnimationFinished();
    // The normal result screen's ring flight has ended at `ringTarget` (may be null).
    void OnRingAnimationsFinished(Platform::SceneObject* ringTarget);
    // The level-up popup has shown all its contents: the popup sequence goes on.
    void OnLevelUpPopupContentsFinished();

    // --- what the popup steps (GameEndPopupSteps) share while the sequence runs ---
    // Read when the sequence starts and again when it goes on after a wait.
    bool BoxTutorialCompleted() const { return _isBoxTutorialCompleted; }
    // The experience left over in the new level is less than the match gave.
    bool PlayerLevelledUp() const;
    void CountShownPopup() { ++_shownPopupCount; }
    // Shows the popup, or queues it behind the open one; false when the scene has no such popup.
    bool ShowOrQueuePopup(const std::string& popupName, Core::Behaviours::KObject data, bool allowHistory);
    // The rest of the sequence waits, from the next step on, until the level-up popup has
    // shown its contents.
    void WaitForLevelUpPopupContents() { _isWaitingForLevelUpPopup = true; }
    // The level-up step, this screen's own: a level-up with something to show, after the
    // Box tutorial. A shown popup counts and makes the rest wait for its contents.
    bool AllowShowLevelUpPopup();
    void ShowLevelUpPopup();
    // The daily-pass step: after the Box tutorial, with room for a popup, while an active pass
    // has a completed, unclaimed tier. The popup animates from the pre-match snapshot.
    bool AllowShowDailyPassPopup();
    void ShowDailyPassPopup();

    // --- last-chance offer for a won box without a slot ---
    // Shows it for the app state's dropped box and the mode record's court.
    void ShowLastChanceUI();
    void HideLastChanceUI();
    bool IsLastChanceUIVisible() const;
    // Its open-now button (the balance covers the price): open the dropped box at once with
    // gems. Until the box manager can, the offer is told the opening failed.
    void OnLastChanceBtnOpenNowClicked();

protected:
    void OnShow() override;
    void OnHide() override;
    void OnAddEvents() override;
    void OnRemoveEvents() override;

private:
    void StartXpAnimations();
    Platform::Routine WaitThenStartPopups();
    void StartPopupSequence();
    // Runs the steps still to come, up to one that waits, or to the end.
    void RunPopupSteps();
    LevelUpPopupPanels GetLevelUpPopupPanels(int level) const;
    void GiveLevelUpGiftCards(int level);
    void ShowTutorialCharacterCardPackRewards();
    Platform::Routine FinishResultAnimationsNextFrame(bool blacktop);
    void OnNormalModeResultAnimationsFinishedEvent(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLastChanceBtnOpenNowClickedEvent(Core::KEventSender sender, const Core::KEventArgs& e);
    void OnLastChanceBtnLoseTheBoxClickedEvent(Core::KEventSender sender, const Core::KEventArgs& e);

    // --- the result screens and the bars ---
    void PlayResultScreenShowAnimations();
    void PlayResultScreenCoinAnimations();
    void PlayResultScreenRingAnimations();
    void PlayXpAnimations();

    Platform::Weak<Platform::CanvasGroup> _canvasGroupGameEnd;
    Platform::Weak<Platform::SceneObject> _goClickBlocker;
    Platform::Weak<Platform::SceneObject> _goMenuBackground;
    Platform::Weak<Platform::SceneObject> _resultSlot;
    Platform::Weak<Platform::SceneObject> _hudSlot;
    Platform::Weak<Platform::SceneObject> _menuSlot;
    Platform::Weak<Platform::SceneObject> _storeMenuSlot;
    Platform::Weak<GameEndLastChanceUI> _gameEndLastChanceUI;
    Platform::Subscriptions _subscriptions;
    bool _isXpAnimationsStarted = false;
    int _shownPopupCount = 0;
    // A level-up popup was shown and the rest of the sequence waits for its contents.
    bool _isWaitingForLevelUpPopup = false;
    bool _isBoxTutorialCompleted = false;
    // The panels the allowed level-up step shows.
    LevelUpPopupPanels _levelUpPopupPanels;
    // The sequence's steps as they stood when it started, and the next one to run.
    std::vector<Core::KStepTable<GameEndView&>::Row> _popupSteps;
    std::size_t _nextPopupStep = 0;
};

}  // namespace Tessaly::Swishvale::Matchmaking
