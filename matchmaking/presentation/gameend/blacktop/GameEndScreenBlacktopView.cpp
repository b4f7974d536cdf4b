/*
 * Shows the Blacktop result screen and turns its buttons into events for the controller. On show
 * it passes the model's records to the players panel and the results panel, then prepares the
 * animations for the winner. The next-match button follows the court's and the tournament's end
 * times; it is set on show, after either answer to the end-match request, and again when a tap
 * finds the time has run out. The waiting overlay goes up here on a tap, and whoever handles the
 * event has to take it down through SetWaitingResponse.
 */
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopView.h"

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "boxes/application/BoxManager.h"
#include "framework/core/KExtensions.h"
#include "framework/core/KMissing.h"
#include "matchmaking/application/IBlacktop.h"
#include "matchmaking/application/managers/MatchmakingManager.h"
#include "matchmaking/application/modules/BlacktopMatchmakingModule.h"
#include "matchmaking/presentation/gameend/blacktop/GameEndScreenBlacktopPlayersContainerUI.h"
#include "matchmaking/presentation/gameend/boxarea/GameEndScreenBoxSlotStateFullViews.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopAnimationController.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenBlacktopGameResultsUI.h"
#include "matchmaking/presentation/gameend/normal/GameEndScreenResultsSupport.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/DateTime.h"
#include "platform/time/Engine.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Matchmaking {
namespace {

namespace Support = GameEndScreenResultsSupport;
constexpr const char* OWNER = "GameEndScreenBlacktopView";

}  // namespace

// Also works without a model: the panels then get data objects left at their defaults, and the
// animations are prepared for a win of Enemy.
void GameEndScreenBlacktopView::OnShow() {
    SetWaitingResponse(false);
    SetNextMatchButton();
    const GameEndScreenBlacktopModel* model = _model.get();
    if (GameEndScreenBlacktopPlayersContainerUI* players = _references.GameEndScreenPlayersContainerUI) {
        auto data = std::make_shared<GameEndScreenBlacktopPlayersContainerUIData>();
        if (model != nullptr) {
            data->GameStatsData = model->GameStatsData;
            data->PlayerProfileData = model->PlayerProfileData;
            data->PlayerCharacterData = model->PlayerCharacterData;
            data->PlayerLevelData = model->PlayerLevelData;
            data->PlayerStatsData = model->PlayerStatsData;
            data->OpponentProfileData = model->OpponentProfileData;
            data->OpponentCharacterData = model->OpponentCharacterData;
        }
        // The data has to be in place before Show, because the panel's OnShow reads it to choose
        // the fading and the names.
        players->SetData(data);
        players->Show();
    }
    if (GameEndScreenBlacktopGameResultsUI* results = _references.GameEndScreenGameResultsUI) {
        auto data = std::make_shared<GameEndScreenBlacktopGameResultsUIData>();
        if (model != nullptr) {
            // The results panel gets copies of these records, unlike the players panel, which gets
            // the pointers. A null record leaves the field at its default.
            if (model->GameStatsData != nullptr) data->GameStatsData = *model->GameStatsData;
            if (model->CourtConfigData != nullptr) data->CourtConfigData = *model->CourtConfigData;
            if (model->PlayerScore != nullptr) data->PlayerScore = *model->PlayerScore;
            if (model->OpponentScore != nullptr) data->OpponentScore = *model->OpponentScore;
        }
        // Looked up from the dropped box's id and not from the model, so it is set even when there
        // is no model.
        data->TimedBoxConfigData =
            Support::BoxConfigOf(Support::DroppedBoxId(OWNER, "OnShow"), OWNER, "OnShow");
        results->SetData(data);
        results->Show();
    }
    if (GameEndScreenBlacktopAnimationController* animations = _references.GameEndScreenAnimationController)
        animations->Init(model != nullptr ? model->Winner() : Common::UserType::Enemy);
}

void GameEndScreenBlacktopView::OnHide() {
    if (auto* players = _references.GameEndScreenPlayersContainerUI) players->Hide();
    if (auto* results = _references.GameEndScreenGameResultsUI) results->Hide();
}

void GameEndScreenBlacktopView::OnAddEvents() {
    OnRemoveEvents();
    // The buttons keep their listeners apart from _subscriptions, so a click could reach a view
    // that is gone. Each listener holds its own copy of this weak handle and does nothing once the
    // view no longer exists.
    Platform::Weak<GameEndScreenBlacktopView> self(this);
    auto listen = [&self](UI::Controls::KButton* button, void (GameEndScreenBlacktopView::*handler)()) {
        if (button == nullptr) return;
        button->AddOnClickListener([self, handler] {
            if (GameEndScreenBlacktopView* live = self.Get()) (live->*handler)();
        });
    };
    listen(_references.BtnNextMatch, &GameEndScreenBlacktopView::OnBtnNextMatchClicked);
    listen(_references.BtnHome, &GameEndScreenBlacktopView::OnBtnHomeClicked);
    // Tells OnRemoveEvents that there are click listeners to take off. On the first call of
    // OnAddEvents it is still unset, so the buttons are left alone.
    _areClicksSubscribed = true;
    if (GameEndScreenBlacktopGameResultsUI* results = _references.GameEndScreenGameResultsUI)
        _subscriptions.Add(results->OnBtnBoxClickedEvent, this, &GameEndScreenBlacktopView::OnBtnBoxClicked);
    if (GameEndScreenBlacktopAnimationController* animations = _references.GameEndScreenAnimationController)
        _subscriptions.Add(animations->OnAnimationsFinishedEvent, this,
                           [this](Core::KEventSender, const Core::KEventArgs&) {
                               Extensions::KExtensions::Raise(OnAnimationsFinishedEvent, this);
                           });
    if (auto* matchmaking = App::Need<App::AppManagerSlot::Matchmaking>(OWNER, "OnAddEvents")) {
        Application::Modules::BlacktopMatchmakingModule& module = matchmaking->BlacktopMatchmakingModule();
        // Success and failure are treated alike: either way the button is worked out again from
        // the court data as it stands after the answer.
        auto answered = [this](Core::KEventSender, const Core::KEventArgs&) { SetNextMatchButton(); };
        _subscriptions.Add(module.OnBlacktopEndMatchRequestSucceededEvent, this, answered);
        _subscriptions.Add(module.OnBlacktopEndMatchRequestFailedEvent, this, answered);
    }
}

void GameEndScreenBlacktopView::OnRemoveEvents() {
    if (_areClicksSubscribed) {
        for (UI::Controls::KButton* button : {_references.BtnNextMatch, _references.BtnHome})
            if (button != nullptr) button->RemoveOnClickListener();
        _areClicksSubscribed = false;
    }
    _subscriptions.Clear();
}

// Decides from its arguments alone, with the current time passed in. The court only has to end
// after now, but the whole period must last longer than the threshold in seconds. With a threshold
// of 300 at 12:00:00, a period ending at 12:05:01 allows a match and one ending at 12:05:00 does
// not, as the comparison is strict.
bool GameEndScreenBlacktopView::IsNextMatchAllowed(const Contracts::BlacktopCourtData* court,
                                                   Platform::DateTime periodEnd, int lastEntranceThreshold,
                                                   Platform::DateTime now) {
    return court != nullptr && court->IsActive && court->EndDate > now &&
           periodEnd > now.AddSeconds(lastEntranceThreshold);
}

// Whatever is missing on the way, be it the model, its court, the manager or its config, counts as
// not allowed. A court the manager does not know comes back as null and is refused by
// IsNextMatchAllowed.
bool GameEndScreenBlacktopView::AllowNextMatch() const {
    if (!_model || _model->CourtConfigData == nullptr) return false;
    const auto* blacktop =
        App::NeedAs<App::AppManagerSlot::Blacktop, Application::Managers::IBlacktop>(OWNER, "AllowNextMatch");
    if (blacktop == nullptr) return false;
    const Data::BlacktopConfigData* config = blacktop->ConfigData();
    if (config == nullptr) return false;
    return IsNextMatchAllowed(blacktop->GetTournamentCourtData(_model->CourtConfigData->Id),
                              blacktop->GetBlacktopEndDate(), config->LastEntranceThreshold,
                              Platform::DateTime::UtcNow());
}

// Sets both the disabled state and the touch response from one answer, so the two cannot drift
// apart.
void GameEndScreenBlacktopView::SetNextMatchButton() {
    UI::Controls::KButton* button = _references.BtnNextMatch;
    if (button == nullptr) return;
    const bool allowed = AllowNextMatch();
    button->SetDisable(!allowed);
    button->SetInteractable(allowed);
}

void GameEndScreenBlacktopView::SetWaitingResponse(bool shown) {
    UI::Controls::SetShown(_references.PlayWaitingResponse, shown);
}

void GameEndScreenBlacktopView::PlayScreenShowAnimations() {
    GameEndScreenBlacktopAnimationController* animations = _references.GameEndScreenAnimationController;
    if (animations == nullptr) {
        Core::Missing(OWNER, "PlayScreenShowAnimations", "GameEndScreenBlacktopAnimationController");
        // Without animations nothing would report their end, and whoever waits for
        // OnAnimationsFinishedEvent would wait forever. The event is handed to CallLater and not
        // raised inside this call; the weak handle ties it to the view, since the lambda holds a
        // bare this.
        Platform::Engine::Current().CallLater(Platform::WeakAny(this), 0.0f, [this] {
            Extensions::KExtensions::Raise(OnAnimationsFinishedEvent, this);
        });
        return;
    }
    // The end of these animations reaches listeners through the subscription made in OnAddEvents,
    // which therefore has to have run before.
    animations->PlayScreenShowAnimation(_model ? _model->Winner() : Common::UserType::Enemy);
}

void GameEndScreenBlacktopView::PlayXpAnimations() {
    if (GameEndScreenBlacktopAnimationController* animations = _references.GameEndScreenAnimationController)
        GameEndScreenAnimationController::SpinStar(animations->References().RtRewardsXpStar);
}

// The click feedback plays even when the match is then refused; in that case the button is
// switched off and no event goes out.
void GameEndScreenBlacktopView::OnBtnNextMatchClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, false);
    // The window may have closed since the button was set.
    if (!AllowNextMatch()) return SetNextMatchButton();
    // Must come before the event: the controller may hide the overlay while still handling it, for
    // instance without a network connection. Shown afterwards, the overlay would stay up with no
    // answer to remove it.
    SetWaitingResponse(true);
    Extensions::KExtensions::Raise(OnBtnNextMatchClickedEvent, this);
}

void GameEndScreenBlacktopView::OnBtnHomeClicked() {
    Support::PlayClickFeedback(OWNER, CLICK_CLIP, true);
    Extensions::KExtensions::Raise(OnBtnHomeClickedEvent, this);
}

// A tap on the dropped box has two outcomes. If the reward was not given, the view asks for the
// last-chance offer; if it was, the box is looked up by its instance id and its info popup opens.
// A box the manager cannot find opens nothing.
void GameEndScreenBlacktopView::OnBtnBoxClicked(Core::KEventSender, const Core::KEventArgs&) {
    if (!Support::IsGiveBoxRewardSucceeded(OWNER, "OnBtnBoxClicked")) {
        Extensions::KExtensions::Raise(OnLastChangeUIShowRequested, this);
        return;
    }
    auto* boxes = App::Need<App::AppManagerSlot::Box>(OWNER, "OnBtnBoxClicked");
    if (boxes == nullptr) return;
    if (const Data::TimedBoxData* box =
            boxes->GetTimedBoxData(Support::DroppedBoxInstanceId(OWNER, "OnBtnBoxClicked")))
        GameEndScreenBoxSlotStateFullView::ShowBoxInfoPopup(*box, OWNER);
}

}  // namespace Tessaly::Swishvale::Matchmaking
