/*
 * Builds the object tree of the characters screen in code, under a root that the caller supplies.
 * TEMPLATE at the end pairs the screen's name with BuildCharacterMenuView, which lays out the
 * header, calls BuildPanel for the left panel and then List for the containers of the scrolling
 * row. Each of the two view builders gathers pointers to the parts it made in a SceneReferences
 * struct and hands it to the view component it adds near its end, so a part missing from the
 * struct stays null for the view. No character data is read here: names, levels and lists start
 * out blank.
 */
#include <string>

#include "characters/presentation/CharacterInfoPopupWidgets.h"
#include "characters/presentation/CharacterMenu.h"
#include "characters/presentation/CharacterPicture.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/HorizontalScrollStrip.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The characters menu on the lobby's 1920 x 1080 canvas, between the top bars and the menu bar:
// the back button, "CHARACTERS" and the coin and gem bars in a row across its top; the
// equipped character's panel (440 x 700) at the left; at the right one row that scrolls
// sideways, holding the three lists one after another.
namespace Tessaly::Swishvale::Lobby::Presentation {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
namespace Widgets = Characters::CharacterInfoPopupWidgets;

constexpr float HEADER_Y = 360.0f;
// Places are offsets from the canvas centre, so x runs from -960 to 960. The panel covers x -920
// to -480 and the row -440 to 920, which leaves 40 units at both screen edges and between the two.
// Its top, at y 310, ends 10 units below the 80-unit-high header items centred on HEADER_Y. Change
// these values together.
constexpr Vec2 PANEL_SIZE{440.0f, 700.0f};
constexpr Vec2 PANEL_PLACE{-700.0f, -40.0f};
constexpr Vec2 ROW_SIZE{1360.0f, 470.0f};
constexpr float ROW_LEFT = -440.0f;
constexpr float ROW_Y = -40.0f;
constexpr float PADDING = 24.0f;
constexpr float SPACING = 24.0f;
// Shrinks the 520 x 620 picture to 234 x 279, which fits between the stars above it and the level
// box below.
constexpr float PICTURE_SCALE = 0.45f;
constexpr Vec2 BUTTON{320.0f, 72.0f};

// Makes one empty list whose height is fixed and whose width follows its items. Three items 200
// wide, for example, need 3 * 200 + 2 * 24 = 648 units.
SceneObject& List(SceneObject& row, const char* name) {
    Platform::RectTransform* list = Platform::RectTransform::Create(row, name);
    list->SetSizeDelta({0.0f, 440.0f});
    auto* layout = list->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(SPACING);
    // Items keep the size they were built with; the group only places them side by side.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleLeft);
    // The width set above is 0, so without this fitter the list would take no room in the row and
    // its neighbours would overlap its items.
    list->Object().AddBehaviour<Platform::ContentSizeFitter>()->SetHorizontalFit(
        Platform::ContentSizeFitter::FitMode::PreferredSize);
    return list->Object();
}

CharacterEquippedView* BuildPanel(SceneObject& root) {
    SceneObject& panel =
        Screen::Rect(root, {.name = "CharacterEquippedView", .position = PANEL_PLACE, .size = PANEL_SIZE})
            ->Object();
    Screen::Box(panel, {.name = "ImgPanel", .size = PANEL_SIZE, .color = Palette::PANEL});
    CharacterEquippedView::SceneReferences r;
    r.ImgNameBg = Screen::Box(
        panel,
        {.name = "ImgNameBg", .position = {0.0f, 290.0f}, .size = {420.0f, 80.0f}, .color = Palette::MIST});
    r.TxtName = Screen::Bordered(r.ImgNameBg->Object(),
                                 {.name = "TxtName", .size = {400.0f, 72.0f}, .fontSize = 54.0f});
    // Centres four stars on the panel: (star - 1.5) * 52 gives x -78, -26, 26 and 78. Each is a
    // 32-unit square turned by 45 degrees, about 45 units across, so a step of 52 keeps them
    // apart. The list is filled from left to right, so an index in GoStarList is also a position
    // on screen.
    for (int star = 0; star < 4; ++star) {
        Platform::Image* image = Screen::Box(panel, {.name = "ImgStar" + std::to_string(star),
                                                     .position = {(star - 1.5f) * 52.0f, 222.0f},
                                                     .size = {32.0f, 32.0f},
                                                     .color = Palette::COURT_GOLD,
                                                     .rotation = 45.0f});
        r.GoStarList.push_back(&image->Object());
    }

    // The picture's parts are laid out for its own size: a holder scales it down.
    SceneObject& holder =
        Screen::Rect(panel, {.name = "CharacterViewHolder", .position = {0.0f, 50.0f}})->Object();
    holder.GetTransform().SetLocalScale({PICTURE_SCALE, PICTURE_SCALE, 1.0f});
    SceneObject* picture = holder.CreateChild("CharacterView");
    // The template has to be built before the Get below, because the build is what puts the
    // CharacterView component on this object.
    Characters::CharacterView::TEMPLATE.Build(*picture);
    picture->SetActive(false);
    r.CharacterView = picture->Get<Characters::CharacterView>();

    SceneObject& level =
        Screen::Rect(panel,
                     {.name = "GoLevelContainer", .position = {0.0f, -132.0f}, .size = {300.0f, 64.0f}})
            ->Object();
    Screen::Box(level, {.name = "ImgLevelBg", .size = {300.0f, 64.0f}, .color = Palette::NIGHT});
    Screen::Bordered(level, {.name = "LblLevel",
                             .position = {-60.0f, 0.0f},
                             .size = {150.0f, 52.0f},
                             .text = "LEVEL",
                             .fontSize = 34.0f,
                             .color = Palette::MIST});
    r.TxtLevel = Screen::Bordered(
        level, {.name = "TxtLevel", .position = {80.0f, 0.0f}, .size = {120.0f, 56.0f}, .fontSize = 46.0f});
    r.GoLevelContainer = &level;

    // BtnUpgrade and BtnInfo share one place and size, so only one of them should be visible at a
    // time; moving one means moving the other.
    r.BtnUpgrade = Widgets::ToggledButton(panel, {.name = "BtnUpgrade",
                                                  .position = {0.0f, -212.0f},
                                                  .size = BUTTON,
                                                  .color = Palette::GREEN,
                                                  .text = "UPGRADE"});
    // The badge is a child of the button, so it moves and hides with it. Its centre at (150, 30)
    // on a 320 x 72 button lets it stick out 12 units to the right and 16 above.
    SceneObject& badge =
        Screen::Rect(r.BtnUpgrade->Object(),
                     {.name = "GoUpgradableContainer", .position = {150.0f, 30.0f}, .size = {44.0f, 44.0f}})
            ->Object();
    Screen::Disc(badge, {.name = "ImgBadge", .radius = 22.0f, .color = Palette::COURT_RIM});
    Screen::Bordered(badge, {.name = "TxtBadge", .size = {40.0f, 40.0f}, .text = "!", .fontSize = 32.0f});
    badge.SetActive(false);
    r.GoUpgradableContainer = &badge;
    r.BtnInfo = Widgets::ToggledButton(panel, {.name = "BtnInfo",
                                               .position = {0.0f, -212.0f},
                                               .size = BUTTON,
                                               .color = Palette::NIGHT_LIGHT,
                                               .text = "INFO"});
    r.BtnCustomize = Screen::Button(panel, {.name = "BtnCustomize",
                                            .position = {0.0f, -298.0f},
                                            .size = BUTTON,
                                            .color = Palette::ORANGE,
                                            .text = "CUSTOMIZE",
                                            .textColor = Palette::NIGHT});
    auto* view = panel.AddBehaviour<CharacterEquippedView>();
    view->SetSceneReferences(r);
    // The panel starts hidden, since it has no character to draw until a controller gives it one.
    panel.SetActive(false);
    return view;
}

void BuildCharacterMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    CharacterMenuView::SceneReferences r;
    r.BtnHide = Screen::Button(root, {.name = CharacterMenuView::BTN_HIDE,
                                      .position = {-880.0f, HEADER_Y},
                                      .size = {110.0f, 80.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "<"});
    Screen::Bordered(root, {.name = "TxtTitle",
                            .position = {-560.0f, HEADER_Y},
                            .size = {500.0f, 80.0f},
                            .text = "CHARACTERS",
                            .fontSize = 64.0f,
                            .color = Palette::ORANGE});
    r.CoinBarView = Widgets::CoinBar(root, {400.0f, HEADER_Y});
    r.GemBarView = Widgets::GemBar(root, {750.0f, HEADER_Y});
    r.CharacterEquippedView = BuildPanel(root);

    // Pivoted on its left edge, like the other scrolling rows.
    Platform::RectTransform* row =
        Screen::Rect(root, {.name = "ScrollRectCharacters", .position = {ROW_LEFT, ROW_Y}, .size = ROW_SIZE});
    // With a centred pivot ROW_LEFT would mark the row's middle, and the row would run from -1120
    // to 240, across the panel.
    row->SetPivot({0.0f, 0.5f});
    // The strip uses the same SPACING as the lists, so the gap between two lists matches the gap
    // between two items.
    const Components::UI::HorizontalScrollStrip strip = Components::UI::MakeHorizontalScrollStrip(
        row->Object(), "CharacterListContent", Palette::NIGHT.WithAlpha(0.6f), PADDING, SPACING);
    SceneObject& content = strip.Content->Object();
    // The lists sit in the row in the order they are created, so swapping these calls reorders the
    // screen.
    r.UnlockedPremiumCharacterItemContainer = &List(content, "UnlockedPremiumCharacterItemContainer");
    r.DefaultCharacterItemContainer = &List(content, "DefaultCharacterItemContainer");
    r.LockedPremiumCharacterItemContainer = &List(content, "LockedPremiumCharacterItemContainer");

    // The view copies the struct, so r must be complete by now; a pointer assigned to it later
    // would not reach the view.
    root.AddBehaviour<CharacterMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CharacterMenuView::TEMPLATE{"CharacterMenuView", &BuildCharacterMenuView};

}  // namespace Tessaly::Swishvale::Lobby::Presentation
