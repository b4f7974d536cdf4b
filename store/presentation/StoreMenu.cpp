/*
 * Builds the two currency screens of the lobby's overlay and shows or hides them together. The
 * template's build function places both screens and hands them to the StoreMenu behaviour, which
 * holds them weakly. ShowStoreMenu finds nothing to show until that has happened, and a screen
 * that could not be placed is skipped from then on.
 */
#include "store/presentation/StoreMenu.h"

#include <memory>

#include "backend/data/PlayFabDataStore.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/currency/StoreMenuScreenGemUI.h"
#include "store/presentation/currency/StoreMenuScreenGoldUI.h"
#include "ui/mvc/MvcFactory.h"

namespace Tessaly::Swishvale::Store {
namespace {

// The gem screen over the gold screen, clear of the profile bar at the top.
constexpr Platform::Vec2 GEM_SCREEN_POSITION{0.0f, 165.0f};
// The two anchored positions lie 165 - (-305) = 470 units apart, so moving one screen alone
// changes the gap between them.
constexpr Platform::Vec2 GOLD_SCREEN_POSITION{0.0f, -305.0f};

template <typename TScreen>
TScreen* PlaceScreen(Platform::SceneObject& root, Platform::Vec2 position) {
    TScreen* screen = Mvc::MvcFactory::Instance().PlaceView<TScreen>(root);
    if (screen == nullptr) return nullptr;
    Platform::RectTransform::Of(screen->Object()).SetAnchoredPosition(position);
    // Off at first, so a freshly built menu shows no screen that has no products yet.
    screen->Object().SetActive(false);
    return screen;
}

void BuildStoreMenu(Platform::SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    auto* gem = PlaceScreen<StoreMenuScreenGemUI>(root, GEM_SCREEN_POSITION);
    auto* gold = PlaceScreen<StoreMenuScreenGoldUI>(root, GOLD_SCREEN_POSITION);
    root.AddBehaviour<StoreMenu>()->SetSceneReferences(gem, gold);
}

template <typename TData, typename TScreen, typename TList>
void ShowScreen(TScreen* screen, TList products) {
    if (screen == nullptr) return;
    auto data = std::make_shared<TData>();
    // The list came by value and is moved into a record made for this show, so records handed out
    // earlier stay as they were.
    data->ProductList = std::move(products);
    screen->SetData(std::move(data));
    screen->Show();
}

template <typename TScreen>
void HideScreen(TScreen* screen) {
    // A screen that is already hidden is skipped, so closing twice does not run its hide twice.
    if (screen != nullptr && screen->Visible()) screen->Hide();
}

}  // namespace

// The name comes from the lobby's interface, so the menu can be made by that name without knowing
// this class.
const Tessaly::Mvc::KViewTemplate StoreMenu::TEMPLATE{Lobby::ILobbyStoreMenu::TEMPLATE_NAME, &BuildStoreMenu};

void StoreMenu::SetSceneReferences(StoreMenuScreenGemUI* gem, StoreMenuScreenGoldUI* gold) {
    _gemScreenUI = gem;
    _goldScreenUI = gold;
}

void StoreMenu::ShowStoreMenu() {
    ShowScreen<StoreMenuScreenGemUIData>(_gemScreenUI.Get(),
                                         Backend::PlayFabDataStore::GetGemProductDataList());
    ShowScreen<StoreMenuScreenGoldUIData>(_goldScreenUI.Get(),
                                          Backend::PlayFabDataStore::GetGoldProductDataList());
}

void StoreMenu::HideStoreMenu() {
    HideScreen(_gemScreenUI.Get());
    HideScreen(_goldScreenUI.Get());
}

}  // namespace Tessaly::Swishvale::Store
