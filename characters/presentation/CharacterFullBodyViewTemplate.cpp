/*
 * Builds the scene tree of the period card in code and gives the view pointers to the parts it
 * will fill, tint or toggle. Parts are added from back to front, starting with the glow and ending
 * with the lock, so the order of the calls is part of the layout. The owned, not-owned and locked
 * containers all exist at once, and the view's SetState picks between them. The builder is
 * registered in TEMPLATE under the view's name.
 */
#include "characters/presentation/CharacterFullBodyView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The full-body card (240 x 380): the glow behind it, the rarity frame round the period's card
// with the large picture, the period's name under the picture (with the check mark once owned),
// the level range at the foot, and the lock over the whole card while the period is ahead.
namespace Tessaly::Swishvale::Characters {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// The root, frame, background and lock sizes derive from this, while the vertical positions below
// are plain numbers that suit a height of 380.
constexpr Vec2 CARD{240.0f, 380.0f};

void BuildCharacterFullBodyView(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CARD);
    CharacterFullBodyView::SceneReferences r;

    // At 276 x 416 the glow is larger than the card, so a rim of it shows around the frame.
    Platform::Image* glow = Screen::Box(root, {.name = "GoGlow",
                                               .size = {CARD.x + 36.0f, CARD.y + 36.0f},
                                               .color = Palette::COURT_GOLD.WithAlpha(0.55f)});
    r.GoGlow = &glow->Object();
    r.ImgFrame = Screen::Box(root, {.name = "ImgFrame", .size = CARD, .color = Palette::MIST});
    // At 224 x 364 the background is 16 smaller than the frame both ways, which leaves the frame's
    // rarity colour visible as a border.
    r.ImgBackground = Screen::Box(
        root,
        {.name = "ImgBackground", .size = {CARD.x - 16.0f, CARD.y - 16.0f}, .color = Palette::NIGHT_LIGHT});
    r.ImgCharacter = Screen::Disc(
        root, {.name = "ImgCharacter", .position = {0.0f, 50.0f}, .radius = 80.0f, .color = Palette::ORANGE});

    // Sits at the same place and size as GoNotOwnedContainer below; SetState shows one of the two
    // at a time, so the names do not overlap.
    SceneObject& owned =
        Screen::Rect(root, {.name = "GoOwnedContainer", .position = {0.0f, -85.0f}, .size = {CARD.x, 50.0f}})
            ->Object();
    SceneObject& label =
        Screen::Rect(owned, {.name = "TxtOwnedPeriod", .size = {CARD.x - 20.0f, 50.0f}})->Object();
    // The check mark spans -112 to -78 across and the text box, 180 wide and centred on 15, spans
    // -75 to 105, so they stay 3 units apart.
    Platform::Image* check = Screen::Box(
        label,
        {.name = "ImgIcon", .position = {-95.0f, 0.0f}, .size = {34.0f, 34.0f}, .color = Palette::GREEN});
    Components::UI::BorderedTextUIComponent* ownedText = Screen::Bordered(
        label,
        {.name = "TxtValue", .position = {15.0f, 0.0f}, .size = {CARD.x - 60.0f, 50.0f}, .fontSize = 32.0f});
    auto* ownedLabel = label.AddBehaviour<Components::UI::ScalableIconTextUIComponent>();
    // The label component is given its text and icon here; SetTexts later reaches both through it.
    ownedLabel->SetParts(ownedText, check);
    r.TxtOwnedPeriod = ownedLabel;
    r.GoOwnedContainer = &owned;

    SceneObject& notOwned =
        Screen::Rect(root,
                     {.name = "GoNotOwnedContainer", .position = {0.0f, -85.0f}, .size = {CARD.x, 50.0f}})
            ->Object();
    r.TxtNotOwnedPeriod = Screen::Bordered(
        notOwned, {.name = "TxtNotOwnedPeriod", .size = {CARD.x - 20.0f, 50.0f}, .fontSize = 32.0f});
    r.GoNotOwnedContainer = &notOwned;

    r.TxtLevel = Screen::Bordered(root, {.name = "TxtLevel",
                                         .position = {0.0f, -145.0f},
                                         .size = {CARD.x - 20.0f, 44.0f},
                                         .fontSize = 30.0f,
                                         .color = Palette::MIST});

    SceneObject& locked = Screen::Rect(root, {.name = "GoLockedContainer", .size = CARD})->Object();
    // An alpha of 150 out of 255 is about 59 percent, so the card still shows through the dimming.
    Screen::Box(locked, {.name = "ImgDim", .size = CARD, .color = Color::FromBytes(0, 0, 0, 150)});
    // The padlock is three overlapping boxes whose order matters. The shackle spans heights 48 to
    // 96, the darker hole painted on it 49 to 83, leaving a bar of 13 on top and 12 at each side.
    // The body, from -1 to 61, comes last and covers the lower ends of both.
    Screen::Box(
        locked,
        {.name = "ImgShackle", .position = {0.0f, 72.0f}, .size = {52.0f, 48.0f}, .color = Palette::MIST});
    Screen::Box(locked, {.name = "ImgShackleHole",
                         .position = {0.0f, 66.0f},
                         .size = {28.0f, 34.0f},
                         .color = Color::FromBytes(40, 44, 60)});
    Screen::Box(
        locked,
        {.name = "ImgBody", .position = {0.0f, 30.0f}, .size = {84.0f, 62.0f}, .color = Palette::MIST});
    r.GoLockedContainer = &locked;

    // The view is attached once all the pointers are filled in, because SetSceneReferences copies
    // the struct and later changes to r would not reach it.
    root.AddBehaviour<CharacterFullBodyView>()->SetSceneReferences(r);
}

}  // namespace

// Defined in this file because the builder has internal linkage and can't be named from another
// one.
const Tessaly::Mvc::KViewTemplate CharacterFullBodyView::TEMPLATE{"CharacterFullBodyView",
                                                                  &BuildCharacterFullBodyView};

}  // namespace Tessaly::Swishvale::Characters
