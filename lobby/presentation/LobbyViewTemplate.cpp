#include "lobby/presentation/LobbyView.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "lobby/presentation/menubar/MenuBarUI.h"
#include "lobby/presentation/profile/ProfileMenuView.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "lobby/presentation/settings/SettingsMenuView.h"
#include "matchmaking/presentation/MatchmakingMenuView.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "services/presentation/review/RatePopup.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/OverlayArea.h"
#include "ui/popups/PopupArea.h"
#include "ui/popups/PopupRegistry.h"
#include "ui/popups/PopupScene.h"
#include "ui/screens/ScreenPartRegistry.h"

// The lobby's root on one 1920 x 1080 canvas (origin at the screen's centre): the tabs, the
// store's backdrop over them, the bars over both, then the popup layer and the tutorial layer,
// each of the last four on a canvas of its own. The bars' containers fill the screen with
// their pivot on its top or bottom edge, so the safe-area rule can put them on the camera's
// edge without moving what the bars lay out from the screen's centre.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Parts = Tessaly::UI::ScreenPartRegistry;
using Tessaly::UI::ScreenPlace;

constexpr int TABS_CANVAS_ORDER = 0;
constexpr float LOADING_FONT_SIZE = 64.0f;

// Places the parts declared for `place` under `parent` and keeps them with the view's references.
void PlaceParts(SceneObject& root, SceneObject& parent, ScreenPlace place, LobbyView::SceneReferences& r) {
    for (Parts::PlacedPart& part : Parts::Declared().PlaceAll({root, parent}, place))
        r.Parts.push_back(std::move(part));
}

// A bar's container, pivoted on the screen's top (`pivotY` 1) or bottom (0) edge.
SceneObject& BarContainer(SceneObject& root, const char* name, float pivotY, LobbyView::SceneReferences& r) {
    Platform::Canvas* canvas = Screen::Layer(root, {.name = name,
                                                    .sortingLayer = LobbyView::BAR_SORTING_LAYER,
                                                    .sortingOrder = LobbyView::BAR_CANVAS_ORDER});
    SceneObject& container = canvas->Object();
    Platform::RectTransform::Of(container).SetPivot({0.5f, pivotY});
    r.Canvases.push_back(canvas);
    return container;
}

// The bar fills its container, so it lays out from the screen's centre.
template <typename TBar>
TBar* PlaceBar(SceneObject& container) {
    TBar* bar = TBar::Build(container);
    if (bar != nullptr && bar->Object().template Get<Platform::RectTransform>() == nullptr)
        Platform::RectTransform::Of(bar->Object()).Stretch();
    return bar;
}

void BuildPopupLayer(SceneObject& root, LobbyView::SceneReferences& r) {
    r.PopupScaleCanvas = Screen::Layer(root, {.name = "PopupCanvas",
                                              .sortingLayer = LobbyView::POPUP_SORTING_LAYER,
                                              .sortingOrder = LobbyView::POPUP_CANVAS_ORDER});
    SceneObject& popups = r.PopupScaleCanvas->Object();
    SceneObject& area = Screen::Fill(popups, "PopupArea");
    r.PopupArea = area.AddBehaviour<Application::Managers::PopupArea>();
    Platform::Image* dim = Screen::Cover(area, {.name = "ImgOverlaySafeArea"});
    dim->Object().SetActive(false);
    r.PopupArea->SetImgOverlaySafeArea(dim);

    SceneObject& container = Screen::Fill(popups, LobbyView::POPUP_CONTAINER);
    Tessaly::UI::PopupRegistry::Declared().PlaceAll(container, Tessaly::UI::PopupScene::Lobby);
    r.PopupContainers = {&container.GetTransform()};
    // The settings tab follows the rate popup's submit.
    if (r.SettingsMenuView)
        r.SettingsMenuView->SetRatePopup(Tessaly::UI::PopupRegistry::Placed<Review::RatePopup>(container));
    // Over the popups: the tutorial reward's coins and gems flying to the top bar's counters.
    PlaceParts(root, popups, ScreenPlace::LobbyPopupLayer, r);

    // The loading overlay the overlay manager switches, over the popups.
    SceneObject& overlayArea = Screen::Fill(popups, "OverlayArea");
    r.OverlayArea = overlayArea.AddBehaviour<OverlayArea>();
    Platform::Image* loading = Screen::Cover(overlayArea, {.name = "OverlayLoading"});
    Screen::Label(loading->Object(),
                  {.name = "TxtLoading", .text = "LOADING...", .fontSize = LOADING_FONT_SIZE});
    loading->Object().SetActive(false);
    r.OverlayArea->SetOverlayLoading(&loading->Object());
}

void BuildLobbyView(SceneObject& root) {
    Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    LobbyView::SceneReferences r;
    Platform::RectTransform::Of(root).Stretch();
    r.Canvases.push_back(Screen::Canvas(root, LobbyView::BAR_SORTING_LAYER, TABS_CANVAS_ORDER));

    r.HomeMenuView = factory.PlaceView<HomeMenuView>(root);
    if (r.HomeMenuView) r.HomeMenuView->Object().SetActive(false);
    r.ProfileMenuView = factory.PlaceView<ProfileMenuView>(root);
    if (r.ProfileMenuView) r.ProfileMenuView->Object().SetActive(false);
    r.MatchmakingMenuView = factory.PlaceView<Matchmaking::MatchmakingMenuView>(root);
    if (r.MatchmakingMenuView) r.MatchmakingMenuView->Object().SetActive(false);
    r.SettingsMenuView = factory.PlaceView<SettingsMenuView>(root);
    if (r.SettingsMenuView) r.SettingsMenuView->Object().SetActive(false);
    // The other features' tabs (Cards, Free TV), hidden, under the store's backdrop, which the
    // card-burn screen's coin button opens over the Cards tab.
    PlaceParts(root, root, ScreenPlace::LobbyTabs, r);

    SceneObject& store = Screen::Fill(root, "StoreBackgroundContainer");
    Screen::Cover(store, {.name = "ImgStoreBackground", .color = Palette::NIGHT});
    store.SetActive(false);
    r.StoreBackgroundContainer = &store;
    // The store menu, hidden: drawn only once the root controller shows it with the backdrop.
    PlaceParts(root, store, ScreenPlace::LobbyStoreBackdrop, r);

    SceneObject& menuBar = BarContainer(root, "MenuBarUIContainer", 0.0f, r);
    r.MenuBarUIContainer = &menuBar;
    r.MenuBarUI = PlaceBar<MenuBarUI>(menuBar);
    SceneObject& profileBar = BarContainer(root, "ProfileBarUIContainer", 1.0f, r);
    r.ProfileBarUIContainer = &profileBar;
    r.ProfileBarUI = PlaceBar<ProfileBarUI>(profileBar);

    BuildPopupLayer(root, r);
    r.TutorialScaleCanvas = Screen::Layer(root, {.name = "TutorialCanvas",
                                                 .sortingLayer = LobbyView::TUTORIAL_SORTING_LAYER,
                                                 .sortingOrder = LobbyView::TUTORIAL_CANVAS_ORDER});
    // The tutorial's overlay.
    PlaceParts(root, r.TutorialScaleCanvas->Object(), ScreenPlace::LobbyTutorialLayer, r);

    root.AddBehaviour<LobbyView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate LobbyView::TEMPLATE{"LobbyView", &BuildLobbyView};

}  // namespace Tessaly::Swishvale::Lobby
