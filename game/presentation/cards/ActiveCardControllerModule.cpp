/*
 * Keeps a list of controllers, one per running card, and places their views in a left or right
 * container. OnShow starts from an empty list and subscribes to the card module; a used card then
 * adds a tile and a completed card removes one. OnHide destroys the tiles and drops the
 * subscriptions. The module owns the controllers through the list, while the containers are held
 * weakly and looked up again for each new tile.
 */
#include "game/presentation/cards/ActiveCardControllerModule.h"

#include <algorithm>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "common/CardConfigData.h"
#include "framework/core/KMissing.h"
#include "game/application/modules/CardModule.h"
#include "game/application/modules/GameplayModule.h"
#include "game/presentation/cards/ActiveCardController.h"
#include "game/presentation/cards/ActiveCardView.h"
#include "game/presentation/gameplay/GameplayLookups.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;

constexpr const char* OWNER = "ActiveCardControllerModule";
// At each user's side of the screen, right above its cards (the countdown hangs below each
// tile) and under its rim; inward of the hoop's stand.
constexpr Platform::Vec2 CONTAINER_SIZE{3.0f * ActiveCardView::WIDTH + 2.0f * 16.0f, ActiveCardView::HEIGHT};
constexpr float CONTAINER_MARGIN_X = 60.0f;
constexpr float CONTAINER_BOTTOM = 520.0f;
constexpr float TILE_SPACING = 16.0f;

SceneObject* BuildContainer(SceneObject& root, const char* name, bool left) {
    // Anchors to the bottom left or bottom right corner. The x offset changes sign with the side,
    // +60 or -60, so both containers sit the same distance inward.
    const Platform::Vec2 anchor{left ? 0.0f : 1.0f, 0.0f};
    Platform::RectTransform* rect =
        Screen::Rect(root, {.name = name,
                            .position = {left ? CONTAINER_MARGIN_X : -CONTAINER_MARGIN_X, CONTAINER_BOTTOM},
                            .size = CONTAINER_SIZE,
                            .anchor = anchor});
    auto* row = rect->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    row->SetSpacing(TILE_SPACING);
    // Neither sizing nor stretching the children keeps each tile at its own size, however many are
    // in the row.
    row->SetControlChildSize(false, false);
    row->SetForceExpand(false, false);
    // Packs the tiles towards the container's outer edge, so a single tile sits at the side of the
    // screen.
    row->SetChildAlignment(left ? Platform::Alignment::LowerLeft : Platform::Alignment::LowerRight);
    return &rect->Object();
}

}  // namespace

// Defined here because the header only forward-declares ActiveCardController, and destroying the
// list of unique_ptr needs the complete type.
ActiveCardControllerModule::~ActiveCardControllerModule() = default;

ActiveCardControllerModule* ActiveCardControllerModule::Build(SceneObject& root) {
    SceneObject* left = BuildContainer(root, LEFT_CONTAINER_NAME, true);
    SceneObject* right = BuildContainer(root, RIGHT_CONTAINER_NAME, false);
    auto* module = root.AddBehaviour<ActiveCardControllerModule>();
    module->SetSceneReferences(&left->GetTransform(), &right->GetTransform());
    return module;
}

void ActiveCardControllerModule::SetSceneReferences(Platform::Transform* left, Platform::Transform* right) {
    // The object is stored rather than its transform, and weakly, so a container destroyed earlier
    // reads as null in CreateActiveCard. A null argument gives an empty reference.
    _transformLeftSideContainer = Platform::Weak<SceneObject>(left ? &left->Owner() : nullptr);
    _transformRightSideContainer = Platform::Weak<SceneObject>(right ? &right->Owner() : nullptr);
}

void ActiveCardControllerModule::OnShow() {
    // Tiles of an earlier show are removed first, so showing twice does not keep stale cards.
    DeInitTiles();
    AddEvents();
}

void ActiveCardControllerModule::OnHide() {
    DeInitTiles();
    RemoveEvents();
}

void ActiveCardControllerModule::OnDestroy() {
    RemoveEvents();
    // Only the controllers are de-initialised here; unlike DestroyTile, this does not destroy the
    // view objects.
    for (auto& tile : _activeCardControllerList) tile->DeInit();
    _activeCardControllerList.clear();
}

void ActiveCardControllerModule::DestroyTile(ActiveCardController& tile) {
    // Fetched before DeInit, so that destroying the object does not depend on the controller still
    // holding its view afterwards.
    ActiveCardView* view = tile.View();
    tile.DeInit();
    if (view != nullptr) SceneObject::Destroy(&view->Object());
}

void ActiveCardControllerModule::DeInitTiles() {
    // DestroyTile leaves the list alone, so it can be called while iterating; the controllers
    // themselves are freed by the clear that follows.
    for (auto& tile : _activeCardControllerList) DestroyTile(*tile);
    _activeCardControllerList.clear();
}

void ActiveCardControllerModule::AddEvents() {
    // Makes the method repeatable: without it a second call would subscribe twice and each used
    // card would get two tiles.
    RemoveEvents();
    CardModule* cards = App::Need<GameModuleSlot::Card>(OWNER, "AddEvents");
    if (cards == nullptr) return;
    _subscriptions.Add(cards->OnCardUsedEvent, this, &ActiveCardControllerModule::OnCardUsed);
    _subscriptions.Add(cards->OnCardUseCompletedEvent, this, &ActiveCardControllerModule::OnCardUseCompleted);
}

void ActiveCardControllerModule::RemoveEvents() {
    _subscriptions.Clear();
}

void ActiveCardControllerModule::OnCardUsed(Core::KEventSender, const CardUsedEventArgs& e) {
    if (e.CardConfigData == nullptr || e.CardConfigData->DurationType == Data::CardDurationType::Instant)
        return;
    CreateActiveCard(e.UserType, e.CardConfigData);
}

void ActiveCardControllerModule::OnCardUseCompleted(Core::KEventSender, const CardUseCompletedEventArgs& e) {
    // Instant cards pass this test although they get no tile; DeleteActiveCard then simply finds
    // nothing to delete, unless the same user and card has a tile from elsewhere.
    if (e.CardConfigData == nullptr || e.CardConfigData->DurationType == Data::CardDurationType::AllTime)
        return;
    DeleteActiveCard(e.UserType, e.CardConfigData);
}

void ActiveCardControllerModule::CreateActiveCard(Common::UserType user, const Data::CardConfigData* config) {
    if (config == nullptr) return;
    const CardSide side = GameplayLookups::CardSideOf(OWNER, user);
    // Any side other than Right falls to the left container.
    SceneObject* container =
        (side == CardSide::Right ? _transformRightSideContainer : _transformLeftSideContainer).Get();
    if (container == nullptr) return;
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    ActiveCardView* view = factory.PlaceView<ActiveCardView>(*container);
    if (view == nullptr) return;
    auto model = factory.CreateModel<ActiveCardModel>();
    model->UserType = user;
    model->CardConfigData = config;
    // Filled in before the controller is created and shown, since RefreshTime subtracts from this
    // total. Without the card manager the model keeps its initial value, and the tile is still
    // created.
    if (auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "CreateActiveCard"))
        model->TotalDurationValue = cards->GetCardDuration(config->Id, user);
    auto controller = factory.CreateController<ActiveCardController>(model, view);
    controller->Show();
    // Invisible until the flying card lands on it.
    controller->RefreshCanvasGroup(0.0f);
    _activeCardControllerList.push_back(std::move(controller));
}

void ActiveCardControllerModule::DeleteActiveCard(Common::UserType user, const Data::CardConfigData* config) {
    if (config == nullptr) return;
    // New tiles are appended, so the first match is the oldest. If a user has the same card
    // running twice, the first completion removes the earlier tile and the second removes the
    // later one.
    auto it = std::find_if(_activeCardControllerList.begin(), _activeCardControllerList.end(),
                           [&](const auto& tile) { return tile->Is(user, config->Id); });
    if (it == _activeCardControllerList.end()) return;
    // Moved out and erased before it is destroyed, so the list never holds a null entry or a tile
    // that is being torn down. The local keeps the controller alive until DestroyTile has
    // returned.
    std::unique_ptr<ActiveCardController> tile = std::move(*it);
    _activeCardControllerList.erase(it);
    DestroyTile(*tile);
}

ActiveCardController* ActiveCardControllerModule::GetActiveCardController(Common::UserType user,
                                                                          Common::CardId cardId) const {
    // The returned pointer is borrowed: it becomes invalid once that tile is deleted or the module
    // is hidden or destroyed, so callers should not keep it.
    for (const auto& tile : _activeCardControllerList)
        if (tile->Is(user, cardId)) return tile.get();
    return nullptr;
}

}  // namespace Tessaly::Swishvale::Game
