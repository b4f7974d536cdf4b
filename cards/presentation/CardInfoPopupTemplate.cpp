/*
 * Builds the scene objects of the card info popup and of the character item repeated in its row.
 * The popup builder puts its widgets on the frame's panel and collects pointers to them, then adds
 * the popup behaviour to the root and hands the pointers over. It also registers the item builder
 * under a template name, which the row later uses to make items on demand. Texts and colours that
 * depend on the card are left for the popup's Init to fill in.
 */
#include "cards/presentation/CardInfoPopup.h"
#include "cards/presentation/DezaZevorWidgets.h"
#include "characters/presentation/CharacterAvatar.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/popups/PopupFrame.h"

// The card info popup (1300 x 820): at the left the big card in its rarity frame over the
// rarity's glow, with the lock badge on it while locked; at the right the rarity's name, the
// description and the facts (owned, duration, kind, unlock level); under them the row of
// boosting characters; OK at the foot. The character item: a disc with the name and the owned
// tick.
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// Positions on the panel count from its middle, so it spans 650 to each side and 410 up and down.
// The OK button's lower edge at -330 - 55 = -385 stays 25 inside the foot.
constexpr Vec2 PANEL{1300.0f, 820.0f};
constexpr Vec2 CARD{300.0f, 400.0f};
constexpr Vec2 ITEM{150.0f, 150.0f};

void BuildCharacterItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(ITEM);
    CardInfoPopupCharacterItem::SceneReferences r;
    // If no avatar view can be placed, the reference stays null and the item later goes without a
    // controller.
    if (auto* avatar = Mvc::MvcFactory::Instance().PlaceView<Characters::CharacterAvatarView>(root)) {
        Platform::RectTransform& rect = Platform::RectTransform::Of(avatar->Object());
        rect.SetAnchoredPosition({0.0f, 20.0f});
        rect.SetSizeDelta({100.0f, 110.0f});
        r.CharacterAvatarView = avatar;
    }
    // The name spans -75 to -35 and the avatar -35 to 75, so together they fill the item's height
    // of 150 without overlapping.
    r.TxtName = Screen::Bordered(
        root, {.name = "TxtName", .position = {0.0f, -55.0f}, .size = {ITEM.x, 40.0f}, .fontSize = 28.0f});
    Platform::Image* owned = Screen::Disc(
        root,
        {.name = "OwnedContainer", .position = {45.0f, 60.0f}, .radius = 20.0f, .color = Palette::GREEN});
    Screen::Bordered(owned->Object(),
                     {.name = "TxtOwned", .size = {36.0f, 36.0f}, .text = "V", .fontSize = 28.0f});
    r.GoOwnedContainer = &owned->Object();
    // Starts hidden; the item shows it once it finds that the player's character has reached the
    // period.
    r.GoOwnedContainer->SetActive(false);
    // The row fetches this behaviour from the new object and skips the object if it is not there.
    root.AddBehaviour<CardInfoPopupCharacterItem>()->SetSceneReferences(r);
}

// Adds a caption and a value on one line and returns the value alone, since the caption does not
// change. The name Count yields LblCount and TxtCount. The caption ends at 210 and the value
// starts at 250.
Components::UI::BorderedTextUIComponent* Fact(SceneObject& panel, const char* name, const char* label,
                                              float y) {
    Screen::Bordered(panel, {.name = std::string("Lbl") + name,
                             .position = {60.0f, y},
                             .size = {300.0f, 50.0f},
                             .text = label,
                             .fontSize = 34.0f,
                             .color = Palette::MIST,
                             .align = Platform::TextAlign::Left});
    return Screen::Bordered(panel, {.name = std::string("Txt") + name,
                                    .position = {400.0f, y},
                                    .size = {300.0f, 50.0f},
                                    .fontSize = 38.0f,
                                    .align = Platform::TextAlign::Left});
}

void BuildCardInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL);
    SceneObject& panel = *frame.Panel;
    CardInfoPopup::SceneReferences r;

    // Made before the card so that it lies behind it. A 300 by 400 card has a half diagonal of
    // 250, so this radius just reaches its corners. Init replaces the colour.
    r.RarityGlow = Screen::Disc(panel, {.name = "ImgRarityGlow",
                                        .position = {-400.0f, 90.0f},
                                        .radius = 250.0f,
                                        .color = Palette::CREAM.WithAlpha(0.35f)});
    // Returns a pointer to an object the scene owns, so it stays valid after the lambda ends.
    auto decoration = [&panel](const char* name, int stars) {
        SceneObject& container =
            Screen::Rect(panel, {.name = name, .position = {-400.0f, -150.0f}, .size = {300.0f, 40.0f}})
                ->Object();
        // Centres the row of stars: three land at -44, 0 and 44, two at -22 and 22, one at 0. The
        // division must be in floats, as whole numbers would put two stars at 0 and 44.
        for (int star = 0; star < stars; ++star)
            Screen::Disc(container, {.name = "ImgStar" + std::to_string(star),
                                     .position = {(star - (stars - 1) / 2.0f) * 44.0f, 0.0f},
                                     .radius = 16.0f,
                                     .color = Palette::COURT_GOLD});
        container.SetActive(false);
        return &container;
    };
    // The three containers share one position, so no more than one should be shown at a time.
    r.RarityContainerCommon = decoration("RarityContainerCommon", 1);
    r.RarityContainerRare = decoration("RarityContainerRare", 2);
    r.RarityContainerEpic = decoration("RarityContainerEpic", 3);
    SceneObject& card =
        Screen::Rect(panel, {.name = "CardContainer", .position = {-400.0f, 90.0f}, .size = CARD})->Object();
    const DezaZevorWidgets::CardFace face = DezaZevorWidgets::BuildCardFace(card, CARD);
    r.ImgCardIcon = face.ImgCard;
    r.ImgCardIconFrame = face.ImgCardFrame;
    // A child of the card, added after its face, so the badge lies on top and moves with the card.
    SceneObject& lock = Screen::Rect(card, {.name = "LockContainer", .size = {100.0f, 120.0f}})->Object();
    Screen::Box(
        lock,
        {.name = "ImgShackle", .position = {0.0f, 30.0f}, .size = {60.0f, 56.0f}, .color = Palette::MIST});
    Screen::Box(lock, {.name = "ImgShackleHole",
                       .position = {0.0f, 22.0f},
                       .size = {34.0f, 40.0f},
                       .color = Palette::PANEL});
    // Spans -60 to 16 and so hides the lower ends of shackle and hole, which both start at 2; it
    // has to be added after them.
    Screen::Box(
        lock,
        {.name = "ImgBody", .position = {0.0f, -22.0f}, .size = {100.0f, 76.0f}, .color = Palette::MIST});
    r.GoLock = &lock;

    r.TxtRarity = Screen::Bordered(
        panel,
        {.name = "TxtRarity", .position = {250.0f, 330.0f}, .size = {700.0f, 70.0f}, .fontSize = 60.0f});
    r.TxtDescription = Screen::Bordered(panel, {.name = "TxtDescription",
                                                .position = {250.0f, 240.0f},
                                                .size = {700.0f, 100.0f},
                                                .fontSize = 32.0f});
    // The lines are 55 apart and 50 high, which leaves 5 units between them. A further fact at -70
    // would run into the BOOSTED BY heading, whose top is at -58.
    r.TxtCount = Fact(panel, "Count", "OWNED", 150.0f);
    r.TxtDuration = Fact(panel, "Duration", "DURATION", 95.0f);
    r.TxtType = Fact(panel, "Type", "TYPE", 40.0f);
    r.TxtUnlockLevelValue = Fact(panel, "UnlockLevelValue", "UNLOCK LEVEL", -15.0f);

    Screen::Bordered(panel, {.name = "LblCharacters",
                             .position = {250.0f, -80.0f},
                             .size = {700.0f, 44.0f},
                             .text = "BOOSTED BY",
                             .fontSize = 32.0f,
                             .color = Palette::MIST});
    Platform::RectTransform* row = Screen::Rect(
        panel, {.name = "CharacterItemContainer", .position = {250.0f, -180.0f}, .size = {700.0f, ITEM.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    // Four items take 4 * 150 + 3 * 20 = 660 of the row's 700 units; a fifth would need 830 and
    // spill over the sides.
    layout->SetSpacing(20.0f);
    // Items keep the size their builder sets, and spare width is not shared out among them, so a
    // short row stays together in the middle.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    // The behaviour sits on the same object it fills. It clears that object's children at each
    // fill, so nothing permanent may be placed under the row.
    auto* characters = row->Object().AddBehaviour<CardInfoPopupCharactersContainerUI>();
    // The name has to be registered before the row is first shown, because the items are
    // instantiated by it.
    CardInfoPopupCharacterItem::RegisterTemplate();
    characters->SetSceneReferences(
        {.ItemContainer = &row->Object(), .ItemTemplate = CardInfoPopupCharacterItem::TEMPLATE_NAME});
    r.CharactersContainer = characters;

    r.BtnOk = Screen::Button(panel, {.name = "Btn_Ok",
                                     .position = {0.0f, -330.0f},
                                     .size = {340.0f, 110.0f},
                                     .color = Palette::GREEN,
                                     .text = "OK"});
    // Goes on the root, not the panel, together with the frame's animation handler. The OK button
    // gets its listener later, when the popup adds its events.
    auto* popup = root.AddBehaviour<CardInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// Stores the builder, not a built object. It runs again with the same name and builder whenever
// another popup is built.
void CardInfoPopupCharacterItem::RegisterTemplate() {
    Platform::ObjectTemplates::Register(TEMPLATE_NAME, &BuildCharacterItem);
}

const Tessaly::Mvc::KViewTemplate CardInfoPopup::TEMPLATE{CardInfoPopup::POPUP_NAME, &BuildCardInfoPopup};

}  // namespace Tessaly::Swishvale::Cards
