/*
 * Builds the object trees of three popups in code and connects each tree to its popup class. Each
 * build function starts from the shared frame, places children on the panel, and notes in a local
 * SceneReferences the objects that the popup needs at run time. It then adds the popup behaviour
 * to the root and hands it the references. Labels with fixed wording get their text here, while
 * those filled from data start empty. The templates at the end pair each popup's name with its
 * build function, which is how these file-local functions are reached from outside.
 */
#include <string>

#include "passes/presentation/SeasonPassCardRewardItem.h"
#include "passes/presentation/SeasonPassCardRewardPopup.h"
#include "passes/presentation/SeasonPassPopup.h"
#include "passes/presentation/SeasonPassReminderPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The season pass popups on the 1920 x 1080 canvas. The premium offer: the title band with
// the season under it, the bonus medal ("x10") on the left, the season's boxes, balls, coins
// and cards in the middle with the box count, the time left and the buy button with the
// price along the foot. The card reward: the rarity's hint and glow over the row of cards,
// the info line above them and "TAP TO CONTINUE" below, a tap anywhere reveals the next card
// and the claim button ends it. The reminder: the season, the time to its end (or, in the
// claim-only time, the hurry-up line with the time to the next season) and the claim button.
namespace Tessaly::Swishvale::Passes {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// GOLD is shared by the titles and most values written at run time, such as the box count and the
// times. PREMIUM colours the title band of both the offer and the reminder as well as one artwork
// box, so changing it affects both popups.
constexpr Platform::Color GOLD = Platform::Color::FromBytes(255, 210, 64);
constexpr Platform::Color GEM = Platform::Color::FromBytes(64, 200, 255);
constexpr Platform::Color PREMIUM = Platform::Color::FromBytes(122, 72, 214);
// Positions below are offsets from the panel's centre with y pointing up, so a panel's edges lie
// at half its size: 700 across and 450 up for the offer. The widths feed the title bands, but the
// y values are written out by hand and must be moved when a height changes.
constexpr Vec2 OFFER_PANEL{1400.0f, 900.0f};
constexpr Vec2 CARD_PANEL{1700.0f, 960.0f};
constexpr Vec2 REMINDER_PANEL{1200.0f, 760.0f};

// Color and text come last with defaults, so a label filled at run time leaves out the text and
// starts empty, and fixed captions pass both.
Platform::Text* Text(SceneObject& parent, const char* name, Vec2 position, Vec2 size, float fontSize,
                     Platform::Color color = Palette::CREAM, const char* text = "") {
    return Screen::TextIn(parent, {.name = name,
                                   .position = position,
                                   .size = size,
                                   .text = text,
                                   .fontSize = fontSize,
                                   .color = color});
}

// Shared by the offer and the reminder. It takes its object name from SeasonPassPopup for both,
// and the reminder's own BTN_CLOSE holds the same "BtnClose"; the two constants have to stay equal
// for the name to fit either popup.
UI::Controls::KButton* CloseButton(SceneObject& panel, Vec2 position) {
    return Screen::Button(panel, {.name = SeasonPassPopup::BTN_CLOSE,
                                  .position = position,
                                  .size = {90.0f, 90.0f},
                                  .color = Palette::ALERT,
                                  .text = "X"});
}

// The band is 130 high, so a y of half the panel height less 65 sets it flush with the top edge:
// 450 - 65 = 385 for the offer, 380 - 65 = 315 for the reminder.
void TitleBand(SceneObject& panel, float y, float width, const char* title) {
    Screen::Box(panel,
                {.name = "ImgTitleBand", .position = {0.0f, y}, .size = {width, 130.0f}, .color = PREMIUM});
    // The title is 260 narrower than the band to leave room for the close button. In the offer it
    // ends at (1400 - 260) / 2 = 570, and the button begins at 640 - 45 = 595.
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, y},
                             .size = {width - 260.0f, 100.0f},
                             .text = title,
                             .fontSize = 80.0f,
                             .color = GOLD});
}

// The season's rewards as shapes: two boxes, a ball, a coin stack, a gem and two cards.
void Artwork(SceneObject& panel) {
    // A parent for all the shapes, whose positions are relative to it, so the whole picture moves
    // by changing this one position. It spans -370 to 530 on the panel, clear of the medal, which
    // ends at -400.
    SceneObject& art =
        Screen::Rect(panel, {.name = "GoArtwork", .position = {80.0f, 60.0f}, .size = {900.0f, 360.0f}})
            ->Object();
    Screen::Box(art, {.name = "ImgBoxLeft",
                      .position = {-250.0f, -40.0f},
                      .size = {220.0f, 180.0f},
                      .color = Palette::ORANGE_DARK});
    // The lid is 20 wider than the box, 10 on each side, and overlaps its top by 10: the box ends
    // at -40 + 90 = 50 and the lid starts at 60 - 20 = 40.
    Screen::Box(art, {.name = "ImgBoxLid",
                      .position = {-250.0f, 60.0f},
                      .size = {240.0f, 40.0f},
                      .color = Palette::ORANGE});
    // Both boxes and the ball rest on one line at -130: -40 - 90 for the left box, -60 - 70 for
    // this one and -50 - 80 for the ball. A new height or radius needs a new y to keep that line.
    Screen::Box(
        art,
        {.name = "ImgBoxRight", .position = {10.0f, -60.0f}, .size = {180.0f, 140.0f}, .color = PREMIUM});
    Screen::Ball(art, {.name = "ImgBall", .position = {240.0f, -50.0f}, .radius = 80.0f});
    Screen::Disc(art, {.name = "ImgCoin", .position = {-40.0f, 100.0f}, .radius = 44.0f, .color = GOLD});
    Screen::Disc(art, {.name = "ImgGem", .position = {110.0f, 110.0f}, .radius = 34.0f, .color = GEM});
    // The two cards are turned opposite ways and overlap by 70 of their 110 width before rotation,
    // which makes them read as a fan.
    Screen::Box(art, {.name = "ImgCardBack",
                      .position = {360.0f, 110.0f},
                      .size = {110.0f, 150.0f},
                      .color = Palette::MIST,
                      .rotation = 12.0f});
    Screen::Box(art, {.name = "ImgCardFront",
                      .position = {320.0f, 100.0f},
                      .size = {110.0f, 150.0f},
                      .color = Palette::CREAM,
                      .rotation = -6.0f});
}

void BuildSeasonPassPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, OFFER_PANEL);
    SceneObject& panel = *frame.Panel;
    SeasonPassPopup::SceneReferences r;
    TitleBand(panel, 385.0f, OFFER_PANEL.x, "PREMIUM PASS");
    r.BtnClose = CloseButton(panel, {640.0f, 410.0f});
    r.TxtSeasonName = Text(panel, "TxtSeasonName", {0.0f, 270.0f}, {800.0f, 70.0f}, 56.0f, Palette::MIST);

    // The medal's own object is kept because the inner disc and both texts are its children,
    // placed from its centre. The inner radius of 100 against 120 leaves a gold rim 20 wide.
    SceneObject& medal =
        Screen::Disc(panel,
                     {.name = "ImgMedal", .position = {-520.0f, 80.0f}, .radius = 120.0f, .color = GOLD})
            ->Object();
    Screen::Disc(medal, {.name = "ImgMedalInner", .radius = 100.0f, .color = Palette::ORANGE_DARK});
    // The value spans -40 to 60 and the caption under it -82 to -42, so a taller value box would
    // run into "REWARDS".
    r.TxtBonusValue = Text(medal, "TxtBonusValue", {0.0f, 10.0f}, {190.0f, 100.0f}, 84.0f, GOLD);
    Text(medal, "LblRewards", {0.0f, -62.0f}, {190.0f, 40.0f}, 30.0f, Palette::CREAM, "REWARDS");
    Artwork(panel);

    r.TxtBoxCount = Text(panel, "TxtBoxCount", {80.0f, -170.0f}, {700.0f, 70.0f}, 58.0f, GOLD);
    // The caption and the time are separate texts inside the bar, so a tick rewrites the time
    // alone. Their outer ends, at -290 and 290, stay 20 inside the bar's ends at 310.
    SceneObject& timer = Screen::Box(panel, {.name = "GoTimer",
                                             .position = {0.0f, -255.0f},
                                             .size = {620.0f, 64.0f},
                                             .color = Palette::NIGHT})
                             ->Object();
    Text(timer, "LblEndsIn", {-170.0f, 0.0f}, {240.0f, 56.0f}, 36.0f, Palette::HINT, "ENDS IN");
    r.TxtTimeLeft = Text(timer, "TxtTimeLeft", {110.0f, 0.0f}, {360.0f, 56.0f}, 42.0f, GOLD);

    r.BtnBuy = Screen::Button(panel, {.name = SeasonPassPopup::BTN_BUY,
                                      .position = {0.0f, -370.0f},
                                      .size = {520.0f, 120.0f},
                                      .color = Palette::GREEN});
    // The price is a text of its own on the button, which is created without a caption.
    // InitContent writes to it when the popup is shown.
    r.TxtPrice = Text(r.BtnBuy->Object(), "TxtPrice", {0.0f, 0.0f}, {500.0f, 100.0f}, 60.0f);

    // The references are handed over once every field has been set. SetSceneReferences stores a
    // copy of r, so anything assigned to r afterwards would not reach the popup.
    auto* popup = root.AddBehaviour<SeasonPassPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildSeasonPassCardRewardPopup(SceneObject& root) {
    // Registers the card item's template before the popup is given its name as ItemTemplate
    // further down.
    SeasonPassCardRewardItem::RegisterTemplate();
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, CARD_PANEL);
    SceneObject& panel = *frame.Panel;
    SeasonPassCardRewardPopup::SceneReferences r;
    r.ImgGlow = Screen::Disc(
        panel, {.name = "ImgGlow", .position = {0.0f, 20.0f}, .radius = 420.0f, .color = Palette::MIST});
    // Reads the colour back and changes just its alpha, so the tint stays whatever the disc was
    // built with.
    r.ImgGlow->SetColor(r.ImgGlow->GetColor().WithAlpha(0.35f));
    r.ImgRarity = Screen::Box(panel, {.name = "ImgRarity",
                                      .position = {0.0f, 380.0f},
                                      .size = {420.0f, 110.0f},
                                      .color = Palette::NIGHT_LIGHT});
    r.TxtInfo = Text(panel, "TxtInfo", {0.0f, 270.0f}, {1500.0f, 80.0f}, 58.0f);
    // An empty row for the cards; the build puts nothing in it and passes the item template's name
    // along instead.
    r.RewardContainer =
        Screen::Rect(panel, {.name = "RewardContainer", .position = {0.0f, 0.0f}, .size = {1500.0f, 360.0f}});
    SceneObject& tapHint = Text(panel, "TapToContinue", {0.0f, -330.0f}, {800.0f, 60.0f}, 44.0f,
                                Palette::HINT, "TAP TO CONTINUE")
                               ->Object();
    r.TapToContinue = tapHint.Parent();
    // A tap anywhere over the popup reveals the next card.
    // Over the whole screen and the panel: it takes every tap until the last card shows.
    Platform::Image* tap =
        Screen::Cover(root, {.name = SeasonPassCardRewardPopup::BTN_TAP, .color = Platform::Color::Clear()});
    // The cover is a child of the root, not of the panel, so taps beside the panel count as well.
    // It is an image with no colour, made pressable by the added Button.
    r.BtnTap = tap->Object().AddBehaviour<Platform::Button>();
    r.BtnClaim = Screen::Button(panel, {.name = SeasonPassCardRewardPopup::BTN_CLAIM,
                                        .position = {0.0f, -380.0f},
                                        .size = {420.0f, 120.0f},
                                        .color = Palette::GREEN,
                                        .text = "CLAIM"});
    // Starts hidden because it shares the foot of the panel with the tap hint: the button spans
    // -440 to -320 and the hint -360 to -300, so the two would overlap.
    r.BtnClaim->Object().SetActive(false);
    r.ItemTemplate = SeasonPassCardRewardItem::TEMPLATE_NAME;
    auto* popup = root.AddBehaviour<SeasonPassCardRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildSeasonPassReminderPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, REMINDER_PANEL);
    SceneObject& panel = *frame.Panel;
    SeasonPassReminderPopup::SceneReferences r;
    TitleBand(panel, 315.0f, REMINDER_PANEL.x, "SEASON PASS");
    r.BtnClose = CloseButton(panel, {545.0f, 335.0f});
    r.TxtSeasonName = Text(panel, "TxtSeasonName", {0.0f, 195.0f}, {800.0f, 70.0f}, 56.0f, Palette::MIST);
    Text(panel, "TxtRewardsWaiting", {0.0f, 100.0f}, {1000.0f, 70.0f}, 54.0f, GOLD,
         "YOUR REWARDS ARE WAITING!");

    // This box and the hurry-up box below share the centre {0, -40}, so they are alternatives and
    // just one should be visible at a time.
    SceneObject& current = Screen::Box(panel, {.name = "CurrentSeasonContainer",
                                               .position = {0.0f, -40.0f},
                                               .size = {760.0f, 120.0f},
                                               .color = Palette::NIGHT})
                               ->Object();
    Text(current, "LblSeasonEndsIn", {0.0f, 28.0f}, {700.0f, 50.0f}, 36.0f, Palette::HINT, "SEASON ENDS IN");
    r.TxtCurrentSeasonTime =
        Text(current, "TxtCurrentSeasonTime", {0.0f, -26.0f}, {700.0f, 56.0f}, 46.0f, GOLD);
    r.CurrentSeasonContainer = &current;

    // It is 160 high against the other box's 120 because it holds three lines, which together span
    // -76 to 74 inside its 80 either way.
    SceneObject& hurry = Screen::Box(panel, {.name = "HurryUpContainer",
                                             .position = {0.0f, -40.0f},
                                             .size = {760.0f, 160.0f},
                                             .color = Palette::ALERT})
                             ->Object();
    Text(hurry, "LblHurryUp", {0.0f, 48.0f}, {720.0f, 52.0f}, 40.0f, GOLD, "HURRY UP! THE SEASON HAS ENDED");
    Text(hurry, "LblNextSeasonIn", {0.0f, -2.0f}, {720.0f, 44.0f}, 34.0f, Palette::CREAM, "NEXT SEASON IN");
    r.TxtNextSeasonTime = Text(hurry, "TxtNextSeasonTime", {0.0f, -50.0f}, {720.0f, 52.0f}, 44.0f, GOLD);
    r.HurryUpContainer = &hurry;
    // Hidden from the start so that the two boxes do not lie on top of each other before
    // InitContainers chooses by the season's state.
    hurry.SetActive(false);

    r.BtnClaim = Screen::Button(panel, {.name = SeasonPassReminderPopup::BTN_CLAIM,
                                        .position = {0.0f, -270.0f},
                                        .size = {460.0f, 120.0f},
                                        .color = Palette::GREEN,
                                        .text = "CLAIM"});
    auto* popup = root.AddBehaviour<SeasonPassReminderPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// The name is a constexpr member and the builder a plain function address, so neither depends on
// the order in which source files initialise their statics.
const Tessaly::Mvc::KViewTemplate SeasonPassPopup::TEMPLATE{SeasonPassPopup::POPUP_NAME,
                                                            &BuildSeasonPassPopup};
const Tessaly::Mvc::KViewTemplate SeasonPassCardRewardPopup::TEMPLATE{SeasonPassCardRewardPopup::POPUP_NAME,
                                                                      &BuildSeasonPassCardRewardPopup};
const Tessaly::Mvc::KViewTemplate SeasonPassReminderPopup::TEMPLATE{SeasonPassReminderPopup::POPUP_NAME,
                                                                    &BuildSeasonPassReminderPopup};

}  // namespace Tessaly::Swishvale::Passes
