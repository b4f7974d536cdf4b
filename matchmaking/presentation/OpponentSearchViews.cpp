/*
 * Fills the panels of the two opponent search screens from their models and runs the end of their
 * opening sequence. OnShow fills the content and starts the menu animation; when the animation
 * controller reports its end, the screen's own OnAnimationsFinished plays the stakes and schedules
 * the event that tells listeners the whole sequence is over. The shared steps live in the
 * OpponentSearchView template, which calls the InitContent and OnAnimationsFinished that each
 * screen supplies.
 */
#include "matchmaking/application/helpers/MatchResultCalculator.h"
#include "matchmaking/presentation/OpponentSearchBlacktopAnimationController.h"
#include "matchmaking/presentation/OpponentSearchBlacktopView.h"
#include "matchmaking/presentation/OpponentSearchNormalModeAnimationController.h"
#include "matchmaking/presentation/OpponentSearchNormalModePlayerInfoUI.h"
#include "matchmaking/presentation/OpponentSearchNormalModeRewardsUI.h"
#include "matchmaking/presentation/OpponentSearchNormalModeView.h"
#include "matchmaking/presentation/OpponentSearchRewardsUI.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Engine.h"
#include "ui/controls/BorderedTextUIComponent.h"

// The two search views: what they share, how each fills its panels and plays its stakes.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

// Name, level, character, win streak and rates of one side.
void FillPanel(OpponentSearchPlayerInfoUI* panel, const std::string& name, int level,
               const std::shared_ptr<const Data::CharacterData>& character, int winStreak, float pts1,
               float pts2, float pts3) {
    // A side without a bound panel is skipped, so one missing panel does not keep the other from
    // being filled.
    if (panel == nullptr) return;
    panel->SetName(name);
    panel->SetLevel(level);
    // The panel gets a bare pointer, null when the model has no character, and this call gives it
    // no share in the ownership.
    panel->SetCharacter(character.get());
    panel->SetWinStreak(winStreak);
    panel->SetPoints(pts1, pts2, pts3);
}

void FillPlayers(OpponentSearchPlayerInfoUI* player, OpponentSearchPlayerInfoUI* opponent,
                 const OpponentSearchPlayersModel& m) {
    FillPanel(player, m.PlayerName, m.PlayerLevel, m.PlayerCharacterData, m.PlayerWinStreak,
              m.PlayerShotCount1PointRatio, m.PlayerShotCount2PointRatio, m.PlayerShotCount3PointRatio);
    FillPanel(opponent, m.OpponentName, m.OpponentLevel, m.OpponentCharacterData, m.OpponentWinStreak,
              m.OpponentShotCount1PointRatio, m.OpponentShotCount2PointRatio, m.OpponentShotCount3PointRatio);
}

// Both players pay the court's one fee, whatever its currency.
int EntryFee(const Data::CourtConfigInfoData& court) {
    return court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value;
}

}  // namespace

// --- both screens ---

template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
void OpponentSearchView<TModel, TPlayerInfo, TRewards, TAnimation>::OnShow() {
    // Content comes first, so that the panels already hold the match's data when the animation
    // brings them in.
    InitContent();
    InitAnimations();
}

template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
void OpponentSearchView<TModel, TPlayerInfo, TRewards, TAnimation>::InitAnimations() {
    if (TAnimation* animations = _references.AnimationController) {
        animations->Init();
        animations->PlayMenuShowAnimation();
    }
}

template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
void OpponentSearchView<TModel, TPlayerInfo, TRewards, TAnimation>::OnAddEvents() {
    // The member pointer goes through virtual dispatch, so the handler that runs is the one of the
    // concrete screen.
    if (TAnimation* animations = _references.AnimationController)
        _subscriptions.Add(animations->OnAnimationsFinishedEvent, this,
                           &OpponentSearchView::OnAnimationsFinished);
}

template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
void OpponentSearchView<TModel, TPlayerInfo, TRewards, TAnimation>::OnRemoveEvents() {
    _subscriptions.Clear();
}

template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
void OpponentSearchView<TModel, TPlayerInfo, TRewards, TAnimation>::ScheduleAllAnimationsFinished(
    float delay) {
    // The lambda holds a bare this, so the weak handle to the view is passed along with it and
    // must stay: it is the only thing in this call that ties the delayed work to the view's
    // lifetime.
    Platform::Engine::Current().CallLater(Platform::WeakAny(this), delay,
                                          [this] { AllAnimationsFinished(); });
}

template <typename TModel, typename TPlayerInfo, typename TRewards, typename TAnimation>
void OpponentSearchView<TModel, TPlayerInfo, TRewards, TAnimation>::AllAnimationsFinished() {
    if (OnMenuAnimationsFinishedEvent.HasHandlers())
        OnMenuAnimationsFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

// The member bodies above are defined in this translation unit, so each combination in use has to
// be instantiated here; a further screen without its own line would fail at link time.
template class OpponentSearchView<OpponentSearchNormalModeModel, OpponentSearchNormalModePlayerInfoUI,
                                  OpponentSearchNormalModeRewardsUI,
                                  OpponentSearchNormalModeAnimationController>;
template class OpponentSearchView<OpponentSearchBlacktopModel, OpponentSearchPlayerInfoUI,
                                  OpponentSearchRewardsUI, OpponentSearchBlacktopAnimationController>;

// --- normal mode ---

void OpponentSearchNormalModeView::InitContent() {
    if (!_model) return;
    FillPlayers(_references.PlayerInfoUI, _references.OpponentInfoUI, *_model);
    const int fee = EntryFee(_model->CourtConfigInfoData);
    for (OpponentSearchNormalModePlayerInfoUI* panel : {_references.PlayerInfoUI, _references.OpponentInfoUI})
        if (panel != nullptr) panel->SetEntranceCost(fee);
    if (OpponentSearchNormalModeRewardsUI* rewards = _references.RewardsUI) {
        auto data = std::make_shared<OpponentSearchNormalModeRewardsUIData>();
        data->CourtConfigInfoData = _model->CourtConfigInfoData;
        // Given before Show, so that the counter knows the court when it appears.
        rewards->SetData(std::move(data));
        rewards->Show();
    }
}

void OpponentSearchNormalModeView::OnAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (_model) {
        const Data::CourtConfigInfoData& court = _model->CourtConfigInfoData;
        // Every panel counts its fee down; only the coins' flight needs the counter to aim at.
        const auto* target =
            _references.RewardsUI != nullptr ? _references.RewardsUI->TxtCoinRewards() : nullptr;
        for (OpponentSearchNormalModePlayerInfoUI* panel :
             {_references.PlayerInfoUI, _references.OpponentInfoUI}) {
            if (panel == nullptr) continue;
            panel->PlayEntranceCostAnimation(EntryFee(court));
            // The position is read now, after the opening animation has ended, because the counter
            // sits in a container that was handed to that animation.
            if (target != nullptr) panel->PlayCoinAnimation(target->Object().GetTransform().Position());
        }
        if (_references.RewardsUI != nullptr)
            _references.RewardsUI->PlayRewardsAnimation(
                Application::Helpers::MatchResultCalculator::CalculateNormalModeMatchRewardGold(court.Id),
                REWARDS_DELAY);
    }
    // Stands outside the model check, so the final event is scheduled even when there was nothing
    // to play; inside it, listeners would go on waiting on a screen without a model.
    ScheduleAllAnimationsFinished(ALL_ANIMATIONS_FINISHED_DELAY);
}

// --- Blacktop ---

void OpponentSearchBlacktopView::InitContent() {
    if (!_model) return;
    FillPlayers(_references.PlayerInfoUI, _references.OpponentInfoUI, *_model);
    if (_references.RewardsUI != nullptr) _references.RewardsUI->Show();
}

void OpponentSearchBlacktopView::OnAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
    // Unlike the normal screen, this one plays the reward animation without a model too, with an
    // amount of 0.
    if (_references.RewardsUI != nullptr)
        _references.RewardsUI->PlayRewardsAnimation(_model ? _model->CrownAmount : 0, REWARDS_DELAY);
    ScheduleAllAnimationsFinished(ALL_ANIMATIONS_FINISHED_DELAY);
}

}  // namespace Tessaly::Swishvale::Matchmaking
