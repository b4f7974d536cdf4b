/*
 * Rebuilds the rows as they stood before the match, lays them out by slot and replays the player's
 * rise as a chain of timed steps. Showing the panel builds the table and scrolls it to the player.
 * After the host starts the pop-out, its completion event leads to the move, the end of the move
 * to the pop-in, and the row's last event to the model's callback. Index, Placement and
 * RewardAmount in the row models are rewritten during the climb, and the views are then refreshed
 * from them. All distances are multiples of H(), which holds only once both heights are in the
 * model.
 */
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntityPanel.h"

#include <algorithm>
#include <cmath>

#include "app/Need.h"
#include "app/ServiceContainer.h"
#include "backend/login/PlayFabLoginDataStore.h"
#include "events/application/helpers/LeaderboardHelper.h"
#include "framework/core/KExtensions.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "ui/assets/MainKey.h"
#include "ui/assets/ResourceService.h"
#include "ui/assets/ResourceServiceExtensions.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Events {
namespace {

constexpr const char* OWNER = "LeaderboardLerpAnimationEntityPanelController";
// A row's slot is read from its height without losing a slot to rounding at its exact top.
constexpr float SLOT_EPSILON = 1e-3f;

using Application::Helpers::LeaderboardHelper;
using Infrastructure::Services::ResourceServiceExtensions;
using Platform::Tweens;

// Takes the row from the resource service when there is one, else from the registered templates,
// which know the name only after the panel's own template has been built. InitTable leaves out a
// row that comes back null.
LeaderboardLerpAnimationEntityView* CreateRowView(Platform::SceneObject& container) {
    if (auto* resources = App::Need<App::ServiceSlot::Resource>(OWNER, "InitTable"))
        return ResourceServiceExtensions::InstantiateObjectTemplate<LeaderboardLerpAnimationEntityView>(
            *resources, LeaderboardLerpAnimationEntityView::TEMPLATE_NAME,
            Infrastructure::Services::MainKey::RemoteCommon, container.GetTransform());
    Platform::SceneObject* row =
        Platform::ObjectTemplates::Instantiate(LeaderboardLerpAnimationEntityView::TEMPLATE_NAME, &container);
    return row != nullptr ? row->Get<LeaderboardLerpAnimationEntityView>() : nullptr;
}

// Sets x to 0 too and keeps only z, so whatever is placed through here loses any sideways offset.
void SetLocalY(Platform::SceneObject& object, float y) {
    Platform::Transform& transform = object.GetTransform();
    Platform::Vec3 position = transform.LocalPosition();
    transform.SetLocalPosition({0.0f, y, position.z});
}

// Calls `callback` after `seconds` while `owner` lives.
void After(Platform::WeakAny owner, float seconds, std::function<void()> callback) {
    Platform::SequencePtr wait = Tweens::NewSequence();
    wait->AppendInterval(seconds).AppendCallback(std::move(callback));
    // The target ties the wait to its owner. Without it a pending callback could run after the
    // panel is gone and use its captured pointer.
    wait->SetTarget(std::move(owner));
}

}  // namespace

LeaderboardLerpAnimationEntityPanelController::LeaderboardLerpAnimationEntityPanelController() = default;
LeaderboardLerpAnimationEntityPanelController::~LeaderboardLerpAnimationEntityPanelController() = default;

// Undoes the climb using the new list and the old position. Positions count from 0 and placements
// from 1. With old position c = 7 and new position n = 4, the entries now at 5, 6 and 7 stood one
// higher and get placements 5, 6 and 7, the player gets 8, and an entry at 3 or 8 keeps its place
// as 4 or 9. It also stores the player's new entry, which the count-up and the climb read, so it
// must run before them.
std::vector<std::shared_ptr<LeaderboardLerpAnimationEntityModel>>
LeaderboardLerpAnimationEntityPanelController::CreateEntityModels(
    const std::vector<Data::LeaderboardEntryData>& newEntries, const Data::LeaderboardEntryData& cached) {
    const std::string player = Backend::PlayFabLoginDataStore::PlayFabId();
    // Cleared first so that a list without the player does not leave the entry of an earlier table
    // behind.
    _playerNewLeaderboardEntryData.reset();
    for (const Data::LeaderboardEntryData& entry : newEntries)
        if (entry.PlayFabId == player) {
            _playerNewLeaderboardEntryData = entry;
            break;
        }
    const int c = cached.Position;
    // If the list lacks the player, the old position also serves as the new one.
    const int n = _playerNewLeaderboardEntryData ? _playerNewLeaderboardEntryData->Position : c;
    const auto* rewards = _model ? _model->RewardDataList : nullptr;
    auto rewardOf = [rewards](int placement) {
        return rewards != nullptr
                   ? LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(*rewards, placement)
                   : 0;
    };
    std::vector<std::shared_ptr<LeaderboardLerpAnimationEntityModel>> rows;
    for (const Data::LeaderboardEntryData& entry : newEntries) {
        const int p = entry.Position;
        // Keeps five places above the new position and five below the old one, so the whole
        // stretch of the climb is included: with n = 10 and c = 14, positions 5 to 19.
        if (p < n - 5 || p > c + 5) continue;
        auto row = std::make_shared<LeaderboardLerpAnimationEntityModel>();
        // The rows the player overtook stood one place higher before the match.
        row->Placement = p > c || p < n ? p + 1 : p;
        row->PlayerName = entry.DisplayName;
        row->PlayFabId = entry.PlayFabId;
        row->StatAmount = entry.StatValue;
        row->CharacterId = entry.CharacterId;
        // The player's row starts with the old placement and value, and the later animations bring
        // it to the new ones.
        if (entry.PlayFabId == player) {
            row->Placement = c + 1;
            row->StatAmount = cached.StatValue;
        }
        row->RewardAmount = rewardOf(row->Placement);
        if (_model) {
            row->LeaderboardType = _model->LeaderboardType;
            row->MatchType = _model->MatchType;
            row->IsMatchEnd = _model->IsMatchEnd;
        }
        rows.push_back(std::move(row));
    }
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Placement < b->Placement; });
    // Index is the slot in this window, not the placement: if the first row kept has placement 6,
    // its Index is still 0. Layout and overtaking use Index, rewards use Placement.
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i]->Index = static_cast<int>(i);
    return rows;
}

// The table has to exist first, because centering reads the player's row and its position.
void LeaderboardLerpAnimationEntityPanelController::OnShow() {
    InitTable();
    MoveContentToCenterPlayer();
}

void LeaderboardLerpAnimationEntityPanelController::ResetEntityMVCs() {
    // The waits and the move of a climb still running end with its rows.
    Tweens::Kill(static_cast<const Platform::Trackable*>(this));
    _subscriptions.Clear();
    // Each controller is shut down before the list destroys it. The player pointer refers into
    // that list, so it has to be nulled along with it.
    for (auto& row : _entityControllerList) row->DeInit();
    _entityControllerList.clear();
    _playerEntityController = nullptr;
    LeaderboardLerpAnimationEntityPanelView* view = View();
    // Clearing the container also removes the separators, which no controller in the list owns.
    if (Platform::SceneObject* container = view != nullptr ? view->TransformEntityContainer() : nullptr)
        Tessaly::Extensions::KExtensions::Clear(container->GetTransform());
}

// Starts from an empty table, so showing the panel again does not add a second set of rows.
// Without a model or container it stops there, with no player row, and the play methods check for
// that.
void LeaderboardLerpAnimationEntityPanelController::InitTable() {
    ResetEntityMVCs();
    LeaderboardLerpAnimationEntityPanelView* view = View();
    Platform::SceneObject* container = view != nullptr ? view->TransformEntityContainer() : nullptr;
    if (!_model || container == nullptr) return;
    std::vector<std::shared_ptr<LeaderboardLerpAnimationEntityModel>> rows =
        CreateEntityModels(_model->NewEntryDataList, _model->CachedPlayerEntryData);
    _model->SetSeparatorHeight(view->SeparatorHeight());
    const std::string player = Backend::PlayFabLoginDataStore::PlayFabId();
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        LeaderboardLerpAnimationEntityView* rowView = CreateRowView(*container);
        // The remaining rows keep their own slots, so a row that could not be made leaves a gap
        // rather than shifting those below it.
        if (rowView == nullptr) continue;  // the instantiation logged what it missed
        rowView->Object().SetName(std::string(LeaderboardLerpAnimationEntityView::TEMPLATE_NAME) + "_" +
                                  std::to_string(i));
        auto controller =
            factory.CreateController<LeaderboardLerpAnimationEntityController>(rows[i], rowView);
        // Must come before H() is used for this row and its separator, since H() includes the row
        // height, which is 0 in a new model.
        _model->SetEntityHeight(controller->GetHeight());
        SetLocalY(rowView->Object(), -static_cast<float>(i) * H());
        if (rows[i]->PlayFabId == player) {
            // Not owned. The pointer stays valid after the controller is moved into the list and
            // when the list grows, because only the unique_ptr moves and not the object.
            _playerEntityController = controller.get();
            // Only the player's row is listened to. Its pop-out event starts the move after
            // WAIT_SECONDS, which makes this subscription the link between the two.
            _subscriptions.Add(controller->OnPopOutAnimationCompletedEvent, this,
                               [this](Core::KEventSender, const Core::KEventArgs&) {
                                   After(Platform::WeakAny(this), WAIT_SECONDS,
                                         [this] { PlayEntityMoveAnimation(); });
                               });
            _subscriptions.Add(controller->OnAllAnimationsCompletedEvent, this,
                               [this](Core::KEventSender, const Core::KEventArgs&) {
                                   OnPlayerEntityAllAnimationsCompleted();
                               });
        }
        controller->Show();
        _entityControllerList.push_back(std::move(controller));
        // No separator follows the last row. The others sit one padding below their row: with a
        // row height of 100, a separator of 4 and a padding of 3, H() is 110 and the first
        // separator is at -103, followed by the second row at -110.
        if (i + 1 < rows.size())
            if (Platform::SceneObject* separator = Platform::ObjectTemplates::Instantiate(
                    LeaderboardLerpAnimationEntityPanelView::SEPARATOR_TEMPLATE, container))
                SetLocalY(*separator,
                          -(_model->EntityHeight + _model->Padding + static_cast<float>(i) * H()));
    }
}

// Scrolling down the list means a positive container y. With H() = 100 and 8 rows, a player in
// slot 4 at y -400 gives 200, which puts two rows above it. Slots 0 and 1 give 0, and slots 6 and
// 7 give 300, where the last five rows fill the window. Up to five rows need no scrolling.
float LeaderboardLerpAnimationEntityPanelController::CalculateContentYPosition(int playerIndex,
                                                                               float playerRowY) const {
    const int rows = static_cast<int>(_entityControllerList.size());
    if (playerIndex < 2 || rows <= WINDOW_ROWS) return 0.0f;
    if (playerIndex < rows - 2) return -(2.0f * H() + playerRowY);
    const float lastRowY = -static_cast<float>(rows - 1) * H();
    return -(lastRowY + 4.0f * H());
}

// The same placement as CalculateContentYPosition, but for a row between slots. With H() = 100 and
// 8 rows, a row at -450 gives 250. Both limits meet the middle formula exactly, 0 at 2 slots and
// 300 at 5 slots, so the container does not jump when the row crosses one.
float LeaderboardLerpAnimationEntityPanelController::CalculateFollowYPosition(float playerRowY) const {
    const int rows = static_cast<int>(_entityControllerList.size());
    const float y = std::abs(playerRowY);
    if (y <= 2.0f * H() || rows <= WINDOW_ROWS) return 0.0f;
    if (y >= H() * static_cast<float>(rows - 3)) return H() * static_cast<float>(rows - WINDOW_ROWS);
    return std::abs(playerRowY + 2.0f * H());
}

void LeaderboardLerpAnimationEntityPanelController::MoveContentToCenterPlayer() {
    LeaderboardLerpAnimationEntityPanelView* view = View();
    Platform::SceneObject* container = view != nullptr ? view->TransformEntityContainer() : nullptr;
    if (container == nullptr || _playerEntityController == nullptr) return;
    const auto& player = _playerEntityController->Model();
    LeaderboardLerpAnimationEntityView* row = _playerEntityController->View();
    if (!player || row == nullptr) return;
    SetLocalY(*container,
              CalculateContentYPosition(player->Index, row->Object().GetTransform().LocalPosition().y));
}

Platform::Transform* LeaderboardLerpAnimationEntityPanelController::GetPlayerEntityStatImgTransform() const {
    return _playerEntityController != nullptr ? _playerEntityController->GetStatImgTransform() : nullptr;
}

void LeaderboardLerpAnimationEntityPanelController::PlayPlayerEntityStatBounceAndTextAnimation() {
    if (_playerEntityController != nullptr && _playerNewLeaderboardEntryData)
        _playerEntityController->PlayStatBounceAndTextAnimation(_playerNewLeaderboardEntryData->StatValue);
}

void LeaderboardLerpAnimationEntityPanelController::PlayPlayerEntityStatShineAnimation(
    std::function<void()> onComplete) {
    // Without a player row the callback runs at once, so a caller waiting for the shine still
    // continues.
    if (_playerEntityController != nullptr)
        _playerEntityController->PlayStatShineAnimation(std::move(onComplete));
    else if (onComplete)
        onComplete();
}

// A smaller position is a better one. An unchanged or worse position gives false, as does a
// missing new entry or row.
bool LeaderboardLerpAnimationEntityPanelController::AllowPlayPlayerEntityPopOutAnimation() const {
    return _model && _playerNewLeaderboardEntryData && _playerEntityController != nullptr &&
           _playerNewLeaderboardEntryData->Position < _model->CachedPlayerEntryData.Position;
}

void LeaderboardLerpAnimationEntityPanelController::PlayPlayerEntityPopOutAnimation() {
    if (_playerEntityController != nullptr) _playerEntityController->PlayPopOutAnimation();
}

void LeaderboardLerpAnimationEntityPanelController::PlayPlayerEntityPopInAnimation() {
    if (_playerEntityController != nullptr) _playerEntityController->PlayPopInAnimation();
}

void LeaderboardLerpAnimationEntityPanelController::PlayEntityMoveAnimation() {
    if (!_model || _playerEntityController == nullptr || !_playerNewLeaderboardEntryData) return;
    LeaderboardLerpAnimationEntityView* row = _playerEntityController->View();
    const auto& player = _playerEntityController->Model();
    if (row == nullptr || !player) return;
    const int target = _playerNewLeaderboardEntryData->Position + 1;
    // The climb ends at the slot of the row that holds the target placement now, before anything
    // has moved. If no row holds it, the player's own slot is kept and the row only dips and
    // returns.
    int k = player->Index;
    for (const auto& entity : _entityControllerList)
        if (entity->Model() && entity->Model()->Placement == target) {
            k = entity->Model()->Index;
            break;
        }
    // At least 1, which keeps the division below valid and the move longer than zero.
    const int gained = std::max(1, player->Placement - target);
    _moveDuration = _model->MoveAnimation_OneIndexMovementDuration * static_cast<float>(gained);
    // Over the limit, the time per place is shortened to fit. At 0.35 s each, 3 places take 1.05
    // s, but 10 would take 3.5 s and become 0.2 s each for 2 s in total. The shorter time is
    // written to the model because MovePassingEntity times the overtaken rows with it.
    if (_moveDuration > _model->MoveAnimation_MaxTotalDuration) {
        _model->SetMoveAnimation_OneIndexMovementDuration(_model->MoveAnimation_MaxTotalDuration /
                                                          static_cast<float>(gained));
        _moveDuration = _model->MoveAnimation_MaxTotalDuration;
    }
    // Set before the climb starts, since each update limits the slot with it.
    _targetSlot = k;
    Platform::SceneObject* object = &row->Object();
    const float y = object->GetTransform().LocalPosition().y;
    Platform::TweenPtr dip =
        Tweens::MoveLocalY(object, y - 2.0f * (_model->SeparatorHeight + _model->Padding), DIP_SECONDS);
    dip->SetEase(Platform::Ease::Linear);
    Platform::TweenPtr climb = Tweens::MoveLocalY(object, -static_cast<float>(k) * H(), _moveDuration);
    climb->SetEase(Platform::Ease::OutQuad);
    // Only the climb reports updates, so during the dip no row is overtaken and the container
    // stands still.
    climb->OnUpdate([this] { OnPlayerEntityMoveUpdate(); });
    Platform::SequencePtr move = Tweens::NewSequence();
    move->Append(dip).Append(climb).OnComplete([this] {
        After(Platform::WeakAny(this), WAIT_SECONDS, [this] { PlayPlayerEntityPopInAnimation(); });
    });
    move->SetTarget(Platform::WeakAny(this));
}

void LeaderboardLerpAnimationEntityPanelController::OnPlayerEntityMoveUpdate() {
    if (_playerEntityController == nullptr || _playerEntityController->View() == nullptr) return;
    const auto& player = _playerEntityController->Model();
    const float y = _playerEntityController->View()->Object().GetTransform().LocalPosition().y;
    // The slot changes as soon as the row's top rises above its old slot's top: with H() = 100, a
    // row from slot 7 reads as slot 6 at -699. The maximum keeps the result from passing the final
    // slot.
    const int slot = std::max(_targetSlot, static_cast<int>(std::floor(std::abs(y) / H() + SLOT_EPSILON)));
    // MovePassingEntity stores the slot in Index, so later updates within the same slot do not
    // overtake again.
    if (player && slot < player->Index) MovePassingEntity(slot);
    MoveEntityContainer();
}

// Trades places between the player and the row in the given slot. The caller has already checked
// the player's controller and model.
void LeaderboardLerpAnimationEntityPanelController::MovePassingEntity(int slot) {
    const auto& player = _playerEntityController->Model();
    LeaderboardLerpAnimationEntityController* passed = nullptr;
    for (const auto& entity : _entityControllerList)
        if (entity.get() != _playerEntityController && entity->Model() && entity->Model()->Index == slot) {
            passed = entity.get();
            break;
        }
    if (passed == nullptr) return;
    const auto* rewards = _model->RewardDataList;
    auto rewardOf = [rewards](int placement) {
        return rewards != nullptr
                   ? LeaderboardHelper::GetLeaderboardRewardAmountWithPlacement(*rewards, placement)
                   : 0;
    };
    const auto& other = passed->Model();
    player->Index = slot;
    // The player takes the other row's placement before that row's is raised. A player at 8
    // passing 7 becomes 7 and the other becomes 8; in the reverse order both would show 8.
    player->Placement = other->Placement;
    player->RewardAmount = rewardOf(player->Placement);
    other->Index += 1;
    other->Placement += 1;
    other->RewardAmount = rewardOf(other->Placement);
    const float perPlace = _model->MoveAnimation_OneIndexMovementDuration;
    if (LeaderboardLerpAnimationEntityView* view = passed->View()) {
        Platform::TweenPtr down =
            Tweens::MoveLocalY(&view->Object(), -static_cast<float>(other->Index) * H(), perPlace);
        down->SetEase(Platform::Ease::OutBounce);
    }
    // Held weakly because a row view may be destroyed during the wait.
    const Platform::Weak<LeaderboardLerpAnimationEntityView> mover(_playerEntityController->View());
    const Platform::Weak<LeaderboardLerpAnimationEntityView> overtaken(passed->View());
    After(Platform::WeakAny(this), perPlace / 2.0f, [mover, overtaken] {
        if (auto* view = mover.Get()) view->Refresh();
        if (auto* view = overtaken.Get()) view->Refresh();
    });
}

void LeaderboardLerpAnimationEntityPanelController::MoveEntityContainer() {
    LeaderboardLerpAnimationEntityPanelView* view = View();
    Platform::SceneObject* container = view != nullptr ? view->TransformEntityContainer() : nullptr;
    LeaderboardLerpAnimationEntityView* row = _playerEntityController->View();
    if (container == nullptr || row == nullptr) return;
    // Runs after the overtaking in each update and uses the row's actual position, not its slot,
    // so the scrolling is smooth.
    SetLocalY(*container, CalculateFollowYPosition(row->Object().GetTransform().LocalPosition().y));
}

void LeaderboardLerpAnimationEntityPanelController::OnPlayerEntityAllAnimationsCompleted() {
    if (_model && _model->OnAllAnimationsCompleted) _model->OnAllAnimationsCompleted();
}

}  // namespace Tessaly::Swishvale::Events
