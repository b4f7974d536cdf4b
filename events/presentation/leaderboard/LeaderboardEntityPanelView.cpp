/*
 * Turns the panel model's entries into sorted row models, feeds them to a recycling list, and
 * places the logged-in player either inside that list or in a pinned row outside it. InitTable
 * drives this: it clears the previous table, builds and sorts the rows, announces their count,
 * then scrolls to the own row or creates the pinned one. The list asks for its rows through
 * RefreshItem, so _entityModelList must stay in step with the announced count. _isPlayerInList,
 * set while the rows are built, decides between the two placements.
 */
#include "events/presentation/leaderboard/LeaderboardEntityPanelView.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Config.h"
#include "app/Need.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "events/presentation/leaderboard/LeaderboardEntityController.h"
#include "events/presentation/leaderboard/LeaderboardEntityView.h"
#include "lobby/application/PlayerProfileManager.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "ui/controls/RecyclingListView.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "LeaderboardEntityPanelView";

using Application::Helpers::LeaderboardHelper;

int RewardOf(const LeaderboardEntityPanelModel::RewardRows* rows, int placement) {
    return rows != nullptr ? LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(*rows, placement) : 0;
}

}  // namespace

LeaderboardEntityPanelView::LeaderboardEntityPanelView() = default;
LeaderboardEntityPanelView::~LeaderboardEntityPanelView() = default;

void LeaderboardEntityPanelView::SetSceneReferences(const SceneReferences& references) {
    _canvasGroup = references.CanvasGroup;
    _scrollRect = references.ScrollRect;
    _goEntityOutOfListContainer = references.GoEntityOutOfListContainer;
    _outOfListEntityView = references.OutOfListEntityView;
}

void LeaderboardEntityPanelView::Init() {
    InitTable();
}

void LeaderboardEntityPanelView::InitTable() {
    Platform::SceneObject* scroll = _scrollRect.Get();
    // Without the list component the rows are still built and the pinned row can still appear;
    // only the list calls are skipped.
    _recyclingListView = scroll != nullptr ? scroll->Get<UI::Controls::RecyclingListView>() : nullptr;
    // The list keeps this callback, so it holds the panel weakly and ignores requests made after
    // the panel is gone.
    const Platform::Weak<LeaderboardEntityPanelView> self(this);
    if (UI::Controls::RecyclingListView* list = _recyclingListView.Get())
        list->SetItemCallback([self](UI::Controls::RecyclingListItemView& item, int index) {
            if (LeaderboardEntityPanelView* panel = self.Get()) panel->RefreshItem(item, index);
        });
    // Has to come before the rows are built, because it clears _isPlayerInList, which
    // CreateEntityModels sets. Coming before the model check, it also leaves a panel without a
    // model empty.
    ResetEntityMVCs();
    if (!_model) return;

    _entityModelList = CreateEntityModels(_model->EntryDataList);
    // A short list ends with the player; a full one leaves the player to the pinned row.
    if (!_isPlayerInList &&
        static_cast<int>(_model->EntryDataList.size()) < App::Config::LEADERBOARD_MENU_MAX_PLACEMENT) {
        if (std::shared_ptr<LeaderboardEntityModel> player = CreatePlayerEntityModel()) {
            _entityModelList.push_back(std::move(player));
            _isPlayerInList = true;
        }
    }
    // Entries may come in any order and the player was appended last, so sorting moves each row to
    // its place. Being stable, it keeps tied placements in entry order, with an appended player
    // after its ties.
    std::stable_sort(_entityModelList.begin(), _entityModelList.end(),
                     [](const auto& a, const auto& b) { return a->Placement < b->Placement; });
    // Decided after the sort, since only then is the last row known. Three rows get true, true,
    // false, which draws lines only between rows.
    for (std::size_t i = 0; i < _entityModelList.size(); ++i)
        _entityModelList[i]->ActivateSeparator = i + 1 < _entityModelList.size();
    UI::Controls::RecyclingListView* list = _recyclingListView.Get();
    // Announced once the rows are final, because RefreshItem reads them by index.
    if (list != nullptr) list->SetRowCount(static_cast<int>(_entityModelList.size()));

    if (_isPlayerInList) {
        const auto own = std::find_if(_entityModelList.begin(), _entityModelList.end(), [](const auto& row) {
            return LeaderboardEntityDrawing::IsThisPlayer(*row);
        });
        // The list wants the 0-based row, not the placement: with placements 4, 7 and 9 and the
        // player at 7, it scrolls to row 1.
        if (own != _entityModelList.end() && list != nullptr)
            list->ScrollToRow(static_cast<int>(own - _entityModelList.begin()));
        return;
    }
    CreateOutOfListEntityMVC();
}

void LeaderboardEntityPanelView::RefreshItem(UI::Controls::RecyclingListItemView& item, int index) {
    auto* row = dynamic_cast<LeaderboardRecyclingEntityView*>(&item);
    // An item of another type, or an index outside the current rows, is ignored.
    if (row == nullptr || index < 0 || index >= static_cast<int>(_entityModelList.size())) return;
    row->SetData(_entityModelList[static_cast<std::size_t>(index)]);
    row->Init();
}

std::shared_ptr<LeaderboardEntityModel> LeaderboardEntityPanelView::CreateEntityModel(
    const Data::LeaderboardEntryData& entry) const {
    auto row = std::make_shared<LeaderboardEntityModel>();
    // Position counts from 0, so 0 becomes place 1; the reward is looked up with the same 1-based
    // number.
    row->Placement = entry.Position + 1;
    row->PlayerName = entry.DisplayName;
    row->PlayFabId = entry.PlayFabId;
    row->StatAmount = entry.StatValue;
    row->CharacterId = entry.CharacterId;
    row->RewardAmount = RewardOf(_model ? _model->RewardDataList : nullptr, entry.Position + 1);
    if (_model) {
        row->LeaderboardType = _model->LeaderboardType;
        row->MatchType = _model->MatchType;
        row->IsMatchEnd = _model->IsMatchEnd;
    }
    return row;
}

std::vector<std::shared_ptr<LeaderboardEntityModel>> LeaderboardEntityPanelView::CreateEntityModels(
    const std::vector<Data::LeaderboardEntryData>& entries) {
    std::vector<std::shared_ptr<LeaderboardEntityModel>> rows;
    // The spare slot is for the player's row that InitTable may append.
    rows.reserve(entries.size() + 1);
    for (const Data::LeaderboardEntryData& entry : entries) {
        rows.push_back(CreateEntityModel(entry));
        // This only ever raises the flag, so it relies on ResetEntityMVCs having lowered it.
        if (LeaderboardEntityDrawing::IsThisPlayer(*rows.back())) _isPlayerInList = true;
    }
    return rows;
}

std::shared_ptr<LeaderboardEntityModel> LeaderboardEntityPanelView::CreatePlayerEntityModel() const {
    if (!_model || !_model->PlayerEntryData) return nullptr;
    std::shared_ptr<LeaderboardEntityModel> row = CreateEntityModel(*_model->PlayerEntryData);
    // Stamping the logged-in id makes IsThisPlayer recognise this row whatever id the entry
    // carried; the scroll search and the own-row colours depend on it.
    row->PlayFabId = Backend::PlayFabLoginDataStore::PlayFabId();
    // The profile's name replaces the entry's. Without a profile manager or a name it stays empty,
    // and DisplayName falls back to the id.
    row->PlayerName.clear();
    if (auto* profiles = App::Need<App::AppManagerSlot::PlayerProfile>(OWNER, "CreatePlayerEntityModel"))
        row->PlayerName = profiles->PlayerProfileData().Name.value_or(std::string());
    return row;
}

void LeaderboardEntityPanelView::CreateOutOfListEntityMVC() {
    std::shared_ptr<LeaderboardEntityModel> player = CreatePlayerEntityModel();
    LeaderboardEntityView* view = _outOfListEntityView.Get();
    // With no player entry or no view, the container stays hidden as the reset left it.
    if (!player || view == nullptr) return;
    // The loop in InitTable covers list rows only, so the pinned row gets its line here.
    player->ActivateSeparator = true;
    _outOfListEntityController =
        Mvc::MvcFactory::Instance().CreateController<LeaderboardEntityController>(player, view);
    _outOfListEntityController->Show();
    if (Platform::SceneObject* container = _goEntityOutOfListContainer.Get()) container->SetActive(true);
}

void LeaderboardEntityPanelView::ResetEntityMVCs() {
    if (UI::Controls::RecyclingListView* list = _recyclingListView.Get()) list->Clear();
    _entityModelList.clear();
    if (Platform::SceneObject* container = _goEntityOutOfListContainer.Get()) container->SetActive(false);
    if (LeaderboardEntityView* view = _outOfListEntityView.Get()) view->Object().SetActive(false);
    if (_outOfListEntityController) {
        // The controller is shut down before it is released; the view belongs to the scene and
        // serves the next controller.
        _outOfListEntityController->DeInit();
        _outOfListEntityController.reset();
    }
    _isPlayerInList = false;
}

}  // namespace Tessaly::Swishvale::Events
