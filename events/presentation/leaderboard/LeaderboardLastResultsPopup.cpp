/*
 * Shows the result of a finished leaderboard period as one of two pages: the table, or a no-data
 * page that can also act as a waiting page. Showing picks the page from the popup's data and then
 * wires the close buttons; the data page copies the entries into a fresh panel model and lets a
 * panel controller draw it. The page methods set both page containers, so they can follow one
 * another in any order. Hiding drops the controller and then the listeners.
 */
#include "events/presentation/leaderboard/LeaderboardLastResultsPopup.h"

#include <algorithm>

#include "app/Feedback.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelController.h"
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"
#include "framework/core/KExtensions.h"
#include "framework/utilities/KRarityColor.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/Visibility.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupRegistry.h"

namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(LeaderboardLastResultsPopup, Lobby);

namespace {

constexpr const char* OWNER = LeaderboardLastResultsPopup::POPUP_NAME;

}  // namespace

// Defined here, where the panel controller is a complete type: the header only forward-declares
// it, and the unique_ptr member needs the full type to delete it.
LeaderboardLastResultsPopup::LeaderboardLastResultsPopup() = default;
LeaderboardLastResultsPopup::~LeaderboardLastResultsPopup() = default;

void LeaderboardLastResultsPopup::OnShow() {
    Init();
    AddEvents();
}

void LeaderboardLastResultsPopup::Init() {
    const auto& data = Data();
    // Without data there is no leaderboard type to pick a colour by, so the background keeps the
    // one it has.
    if (!data) return InitNoDataSection();
    if (_references.ImgBackground != nullptr)
        Tessaly::Extensions::KExtensions::SetColor(
            *_references.ImgBackground,
            Utilities::KRarityColor::GetLeaderboardBackgroundTypeHex(data->LeaderboardData.LeaderboardType,
                                                                     false, Common::MatchType::NormalMode));
    if (AllowShowDataSection())
        InitDataSection();
    else
        InitNoDataSection();
}

bool LeaderboardLastResultsPopup::AllowShowDataSection() const {
    const auto& data = Data();
    if (!data) return false;
    const std::string player = Backend::PlayFabLoginDataStore::PlayFabId();
    const auto& around = data->LeaderboardData.LeaderboardAroundPlayerEntryDataList;
    // Both conditions must hold for the same entry: the player's entry with 12 gives the table,
    // while one with 0, or no entry of the player at all, gives the no-data page. The list around
    // the player is searched, not the top list, so a player below the top entries still sees the
    // table.
    return std::any_of(around.begin(), around.end(), [&player](const Data::LeaderboardEntryData& entry) {
        return entry.PlayFabId == player && entry.StatValue > 0;
    });
}

// Needs the popup's data to be set; Init gets here only after AllowShowDataSection has checked it.
void LeaderboardLastResultsPopup::InitDataSection() {
    const Data::LeaderboardData& board = Data()->LeaderboardData;
    if (_references.TxtStatLabel != nullptr)
        _references.TxtStatLabel->SetText(
            Tessaly::Extensions::KExtensions::ToUpperInvariant(board.LeaderboardName));
    UI::Controls::SetShown(_references.GoNoDataContainer, false);
    UI::Controls::SetShown(_references.GoWithDataContainer, true);
    auto model = Mvc::MvcFactory::Instance().CreateModel<LeaderboardEntityPanelModel>();
    model->LeaderboardType = board.LeaderboardType;
    model->EntryDataList = board.LeaderboardEntryDataList;
    // Only a player among the top entries gets a row: the panel is given no entry otherwise.
    const std::string player = Backend::PlayFabLoginDataStore::PlayFabId();
    for (const Data::LeaderboardEntryData& entry : board.LeaderboardEntryDataList)
        if (entry.PlayFabId == player) {
            model->PlayerEntryData = entry;
            break;
        }
    // The rewards are pointed to, not copied, so the board's config must outlive the use of this
    // model. A board without a config gives null.
    model->RewardDataList = board.LeaderboardConfigData != nullptr
                                ? &board.LeaderboardConfigData->RewardTableData.RewardDataList
                                : nullptr;
    // Init can run again while a table is up. The old controller is hidden before the new one
    // replaces it, so its rows are cleared from the shared panel view before that view is filled
    // again.
    if (_entityPanelController) _entityPanelController->Hide();
    _entityPanelController = Mvc::MvcFactory::Instance().CreateController<LeaderboardEntityPanelController>(
        model, _references.EntityPanelView);
    _entityPanelController->Show();
}

void LeaderboardLastResultsPopup::InitNoDataSection() {
    UI::Controls::SetShown(_references.GoWithDataContainer, false);
    UI::Controls::SetShown(_references.GoNoDataContainer, true);
    // Set explicitly, since InitWaitingResponse leaves these two parts the other way round.
    UI::Controls::SetShown(_references.GoNoDataContentContainer, true);
    UI::Controls::SetShown(_references.GoWaitingResponse, false);
}

void LeaderboardLastResultsPopup::InitWaitingResponse() {
    UI::Controls::SetShown(_references.GoWithDataContainer, false);
    UI::Controls::SetShown(_references.GoNoDataContainer, true);
    UI::Controls::SetShown(_references.GoNoDataContentContainer, false);
    UI::Controls::SetShown(_references.GoWaitingResponse, true);
}

void LeaderboardLastResultsPopup::OnHide() {
    if (_entityPanelController) {
        // Hidden before it is released, because hiding is what makes the panel view empty its
        // rows. There is no controller if the no-data page was the only one shown.
        _entityPanelController->Hide();
        _entityPanelController.reset();
    }
    RemoveEvents();
}

void LeaderboardLastResultsPopup::OnAddEvents() {
    // Clears the earlier listeners first, so wiring twice does not make one click play its
    // feedback and hide the popup twice.
    OnRemoveEvents();
    // The listeners hold the popup weakly: a click that arrives after it is destroyed finds null
    // and does nothing.
    const Platform::Weak<LeaderboardLastResultsPopup> self(this);
    for (UI::Controls::KButton* button : {_references.BtnWithDataHide, _references.BtnNoDataHide}) {
        if (button == nullptr) continue;
        button->AddOnClickListener([self] {
            if (LeaderboardLastResultsPopup* popup = self.Get()) {
                App::Feedback::PlayButtonFeedback(OWNER, "OnBtnHideClicked");
                popup->Hide();
            }
        });
    }
}

void LeaderboardLastResultsPopup::OnRemoveEvents() {
    for (UI::Controls::KButton* button : {_references.BtnWithDataHide, _references.BtnNoDataHide})
        if (button != nullptr) button->RemoveOnClickListener();
}

}  // namespace Tessaly::Swishvale::Events
