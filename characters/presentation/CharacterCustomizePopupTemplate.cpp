/*
 * Builds the customise popup's scene tree in code and publishes the builder as the popup's
 * template. The main builder lays out the framed panel and calls one helper for the picture and
 * one for the ball list, each of which returns the view it made. The parts are gathered in
 * SceneReferences structs, which go to the popup and list behaviours once the parts exist. The
 * picture, the ball list, its action buttons and the price are left inactive, so the tree alone
 * does not show them; code that runs later has to switch them on.
 */
#include "characters/presentation/CharacterCustomizePopup.h"
#include "characters/presentation/CharacterInfoPopupWidgets.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The customise popup (1400 x 960): the equipped character's picture at the left; at the
// right the "BALLS" tab over the grid of ball tiles, and under it the one action of the
// selected ball: Purchase with its price and currency icon, Equip, or In use. The bars and
// the close button sit along the top.
namespace Tessaly::Swishvale::Characters {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = CharacterInfoPopupWidgets;

// Positions are offsets from the parent's centre, with y growing upwards. The panel therefore runs
// from -700 to 700 across and from -480 to 480 in height.
constexpr Vec2 PANEL{1400.0f, 960.0f};
// Shared centre of the tab and the ball list. The 820 wide list spans -160 to 660 around it,
// inside the panel's right edge at 700.
constexpr float RIGHT_X = 250.0f;
constexpr Vec2 TILE{220.0f, 220.0f};
constexpr float TILE_SPACING = 30.0f;
// Used for both the container's width and the grid's column constraint, so the two stay in step
// when it changes.
constexpr int COLUMNS = 3;
constexpr float PICTURE_SCALE = 0.95f;
constexpr Vec2 ACTION{340.0f, 120.0f};

// Returns the view found on the built object; the popup keeps it as a plain pointer, while the
// object itself stays in the scene tree.
CharacterView* Picture(SceneObject& panel) {
    // The picture's parts are laid out for its own size and its clips scale its root: a holder
    // sizes it for the panel.
    SceneObject& holder =
        Screen::Rect(panel, {.name = "CharacterViewHolder", .position = {-420.0f, -40.0f}})->Object();
    // The scale sits on the holder because a clip that writes the picture root's scale would
    // overwrite it there.
    holder.GetTransform().SetLocalScale({PICTURE_SCALE, PICTURE_SCALE, 1.0f});
    // The stage is a child of the holder too and shrinks with the picture: 600 x 700 comes out as
    // 570 x 665 on the panel.
    Screen::Box(holder, {.name = "ImgStage",
                         .position = {0.0f, -20.0f},
                         .size = {600.0f, 700.0f},
                         .color = Palette::NIGHT_LIGHT});
    SceneObject* picture = holder.CreateChild("CharacterView");
    // The child is created bare, so the template has to be built on it before the Get below can
    // find a CharacterView.
    CharacterView::TEMPLATE.Build(*picture);
    picture->SetActive(false);
    return picture->Get<CharacterView>();
}

// Builds the list's root from top to bottom: the tile container, then the action buttons, then the
// view that drives them. The tiles themselves are not created here; the view gets only the
// container and the name of the tile template.
CharacterCustomizeBallView* BallList(SceneObject& panel) {
    // The view refers to the tile by template name, so the template is registered before that name
    // is handed over.
    CharacterCustomizeItemBallUI::RegisterTemplate();
    SceneObject& root = Screen::Rect(panel, {.name = "CharacterCustomizeBallView",
                                             .position = {RIGHT_X, -60.0f},
                                             .size = {820.0f, 640.0f}})
                            ->Object();
    CharacterCustomizeBallView::SceneReferences r;
    r.CustomizeItemBallUIPrefab = CharacterCustomizeItemBallUI::TEMPLATE_NAME;

    // Three tiles and the two gaps between them: 3 * 220 + 2 * 30 = 720. The height of 470 below
    // is two rows and one gap, 2 * 220 + 30, so a change to the tile size or spacing needs that
    // number adjusted by hand.
    const float gridWidth = COLUMNS * TILE.x + (COLUMNS - 1) * TILE_SPACING;
    Platform::RectTransform* container = Screen::Rect(
        root, {.name = "TransformBallContainer", .position = {0.0f, 85.0f}, .size = {gridWidth, 470.0f}});
    // The tiles fill the rows from the top left, three a row.
    auto* grid = container->Object().AddBehaviour<Platform::GridLayoutGroup>();
    grid->SetCellSize(TILE);
    grid->SetSpacing({TILE_SPACING, TILE_SPACING});
    grid->SetConstraint(Platform::GridLayoutGroup::Constraint::FixedColumnCount, COLUMNS);
    grid->SetChildAlignment(Platform::Alignment::UpperCenter);
    r.TransformBallContainer = &container->Object();

    // One spot for all three action buttons, so only one of them should be active at a time. With
    // a height of 120 the button ends at -320, the bottom edge of the 640 high root, and its top
    // at -200 leaves 50 below the tile container, which ends at -150.
    const Vec2 actionAt{0.0f, -260.0f};
    r.BtnPurchase = Widgets::ToggledButton(
        root, {.name = "BtnPurchase", .position = actionAt, .size = ACTION, .color = Palette::GREEN});
    // The price in the Purchase button: the amount beside its currency icon, centred as one.
    SceneObject& price =
        Screen::Rect(r.BtnPurchase->Object(), {.name = "ScalableIconTxtPrice", .size = {300.0f, 80.0f}})
            ->Object();
    Platform::Image* icon = Screen::Disc(
        price,
        {.name = "ImgIcon", .position = {-70.0f, 0.0f}, .radius = 30.0f, .color = Palette::COURT_GOLD});
    Components::UI::BorderedTextUIComponent* amount = Screen::Bordered(
        price, {.name = "TxtPrice", .position = {30.0f, 0.0f}, .size = {180.0f, 70.0f}, .fontSize = 56.0f});
    auto* component = price.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    component->SetParts(amount, icon);
    // The price is switched off on its own, apart from its button, so activating BtnPurchase alone
    // does not bring the price up.
    price.SetActive(false);
    r.ScalableIconTxtPrice = component;

    r.BtnEquip = Widgets::ToggledButton(root, {.name = "BtnEquip",
                                               .position = actionAt,
                                               .size = ACTION,
                                               .color = Palette::ORANGE,
                                               .text = "EQUIP"});
    r.BtnInUse = Widgets::ToggledButton(root, {.name = "BtnInUse",
                                               .position = actionAt,
                                               .size = ACTION,
                                               .color = Palette::MIST,
                                               .text = "IN USE",
                                               .textColor = Palette::NIGHT});
    // All three overlap at the same position, so none is left active until the state of the
    // selected ball is known.
    for (UI::Controls::KButton* button : {r.BtnPurchase, r.BtnEquip, r.BtnInUse})
        button->Object().SetActive(false);

    // The behaviour is added last, when every part it points at exists and the reference struct is
    // complete.
    auto* view = root.AddBehaviour<CharacterCustomizeBallView>();
    view->SetSceneReferences(r);
    root.SetActive(false);
    return view;
}

// The visible parts hang under the frame's panel, while the popup behaviour goes on the root that
// the frame was built on.
void BuildCharacterCustomizePopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL);
    SceneObject& panel = *frame.Panel;
    CharacterCustomizePopup::SceneReferences r;

    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {-420.0f, 420.0f},
                             .size = {520.0f, 80.0f},
                             .text = "CUSTOMIZE",
                             .fontSize = 60.0f,
                             .color = Palette::ORANGE});
    r.CharacterView = Picture(panel);
    r.BtnBallMenu = Screen::Button(panel, {.name = "BtnBallMenu",
                                           .position = {RIGHT_X, 320.0f},
                                           .size = {300.0f, 84.0f},
                                           .color = Palette::ORANGE,
                                           .text = "BALLS",
                                           .textColor = Palette::NIGHT});
    r.CharacterCustomizeBallView = BallList(panel);

    r.CoinBarView = Widgets::CoinBar(panel, {10.0f, 420.0f});
    r.GemBarView = Widgets::GemBar(panel, {370.0f, 420.0f});
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {640.0f, 430.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});

    auto* popup = root.AddBehaviour<CharacterCustomizePopup>();
    // The handler comes from the frame, so the popup behaviour is tied to the same frame that
    // holds its panel.
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// The template is registered under the same constant that the class exposes as its popup name,
// which keeps the two from drifting apart.
const Tessaly::Mvc::KViewTemplate CharacterCustomizePopup::TEMPLATE{CharacterCustomizePopup::POPUP_NAME,
                                                                    &BuildCharacterCustomizePopup};

}  // namespace Tessaly::Swishvale::Characters
