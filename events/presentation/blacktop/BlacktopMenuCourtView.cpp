/*
 * Works out which of six states a court is in and shows the matching state view with newly made
 * data. OnShow writes the name and picture, then calls RefreshState, which stores the result of
 * GetState in _state, recolours the card from it, hides the state views and shows at most one.
 * Clicks travel the other way: handlers added in OnAddEvents raise this view's own events until
 * OnRemoveEvents drops them. Scene references may be null, and the step that needs a null one is
 * left out.
 */
#include "events/presentation/blacktop/BlacktopMenuCourtView.h"

#include <memory>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "events/application/BlacktopManager.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "events/presentation/blacktop/BlacktopMenuCourtStateViews.h"
#include "framework/core/KExtensions.h"
#include "lobby/application/LevelManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/TextGradient.h"
#include "ui/assets/SpriteResourceProvider.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "BlacktopMenuCourtView";

using Application::Managers::BlacktopManager;
using Provider = Infrastructure::Services::SpriteResourceProvider;

// The end of the period; the minimum date before the first reply.
Platform::DateTime PeriodEnd(const BlacktopManager& blacktop) {
    const Data::BlacktopData* data = blacktop.BlacktopData();
    return data != nullptr && data->UserData ? data->UserData->EndDate : Platform::DateTime::MinValue();
}

}  // namespace

std::string BlacktopMenuCourtView::CardName(const std::string& courtId) {
    return "Blacktop_Court_" + courtId;
}

void BlacktopMenuCourtView::OnShow() {
    if (!_model) return;
    const Data::BlacktopCourtConfigData& court = _model->CourtConfigData;
    // A court without an environment shows its id and keeps the template's picture.
    const std::string name =
        court.CourtEnvironmentConfigData ? court.CourtEnvironmentConfigData->Name : court.Id;
    // Only the displayed text is upper-cased; name keeps its own case because it is also the key
    // for the picture lookup below.
    if (_references.TxtCourtName != nullptr)
        _references.TxtCourtName->SetText(Extensions::KExtensions::ToUpperInvariant(name));
    if (court.CourtEnvironmentConfigData) {
        // The lookup key is the environment's name without whitespace, so "Dust Bowl" is asked for
        // as "DustBowl". Renaming an environment therefore also changes which picture is
        // requested.
        const Provider::Sprite picture = Provider::GetBlacktopCourt_Large(Provider::RemoveWhiteSpaces(name));
        Provider::SetPicture(_references.ImgCourt, picture);
        Provider::SetPicture(_references.ImgCourtMask, picture);
    }
    RefreshState();
}

// _state is left alone, so State() still answers with the last drawn state while the card is
// hidden.
void BlacktopMenuCourtView::OnHide() {
    HideStateViews();
}

void BlacktopMenuCourtView::OnAddEvents() {
    // Dropping earlier subscriptions first keeps a repeated call from raising each event twice per
    // click.
    _subscriptions.Clear();
    // Builds a handler that discards the state view's sender and arguments and raises the given
    // event with this card as sender. It captures this and a reference to a member event, so a
    // subscription must not outlive the view.
    const auto forward = [this](Core::KEventHandler<>& handler) {
        return [this, &handler](Core::KEventSender, const Core::KEventArgs&) {
            Extensions::KExtensions::Raise(handler, this);
        };
    };
    if (_references.AvailableUI != nullptr)
        _subscriptions.Add(_references.AvailableUI->OnBtnEnterClickedEvent, this,
                           forward(OnBtnEnterClickedEvent));
    if (_references.ActiveUI != nullptr)
        _subscriptions.Add(_references.ActiveUI->OnBtnReadyClickedEvent, this,
                           forward(OnBtnReadyClickedEvent));
    if (_references.CompletedUI != nullptr)
        _subscriptions.Add(_references.CompletedUI->OnBtnViewClickedEvent, this,
                           forward(OnBtnViewClickedEvent));
}

void BlacktopMenuCourtView::OnRemoveEvents() {
    _subscriptions.Clear();
}

BlacktopCourtState BlacktopMenuCourtView::GetState() const {
    const BlacktopManager* blacktop = App::Need<App::AppManagerSlot::Blacktop>(OWNER, "GetState");
    // Without a model or a manager there is nothing to judge by, so the card falls back to the
    // state that offers no entry.
    if (!_model || blacktop == nullptr) return BlacktopCourtState::Processing;
    const Data::BlacktopCourtConfigData& court = _model->CourtConfigData;
    const auto* level = App::Need<App::AppManagerSlot::Level>(OWNER, "GetState");
    // Tested before any date, so a court above the player's level stays Locked at the end of a
    // period too. A level equal to the requirement is enough, and without a level manager the test
    // is skipped.
    if (level != nullptr && level->Level() < court.CourtEntryRequirementsConfig.RequiredLevel)
        return BlacktopCourtState::Locked;
    const Data::BlacktopConfigData* config = blacktop->ConfigData();
    const int threshold = config != nullptr ? config->LastEntranceThreshold : 0;
    const int active = config != nullptr ? config->ActiveDuration : 0;
    const Platform::DateTime now = Platform::DateTime::UtcNow();
    const Platform::DateTime end = PeriodEnd(*blacktop);
    // The comparison includes the boundary: with the end at 12:00 and a threshold of 600 seconds,
    // the card turns to Processing at exactly 11:50, even if the court's own row still runs.
    if (end.AddSeconds(-threshold) <= now) return BlacktopCourtState::Processing;
    if (blacktop->IsTournamentCompleted(court.Id)) return BlacktopCourtState::Completed;
    if (blacktop->IsTournamentActive(court.Id)) return BlacktopCourtState::Active;
    // Asked only after the court's own row, otherwise a running court could be reported as waiting
    // for itself.
    if (blacktop->IsAnyTournamentActive()) return BlacktopCourtState::Waiting;
    // A new entry needs room for a full run before the threshold begins. With the end at 12:00,
    // 3600 active seconds and a threshold of 600, the limit is 10:50: at 10:49 the court is
    // Available, while from 10:50 a court not yet entered is Processing.
    if (end.AddSeconds(-(active + threshold)) > now) return BlacktopCourtState::Available;
    return BlacktopCourtState::Processing;
}

void BlacktopMenuCourtView::RefreshCourtContainerColors() {
    Platform::SceneObject* content = _references.ContentContainer;
    if (content == nullptr) return;
    const bool locked = _state == BlacktopCourtState::Locked;
    // The unlocked branch sets white rather than restoring a remembered colour, so an image placed
    // under this container does not keep a tint of its own after a refresh.
    for (Platform::Image* image : content->GetAllInChildren<Platform::Image>(false))
        Extensions::KExtensions::SetColor(*image, locked ? LOCKED_COLOR : UNLOCKED_COLOR);
    // The name is text, not an image, so its locked look comes from switching its gradient on and
    // off.
    for (Platform::TextGradient* gradient : content->GetAllInChildren<Platform::TextGradient>(false))
        gradient->SetGradientOn(locked);
}

void BlacktopMenuCourtView::HideStateViews() {
    if (_references.AvailableUI != nullptr) _references.AvailableUI->Hide();
    if (_references.ActiveUI != nullptr) _references.ActiveUI->Hide();
    if (_references.WaitingUI != nullptr) _references.WaitingUI->Hide();
    if (_references.CompletedUI != nullptr) _references.CompletedUI->Hide();
    if (_references.ProcessingUI != nullptr) _references.ProcessingUI->Hide();
    if (_references.LockedUI != nullptr) _references.LockedUI->Hide();
}

void BlacktopMenuCourtView::RefreshState() {
    if (!_model) return;
    // Must be stored before the recolouring, which reads _state and not a parameter.
    _state = GetState();
    RefreshCourtContainerColors();
    // Hiding all six first means the previous state needs no tracking, and a missing view for the
    // new state leaves none on display.
    HideStateViews();

    const Data::BlacktopCourtConfigData& court = _model->CourtConfigData;
    const std::string board = App::Config::BLACKTOP_LEADERBOARD_STATISTICS_CROWN_PREFIX + court.Id;
    // The advertised gems are the reward for first place on this court's own crown leaderboard,
    // whose name ends in the court's id.
    const int gems =
        Application::Helpers::LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(board, 1);
    const int online = _model->CourtInfoData ? _model->CourtInfoData->OnlinePeopleCount : 0;
    const BlacktopManager* blacktop = App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>();
    const Platform::DateTime periodEnd =
        blacktop != nullptr ? blacktop->GetBlacktopEndDate() : Platform::DateTime::MinValue();

    // Each case gives its view the data before Show, so the view never appears with the record of
    // an earlier refresh.
    switch (_state) {
        case BlacktopCourtState::Available:
            if (BlacktopMenuCourt_AvailableUI* view = _references.AvailableUI) {
                auto data = std::make_shared<BlacktopMenuCourt_AvailableUIData>();
                data->CourtConfigData = court;
                data->OnlinePeopleCount = online;
                data->RewardGemValue = gems;
                view->SetData(std::move(data));
                view->Show();
            }
            return;
        case BlacktopCourtState::Active:
            if (BlacktopMenuCourt_ActiveUI* view = _references.ActiveUI) {
                auto data = std::make_shared<BlacktopMenuCourt_ActiveUIData>();
                data->CourtUserData = _model->CourtUserData;
                data->OnlinePeopleCount = online;
                // The court's own end, read again from the manager's row; now without one.
                const Data::BlacktopCourtData* row =
                    blacktop != nullptr ? blacktop->GetTournamentCourtData(court.Id) : nullptr;
                data->EndTime = row != nullptr ? row->EndDate : Platform::DateTime::UtcNow();
                view->SetData(std::move(data));
                view->Show();
            }
            return;
        case BlacktopCourtState::Waiting:
            if (BlacktopMenuCourt_WaitingUI* view = _references.WaitingUI) {
                view->SetData(std::make_shared<BlacktopMenuCourt_WaitingUIData>());
                view->Show();
            }
            return;
        case BlacktopCourtState::Completed:
            if (BlacktopMenuCourt_CompletedUI* view = _references.CompletedUI) {
                auto data = std::make_shared<BlacktopMenuCourt_CompletedUIData>();
                data->CourtUserData = _model->CourtUserData;
                // The period's end is passed here, unlike the Active view, which receives the end
                // of the court's own row.
                data->EndTime = periodEnd;
                view->SetData(std::move(data));
                view->Show();
            }
            return;
        case BlacktopCourtState::Processing:
            if (BlacktopMenuCourt_ProcessingUI* view = _references.ProcessingUI) {
                auto data = std::make_shared<BlacktopMenuCourt_ProcessingUIData>();
                data->EndTime = periodEnd;
                view->SetData(std::move(data));
                view->Show();
            }
            return;
        case BlacktopCourtState::Locked:
            if (BlacktopMenuCourt_LockedUI* view = _references.LockedUI) {
                auto data = std::make_shared<BlacktopMenuCourt_LockedUIData>();
                data->CourtConfigData = court;
                data->RewardGemValue = gems;
                view->SetData(std::move(data));
                view->Show();
            }
            return;
    }
}

}  // namespace Tessaly::Swishvale::Events
