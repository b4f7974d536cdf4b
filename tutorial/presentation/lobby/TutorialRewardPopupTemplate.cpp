/*
 * Builds the reward popup's object tree and attaches the popup behaviour to its root. The build
 * function takes the panel from the shared popup frame, adds the texts, two cards made by
 * RewardCard, the button and the overlay, and collects in SceneReferences the parts the popup will
 * drive. The popup is added last and receives them in one call. The template at the end ties this
 * function to the popup's name.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "tutorial/presentation/lobby/TutorialRewardPopup.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScalableIconTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The tutorial reward on a 1000 x 700 panel: the title and a line under it, the coin card on
// the left and the gem card on the right (each an icon beside its amount), the claim button
// along the foot, and the waiting overlay over the whole panel while the grant is on its way
// (it takes the taps, so the claim cannot be pressed twice).
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Components::UI::BorderedTextUIComponent;
using Components::UI::ScalableIconTextUIComponent;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 PANEL_SIZE{1000.0f, 700.0f};
constexpr Vec2 CARD_SIZE{380.0f, 260.0f};
// Offset of each card's centre from the panel's centre. A card 380 wide at 210 spans 20 to 400,
// which leaves 40 between the cards and 100 to the panel's edge at 500.
constexpr float CARD_X = 210.0f;
constexpr float CARD_Y = 10.0f;
constexpr float AMOUNT_FONT = 84.0f;
// Both colours have the same values as the flying images in the currency animation; change them
// together to keep the two alike.
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color GEM = Color::FromBytes(64, 214, 255);

// A card with its caption and an amount beside its currency icon ("ImgIcon").
ScalableIconTextUIComponent* RewardCard(SceneObject& panel, const char* name, float x, const char* caption,
                                        bool coin) {
    SceneObject& card =
        Screen::Box(panel,
                    {.name = name, .position = {x, CARD_Y}, .size = CARD_SIZE, .color = Palette::NIGHT_LIGHT})
            ->Object();
    // The caption is 340 wide (380 - 40), which leaves 20 free on either side, and matches the
    // amount row below.
    Screen::Bordered(card, {.name = "TxtCaption",
                            .position = {0.0f, 90.0f},
                            .size = {CARD_SIZE.x - 40.0f, 60.0f},
                            .text = caption,
                            .fontSize = 44.0f,
                            .color = Palette::MIST});
    // The label component sits on this row and not on the card, so GoldContainer and GemContainer
    // return the row and the flying images start 30 below the card's centre.
    SceneObject& amount =
        Screen::Rect(card, {.name = "Amount", .position = {0.0f, -30.0f}, .size = {340.0f, 120.0f}})
            ->Object();
    // The coin spans -154 to -66, just clear of the text, which begins at -65 (50 - 115). The
    // turned gem reaches about 47 from its centre, close to the coin's radius of 44.
    Platform::Image* icon =
        coin ? Screen::Disc(amount,
                            {.name = "ImgIcon", .position = {-110.0f, 0.0f}, .radius = 44.0f, .color = COIN})
             : Screen::Box(amount, {.name = "ImgIcon",
                                    .position = {-110.0f, 0.0f},
                                    .size = {66.0f, 66.0f},
                                    .color = GEM,
                                    .rotation = 45.0f});
    // Left without text here; the popup writes the amount in Init and on each show.
    BorderedTextUIComponent* text = Screen::Bordered(
        amount,
        {.name = "TxtValue", .position = {50.0f, 0.0f}, .size = {230.0f, 120.0f}, .fontSize = AMOUNT_FONT});
    auto* label = amount.AddBehaviour<ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    return label;
}

void BuildTutorialRewardPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    TutorialRewardPopup::SceneReferences r;

    // The rim's centre lies at 344 and it is 12 high, so it ends flush with the panel's top edge
    // at 350.
    Screen::Box(
        panel,
        {.name = "ImgTopRim", .position = {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, .size = {PANEL_SIZE.x, 12.0f}});
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 255.0f},
                             .size = {900.0f, 100.0f},
                             .text = "WELL DONE!",
                             .fontSize = 76.0f,
                             .color = Palette::ORANGE});
    Screen::Bordered(panel, {.name = "TxtInfo",
                             .position = {0.0f, 180.0f},
                             .size = {900.0f, 60.0f},
                             .text = "Your tutorial reward",
                             .fontSize = 44.0f});
    r.GoldText = RewardCard(panel, "GoldReward", -CARD_X, "COINS", true);
    r.GemText = RewardCard(panel, "GemReward", CARD_X, "GEMS", false);
    // Spans -300 to -180: 60 below the cards, which end at -120, and 50 above the panel's foot at
    // -350.
    r.BtnClaim = Screen::Button(panel, {.name = "BtnClaim",
                                        .position = {0.0f, -240.0f},
                                        .size = {420.0f, 120.0f},
                                        .color = Palette::GREEN,
                                        .text = "CLAIM"});

    // Added after the rest of the panel so that it lies over the claim button.
    Platform::Image* waiting = Screen::Cover(panel, {.name = "WaitingResponse"});
    Screen::Label(waiting->Object(), {.name = "TxtWaiting", .text = "...", .fontSize = 90.0f});
    // Hidden until the popup starts waiting for a grant; the label is its child and is shown and
    // hidden with it.
    waiting->Object().SetActive(false);
    r.GoWaitingResponse = &waiting->Object();

    auto* popup = root.AddBehaviour<TutorialRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate TutorialRewardPopup::TEMPLATE{TutorialRewardPopup::POPUP_NAME,
                                                                &BuildTutorialRewardPopup};

}  // namespace Tessaly::Swishvale::Tutorial
