#include "lobby/presentation/courtmenu/NormalModeMenuView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/HorizontalScrollStrip.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The court menu, filling its parent (the play area's page): a title and one horizontal row
// of court cards, 1800 wide, clipped to its rect. The row's content hangs from the view's left
// edge and grows with its cards; the layout keeps 40 free on each side and 40 between cards.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 ROW{1800.0f, 760.0f};
constexpr float PADDING = 40.0f;
constexpr float SPACING = 40.0f;

void BuildNormalModeMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {0.0f, 460.0f},
                            .size = {1200.0f, 90.0f},
                            .text = "CHOOSE A COURT",
                            .fontSize = 70.0f,
                            .color = Palette::ORANGE});

    // Pivoted on its left edge: a snapped card's left side lands the padding from it.
    Platform::RectTransform* view =
        Screen::Rect(root, {.name = "ScrollRectCourt", .position = {-ROW.x / 2.0f, -40.0f}, .size = ROW});
    view->SetPivot({0.0f, 0.5f});
    const Components::UI::HorizontalScrollStrip strip = Components::UI::MakeHorizontalScrollStrip(
        view->Object(), "CourtContainer", Palette::NIGHT, PADDING, SPACING);
    Platform::RectTransform* content = strip.Content;
    Components::UI::KScrollRect* scroll = strip.Scroll;
    Platform::HorizontalLayoutGroup* layout = strip.Layout;

    NormalModeMenuView::SceneReferences references;
    references.CourtContainer = &content->Object();
    references.CourtLayoutGroup = layout;
    references.ScrollRectCourt = scroll;
    root.AddBehaviour<NormalModeMenuView>()->SetSceneReferences(references);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate NormalModeMenuView::TEMPLATE{"NormalModeMenuView",
                                                               &BuildNormalModeMenuView};

}  // namespace Tessaly::Swishvale::Lobby
