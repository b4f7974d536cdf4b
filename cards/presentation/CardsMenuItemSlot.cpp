/*
 * Builds one card slot's object tree in code and later fills it from the data set on the slot.
 * BuildSlot runs whenever the registered template is instantiated; it makes the widgets and hands
 * their pointers to the behaviour, and the other methods write through those pointers. Data has to
 * be set before the slot is shown, because the fill methods return early without it. Showing fills
 * everything and attaches the tap listener, a refresh rewrites just the count and the locked look,
 * and hiding detaches the listener.
 */
#include "cards/presentation/CardsMenuItemSlot.h"

#include <string>

#include "app/AppManagerContainer.h"
#include "app/Need.h"
#include "cards/application/CardManager.h"
#include "cards/presentation/DezaZevorCardLook.h"
#include "cards/presentation/DezaZevorWidgets.h"
#include "framework/core/KExtensions.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/controls/Visibility.h"

namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr const char* OWNER = "CardsMenuItemSlot";
constexpr Vec2 SLOT_SIZE{190.0f, 300.0f};
constexpr Vec2 CARD_SIZE{170.0f, 220.0f};

// The slot: the card face in a white frame, the unlock level on a disc at its top, and under it
// the info line ("YOU HAVE" and the count) or the lock badge.
void BuildSlot(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(SLOT_SIZE);
    CardsMenuItemSlot::SceneReferences r;
    // The sizes step down from here: the button is 186 x 236, the white frame 178 x 228 and the
    // card face 170 x 220, so each one leaves a rim of 4 units around the next.
    r.BtnCard = Screen::Button(root, {.name = "BtnCard",
                                      .position = {0.0f, 30.0f},
                                      .size = {CARD_SIZE.x + 16.0f, CARD_SIZE.y + 16.0f},
                                      .color = Palette::CREAM});
    SceneObject& button = r.BtnCard->Object();
    r.ImgCardFrameWhite = Screen::Box(button, {.name = "ImgCardFrameWhite",
                                               .size = {CARD_SIZE.x + 8.0f, CARD_SIZE.y + 8.0f},
                                               .color = Palette::CREAM});
    const DezaZevorWidgets::CardFace face = DezaZevorWidgets::BuildCardFace(button, CARD_SIZE);
    r.ImgCard = face.ImgCard;
    r.ImgCardFrame = face.ImgCardFrame;
    // The disc's centre is 10 units in from the face's top left corner: -170 / 2 + 10 = -75 and
    // 220 / 2 - 10 = 100. With a radius of 26 it reaches 16 units past the face on both sides.
    Platform::Image* level =
        Screen::Disc(button, {.name = "ImgLevel",
                              .position = {-CARD_SIZE.x / 2.0f + 10.0f, CARD_SIZE.y / 2.0f - 10.0f},
                              .radius = 26.0f,
                              .color = Palette::NIGHT});
    r.TxtLevel =
        Screen::Bordered(level->Object(), {.name = "TxtLevel", .size = {50.0f, 40.0f}, .fontSize = 32.0f});

    // The info line and the lock badge share the same position, y = -115, so they would overlap if
    // both were active; SetState shows exactly one of them.
    SceneObject& info =
        Screen::Rect(root,
                     {.name = "InfoContainer", .position = {0.0f, -115.0f}, .size = {SLOT_SIZE.x, 60.0f}})
            ->Object();
    r.GoInfoContainer = &info;
    r.TxtInfo = Screen::Bordered(info, {.name = "TxtInfo",
                                        .position = {-35.0f, 0.0f},
                                        .size = {110.0f, 60.0f},
                                        .fontSize = 22.0f,
                                        .color = Palette::MIST});
    r.TxtCount = Screen::Bordered(
        info, {.name = "TxtCount", .position = {55.0f, 0.0f}, .size = {80.0f, 60.0f}, .fontSize = 44.0f});

    SceneObject& lock =
        Screen::Rect(root, {.name = "LockContainer", .position = {0.0f, -115.0f}, .size = {60.0f, 60.0f}})
            ->Object();
    Screen::Box(
        lock,
        {.name = "ImgShackle", .position = {0.0f, 12.0f}, .size = {30.0f, 26.0f}, .color = Palette::MIST});
    Screen::Box(lock, {.name = "ImgShackleHole",
                       .position = {0.0f, 9.0f},
                       .size = {16.0f, 18.0f},
                       .color = Palette::NIGHT});
    Screen::Box(
        lock,
        {.name = "ImgBody", .position = {0.0f, -10.0f}, .size = {44.0f, 34.0f}, .color = Palette::MIST});
    lock.SetActive(false);
    r.GoLockContainer = &lock;
    // The references are copied into the behaviour, so this has to come after the last assignment
    // to r.
    root.AddBehaviour<CardsMenuItemSlot>()->SetSceneReferences(r);
}

}  // namespace

void CardsMenuItemSlot::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildSlot);
}

void CardsMenuItemSlot::OnShow() {
    InitImages();
    InitTexts();
    SetState();
    AddEvents();
}

// The same fill as OnShow but without the tap listener; a caller that also needs taps has to call
// AddEvents.
void CardsMenuItemSlot::Init() {
    InitImages();
    InitTexts();
    SetState();
}

// The picture, the frame colour, the level and the caption are not written again here, so data for
// a different card needs Init or a new show.
void CardsMenuItemSlot::OnRefresh() {
    SetCardCount();
    SetState();
}

void CardsMenuItemSlot::AddEvents() {
    // Removing first keeps a repeated call from leaving a second listener, which would raise the
    // event twice for one tap.
    RemoveEvents();
    if (UI::Controls::KButton* button = _references.BtnCard)
        button->AddOnClickListener([self = Platform::Weak<CardsMenuItemSlot>(this)] {
            // The listener holds a weak handle, so a click that arrives after the slot is
            // destroyed does nothing.
            if (CardsMenuItemSlot* slot = self.Get()) slot->OnBtnCardClicked();
        });
}

void CardsMenuItemSlot::RemoveEvents() {
    if (UI::Controls::KButton* button = _references.BtnCard) button->RemoveOnClickListener();
}

void CardsMenuItemSlot::InitImages() {
    if (!Data()) return;
    DezaZevorCardLook::SetCard(_references.ImgCard, _references.ImgCardFrame, Data()->CardId,
                               Data()->CardRarity);
}

// The count and the caption come from the slot's own data, the level from the card manager.
// Without the manager or the card's config the level text just keeps what it had.
void CardsMenuItemSlot::InitTexts() {
    if (!Data()) return;
    SetCardCount();
    const auto* cards = App::Need<App::AppManagerSlot::Card>(OWNER, "InitTexts");
    const Data::CardConfigData* config =
        cards != nullptr ? cards->GetCardConfigData(Data()->CardId) : nullptr;
    if (_references.TxtLevel != nullptr && config != nullptr)
        _references.TxtLevel->SetText(std::to_string(config->UnlockLevel));
    if (_references.TxtInfo != nullptr) _references.TxtInfo->SetText(Data()->CardInfoText);
}

void CardsMenuItemSlot::SetCardCount() {
    if (!Data() || _references.TxtCount == nullptr) return;
    _references.TxtCount->SetText(std::to_string(Data()->CardCount));
    // A count of 0 on an unlocked card takes the "none" colour. A count of 0 on a locked card
    // keeps the normal one, which isn't seen because SetState hides the info line.
    const bool noneOfAnUnlocked = Data()->CardCount == 0 && Data()->State == CardsMenuItemSlotState::Unlocked;
    _references.TxtCount->SetTextColor(noneOfAnUnlocked ? COUNT_NONE_COLOR : COUNT_COLOR);
}

void CardsMenuItemSlot::SetState() {
    if (!Data()) return;
    const bool locked = Data()->State == CardsMenuItemSlotState::Locked;
    // Full alpha is written for an unlocked card too, so a slot that was dimmed recovers on the
    // next refresh once its data says unlocked. OnShow and Init call this after InitImages, which
    // makes the alpha the last thing written to these images.
    for (Platform::Image* image :
         {_references.ImgCard, _references.ImgCardFrame, _references.ImgCardFrameWhite})
        if (image != nullptr) image->SetAlpha(locked ? LOCKED_ALPHA : 1.0f);
    UI::Controls::SetShown(_references.GoInfoContainer, !locked);
    UI::Controls::SetShown(_references.GoLockContainer, locked);
}

void CardsMenuItemSlot::OnBtnCardClicked() {
    if (!Data()) return;
    Extensions::KExtensions::Raise(OnItemSlotBtnClickedEvent, this,
                                   CardsMenuItemSlotBtnClickedEventArgs(Data()->CardId));
}

}  // namespace Tessaly::Swishvale::Cards
