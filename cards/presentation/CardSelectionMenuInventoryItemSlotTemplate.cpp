/*
 * Builds the object tree of one inventory cell in code and hands its parts to the slot behaviour.
 * The builder makes the containers under the root, notes the pointers the slot will need, and adds
 * the behaviour last, with the filled set. The count, the unlock level and the frame and glow
 * colours given here are starting values that the slot overwrites when it is shown with data.
 */
#include "cards/presentation/CardSelectionMenuInventoryItemSlot.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// One cell of the card selection's grid, 150 x 200: the card button carries the card and its
// frame (so they squeeze with the press), the count plate under the card, the lock plate
// with the unlock level over it, the selected marker's tick and the synergy glow around it.
// The lobby's pool copies this template, and so does the grid while there is no pool.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 CELL{150.0f, 200.0f};
constexpr Platform::Vec2 CARD{124.0f, 164.0f};

void BuildCardSelectionMenuInventoryItemSlot(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(CELL);
    CardSelectionMenuInventoryItemSlot::SceneReferences r;

    SceneObject& glow =
        Screen::Rect(root, {.name = "SynergyGlowContainer", .position = {0.0f, 10.0f}, .size = CELL})
            ->Object();
    r.SynergyGlowContainer = &glow;
    // At 146 x 186 the glow is 10 larger than the button in both directions, which leaves a rim of
    // 5 on each side. If CARD changes, this size has to follow.
    r.ImgSynergyGlow =
        Screen::Box(glow, {.name = "ImgSynergyGlow", .size = {146.0f, 186.0f}, .color = Palette::CREAM});

    // The button is 12 larger than the card both ways, 136 x 176 against 124 x 164, which leaves 6
    // on each side for the frame.
    r.BtnCard = Screen::Button(root, {.name = "BtnCard",
                                      .position = {0.0f, 10.0f},
                                      .size = {CARD.x + 12.0f, CARD.y + 12.0f},
                                      .color = Palette::NIGHT_LIGHT});
    SceneObject& button = r.BtnCard->Object();
    // Looked up by name, and only after the button has been made. The result is dereferenced
    // straight away, so a child of this name has to exist under the root by now.
    r.ImgShadow = root.FindChild("BtnCardShadow")->Get<Platform::Image>();
    // The button's own image serves as the frame, so the rarity tint replaces NIGHT_LIGHT.
    r.ImgRarityFrame = button.Get<Platform::Image>();
    r.ImgCard = Screen::Box(button, {.name = "ImgCard", .size = CARD, .color = Palette::MIST});

    SceneObject& character =
        Screen::Rect(root, {.name = "CharacterContainer", .position = {50.0f, 70.0f}, .size = {56.0f, 56.0f}})
            ->Object();
    r.CharacterContainer = &character;
    r.ImgCharacter = Screen::Disc(character, {.name = "ImgCharacter", .radius = 26.0f});

    Platform::Image* info = Screen::Box(root, {.name = "InfoContainer",
                                               .position = {0.0f, -86.0f},
                                               .size = {90.0f, 36.0f},
                                               .color = Palette::NIGHT});
    // The plate itself is the container, so hiding it takes the count with it. The slot's SetState
    // shows either this plate or the lock plate, not both.
    r.InfoContainer = &info->Object();
    r.TxtCount = Screen::Bordered(
        *r.InfoContainer, {.name = "TxtCount", .size = {90.0f, 36.0f}, .text = "0", .fontSize = 30.0f});

    Platform::Image* marker = Screen::Disc(
        root,
        {.name = "SelectedMarker", .position = {-50.0f, 70.0f}, .radius = 22.0f, .color = Palette::GREEN});
    r.SelectedMarker = &marker->Object();
    Screen::Label(*r.SelectedMarker, {.name = "Tick", .text = "OK", .fontSize = 18.0f});

    Platform::Image* lock = Screen::Box(root, {.name = "LockContainer",
                                               .position = {0.0f, 10.0f},
                                               .size = {110.0f, 70.0f},
                                               .color = Palette::SHADOW});
    r.LockContainer = &lock->Object();
    Screen::TextIn(*r.LockContainer, {.name = "LblLevel",
                                      .position = {0.0f, 18.0f},
                                      .size = {110.0f, 28.0f},
                                      .text = "LEVEL",
                                      .fontSize = 22.0f,
                                      .color = Palette::MIST});
    r.TxtUnlockLevel = Screen::Bordered(*r.LockContainer, {.name = "TxtUnlockLevel",
                                                           .position = {0.0f, -12.0f},
                                                           .size = {110.0f, 40.0f},
                                                           .text = "0",
                                                           .fontSize = 34.0f});

    // The references are copied into the behaviour, so the local set may go out of scope, but a
    // pointer filled in after this call would not reach the slot.
    root.AddBehaviour<CardSelectionMenuInventoryItemSlot>()->SetSceneReferences(r);
}

}  // namespace

// The name is used beyond creation: ObjectName puts it in front of the card's name, and the grid
// gives it back to a slot object on hiding.
const Tessaly::Mvc::KViewTemplate CardSelectionMenuInventoryItemSlot::TEMPLATE{
    "CardSelectionMenuInventoryItemSlot", &BuildCardSelectionMenuInventoryItemSlot};

}  // namespace Tessaly::Swishvale::Cards
