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

    SceneObject& glow = Screen::Rect(root, "SynergyGlowContainer", {0.0f, 10.0f}, CELL)->Object();
    r.SynergyGlowContainer = &glow;
    r.ImgSynergyGlow = Screen::Box(glow, "ImgSynergyGlow", {0.0f, 0.0f}, {146.0f, 186.0f}, Palette::CREAM);

    r.BtnCard = Screen::Button(root, "BtnCard", {0.0f, 10.0f}, {CARD.x + 12.0f, CARD.y + 12.0f},
                               Palette::NIGHT_LIGHT, "", Palette::CREAM);
    SceneObject& button = r.BtnCard->Object();
    r.ImgShadow = root.FindChild("BtnCardShadow")->Get<Platform::Image>();
    r.ImgRarityFrame = button.Get<Platform::Image>();
    r.ImgCard = Screen::Box(button, "ImgCard", {0.0f, 0.0f}, CARD, Palette::MIST);

    SceneObject& character =
        Screen::Rect(root, "CharacterContainer", {50.0f, 70.0f}, {56.0f, 56.0f})->Object();
    r.CharacterContainer = &character;
    r.ImgCharacter = Screen::Disc(character, "ImgCharacter", {0.0f, 0.0f}, 26.0f, Palette::ORANGE);

    Platform::Image* info =
        Screen::Box(root, "InfoContainer", {0.0f, -86.0f}, {90.0f, 36.0f}, Palette::NIGHT);
    r.InfoContainer = &info->Object();
    r.TxtCount = Screen::Bordered(*r.InfoContainer, "TxtCount", {0.0f, 0.0f}, {90.0f, 36.0f}, "0", 30.0f,
                                  Palette::CREAM);

    Platform::Image* marker = Screen::Disc(root, "SelectedMarker", {-50.0f, 70.0f}, 22.0f, Palette::GREEN);
    r.SelectedMarker = &marker->Object();
    Screen::Label(*r.SelectedMarker, "Tick", "OK", 18.0f, Palette::CREAM, Platform::TextAlign::Center);

    Platform::Image* lock =
        Screen::Box(root, "LockContainer", {0.0f, 10.0f}, {110.0f, 70.0f}, Palette::SHADOW);
    r.LockContainer = &lock->Object();
    Screen::Label(Screen::Rect(*r.LockContainer, "LblLevel", {0.0f, 18.0f}, {110.0f, 28.0f})->Object(),
                  "Text", "LEVEL", 22.0f, Palette::MIST, Platform::TextAlign::Center);
    r.TxtUnlockLevel = Screen::Bordered(*r.LockContainer, "TxtUnlockLevel", {0.0f, -12.0f}, {110.0f, 40.0f},
                                        "0", 34.0f, Palette::CREAM);

    root.AddBehaviour<CardSelectionMenuInventoryItemSlot>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate CardSelectionMenuInventoryItemSlot::TEMPLATE{
    "CardSelectionMenuInventoryItemSlot", &BuildCardSelectionMenuInventoryItemSlot};

}  // namespace Tessaly::Swishvale::Cards
