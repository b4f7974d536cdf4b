#include "events/presentation/blacktop/BlacktopCourtInfoView.h"
#include "events/presentation/blacktop/BlacktopEntryView.h"
#include "events/presentation/blacktop/BlacktopMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/HorizontalScrollStrip.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The Blacktop screen, filling its parent (the play area's page): the back button at the upper
// left, the title with the period's time left under it, and one horizontal list of court
// cards, 1800 wide, clipped to its rect. The list's content hangs from the view's left edge and
// grows with its cards; the layout keeps 40 free on each side and 40 between cards. The entry
// panel and the court info panel lie over all, hidden.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 LIST{1800.0f, 740.0f};
constexpr float PADDING = 40.0f;
constexpr float SPACING = 40.0f;

void BuildBlacktopMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    BlacktopMenuView::SceneReferences r;
    // Under the lobby's top bars: the back button, the title and the period's time left on one row.
    r.BtnBack = Screen::Button(root, {.name = BlacktopMenuView::BTN_BACK,
                                      .position = {-820.0f, 390.0f},
                                      .size = {150.0f, 70.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "BACK"});
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {-200.0f, 390.0f},
                            .size = {500.0f, 70.0f},
                            .text = "BLACKTOP",
                            .fontSize = 56.0f,
                            .color = Palette::ORANGE});
    Screen::TextIn(root, {.name = "LblTimeLeft",
                          .position = {110.0f, 390.0f},
                          .size = {200.0f, 40.0f},
                          .text = "ENDS IN",
                          .fontSize = 32.0f,
                          .color = Palette::HINT,
                          .align = Platform::TextAlign::Right});
    r.TxtTimeLeft = Screen::TextIn(root, {.name = "TxtTimeLeft",
                                          .position = {380.0f, 390.0f},
                                          .size = {320.0f, 40.0f},
                                          .fontSize = 34.0f,
                                          .color = Palette::CREAM,
                                          .align = Platform::TextAlign::Left});

    // Pivoted on its left edge: a snapped card's left side lands the padding from it.
    Platform::RectTransform* view =
        Screen::Rect(root, {.name = "ScrollRectCourt", .position = {-LIST.x / 2.0f, -30.0f}, .size = LIST});
    view->SetPivot({0.0f, 0.5f});
    const Components::UI::HorizontalScrollStrip strip = Components::UI::MakeHorizontalScrollStrip(
        view->Object(), "CourtContainer", Palette::NIGHT, PADDING, SPACING);
    r.CourtContainer = &strip.Content->Object();
    r.CourtLayoutGroup = strip.Layout;
    r.ScrollRectCourt = strip.Scroll;

    // The two panels over the list, hidden until a card opens one.
    const Mvc::MvcFactory& factory = Mvc::MvcFactory::Instance();
    r.BlacktopEntryView = factory.PlaceView<BlacktopEntryView>(root);
    if (r.BlacktopEntryView) r.BlacktopEntryView->Object().SetActive(false);
    r.BlacktopCourtInfoView = factory.PlaceView<BlacktopCourtInfoView>(root);
    if (r.BlacktopCourtInfoView) r.BlacktopCourtInfoView->Object().SetActive(false);
    root.AddBehaviour<BlacktopMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate BlacktopMenuView::TEMPLATE{"BlacktopMenuView", &BuildBlacktopMenuView};

}  // namespace Tessaly::Swishvale::Events
