/*
 * Fills the rewards panel of the normal result screen and decides which of its blocks are visible.
 * OnShow works out the amounts from the court and the winner, draws the box through ShowBox, and
 * then listens for the end-match reply, which may come before or after the show. RefreshState is
 * the single place that turns a list of wanted blocks, the finished flags and the state of the
 * reply into visibility. The coin, ring, experience and box animations are started from outside,
 * and the panel reports a box press and the box's arrival through its own events.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"

#include <string>
#include <utility>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "app/TutorialHelper.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/helpers/MatchmakingHelper.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/NormalModeMatchmakingModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Application::Helpers::MatchResultCalculator;
using Common::MatchType;

constexpr const char* OWNER = "GameEndScreenNormalModeGameResultsUI";

}  // namespace

bool GameEndScreenNormalModeGameResultsUI::IsWon() const {
    // A panel without data counts as lost.
    return Data() && Data()->GameStatsData.Winner == Common::UserType::Player;
}

void GameEndScreenNormalModeGameResultsUI::OnShow() {
    // Default data is made when none was set, so the rest of the method and ShowBox can rely on
    // Data() being there.
    if (!Data()) SetData(std::make_shared<GameEndScreenNormalModeGameResultsUIData>());
    const auto& data = *Data();
    const bool tutorialDone = Support::IsBoxTutorialCompleted(OWNER);
    if (!tutorialDone && _references.BtnBox != nullptr)
        _references.BtnBox->Object().SetName(TUTORIAL_BOX_UNLOCK_NAME);

    // A loss pays no coins or rings, and the calculator is not asked for them. Experience is paid
    // either way, from a separate win or lose value.
    const bool won = IsWon();
    const std::string& courtId = data.CourtConfigInfoData.Id;
    const int gold = won ? MatchResultCalculator::CalculateNormalModeMatchRewardGold(courtId) : 0;
    const int ring = won ? MatchResultCalculator::CalculateMatchLeaderboardReward(
                               MatchType::NormalMode, courtId, App::Config::LEADERBOARD_STATISTICS_RING)
                         : 0;
    const int xp = won ? MatchResultCalculator::CalculateMatchXpWinValue(MatchType::NormalMode, courtId)
                       : MatchResultCalculator::CalculateMatchXpLoseValue(MatchType::NormalMode, courtId);
    if (_references.TxtRewardCoin != nullptr) _references.TxtRewardCoin->SetText(std::to_string(gold));
    if (_references.TxtRewardRing != nullptr) _references.TxtRewardRing->SetText(std::to_string(ring));
    // Only experience carries a sign: a value of 12 reads "+12", while 12 coins read "12".
    if (_references.TxtRewardXp != nullptr) _references.TxtRewardXp->SetText("+" + std::to_string(xp));
    if (_references.TxtPlayerScore != nullptr)
        _references.TxtPlayerScore->SetText(std::to_string(data.PlayerScore.Value));
    if (_references.TxtOpponentScore != nullptr)
        _references.TxtOpponentScore->SetText(std::to_string(data.OpponentScore.Value));
    // The colour follows the player's result, not each side's score, so after a win both scores,
    // the separator and the frame take WIN_HEX.
    const std::string hex = won ? WIN_HEX : LOSE_HEX;
    Support::SetFaceHex(_references.TxtPlayerScore, hex);
    Support::SetFaceHex(_references.TxtOpponentScore, hex);
    Support::SetFaceHex(_references.TxtSeperator, hex);

    UI::Controls::SetShown(_references.ImgYouWin, won);
    UI::Controls::SetShown(_references.ImgYouLose, !won);
    if (_references.ImgFrame != nullptr) Extensions::KExtensions::SetColor(*_references.ImgFrame, hex);

    ShowBox();

    // The court's first leaderboard picks the block: crown shows coins, ring shows rings. For
    // another name both containers keep the visibility they had.
    const std::string board = Application::Helpers::MatchmakingHelper::GetCourtFirstLeaderboardName(courtId);
    if (board == App::Config::LEADERBOARD_STATISTICS_CROWN) {
        UI::Controls::SetShown(_references.GoCoinRewardContainer, true);
        UI::Controls::SetShown(_references.GoRingRewardContainer, false);
    } else if (board == App::Config::LEADERBOARD_STATISTICS_RING) {
        UI::Controls::SetShown(_references.GoCoinRewardContainer, false);
        UI::Controls::SetShown(_references.GoRingRewardContainer, true);
    }

    // Subscriptions of the shown panel.
    if (UI::Controls::KButton* button = _references.BtnBox; button != nullptr && !_isClickSubscribed) {
        // The listener holds a weak reference, so a press that comes after the panel is gone does
        // nothing.
        Platform::Weak<GameEndScreenNormalModeGameResultsUI> self(this);
        button->AddOnClickListener([self] {
            if (auto* live = self.Get()) live->OnBtnBoxClicked();
        });
        // Keeps a second show without a hide from adding another listener, which would raise
        // OnBtnBoxClickedEvent twice for one press.
        _isClickSubscribed = true;
    }
    // A second show without a hide between must not answer each reply twice.
    _subscriptions.Clear();
    if (UI::Views::AnimViewController* arrival = _references.AnimViewControllerBoxContainer)
        _subscriptions.Add(arrival->AnimationFinishedEvent, this,
                           &GameEndScreenNormalModeGameResultsUI::OnBoxArriveAnimationFinished);
    // A reply that came before the show was already read by ShowBox above; these subscriptions
    // catch one that comes later.
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnShow")) {
        Application::Modules::NormalModeMatchmakingModule& module =
            matchmaking->NormalModeMatchmakingModule();
        _subscriptions.Add(module.OnMatchmakingEndMatchRequestSucceededEvent, this,
                           &GameEndScreenNormalModeGameResultsUI::OnMatchmakingEndMatchRequestSucceeded);
        _subscriptions.Add(module.OnMatchmakingEndMatchRequestFailedEvent, this,
                           &GameEndScreenNormalModeGameResultsUI::OnMatchmakingEndMatchRequestFailed);
    }
}

void GameEndScreenNormalModeGameResultsUI::OnHide() {
    // The listener is removed only if OnShow added it, and clearing the flag lets the next show
    // add it again.
    if (_isClickSubscribed && _references.BtnBox != nullptr) _references.BtnBox->RemoveOnClickListener();
    _isClickSubscribed = false;
    _subscriptions.Clear();
}

void GameEndScreenNormalModeGameResultsUI::ShowBox() {
    const bool tutorialDone = Support::IsBoxTutorialCompleted(OWNER);
    GameEndScreenResultList list{GameEndScreenResult::CoinAndRingAndXp};
    // During the tutorial the box is offered even after a loss; later only a win brings one.
    if (IsWon() || !tutorialDone) list.push_back(GameEndScreenResult::Box);
    RefreshState(list);
    // The tutorial's box comes from configuration and can be drawn at once. Otherwise the reply
    // must have arrived and must name a box, as an empty id means there is none to draw.
    const bool mayDraw = !tutorialDone || (Support::IsReplyArrived(OWNER, "ShowBox") &&
                                           !Support::DroppedBoxId(OWNER, "ShowBox").empty());
    // RefreshState has already run, so the blocks are laid out even when there is no box to draw
    // yet. OnMatchmakingEndMatchRequestSucceeded calls ShowBox again when the reply brings one.
    if (!mayDraw || !Data()) return;
    Data()->TimedBoxConfigData =
        tutorialDone ? Support::BoxConfigOf(Support::DroppedBoxId(OWNER, "ShowBox"), OWNER, "ShowBox")
                     : Support::TutorialBoxConfig(OWNER, "ShowBox");
    SetBoxState();
}

void GameEndScreenNormalModeGameResultsUI::SetBoxState() {
    // A box the configuration does not know has nothing to draw; the block keeps its look.
    if (!Data() || !Data()->TimedBoxConfigData) return;
    Support::DrawBox({_references.ImgBox, _references.ImgBoxMask, _references.TxtBoxName,
                      _references.TxtRarity, _references.BoxTitleBorder},
                     *Data()->TimedBoxConfigData, true);
}

void GameEndScreenNormalModeGameResultsUI::RefreshState(const GameEndScreenResultList& list) {
    _activeResultList = list;
    // The flags outrank the list, so a finished block does not come back when it is asked for
    // again. With both entries listed and the dropped box claimed, a is true and b is false: the
    // coin block and outer container show, while the box block and separator hide.
    const bool a =
        Contains(list, GameEndScreenResult::CoinAndRingAndXp) && !_didCoinAndRingAndXpAnimationsFinished;
    const bool b = Contains(list, GameEndScreenResult::Box) && !_didDroppedBoxRewardClaimed;
    UI::Controls::SetShown(_references.GoCoinAndRingAndXpRewardContainer, a);
    UI::Controls::SetShown(_references.GoBoxRewardContainer, b);
    UI::Controls::SetShown(_references.GoRewardContainer, a || b);
    UI::Controls::SetShown(_references.GoSeperator, a && b);
    if (!b) return;
    const bool tutorialDone = Support::IsBoxTutorialCompleted(OWNER);
    const bool replied = Support::IsReplyArrived(OWNER, "RefreshState");
    // The two conditions are exact opposites, so either the box or the waiting sign is switched
    // on, never both. During the tutorial it is the box, whether or not a reply has come.
    UI::Controls::SetShown(_references.GoBoxContainer, !tutorialDone || replied);
    UI::Controls::SetShown(_references.GoWaitingResponse, tutorialDone && !replied);
    const bool succeeded = Support::IsMatchEndRequestSucceeded(OWNER, "RefreshState");
    // Overrides the visibility set from b above: the box block depends on the request having
    // succeeded, and the outer container then stays only for that or for a.
    UI::Controls::SetShown(_references.GoBoxRewardContainer, succeeded);
    UI::Controls::SetShown(_references.GoRewardContainer, a || succeeded);
}

void GameEndScreenNormalModeGameResultsUI::OnMatchmakingEndMatchRequestSucceeded(Core::KEventSender,
                                                                                 const Core::KEventArgs&) {
    // The tutorial's box does not depend on the reply, so the reply must not replace it.
    if (!Support::IsBoxTutorialCompleted(OWNER) || !Data()) return;
    Data()->TimedBoxConfigData = Support::BoxConfigOf(Support::DroppedBoxId(OWNER, "OnEndMatchSucceeded"),
                                                      OWNER, "OnEndMatchSucceeded");
    // ActiveInHierarchy also takes the parents into account, so a container switched on inside a
    // hidden block counts as not shown.
    const bool boxShown =
        _references.GoBoxContainer != nullptr && _references.GoBoxContainer->ActiveInHierarchy();
    // ShowBox runs RefreshState again now that the reply is in, and then draws the box. An id
    // unknown to the configuration leaves the panel as it is.
    if (!boxShown && Data()->TimedBoxConfigData) ShowBox();
}

void GameEndScreenNormalModeGameResultsUI::OnMatchmakingEndMatchRequestFailed(Core::KEventSender,
                                                                              const Core::KEventArgs&) {
    // Leaving Box out of the list hides its block and the separator, since no reply will bring a
    // box. The tutorial's box stays, as it never needed the reply.
    if (Support::IsBoxTutorialCompleted(OWNER)) RefreshState({GameEndScreenResult::CoinAndRingAndXp});
}

void GameEndScreenNormalModeGameResultsUI::OnBtnBoxClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    // Renamed before the event is raised, so its listeners already see the new name. The next show
    // during the tutorial sets the unlock name again.
    if (!Support::IsBoxTutorialCompleted(OWNER) && _references.BtnBox != nullptr)
        _references.BtnBox->Object().SetName(TUTORIAL_BOX_OPEN_NAME);
    Extensions::KExtensions::Raise(OnBtnBoxClickedEvent, this);
}

// --- the panel's own animations ---

void GameEndScreenNormalModeGameResultsUI::PlayXpTextAnimation() {
    // The animation may end after the panel is gone, so its callback holds only a weak reference.
    const Platform::Weak<GameEndScreenNormalModeGameResultsUI> self(this);
    Support::PlayXpTextAnimation(_references.TxtRewardXp, [self] {
        if (auto* live = self.Get()) live->CoinAndRingAndXpAnimationsFinished();
    });
}

void GameEndScreenNormalModeGameResultsUI::PlayRewardCoinAnimation() {
    const std::string courtId = Data() ? Data()->CourtConfigInfoData.Id : std::string();
    // Uses the same calculation as OnShow does for a win, so the count matches the amount on
    // display. The winner is not checked here, and after a loss the text reads 0, so the caller
    // decides whether to play it.
    Support::PlayCountDown(_references.TxtRewardCoin,
                           MatchResultCalculator::CalculateNormalModeMatchRewardGold(courtId), 0.8f);
}

void GameEndScreenNormalModeGameResultsUI::PlayRewardRingAnimation(std::function<void()> onCompleted) {
    const std::string courtId = Data() ? Data()->CourtConfigInfoData.Id : std::string();
    // Same rule as for coins, but this one reports its end: onCompleted is moved into the
    // count-down, which takes it over.
    Support::PlayCountDown(_references.TxtRewardRing,
                           MatchResultCalculator::CalculateMatchLeaderboardReward(
                               MatchType::NormalMode, courtId, App::Config::LEADERBOARD_STATISTICS_RING),
                           0.5f, std::move(onCompleted));
}

void GameEndScreenNormalModeGameResultsUI::PlayMoveBoxToSlotAnimation(Platform::Vec2 slotPosition) {
    // Only gathers the pieces that take part. The slot position is passed on without conversion,
    // so the caller must supply it in the space the support function works in.
    Support::PlayMoveBoxToSlotAnimation(
        {&Object(), _references.ImgBox, _references.GoBoxRewardContainer, _references.GoSeperator},
        slotPosition);
}

void GameEndScreenNormalModeGameResultsUI::OnBoxArriveAnimationFinished(Core::KEventSender,
                                                                        const Core::KEventArgs&) {
    // Repeats the arrival clip's end as the panel's own event, with the panel as sender, so
    // listeners need not know the animation controller.
    Extensions::KExtensions::Raise(OnBoxArriveAnimationCompletedEvent, this);
}

}  // namespace Tessaly::Swishvale::Matchmaking
