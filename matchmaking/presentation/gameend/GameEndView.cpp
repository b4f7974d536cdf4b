/*
 * Drives the match-end screen as a chain in which the end of one part starts the next. OnShow
 * leads to the result screen's animations, whose finished event goes through a coin flight, a ring
 * flight or neither, and all routes meet in StartXpAnimations. From there a timed routine starts
 * the popup steps, which run from a copied table and a cursor so that the level-up popup can pause
 * them and its callback can resume them. Callbacks that may come late hold the view weakly, and a
 * missing result screen or coin bar is stood in for by a direct call to the handler it would have
 * reached.
 */
#include "matchmaking/presentation/gameend/GameEndView.h"

#include <vector>

#include "app/AppManagerContainer.h"
#include "app/AppStateManager.h"
#include "app/Config.h"
#include "app/ICards.h"
#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "app/TutorialHelper.h"
#include "boxes/application/BoxManager.h"
#include "characters/application/CharacterManager.h"
#include "common/CourtConfigData.h"
#include "common/GameStatsData.h"
#include "common/GameplayModeConfigData.h"
#include "framework/core/KMissing.h"
#include "lobby/application/CourtManager.h"
#include "lobby/application/LevelManager.h"
#include "lobby/application/PlayerProfileManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/presentation/gameend/GameEndPopupSteps.h"
#include "matchmaking/presentation/gameend/LevelUpPopupData.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopView.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudCoinBarUI.h"
#include "matchmaking/presentation/gameend/hud/GameEndHudView.h"
#include "matchmaking/presentation/gameend/lastchance/GameEndLastChanceUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"
#include "passes/application/DailyPassManager.h"
#include "passes/application/DailyPassPopupData.h"
#include "passes/application/SeasonPassManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/popups/PopupHelper.h"
#include "ui/popups/PopupManager.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

using Common::MatchType;
using Common::UserType;

// These names go to Core::Missing, to say which class was at work and which part it did not find.
constexpr const char* OWNER = "GameEndView";
constexpr const char* NORMAL_RESULT = "GameEndScreenNormalModeController";
constexpr const char* BLACKTOP_RESULT = "GameEndScreenBlacktopController";
constexpr const char* HUD = "GameEndHudController";
constexpr const char* LAST_CHANCE = "GameEndLastChanceUI";

}  // namespace

// The view owns none of these objects and holds them weakly, so each use has to call Get and test
// for null. Set them before OnAddEvents runs, because it reads the result slot and the last-chance
// offer to subscribe.
void GameEndView::SetSceneReferences(const SceneReferences& r) {
    _canvasGroupGameEnd = Platform::Weak<Platform::CanvasGroup>(r.CanvasGroupGameEnd);
    _goClickBlocker = Platform::Weak<Platform::SceneObject>(r.ClickBlocker);
    _goMenuBackground = Platform::Weak<Platform::SceneObject>(r.MenuBackground);
    _resultSlot = Platform::Weak<Platform::SceneObject>(r.ResultSlot);
    _hudSlot = Platform::Weak<Platform::SceneObject>(r.HudSlot);
    _menuSlot = Platform::Weak<Platform::SceneObject>(r.MenuSlot);
    _storeMenuSlot = Platform::Weak<Platform::SceneObject>(r.StoreMenuSlot);
    _gameEndLastChanceUI = Platform::Weak<GameEndLastChanceUI>(r.LastChanceUI);
}

// The result view is looked up in the slot on each call and not cached, so the answer follows what
// is placed there now. It is null while the slot is unset or gone, or holds no such view.
GameEndScreenNormalModeView* GameEndView::NormalModeResultView() const {
    Platform::SceneObject* slot = _resultSlot.Get();
    return slot != nullptr ? slot->GetInChildren<GameEndScreenNormalModeView>(true) : nullptr;
}

GameEndHudView* GameEndView::HudView() const {
    Platform::SceneObject* slot = _hudSlot.Get();
    return slot != nullptr ? slot->GetInChildren<GameEndHudView>(true) : nullptr;
}

GameEndScreenBlacktopView* GameEndView::BlacktopResultView() const {
    Platform::SceneObject* slot = _resultSlot.Get();
    return slot != nullptr ? slot->GetInChildren<GameEndScreenBlacktopView>(true) : nullptr;
}

void GameEndView::OnAddEvents() {
    // Clearing first keeps a repeated call from subscribing twice, which would run each handler
    // twice for one event.
    OnRemoveEvents();
    // Straight on to the experience, without a button refresh.
    if (GameEndScreenBlacktopView* blacktop = BlacktopResultView())
        _subscriptions.Add(
            blacktop->OnAnimationsFinishedEvent, this,
            [this](Core::KEventSender, const Core::KEventArgs&) { OnBlacktopResultAnimationsFinished(); });
    // Only a result screen already in the slot gets subscribed. One placed after this point would
    // play its animations, but its finished event would not reach this view.
    if (GameEndScreenNormalModeView* normal = NormalModeResultView())
        _subscriptions.Add(normal->OnAnimationsFinishedEvent, this,
                           &GameEndView::OnNormalModeResultAnimationsFinishedEvent);
    if (GameEndLastChanceUI* offer = _gameEndLastChanceUI.Get()) {
        _subscriptions.Add(offer->OnBtnOpenNowClickedEvent, this,
                           &GameEndView::OnLastChanceBtnOpenNowClickedEvent);
        _subscriptions.Add(offer->OnBtnLoseTheBoxClickedEvent, this,
                           &GameEndView::OnLastChanceBtnLoseTheBoxClickedEvent);
    }
}

void GameEndView::OnRemoveEvents() {
    _subscriptions.Clear();
}

void GameEndView::OnNormalModeResultAnimationsFinishedEvent(Core::KEventSender, const Core::KEventArgs&) {
    OnNormalModeResultAnimationsFinished();
}

void GameEndView::SetMenuBackgroundActive(bool active) {
    if (Platform::SceneObject* background = _goMenuBackground.Get()) background->SetActive(active);
}

// --- show sequence ---

void GameEndView::OnShow() {
    // The blocker goes on before the fade and stays on until WaitThenStartPopups takes it off, so
    // every route through the sequence has to end there.
    _shownPopupCount = 0;
    if (Platform::SceneObject* blocker = _goClickBlocker.Get()) blocker->SetActive(true);
    Platform::CanvasGroup* group = _canvasGroupGameEnd.Get();
    // Without a canvas group there is nothing to fade, so the result animations start at once
    // instead of after the 0.5 second tween.
    if (group == nullptr) {
        PlayResultScreenShowAnimations();
        return;
    }
    group->SetAlpha(0.0f);
    const Platform::Weak<GameEndView> self(this);
    Platform::Tweens::To(
        group, [group] { return group->Alpha(); }, [group](float alpha) { group->SetAlpha(alpha); }, 1.0f,
        FADE_DURATION)
        ->OnComplete([self] {
            // The view may be gone or hidden by the time the fade completes. In either case the
            // result animations must not start.
            if (GameEndView* view = self.Get(); view != nullptr && view->Visible())
                view->PlayResultScreenShowAnimations();
        });
}

void GameEndView::OnHide() {
    // The fade was started with the canvas group as its target, so the same group is the key that
    // finds and stops it.
    if (Platform::CanvasGroup* group = _canvasGroupGameEnd.Get()) Platform::Tweens::Kill(group);
    HideLastChanceUI();
}

// Picks the reward part after a normal match. A match the player did not win goes straight to the
// experience. A won one is decided by the first leaderboard of its court: crowns play the coin
// flight, rings play the ring flight, and anything else goes on to the experience.
void GameEndView::OnNormalModeResultAnimationsFinished() {
    const GameEndModel* model = Model().get();
    if (model == nullptr) return;
    if (model->Winner() != UserType::Player) {
        StartXpAnimations();
        return;
    }
    // Missing match statistics give an empty court id, so the lookup still runs without touching a
    // null pointer.
    const std::string courtId =
        model->GameStatsData != nullptr ? model->GameStatsData->CourtId : std::string();
    const std::string statistic =
        Application::Helpers::MatchmakingHelper::GetCourtFirstLeaderboardName(courtId);
    if (statistic == App::Config::LEADERBOARD_STATISTICS_CROWN) {
        PlayResultScreenCoinAnimations();
    } else if (statistic == App::Config::LEADERBOARD_STATISTICS_RING) {
        PlayResultScreenRingAnimations();
    } else {
        // A court paying neither crowns nor rings has no reward flight; waiting for one would
        // keep the click blocker on for good.
        StartXpAnimations();
    }
}

void GameEndView::OnBlacktopResultAnimationsFinished() {
    if (Model()) StartXpAnimations();
}

void GameEndView::OnCoinRewardAnimationFinished() {
    if (Model()) StartXpAnimations();
}

// The settle tween brings the ring target to scale 1 over 0.2 seconds and is not waited for, so
// the experience animations run alongside it. A null target skips only the tween, not the step
// that follows.
void GameEndView::OnRingAnimationsFinished(Platform::SceneObject* ringTarget) {
    if (!Model()) return;
    if (ringTarget != nullptr)
        Platform::Tweens::Scale(ringTarget, 1.0f, RING_TARGET_SETTLE_DURATION)
            ->SetEase(Platform::Ease::OutQuart);
    StartXpAnimations();
}

void GameEndView::StartXpAnimations() {
    // Several reports can end in here (a coin flight and a count-up); one popup sequence per
    // match end.
    if (_isXpAnimationsStarted) return;
    // The flag is set before anything plays, so a report arriving while PlayXpAnimations runs is
    // turned away above. This class never sets it back, so one view instance passes this point
    // once.
    _isXpAnimationsStarted = true;
    PlayXpAnimations();
    StartRoutine(WaitThenStartPopups());
}

// The delay counts from the start of the experience animations, not from their end, which nothing
// here waits for. The blocker is taken off just before the first popup step.
Platform::Routine GameEndView::WaitThenStartPopups() {
    co_await Platform::WaitForSeconds(POPUPS_DELAY);
    if (Platform::SceneObject* blocker = _goClickBlocker.Get()) blocker->SetActive(false);
    StartPopupSequence();
}

// --- popup sequence ---

void GameEndView::StartPopupSequence() {
    // Read before any Allow call, because steps such as the level-up one test this flag.
    _isBoxTutorialCompleted =
        Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
    _shownPopupCount = 0;
    // The rows are copied, so the sequence keeps its own list and cursor across the wait for the
    // level-up popup.
    _popupSteps = GameEndPopupSteps::Table().Rows();
    _nextPopupStep = 0;
    // The popups after the daily pass count against its limit before anything shows.
    for (const auto& step : _popupSteps)
        if (step.Order > GameEndPopupSteps::DAILY_PASS_POPUP.Order && step.Allow(*this)) ++_shownPopupCount;
    RunPopupSteps();
}

void GameEndView::RunPopupSteps() {
    while (_nextPopupStep < _popupSteps.size()) {
        // The step is copied and the cursor moved on before Show runs. If the step at index 0 asks
        // for a wait, the cursor already stands at 1, so resuming goes on with the next step and
        // does not show the same popup again.
        const auto step = _popupSteps[_nextPopupStep++];
        if (step.Allow(*this)) step.Show(*this);
        if (_isWaitingForLevelUpPopup) return;
    }
    // Reached only when no step is left and none is waiting. The count goes back to 0 here, so
    // ShownPopupCount tells something only while the sequence runs or waits.
    _popupSteps.clear();
    _nextPopupStep = 0;
    _shownPopupCount = 0;
}

// Resumes the paused sequence. A call while nothing waits is ignored, so a repeated callback
// cannot run further steps.
void GameEndView::OnLevelUpPopupContentsFinished() {
    if (!_isWaitingForLevelUpPopup) return;
    // The flag must be cleared before RunPopupSteps, which tests it after each step and would
    // otherwise stop again after one.
    _isWaitingForLevelUpPopup = false;
    ShowTutorialCharacterCardPackRewards();
    // The tutorial state may have changed during the wait, so it is read afresh for the remaining
    // steps.
    _isBoxTutorialCompleted =
        Application::Helpers::TutorialHelper::IsPartCompleted(Common::TutorialPartId::Box, OWNER);
    RunPopupSteps();
}

// Besides answering, this stores the panels that ShowLevelUpPopup copies, so it has to run before
// that method. A level-up with no panel to show gives false, and the Show half, gift cards
// included, is then not run.
bool GameEndView::AllowShowLevelUpPopup() {
    auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    if (!_isBoxTutorialCompleted || level == nullptr || !PlayerLevelledUp()) return false;
    _levelUpPopupPanels = GetLevelUpPopupPanels(level->Level());
    return _levelUpPopupPanels.Any();
}

void GameEndView::ShowLevelUpPopup() {
    auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    if (level == nullptr) return;
    const int newLevel = level->Level();
    auto data = std::make_shared<LevelUpPopupData>();
    // Assigns only the base part of the popup data, the six panel flags, and leaves the callback
    // to be set below.
    static_cast<LevelUpPopupPanels&>(*data) = _levelUpPopupPanels;
    // The popup keeps this callback and may outlive the view, so the view is held weakly and a
    // late call does nothing.
    const Platform::Weak<GameEndView> self(this);
    data->LevelUpPopupContentsFinishedCallback = [self] {
        if (GameEndView* view = self.Get()) view->OnLevelUpPopupContentsFinished();
    };
    const bool shown = ShowOrQueuePopup(LEVEL_UP_POPUP, data, true);
    // The cards are given whether or not the popup could be shown, since the gift belongs to the
    // level-up and not to its display.
    GiveLevelUpGiftCards(newLevel);
    // Waiting is tied to a popup that was accepted, because only its callback clears the flag. A
    // wait without one would hold back all later steps.
    if (shown) {
        CountShownPopup();
        WaitForLevelUpPopupContents();
    }
    // Without the popup nothing would ever call back: the rest follows at once.
}

// Room for the popup is tested first, then one active pass with a claimable reward is enough. With
// counts of 0 and 2 for two active passes, the second one gives true.
bool GameEndView::AllowShowDailyPassPopup() {
    if (!GameEndPopupSteps::DailyPassHasRoom(*this)) return false;
    auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "AllowShowDailyPassPopup");
    if (passes == nullptr) return false;
    for (Data::DailyPassType type : passes->GetDailyPassActiveTypeList())
        if (passes->GetDailyPassClaimableRewardCount(type) > 0) return true;
    return false;
}

void GameEndView::ShowDailyPassPopup() {
    auto* passes = App::Need<App::AppManagerSlot::DailyPass>(OWNER, "ShowDailyPassPopup");
    if (passes == nullptr) return;
    auto data = std::make_shared<Data::DailyPassPopupData>();
    // The popup gets two states: the previous tier from the last entry of the snapshot taken
    // before the match, and the current tier from the last active pass. Each is filled on its own,
    // so an empty list leaves just its part at the defaults.
    const auto& snapshot = passes->CachedBeforeTheMatchDailyPassTierUserDataList();
    if (!snapshot.empty()) {
        data->DailyPassType = snapshot.back().DailyPassType;
        data->PreviousTierUserData = snapshot.back();
    }
    const std::vector<Data::DailyPassType> active = passes->GetDailyPassActiveTypeList();
    if (!active.empty())
        if (const Data::DailyPassTierUserData* current = passes->GetCurrentTierUserData(active.back()))
            data->CurrentTierUserData = *current;
    if (ShowOrQueuePopup(DAILY_PASS_POPUP, data, true)) CountShownPopup();
}

bool GameEndView::PlayerLevelledUp() const {
    const GameEndModel* model = Model().get();
    auto* level = App::AppManagerContainer::Find<App::AppManagerSlot::Level>();
    if (model == nullptr || level == nullptr) return false;
    // The experience left over in the new level is less than the match gave.
    return level->Xp() < model->XpGained();
}

void GameEndView::GiveLevelUpGiftCards(int) {
    auto* cards =
        App::NeedAs<App::AppManagerSlot::Card, Application::Managers::ICards>(OWNER, "GiveLevelUpGiftCards");
    if (cards == nullptr) return;
    // This is the same list that decides AllowShowCard in GetLevelUpPopupPanels, so the card panel
    // and the cards given go by one source.
    for (Common::CardId id : cards->GetListOfCardsEqualToPlayerLevel())
        cards->AddCardToPlayer(id, App::Config::LEVELUP_GIFT_CARD_AMOUNT);
}

// --- the level-up step ---

LevelUpPopupPanels GameEndView::GetLevelUpPopupPanels(int level) const {
    LevelUpPopupPanels panels;
    if (auto* cards = App::NeedAs<App::AppManagerSlot::Card, Application::Managers::ICards>(
            OWNER, "GetLevelUpPopupPanels"))
        panels.AllowShowCard = !cards->GetListOfCardsEqualToPlayerLevel().empty();
    if (const auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "GetLevelUpPopupPanels")) {
        // The court has to require exactly the new level. On reaching level 7, a last unlocked
        // court that requires level 5 was opened earlier and gives no panel.
        const Data::CourtConfigInfoData* last = courts->GetLastUnlockedCourtConfigInfoData();
        panels.AllowShowCourt = last != nullptr &&
                                last->CourtEntryRequirementsConfig.RequiredLevel == level &&
                                last->IsPlayable();
    }
    if (const auto* season = App::Need<App::AppManagerSlot::SeasonPass>(OWNER, "GetLevelUpPopupPanels"))
        panels.AllowShowSeasonPass =
            season->SeasonPassUnlockLevel() == level && season->IsSeasonPassInitialized;
    if (auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "GetLevelUpPopupPanels"))
        panels.AllowShowBoxSlot = boxes->RequiredLevelForLastBoxSlot() == level;
    if (auto* levels = App::AppManagerContainer::Find<App::AppManagerSlot::Level>())
        panels.AllowShowGemReward = levels->GetLevelUpGemRewardConfigData(level).has_value();
    // The tutorial character card pack asked for at this match's end, its reply in.
    if (const auto* characters = App::AppManagerContainer::Find<App::AppManagerSlot::Character>())
        panels.AllowCharacterCardPackReward = characters->AllowShowTutorialCharacterCardPackRewardsUI();
    else
        Core::Missing(OWNER, "GetLevelUpPopupPanels", "CharacterManager (tutorial character card pack)");
    return panels;
}

void GameEndView::ShowTutorialCharacterCardPackRewards() {
    auto* characters =
        App::Need<App::AppManagerSlot::Character>(OWNER, "ShowTutorialCharacterCardPackRewards");
    if (characters == nullptr) return;
    // Uses the same test as the level-up panel but asks again, because the popup has run in
    // between and the answer may differ by now.
    if (characters->AllowShowTutorialCharacterCardPackRewardsUI())
        characters->ShowTutorialCharacterCardPackRewardsUI();
}

// True means the popup was handed over, whether it shows now or waits in the queue. On false
// nothing was queued, so callers must neither count it nor wait for it.
bool GameEndView::ShowOrQueuePopup(const std::string& popupName, Core::Behaviours::KObject data,
                                   bool allowHistory) {
    auto* popups = App::AppManagerContainer::Find<App::AppManagerSlot::Popup>();
    if (popups == nullptr || !popups->IsRegistered(popupName)) {
        Core::Missing(OWNER, "ShowOrQueuePopup", popupName);
        return false;
    }
    Application::Helpers::PopupHelper::ShowOrAddToQueue(
        Application::Managers::PopupManager::CreatePopupConfigData(popupName, std::move(data), allowHistory));
    return true;
}

// --- the result screens and the bars ---

void GameEndView::PlayResultScreenShowAnimations() {
    const GameEndModel* model = Model().get();
    if (model == nullptr) return;
    switch (model->MatchType) {
        case MatchType::NormalMode:
            // Its animations-finished event brings the sequence on.
            if (GameEndScreenNormalModeView* normal = NormalModeResultView()) {
                normal->PlayScreenShowAnimations();
                return;
            }
            Core::Missing(OWNER, "PlayScreenShowAnimations", NORMAL_RESULT);
            // Stands in for the finished event that a missing screen cannot send, so a won match
            // still gets its reward step.
            StartRoutine(FinishResultAnimationsNextFrame(false));
            return;
        case MatchType::Blacktop:
            if (GameEndScreenBlacktopView* blacktop = BlacktopResultView()) {
                blacktop->PlayScreenShowAnimations();
                return;
            }
            Core::Missing(OWNER, "PlayScreenShowAnimations", BLACKTOP_RESULT);
            StartRoutine(FinishResultAnimationsNextFrame(true));
            return;
        default:
            // No result screen for this match type: nothing to wait for.
            StartXpAnimations();
            return;
    }
}

Platform::Routine GameEndView::FinishResultAnimationsNextFrame(bool blacktop) {
    // Waiting one frame lets the call that started the show return first, as it would with a real
    // animation. The handlers then check the model again, since it may have changed by that time.
    co_await Platform::NextFrame();
    if (blacktop)
        OnBlacktopResultAnimationsFinished();
    else
        OnNormalModeResultAnimationsFinished();
}

// Two animations run here, but only the coin bar's count-up moves the sequence on. A missing
// result screen therefore loses its coin flight and nothing more, while a missing coin bar has to
// be answered with a direct call.
void GameEndView::PlayResultScreenCoinAnimations() {
    GameEndHudView* bars = HudView();
    GameEndHudCoinBarUI* coinBar = bars != nullptr ? bars->CoinBarUI() : nullptr;
    Platform::SceneObject* coinIcon = coinBar != nullptr ? coinBar->RtCoin() : nullptr;
    if (GameEndScreenNormalModeView* normal = NormalModeResultView())
        normal->PlayCoinAnimations(coinIcon != nullptr ? &coinIcon->GetTransform() : nullptr);
    else
        Core::Missing(OWNER, "PlayCoinAnimations", NORMAL_RESULT);
    if (coinBar == nullptr) {
        // Without the coin bar no count-up will report its end.
        Core::Missing(OWNER, "PlayRewardCoinAnimation", HUD);
        OnCoinRewardAnimationFinished();
        return;
    }
    const Platform::Weak<GameEndView> self(this);
    coinBar->PlayRewardCoinAnimation([self] {
        if (GameEndView* view = self.Get()) view->OnCoinRewardAnimationFinished();
    });
}

void GameEndView::PlayResultScreenRingAnimations() {
    GameEndScreenNormalModeView* normal = NormalModeResultView();
    if (normal == nullptr) {
        // Without the result screen the flight ends at once, with no target to settle.
        Core::Missing(OWNER, "PlayRingAnimations", NORMAL_RESULT);
        OnRingAnimationsFinished(nullptr);
        return;
    }
    GameEndScreenNormalModePlayersContainerUI* players = normal->GameEndScreenPlayersContainerUI();
    Platform::RectTransform* rect = players != nullptr ? players->RtPlayerRingAnimationTarget() : nullptr;
    Platform::SceneObject* target = rect != nullptr ? &rect->Object() : nullptr;
    const Platform::Weak<GameEndView> self(this);
    // The target is held weakly for the length of the flight. If it is gone at the end, the
    // handler gets null and leaves out the settle tween.
    const Platform::Weak<Platform::SceneObject> ringTarget(target);
    normal->PlayRingAnimations(target != nullptr ? &target->GetTransform() : nullptr, [self, ringTarget] {
        if (GameEndView* view = self.Get()) view->OnRingAnimationsFinished(ringTarget.Get());
    });
}

// Any match type other than Blacktop, and a missing model, takes the normal screen's branch. The
// bars are driven after either branch, so their progress plays even when no result screen was
// found.
void GameEndView::PlayXpAnimations() {
    const GameEndModel* model = Model().get();
    if (model != nullptr && model->MatchType == MatchType::Blacktop) {
        if (GameEndScreenBlacktopView* blacktop = BlacktopResultView())
            blacktop->PlayXpAnimations();
        else
            Core::Missing(OWNER, "PlayXpAnimations", BLACKTOP_RESULT);
    } else if (GameEndScreenNormalModeView* normal = NormalModeResultView())
        normal->PlayXpAnimations();
    else
        Core::Missing(OWNER, "PlayXpAnimations", NORMAL_RESULT);
    if (GameEndHudView* bars = HudView())
        bars->PlayBarUIProgressAnimations();
    else
        Core::Missing(OWNER, "PlayBarUIProgressAnimations", HUD);
}

// --- last-chance offer ---

void GameEndView::ShowLastChanceUI() {
    GameEndLastChanceUI* offer = _gameEndLastChanceUI.Get();
    if (offer == nullptr) {
        Core::Missing(OWNER, "ShowLastChanceUI", LAST_CHANCE);
        return;
    }
    // The box id comes from the app state and the court id from the mode record. Each keeps its
    // default when its source is missing, and the offer is shown all the same.
    auto data = std::make_shared<GameEndLastChanceUIData>();
    if (const App::AppStateManager* appState =
            App::Need<App::AppManagerSlot::AppState>(OWNER, "ShowLastChanceUI"))
        data->BoxId = appState->CurrentCourtGameEndDroppedBoxId;
    if (const GameEndModel* model = Model().get(); model != nullptr && model->GameplayModeConfigData)
        data->CourtId = model->GameplayModeConfigData->CourtId;
    // The data is set before Show, and OnLastChanceBtnOpenNowClicked later reads the same box and
    // court back from the offer.
    offer->SetData(data);
    offer->Show();
}

void GameEndView::HideLastChanceUI() {
    // Both the lose button and OnHide come through here, so the visibility test keeps an offer
    // that is already closed from being hidden again.
    if (GameEndLastChanceUI* offer = _gameEndLastChanceUI.Get(); offer != nullptr && offer->Visible())
        offer->Hide();
}

bool GameEndView::IsLastChanceUIVisible() const {
    const GameEndLastChanceUI* offer = _gameEndLastChanceUI.Get();
    return offer != nullptr && offer->Visible();
}

void GameEndView::OnLastChanceBtnOpenNowClicked() {
    // The offer's own button already gave the click sound and haptic. The offer follows the
    // box manager's failure event itself.
    GameEndLastChanceUI* offer = _gameEndLastChanceUI.Get();
    if (offer == nullptr) return;
    auto* boxes = App::AppManagerContainer::Find<App::AppManagerSlot::Box>();
    // The request needs both the box manager and the offer's data. The offer stays open after it,
    // as nothing here hides it.
    if (boxes != nullptr && offer->Data()) {
        boxes->InstantOpenSlotFullBoxItemWithHC(offer->Data()->BoxId, offer->Data()->CourtId);
        return;
    }
    Core::Missing(OWNER, "OnLastChanceBtnOpenNowClicked", "BoxManager");
    // No request went out, so no failure event will come: the offer takes its failure path.
    offer->OnBoxInstantOpenFailed();
}

void GameEndView::OnLastChanceBtnOpenNowClickedEvent(Core::KEventSender, const Core::KEventArgs&) {
    OnLastChanceBtnOpenNowClicked();
}

// Giving up the box only closes the offer here; this handler sends no request to the box manager.
void GameEndView::OnLastChanceBtnLoseTheBoxClickedEvent(Core::KEventSender, const Core::KEventArgs&) {
    HideLastChanceUI();
}

}  // namespace Tessaly::Swishvale::Matchmaking
