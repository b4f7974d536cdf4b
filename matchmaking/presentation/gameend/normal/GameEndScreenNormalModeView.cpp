/*
 * Runs the normal-mode end screen: it hands the model's records to the two panels, decides which
 * buttons are offered, and turns presses and finished animations into events or popups. Data goes
 * down in OnShow, while control comes back through the events wired in OnAddEvents. InitButtons
 * works out the buttons afresh on show, on refresh, after the show animations and after an
 * end-match reply. PlayScreenShowAnimations reports its end through OnAnimationsFinishedEvent,
 * PlayRingAnimations through the callback it is given. A missing model, panel or animation
 * controller is tolerated, and a missing model counts as a loss.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeView.h"

#include <string>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/RepositoryContainer.h"
#include "app/TutorialHelper.h"
#include "boxes/application/BoxManager.h"
#include "common/CourtConfigData.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "lobby/application/CourtManager.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStateFullViews.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeAnimationController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModePlayersContainerUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Button.h"
#include "services/analytics/AnalyticService.h"
#include "services/analytics/FirebaseAnalyticHelper.h"
#include "services/analytics/FirebaseAnalyticModule.h"
#include "tutorial/application/TutorialManager.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
namespace Analytics = Infrastructure::Services::Analytics;

constexpr const char* OWNER = "GameEndScreenNormalModeView";
// The box-part steps a box press answers.
constexpr int BOX_STEP_SLOT_TO_UNLOCK = 2;
constexpr int BOX_STEP_UNLOCK_WITH_TIME = 9;

// A button and its drop shadow (a sibling drawn under it) come and go together.
void SetShown(UI::Controls::KButton* button, bool shown) {
    if (button == nullptr) return;
    Platform::SceneObject& object = button->Object();
    object.SetActive(shown);
    // The shadow is found by name under the button's parent: the button object's own name followed
    // by "Shadow". Renaming one of the pair in the scene without the other breaks the link, and
    // the shadow then stays as it is while the button comes and goes.
    if (Platform::SceneObject* parent = object.Parent())
        if (Platform::SceneObject* shadow = parent->FindChild(object.Name() + "Shadow"))
            shadow->SetActive(shown);
}

bool IsBoxStepInProgress(int stepId) {
    return Application::Helpers::TutorialHelper::IsBoxStepInProgress(stepId, OWNER);
}

// The result may be null, so callers check it before use. The method name is fixed because both
// calls come from OnBtnBoxClicked.
Application::Managers::TutorialManager* Tutorial() {
    auto* tutorial = App::Need<App::AppManagerSlot::Tutorial>(OWNER, "OnBtnBoxClicked");
    return tutorial;
}

void SendTutorialStep(int stepId, const char* skip) {
    Analytics::AnalyticService::SendTutorialStep(OWNER, "OnBtnBoxClicked", stepId, skip);
}

}  // namespace

// --- show, refresh, hide ---

void GameEndScreenNormalModeView::OnShow() {
    // Clears the indicator a play press may have left on: the press handlers switch it on and none
    // of them switches it off again.
    SetWaitingResponse(false);
    SetCostTexts();
    InitButtons();

    const GameEndScreenNormalModeModel* model = _model.get();
    if (GameEndScreenNormalModePlayersContainerUI* players = _references.GameEndScreenPlayersContainerUI) {
        // A fresh data object for each show. This panel gets the model's pointers, so it reads the
        // live records, and with no model it is still shown, with every pointer null.
        auto data = std::make_shared<GameEndScreenNormalModePlayersContainerUIData>();
        if (model != nullptr) {
            data->GameStatsData = model->GameStatsData;
            data->PlayerProfileData = model->PlayerProfileData;
            data->PlayerCharacterData = model->PlayerCharacterData;
            data->PlayerLevelData = model->PlayerLevelData;
            data->PlayerStatsData = model->PlayerStatsData;
            data->OpponentProfileData = model->OpponentProfileData;
            data->OpponentCharacterData = model->OpponentCharacterData;
        }
        // The data goes in before Show, because the panel's OnShow reads it to draw.
        players->SetData(data);
        players->Show();
    }

    if (GameEndScreenNormalModeGameResultsUI* results = _references.GameEndScreenGameResultsUI) {
        auto data = std::make_shared<GameEndScreenNormalModeGameResultsUIData>();
        if (model != nullptr) {
            // The results panel holds values, not pointers, so each record is copied here. A null
            // record leaves the default value in place, and a record that changes later reaches
            // the panel with the next show.
            if (model->GameStatsData != nullptr) data->GameStatsData = *model->GameStatsData;
            if (model->CourtConfigInfoData != nullptr)
                data->CourtConfigInfoData = *model->CourtConfigInfoData;
            if (model->PlayerScore != nullptr) data->PlayerScore = *model->PlayerScore;
            if (model->OpponentScore != nullptr) data->OpponentScore = *model->OpponentScore;
        }
        // Until the box tutorial is completed the panel gets the tutorial's box, afterwards the
        // one this match dropped. Either way the result may be empty, which tells the panel there
        // is no box to draw.
        data->TimedBoxConfigData =
            Support::IsBoxTutorialCompleted(OWNER)
                ? Support::BoxConfigOf(Support::DroppedBoxId(OWNER, "OnShow"), OWNER, "OnShow")
                : Support::TutorialBoxConfig(OWNER, "OnShow");
        results->SetData(data);
        results->Show();
    }
    // The controller learns the winner here, before PlayScreenShowAnimations is asked to play.
    // That method falls back to Enemy in the same way, so without a model both calls name the same
    // winner.
    if (GameEndScreenNormalModeAnimationController* animations = _references.GameEndScreenAnimationController)
        animations->Init(model != nullptr ? model->Winner() : Common::UserType::Enemy);
    else
        Core::Missing(OWNER, "OnShow", "GameEndScreenNormalModeAnimationController");
}

// Redraws the view's own fee and buttons; the panels keep the data OnShow gave them, so a changed
// model reaches them with the next show.
void GameEndScreenNormalModeView::OnRefresh() {
    SetCostTexts();
    InitButtons();
}

// Hides the two panels and leaves the view's own listeners alone: those are dropped in
// OnRemoveEvents.
void GameEndScreenNormalModeView::OnHide() {
    if (GameEndScreenNormalModePlayersContainerUI* players = _references.GameEndScreenPlayersContainerUI)
        players->Hide();
    if (GameEndScreenNormalModeGameResultsUI* results = _references.GameEndScreenGameResultsUI)
        results->Hide();
}

void GameEndScreenNormalModeView::OnAddEvents() {
    // Dropping the old listeners first makes a repeated call harmless: without it one press or one
    // reply could be handled twice.
    OnRemoveEvents();
    Platform::Weak<GameEndScreenNormalModeView> self(this);
    // The helper borrows `self` by reference for the length of this method, but the listener it
    // hands to the button takes its own weak copy. The listener can therefore stay with the button
    // after this method returns, and it does nothing once the view is gone.
    auto listen = [&self](UI::Controls::KButton* button, void (GameEndScreenNormalModeView::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (GameEndScreenNormalModeView* live = self.Get()) (live->*handler)();
        });
    };
    listen(_references.BtnPlayAgain, &GameEndScreenNormalModeView::OnBtnPlayAgainClicked);
    listen(_references.BtnPlayNextCourt, &GameEndScreenNormalModeView::OnBtnPlayNextCourtClicked);
    listen(_references.BtnHome, &GameEndScreenNormalModeView::OnBtnHomeClicked);
    _areClicksSubscribed = true;
    if (GameEndScreenNormalModeGameResultsUI* results = _references.GameEndScreenGameResultsUI) {
        _subscriptions.Add(results->OnBtnBoxClickedEvent, this,
                           &GameEndScreenNormalModeView::OnBtnBoxClicked);
        _subscriptions.Add(results->OnBoxArriveAnimationCompletedEvent, this,
                           &GameEndScreenNormalModeView::OnBoxArriveAnimationCompleted);
    }
    if (GameEndScreenNormalModeAnimationController* animations = _references.GameEndScreenAnimationController)
        _subscriptions.Add(animations->OnAnimationsFinishedEvent, this,
                           &GameEndScreenNormalModeView::OnAnimationControllerFinished);
    // Success and failure lead to the same handler, since the buttons have to be worked out again
    // after either reply.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents")) {
        Application::Modules::NormalModeMatchmakingModule& module =
            matchmaking->NormalModeMatchmakingModule();
        _subscriptions.Add(module.OnMatchmakingEndMatchRequestSucceededEvent, this,
                           &GameEndScreenNormalModeView::OnEndMatchRequestAnswered);
        _subscriptions.Add(module.OnMatchmakingEndMatchRequestFailedEvent, this,
                           &GameEndScreenNormalModeView::OnEndMatchRequestAnswered);
    }
}

void GameEndScreenNormalModeView::OnRemoveEvents() {
    // RemoveOnClickListener takes no argument to say whose listener is meant, so the flag limits
    // the call to the time after this view has added its own.
    if (_areClicksSubscribed) {
        for (UI::Controls::KButton* button :
             {_references.BtnPlayAgain, _references.BtnPlayNextCourt, _references.BtnHome})
            if (button != nullptr) button->RemoveOnClickListener();
        _areClicksSubscribed = false;
    }
    _subscriptions.Clear();
}

// --- texts and buttons ---

void GameEndScreenNormalModeView::SetCostTexts() {
    // The fee to enter the model's court, or 0 without a model or court. Both labels get the same
    // number, so it reads the same in the normal and the disabled look.
    const int fee =
        _model && _model->CourtConfigInfoData != nullptr
            ? _model->CourtConfigInfoData->CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value
            : 0;
    if (_references.TxtPlayAgainCost != nullptr) _references.TxtPlayAgainCost->SetText(std::to_string(fee));
    if (_references.TxtDisabledCost != nullptr) _references.TxtDisabledCost->SetText(std::to_string(fee));
}

void GameEndScreenNormalModeView::InitButtons() {
    // While the box tutorial is unfinished all three buttons stay hidden, which leaves the box as
    // the one press this view answers.
    if (!Support::IsBoxTutorialCompleted(OWNER)) {
        SetShown(_references.BtnPlayAgain, false);
        SetShown(_references.BtnPlayNextCourt, false);
        SetShown(_references.BtnHome, false);
        return;
    }
    const bool allowRestart = AllowRestartGame();
    SetShown(_references.BtnHome, true);
    SetShown(_references.BtnPlayAgain, true);
    // The disabled look only: a press still goes through (and opens the store).
    if (_references.BtnPlayAgain != nullptr) _references.BtnPlayAgain->SetDisable(!allowRestart);
    // At most one of the two play buttons ends up visible. If a restart is not allowed, Play Again
    // stays in its disabled look and no next court is offered; if it is allowed and a new court
    // was just unlocked, the next-court button takes Play Again's place. Home stays visible in
    // both cases.
    const bool nextCourt = allowRestart && IsNextCourtOffered();
    SetShown(_references.BtnPlayNextCourt, nextCourt);
    if (nextCourt) SetShown(_references.BtnPlayAgain, false);
}

bool GameEndScreenNormalModeView::IsWon() const {
    return _model && _model->Winner() == Common::UserType::Player;
}

// The level that unlocks the newest court was reached in this very match: the player stands
// on that level with less experience in it than this match gave.
bool GameEndScreenNormalModeView::IsNextCourtOffered() const {
    // Without the player's level or the current court the comparison below can't be made, so
    // nothing is offered.
    if (!_model || _model->PlayerLevelData == nullptr || _model->CourtConfigInfoData == nullptr) return false;
    const std::optional<Data::CourtConfigInfoData> last = GetLastUnlockedCourtConfigInfoData();
    if (!last) return false;
    const Data::CourtXpRewardConfig& xp = _model->CourtConfigInfoData->RewardConfig.XpRewardConfig;
    // The gain depends on the result, so a lost match that still lifts the player to the new level
    // can offer the court too.
    const int gained = IsWon() ? xp.XpWinValue : xp.XpLoseValue;
    // The experience is read after the match's gain was added. Say the court needs level 5 and the
    // match gave 30: a player on level 5 with 12 has just arrived, since 12 < 30. With exactly 30
    // the player already stood on level 5 with 0 before the match, so the comparison is strict and
    // nothing is offered.
    return last->CourtEntryRequirementsConfig.RequiredLevel == _model->PlayerLevelData->Level &&
           _model->PlayerLevelData->Xp < gained;
}

std::optional<Data::CourtConfigInfoData> GameEndScreenNormalModeView::GetLastUnlockedCourtConfigInfoData()
    const {
    const auto* courts = App::Need<App::AppManagerSlot::Court>(OWNER, "GetLastUnlockedCourtConfigInfoData");
    // A missing manager and a player with no unlocked court both come back as an empty result,
    // which IsNextCourtOffered turns into no offer.
    if (courts == nullptr) return std::nullopt;
    // A copy: the court config may be reloaded while the screen stays.
    const Data::CourtConfigInfoData* last = courts->GetLastUnlockedCourtConfigInfoData();
    if (last == nullptr) return std::nullopt;
    return *last;
}

bool GameEndScreenNormalModeView::AllowRestartGame() const {
    const Game::GameplayModule* gameplay =
        App::Need<Game::GameModuleSlot::Gameplay>(OWNER, "AllowRestartGame");
    // With no gameplay module a restart counts as not allowed, so InitButtons draws Play Again
    // disabled and leaves out the next court.
    if (gameplay == nullptr) return false;
    return gameplay->AllowRestartGame();
}

void GameEndScreenNormalModeView::SetWaitingResponse(bool shown) {
    UI::Controls::SetShown(_references.PlayWaitingResponse, shown);
}

// --- the sequence's animations ---

void GameEndScreenNormalModeView::PlayScreenShowAnimations() {
    GameEndScreenNormalModeAnimationController* animations = _references.GameEndScreenAnimationController;
    if (animations == nullptr) {
        // Without the animation controller the show counts as over on the next frame, so the
        // sequence after it goes on.
        Core::Missing(OWNER, "PlayScreenShowAnimations", "GameEndScreenNormalModeAnimationController");
        // Deferred instead of called directly, so the finish event is raised after the caller has
        // returned from this method, as with a real animation. The lambda holds a bare `this` and
        // relies on the weak owner passed beside it.
        Platform::Engine::Current().CallLater(Platform::WeakAny(this), 0.0f,
                                              [this] { OnScreenShowAnimationsFinished(); });
        return;
    }
    const std::string courtId =
        _model && _model->GameStatsData != nullptr ? _model->GameStatsData->CourtId : "";
    // The board name comes from the same helper the players panel uses to choose its crown or ring
    // container, so the animation and the panel work from the same board.
    animations->PlayScreenShowAnimation(
        _model ? _model->Winner() : Common::UserType::Enemy,
        Application::Helpers::MatchmakingHelper::GetCourtFirstLeaderboardName(courtId));
}

void GameEndScreenNormalModeView::OnAnimationControllerFinished(Core::KEventSender, const Core::KEventArgs&) {
    OnScreenShowAnimationsFinished();
}

void GameEndScreenNormalModeView::OnScreenShowAnimationsFinished() {
    // The real end of the show and the fallback without a controller both arrive here. The buttons
    // are settled before the event goes out, so its listeners find them in their final state.
    InitButtons();
    Extensions::KExtensions::Raise(OnAnimationsFinishedEvent, this);
}

void GameEndScreenNormalModeView::PlayCoinAnimations(Platform::Transform* target) {
    // Unlike the ring flight this one takes no callback, so without a controller it is simply left
    // out and nothing is kept waiting.
    if (GameEndScreenNormalModeAnimationController* animations = _references.GameEndScreenAnimationController)
        animations->PlayCoinAnimation(target);
    else
        Core::Missing(OWNER, "PlayCoinAnimations", "GameEndScreenNormalModeAnimationController");
}

void GameEndScreenNormalModeView::PlayRingAnimations(Platform::Transform* target,
                                                     std::function<void()> onCompleted) {
    // One callback is held at a time: a call made while an earlier flight is still pending
    // replaces the earlier callback.
    _onRingAnimationsCompleted = std::move(onCompleted);
    _isRingMoveAnimationFinished = false;
    // Set before the flight starts: a flight with nothing to fly completes inside the call.
    _isRingTextAnimationFinished = true;
    GameEndScreenNormalModeAnimationController* animations = _references.GameEndScreenAnimationController;
    if (animations == nullptr) {
        // Without the animation controller the flight is over at once.
        Core::Missing(OWNER, "PlayRingAnimations", "GameEndScreenNormalModeAnimationController");
        OnRingMoveAnimationsCompleted();
        return;
    }
    const Platform::Weak<GameEndScreenNormalModeView> self(this);
    // The flight may end after the view is gone, so the completion goes through the weak
    // reference.
    animations->PlayRingAnimation(target, [self] {
        if (GameEndScreenNormalModeView* live = self.Get()) live->OnRingMoveAnimationsCompleted();
    });
}

void GameEndScreenNormalModeView::OnRingMoveAnimationsCompleted() {
    _isRingMoveAnimationFinished = true;
    // Both flags must be set before the callback runs. PlayRingAnimations sets the text flag
    // itself, so in practice the end of the flight decides. An empty callback ends here too, which
    // makes a second completion harmless.
    if (!_isRingTextAnimationFinished || !_onRingAnimationsCompleted) return;
    // Taken out first: the callback runs once even if it starts another flight.
    std::function<void()> completed = std::move(_onRingAnimationsCompleted);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly; the
    // check above depends on that.
    _onRingAnimationsCompleted = nullptr;
    completed();
}

void GameEndScreenNormalModeView::PlayXpAnimations() {
    // The spin itself is a static helper; the controller is needed here only because its
    // references hold the star.
    if (GameEndScreenNormalModeAnimationController* animations = _references.GameEndScreenAnimationController)
        GameEndScreenAnimationController::SpinStar(animations->References().RtRewardsXpStar);
    else
        Core::Missing(OWNER, "PlayXpAnimations", "GameEndScreenNormalModeAnimationController");
}

// --- presses ---

void GameEndScreenNormalModeView::OnBtnPlayAgainClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    // The indicator goes on before the event is raised. The other way round, a listener that shows
    // the screen again inside the event would have OnShow's reset overwritten, and the indicator
    // would stay on.
    SetWaitingResponse(true);
    Extensions::KExtensions::Raise(OnBtnPlayAgainClickedEvent, this);
}

void GameEndScreenNormalModeView::OnBtnPlayNextCourtClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    SetWaitingResponse(true);
    // The event carries no court: the view reports the press and leaves the move to the next court
    // to its listeners.
    Extensions::KExtensions::Raise(OnBtnPlayNextCourtClickedEvent, this);
}

void GameEndScreenNormalModeView::OnBtnHomeClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, true);
    // Going home puts up no waiting indicator, unlike the two play presses.
    Extensions::KExtensions::Raise(OnBtnHomeClickedEvent, this);
}

void GameEndScreenNormalModeView::OnBtnBoxClicked(Core::KEventSender, const Core::KEventArgs&) {
    // The two tutorial steps are tested before the dropped box. Each branch returns even when its
    // manager or box is missing, so a press during these steps does not fall through to the
    // dropped-box code below.
    if (IsBoxStepInProgress(BOX_STEP_SLOT_TO_UNLOCK)) {
        Application::Managers::TutorialManager* tutorial = Tutorial();
        if (tutorial != nullptr) tutorial->CompleteBoxPartTutorialStep();
        SendTutorialStep(Analytics::FirebaseAnalyticHelper::Tutorial_Step_14, "");
        // The popup needs the tutorial's own box record; without a manager or a box the press ends
        // here with no popup.
        if (const Data::TimedBoxData* box = tutorial != nullptr ? tutorial->TutorialBoxData() : nullptr)
            GameEndScreenBoxSlotStateFullView::ShowBoxInfoPopup(*box, OWNER);
        return;
    }
    if (IsBoxStepInProgress(BOX_STEP_UNLOCK_WITH_TIME)) {
        Application::Managers::TutorialManager* tutorial = Tutorial();
        // A press before the manager allows the opening does nothing and is not reported either.
        // Once allowed, the step is reported first and the box opened after it.
        if (tutorial != nullptr && tutorial->AllowOpenTutorialBox()) {
            SendTutorialStep(Analytics::FirebaseAnalyticHelper::Tutorial_Step_17, "");
            tutorial->OpenTutorialBox();
        }
        return;
    }
    // Without a granted box there is nothing to show details of, so the press is passed on as a
    // request for the last-change UI.
    if (!Support::IsGiveBoxRewardSucceeded(OWNER, "OnBtnBoxClicked")) {
        Extensions::KExtensions::Raise(OnLastChangeUIShowRequested, this);
        return;
    }
    Application::Managers::BoxManager* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnBoxClicked");
    if (boxes == nullptr) return;
    // OnShow needs only the box's kind to find its config, but the popup needs the very box the
    // player received, so the lookup goes by instance id. If the manager has no such box, no popup
    // opens.
    if (const Data::TimedBoxData* box =
            boxes->GetTimedBoxData(Support::DroppedBoxInstanceId(OWNER, "OnBtnBoxClicked")))
        GameEndScreenBoxSlotStateFullView::ShowBoxInfoPopup(*box, OWNER);
}

void GameEndScreenNormalModeView::OnBoxArriveAnimationCompleted(Core::KEventSender, const Core::KEventArgs&) {
    // Passed on with the view as sender, so listeners outside can subscribe to the view without
    // knowing the results panel.
    Extensions::KExtensions::Raise(OnBoxArriveAnimationCompletedEvent, this);
}

void GameEndScreenNormalModeView::OnEndMatchRequestAnswered(Core::KEventSender, const Core::KEventArgs&) {
    // The reply can arrive after OnShow has already drawn the buttons, so they are worked out
    // again from the current state.
    InitButtons();
}

}  // namespace Tessaly::Swishvale::Matchmaking
