#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "store/presentation/StoreView.h"
#include "store/presentation/box/StoreMenuScreenBoxUI.h"
#include "store/presentation/cardpack/StoreMenuScreenCharacterCardPackUI.h"
#include "store/presentation/currency/StoreMenuScreenGemUI.h"
#include "store/presentation/currency/StoreMenuScreenGoldUI.h"
#include "store/presentation/offer/StoreMenuScreenOfferUI.h"
#include "store/presentation/seasonpass/StoreMenuScreenSeasonPassUI.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The store menu over its host's screen: a scroll view across the whole width, clear of the
// top bar, whose content row holds the screens side by side, and under it the hide button's
// container (shown on the match end only).
namespace Tessaly::Swishvale::Store {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 VIEW_SIZE{1920.0f, 700.0f};
constexpr float VIEW_Y = -40.0f;
constexpr float PADDING = 60.0f;
constexpr float SPACING = 120.0f;

template <typename TScreen>
TScreen* PlaceScreen(SceneObject& row) {
    TScreen* screen = Mvc::MvcFactory::Instance().PlaceView<TScreen>(row);
    if (screen == nullptr) return nullptr;
    // Pivoted on its left edge, as the snap lines up the target's pivot.
    Platform::RectTransform::Of(screen->Object()).SetPivot({0.0f, 0.5f});
    screen->Object().SetActive(false);
    return screen;
}

void BuildStoreView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    StoreView::SceneReferences r;

    // Pivoted on its left edge: a snapped screen's left side lands the padding from it.
    Platform::RectTransform* view = Screen::Rect(
        root, {.name = "ScrollRectStore", .position = {-VIEW_SIZE.x / 2.0f, VIEW_Y}, .size = VIEW_SIZE});
    view->SetPivot({0.0f, 0.5f});
    // Clear, but a target: a drag anywhere in the row scrolls it, between the screens too.
    view->Object().AddBehaviour<Platform::Image>()->SetColor(Platform::Color::FromBytes(0, 0, 0, 0));
    view->Object().AddBehaviour<Platform::RectMask>();
    auto* scroll = view->Object().AddBehaviour<Components::UI::KScrollRect>();
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    r.ScrollRect = scroll;

    Platform::RectTransform* content = Platform::RectTransform::Create(view->Object(), "StoreScreenContent");
    content->SetAnchors({0.0f, 0.0f}, {0.0f, 1.0f});
    content->SetPivot({0.0f, 0.5f});
    content->SetSizeDelta({0.0f, 0.0f});
    auto* layout = content->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetPadding({PADDING, PADDING, 0.0f, 0.0f});
    layout->SetSpacing(SPACING);
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleLeft);
    content->Object().AddBehaviour<Platform::ContentSizeFitter>()->SetHorizontalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    r.CntStoreScreenContent = &content->Object();
    r.LayoutGroup = layout;

    // Left to right: season pass, offers, card packs, boxes, gems, gold.
    r.SeasonPassScreenUI = PlaceScreen<StoreMenuScreenSeasonPassUI>(content->Object());
    r.OfferScreenUI = PlaceScreen<StoreMenuScreenOfferUI>(content->Object());
    r.CharacterCardPackScreenUI = PlaceScreen<StoreMenuScreenCharacterCardPackUI>(content->Object());
    r.BoxScreenUI = PlaceScreen<StoreMenuScreenBoxUI>(content->Object());
    r.GemScreenUI = PlaceScreen<StoreMenuScreenGemUI>(content->Object());
    r.GoldScreenUI = PlaceScreen<StoreMenuScreenGoldUI>(content->Object());

    SceneObject& hide =
        Screen::Rect(root, {.name = "HideContainer", .position = {0.0f, -460.0f}, .size = {340.0f, 100.0f}})
            ->Object();
    r.GoHideContainer = &hide;
    r.BtnHide = Screen::Button(hide, {.name = "Btn_StoreHide",
                                      .size = {320.0f, 90.0f},
                                      .color = Palette::ORANGE,
                                      .text = "BACK",
                                      .textColor = Palette::NIGHT});
    hide.SetActive(false);
    root.AddBehaviour<StoreView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate StoreView::TEMPLATE{"StoreView", &BuildStoreView};

}  // namespace Tessaly::Swishvale::Store
