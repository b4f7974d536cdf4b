/*
 * Shows one court's leaderboard from the previous Blacktop period, or a notice when there is none
 * to show. On show, Init asks AllowShowDataSection and builds exactly one of the two sections. The
 * data section copies what it needs from the popup's data into a panel model and hands it to a
 * leaderboard panel controller, which the popup owns until it hides. Both sections have their own
 * hide button, and both buttons lead to the same handler.
 */
#include "events/presentation/blacktop/BlacktopLeaderboardLastDayPopup.h"

#include "app/AppManagerContainer.h"
#include "app/Feedback.h"
#include "common/MatchType.h"
#include "events/application/BlacktopManager.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(BlacktopLeaderboardLastDayPopup, Lobby);

namespace {

constexpr const char* OWNER = BlacktopLeaderboardLastDayPopup::POPUP_NAME;

}  // namespace

BlacktopLeaderboardLastDayPopup::BlacktopLeaderboardLastDayPopup() = default;
BlacktopLeaderboardLastDayPopup::~BlacktopLeaderboardLastDayPopup() = default;

void BlacktopLeaderboardLastDayPopup::OnShow() {
    Init();
    AddEvents();
}

void BlacktopLeaderboardLastDayPopup::Init() {
    if (AllowShowDataSection())
        InitDataSection();
    else
        InitNoDataSection();
}

// The order matters: data and its leaderboard are checked before they are dereferenced. The
// popup's own HasPlayerJoined flag is not enough, as the manager must confirm the join for the
// court too; without a manager the answer is false. A joined court whose entry list is empty gets
// the notice.
bool BlacktopLeaderboardLastDayPopup::AllowShowDataSection() const {
    const auto& data = Data();
    if (!data || !data->HasPlayerJoined || !data->LeaderboardData ||
        data->LeaderboardData->LeaderboardEntryDataList.empty())
        return false;
    const auto* blacktop = App::AppManagerContainer::Find<App::AppManagerSlot::Blacktop>();
    return blacktop != nullptr && blacktop->DidPlayerJoinLastDayTournament(data->CourtId);
}

// Call only after AllowShowDataSection has returned true: the data and its leaderboard are
// dereferenced here without a check.
void BlacktopLeaderboardLastDayPopup::InitDataSection() {
    UI::Controls::SetShown(_references.GoNoDataContainer, false);
    UI::Controls::SetShown(_references.GoWithDataContainer, true);
    const Data::LeaderboardData& board = *Data()->LeaderboardData;
    auto model = Mvc::MvcFactory::Instance().CreateModel<LeaderboardEntityPanelModel>();
    model->LeaderboardType = board.LeaderboardType;
    model->EntryDataList = board.LeaderboardEntryDataList;
    // A player who has no row on this board leaves PlayerEntryData at its default.
    if (const Data::LeaderboardEntryData* player = board.GetPlayerLeaderboardEntryData())
        model->PlayerEntryData = *player;
    model->MatchType = Common::MatchType::Blacktop;
    // A pointer into the leaderboard's configuration, which must stay alive while the panel is
    // shown; null when the board has no configuration.
    model->RewardDataList = board.LeaderboardConfigData != nullptr
                                ? &board.LeaderboardConfigData->RewardTableData.RewardDataList
                                : nullptr;
    // Init is public and can run twice in one showing. The old controller is de-initialized before
    // the new one is made, because both work on the same panel view.
    if (_entityPanelController) _entityPanelController->DeInit();
    _entityPanelController = Mvc::MvcFactory::Instance().CreateController<LeaderboardEntityPanelController>(
        model, _references.EntityPanelView);
    _entityPanelController->Show();
}

// The notice's content has a switch of its own inside this class, so showing the outer container
// alone is not relied on.
void BlacktopLeaderboardLastDayPopup::InitNoDataSection() {
    UI::Controls::SetShown(_references.GoWithDataContainer, false);
    UI::Controls::SetShown(_references.GoNoDataContainer, true);
    UI::Controls::SetShown(_references.GoNoDataContentContainer, true);
}

// The controller exists only if the data section was built, hence the check. Resetting it makes
// EntityPanelController() return null while the popup is hidden.
void BlacktopLeaderboardLastDayPopup::OnHide() {
    if (_entityPanelController) {
        _entityPanelController->DeInit();
        _entityPanelController.reset();
    }
    RemoveEvents();
}

void BlacktopLeaderboardLastDayPopup::OnBtnHideClicked() {
    App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
    Hide();
}

// Both buttons are wired whichever section is visible, so this does not depend on what Init chose.
// Earlier listeners are removed first to avoid double handling.
void BlacktopLeaderboardLastDayPopup::OnAddEvents() {
    OnRemoveEvents();
    const Platform::Weak<BlacktopLeaderboardLastDayPopup> self(this);
    for (UI::Controls::KButton* button : {_references.BtnWithDataHide, _references.BtnNoDataHide})
        if (button != nullptr)
            button->AddOnClickListener([self] {
                if (BlacktopLeaderboardLastDayPopup* popup = self.Get()) popup->OnBtnHideClicked();
            });
}

void BlacktopLeaderboardLastDayPopup::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnWithDataHide, _references.BtnNoDataHide})
        if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Events
