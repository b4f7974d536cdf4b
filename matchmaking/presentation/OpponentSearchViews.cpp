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

// The two search views: how they fill their panels and when they hand over.
namespace Tessaly::Swishvale::Matchmaking {
namespace {

// Name, level, character, win streak and rates of one side.
void FillPanel(OpponentSearchPlayerInfoUI* panel, const std::string& name, int level,
               const std::shared_ptr<const Data::CharacterData>& character, int winStreak, float pts1,
               float pts2, float pts3) {
    if (panel == nullptr) return;
    panel->SetName(name);
    panel->SetLevel(level);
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

template <typename TController>
void StartAnimations(TController* controller) {
    if (controller == nullptr) return;
    controller->Init();
    controller->PlayMenuShowAnimation();
}

}  // namespace

// --- normal mode ---

void OpponentSearchNormalModeView::OnShow() {
    InitContent();
    InitAnimations();
}

void OpponentSearchNormalModeView::InitContent() {
    if (!_model) return;
    FillPlayers(_references.PlayerInfoUI, _references.OpponentInfoUI, *_model);
    // Both players pay the court's one fee, whatever its currency.
    const int fee = _model->CourtConfigInfoData.CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value;
    for (OpponentSearchNormalModePlayerInfoUI* panel : {_references.PlayerInfoUI, _references.OpponentInfoUI})
        if (panel != nullptr) panel->SetEntranceCost(fee);
    if (OpponentSearchNormalModeRewardsUI* rewards = _references.RewardsUI) {
        auto data = std::make_shared<OpponentSearchNormalModeRewardsUIData>();
        data->CourtConfigInfoData = _model->CourtConfigInfoData;
        rewards->SetData(std::move(data));
        rewards->Show();
    }
}

void OpponentSearchNormalModeView::InitAnimations() {
    StartAnimations(_references.AnimationController);
}

void OpponentSearchNormalModeView::OnAddEvents() {
    if (auto* animations = _references.AnimationController)
        animations->OnAnimationsFinishedEvent.Add(this, &OpponentSearchNormalModeView::OnAnimationsFinished);
}

void OpponentSearchNormalModeView::OnRemoveEvents() {
    if (auto* animations = _references.AnimationController)
        animations->OnAnimationsFinishedEvent.Remove(this,
                                                     &OpponentSearchNormalModeView::OnAnimationsFinished);
}

void OpponentSearchNormalModeView::OnAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
    const Data::CourtConfigInfoData court =
        _model ? _model->CourtConfigInfoData : Data::CourtConfigInfoData{};
    const int fee = court.CourtEntryRequirementsConfig.CurrencyRequirementsConfig.Value;
    if (_references.RewardsUI != nullptr && _references.RewardsUI->TxtCoinRewards() != nullptr) {
        const Platform::Vec3 target =
            _references.RewardsUI->TxtCoinRewards()->Object().GetTransform().Position();
        for (OpponentSearchNormalModePlayerInfoUI* panel :
             {_references.PlayerInfoUI, _references.OpponentInfoUI}) {
            if (panel == nullptr) continue;
            panel->PlayEntranceCostAnimation(fee);
            panel->PlayCoinAnimation(target);
        }
    }
    if (_references.RewardsUI != nullptr)
        _references.RewardsUI->PlayRewardsAnimation(
            Application::Helpers::MatchResultCalculator::CalculateNormalModeMatchRewardGold(court.Id),
            REWARDS_DELAY);
    Platform::Engine::Current().CallLater(Platform::WeakAny(this), ALL_ANIMATIONS_FINISHED_DELAY,
                                          [this] { AllAnimationsFinished(); });
}

void OpponentSearchNormalModeView::AllAnimationsFinished() {
    if (OnMenuAnimationsFinishedEvent.HasHandlers())
        OnMenuAnimationsFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

// --- Blacktop ---

void OpponentSearchBlacktopView::OnShow() {
    InitContent();
    InitAnimations();
}

void OpponentSearchBlacktopView::InitContent() {
    if (!_model) return;
    FillPlayers(_references.PlayerInfoUI, _references.OpponentInfoUI, *_model);
    if (_references.RewardsUI != nullptr) _references.RewardsUI->Show();
}

void OpponentSearchBlacktopView::InitAnimations() {
    StartAnimations(_references.AnimationController);
}

void OpponentSearchBlacktopView::OnAddEvents() {
    if (auto* animations = _references.AnimationController)
        animations->OnAnimationsFinishedEvent.Add(this, &OpponentSearchBlacktopView::OnAnimationsFinished);
}

void OpponentSearchBlacktopView::OnRemoveEvents() {
    if (auto* animations = _references.AnimationController)
        animations->OnAnimationsFinishedEvent.Remove(this, &OpponentSearchBlacktopView::OnAnimationsFinished);
}

void OpponentSearchBlacktopView::OnAnimationsFinished(Core::KEventSender, const Core::KEventArgs&) {
    if (_references.RewardsUI != nullptr)
        _references.RewardsUI->PlayRewardsAnimation(_model ? _model->CrownAmount : 0, REWARDS_DELAY);
    Platform::Engine::Current().CallLater(Platform::WeakAny(this), ALL_ANIMATIONS_FINISHED_DELAY,
                                          [this] { AllAnimationsFinished(); });
}

void OpponentSearchBlacktopView::AllAnimationsFinished() {
    if (OnMenuAnimationsFinishedEvent.HasHandlers())
        OnMenuAnimationsFinishedEvent.Raise(this, Core::KEventArgs::Empty());
}

}  // namespace Tessaly::Swishvale::Matchmaking
