/*
 * Fills the Blacktop results panel when it is shown and keeps its box block in step with the
 * end-match reply. OnShow writes the texts and colours, then ShowBox decides which reward blocks
 * apply, RefreshState shows or hides them, and SetBoxState draws the box once its configuration is
 * known. The module's success and failure events lead back into the same methods while the panel
 * is shown. The two public flags record rewards that are already done, and RefreshState leaves
 * those blocks out.
 */
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopGameResultsUI.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "framework/core/KExtensions.h"
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenNormalModeGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
using Application::Helpers::MatchResultCalculator;
using Common::MatchType;

constexpr const char* OWNER = "GameEndScreenBlacktopGameResultsUI";

}  // namespace

bool GameEndScreenBlacktopGameResultsUI::IsWon() const {
    return Data() && Data()->GameStatsData.Winner == Common::UserType::Player;
}

void GameEndScreenBlacktopGameResultsUI::OnShow() {
    // Without data the panel falls back to default values, so the code below can read it without
    // further checks.
    if (!Data()) SetData(std::make_shared<GameEndScreenBlacktopGameResultsUIData>());
    const auto& data = *Data();
    const bool won = IsWon();
    const std::string& courtId = data.CourtConfigData.Id;
    // The court and the result both decide the experience: a win and a loss use different
    // calculations for the same court id.
    const int xp = won ? MatchResultCalculator::CalculateMatchXpWinValue(MatchType::Blacktop, courtId)
                       : MatchResultCalculator::CalculateMatchXpLoseValue(MatchType::Blacktop, courtId);
    if (_references.TxtRewardXp != nullptr) _references.TxtRewardXp->SetText("+" + std::to_string(xp));
    if (_references.TxtPlayerScore != nullptr)
        _references.TxtPlayerScore->SetText(std::to_string(data.PlayerScore.Value));
    if (_references.TxtOpponentScore != nullptr)
        _references.TxtOpponentScore->SetText(std::to_string(data.OpponentScore.Value));
    // The two scores, the separator and the frame share one colour per result, taken from the
    // normal mode's panel so that both screens match.
    const std::string hex =
        won ? GameEndScreenNormalModeGameResultsUI::WIN_HEX : GameEndScreenNormalModeGameResultsUI::LOSE_HEX;
    Support::SetFaceHex(_references.TxtPlayerScore, hex);
    Support::SetFaceHex(_references.TxtOpponentScore, hex);
    Support::SetFaceHex(_references.TxtSeperator, hex);
    UI::Controls::SetShown(_references.ImgYouWin, won);
    UI::Controls::SetShown(_references.ImgYouLose, !won);
    if (_references.ImgFrame != nullptr) Extensions::KExtensions::SetColor(*_references.ImgFrame, hex);

    ShowBox();

    // The flag keeps a second OnShow without an OnHide between from adding the listener twice. The
    // listener holds the panel weakly, so a click after the panel is gone does nothing.
    if (UI::Controls::KButton* button = _references.BtnBox; button != nullptr && !_isClickSubscribed) {
        Platform::Weak<GameEndScreenBlacktopGameResultsUI> self(this);
        button->AddOnClickListener([self] {
            if (auto* live = self.Get()) live->OnBtnBoxClicked();
        });
        _isClickSubscribed = true;
    }
    // Old subscriptions are dropped first, so showing the panel again does not make one reply run
    // a handler twice. A reply that came before this point is not lost, because ShowBox has
    // already asked for it.
    _subscriptions.Clear();
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnShow")) {
        auto& module = matchmaking->BlacktopMatchmakingModule();
        _subscriptions.Add(module.OnBlacktopEndMatchRequestSucceededEvent, this,
                           &GameEndScreenBlacktopGameResultsUI::OnBlacktopEndMatchRequestSucceeded);
        _subscriptions.Add(module.OnBlacktopEndMatchRequestFailedEvent, this,
                           &GameEndScreenBlacktopGameResultsUI::OnBlacktopEndMatchRequestFailed);
    }
}

// Resetting the flag lets the next OnShow add the listener again.
void GameEndScreenBlacktopGameResultsUI::OnHide() {
    if (_isClickSubscribed && _references.BtnBox != nullptr) _references.BtnBox->RemoveOnClickListener();
    _isClickSubscribed = false;
    _subscriptions.Clear();
}

// Experience is listed for both results, the box for a win only. RefreshState runs before the
// checks below, so the blocks are right even when there is no box to draw yet. The configuration
// is looked up only when a reply has arrived and names a box.
void GameEndScreenBlacktopGameResultsUI::ShowBox() {
    GameEndScreenResultList list{GameEndScreenResult::CoinAndRingAndXp};
    if (IsWon()) list.push_back(GameEndScreenResult::Box);
    RefreshState(list);
    const std::string boxId = Support::DroppedBoxId(OWNER, "ShowBox");
    if (!Support::IsReplyArrived(OWNER, "ShowBox") || boxId.empty() || !Data()) return;
    Data()->TimedBoxConfigData = Support::BoxConfigOf(boxId, OWNER, "ShowBox");
    SetBoxState();
}

void GameEndScreenBlacktopGameResultsUI::SetBoxState() {
    if (!Data() || !Data()->TimedBoxConfigData) return;
    Support::DrawBox({_references.ImgBox, _references.ImgBoxMask, _references.TxtBoxName,
                      _references.TxtRarity, _references.BoxTitleBorder},
                     *Data()->TimedBoxConfigData, false);
}

// A block is shown when it is listed and not yet done, and the separator needs both. In a lost
// match a is true and b is false: the experience shows alone, without a separator, and the method
// returns early.
void GameEndScreenBlacktopGameResultsUI::RefreshState(const GameEndScreenResultList& list) {
    _activeResultList = list;
    const bool a = Contains(list, GameEndScreenResult::CoinAndRingAndXp) && !_didCoinAndXpAnimationsFinished;
    const bool b = Contains(list, GameEndScreenResult::Box) && !_didDroppedBoxRewardClaimed;
    UI::Controls::SetShown(_references.GoXpRewardContainer, a);
    UI::Controls::SetShown(_references.GoBoxRewardContainer, b);
    UI::Controls::SetShown(_references.GoRewardContainer, a || b);
    UI::Controls::SetShown(_references.GoSeperator, a && b);
    if (!b) return;
    const bool replied = Support::IsReplyArrived(OWNER, "RefreshState");
    UI::Controls::SetShown(_references.GoBoxContainer, replied);
    UI::Controls::SetShown(_references.GoWaitingResponse, !replied);
    // The request's success has the last word on the box block. With the experience already done
    // and no success, b had shown the outer container, but a || succeeded is false and hides it
    // again.
    const bool succeeded = Support::IsMatchEndRequestSucceeded(OWNER, "RefreshState");
    UI::Controls::SetShown(_references.GoBoxRewardContainer, succeeded);
    UI::Controls::SetShown(_references.GoRewardContainer, a || succeeded);
}

void GameEndScreenBlacktopGameResultsUI::OnBlacktopEndMatchRequestSucceeded(Core::KEventSender,
                                                                            const Core::KEventArgs&) {
    if (!Data()) return;
    Data()->TimedBoxConfigData = Support::BoxConfigOf(Support::DroppedBoxId(OWNER, "OnEndMatchSucceeded"),
                                                      OWNER, "OnEndMatchSucceeded");
    // ActiveInHierarchy also takes the parents into account, so a box container that is on but
    // sits under a hidden block counts as not shown. A box already on screen is not drawn again.
    const bool boxShown =
        _references.GoBoxContainer != nullptr && _references.GoBoxContainer->ActiveInHierarchy();
    if (!boxShown && Data()->TimedBoxConfigData) ShowBox();
}

void GameEndScreenBlacktopGameResultsUI::OnBlacktopEndMatchRequestFailed(Core::KEventSender,
                                                                         const Core::KEventArgs&) {
    // Leaving the box out of the list makes b false, which hides the box block and the separator.
    // The experience stays unless it is already done.
    RefreshState({GameEndScreenResult::CoinAndRingAndXp});
}

// The panel only reports the click; what happens to the box is up to the event's listeners.
void GameEndScreenBlacktopGameResultsUI::OnBtnBoxClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    Extensions::KExtensions::Raise(OnBtnBoxClickedEvent, this);
}

// The callback only sets the flag. The experience block is hidden by the next RefreshState, not by
// the end of this animation.
void GameEndScreenBlacktopGameResultsUI::PlayXpTextAnimation() {
    const Platform::Weak<GameEndScreenBlacktopGameResultsUI> self(this);
    Support::PlayXpTextAnimation(_references.TxtRewardXp, [self] {
        if (auto* live = self.Get()) live->_didCoinAndXpAnimationsFinished = true;
    });
}

// The box's block and the separator are passed along with the image, since both belong to the
// place the box leaves.
void GameEndScreenBlacktopGameResultsUI::PlayMoveBoxToSlotAnimation(Platform::Vec2 slotPosition) {
    Support::PlayMoveBoxToSlotAnimation(
        {&Object(), _references.ImgBox, _references.GoBoxRewardContainer, _references.GoSeperator},
        slotPosition);
}

}  // namespace Tessaly::Swishvale::Matchmaking
