/*
 * Builds the three popups and the won-card item out of shared screen pieces, then ties each
 * builder to a template by name. Each popup builder first makes the frame, puts its widgets on the
 * frame's panel, collects the pointers the popup class needs, and last attaches that class,
 * handing it the frame's animation event handler and the collected references. The item is built
 * without a frame, as it is placed inside the you-won popup's row, once per won card.
 */
#include "cards/presentation/DezaZevorFoulPopup.h"
#include "cards/presentation/DezaZevorGiveUpPopup.h"
#include "cards/presentation/DezaZevorWidgets.h"
#include "cards/presentation/DezaZevorYouWonItem.h"
#include "cards/presentation/DezaZevorYouWonPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The three DezaZevor popups on their panels, and the you-won popup's item.
// Foul (1000 x 720): the title, the foul card, the gem button with its price, the advert
// button beside it, the lose button under them; the two waiting texts and the blocker over
// the panel. Give-up (900 x 560): the leave or the give-up texts, "GIVE UP" and "NO". You-won
// (1200 x 720): the title, the row of won cards, the all-rounds banner and "CLAIM".
namespace Tessaly::Swishvale::Cards {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = DezaZevorWidgets;

constexpr Vec2 ITEM_SIZE{170.0f, 230.0f};

// Makes one line of status text, hidden from the start, near the lower edge of the foul panel. The
// caller keeps the address of the returned object, which belongs to the panel's scene tree and not
// to this function.
SceneObject& WaitingText(SceneObject& panel, const char* name, const char* text) {
    SceneObject& waiting =
        Screen::Rect(panel, {.name = name, .position = {0.0f, -300.0f}, .size = {900.0f, 60.0f}})->Object();
    Screen::Label(waiting, {.name = "Text", .text = text, .fontSize = 40.0f, .color = Palette::ORANGE});
    waiting.SetActive(false);
    return waiting;
}

// Coordinates count from the panel's centre, so on this 720-high panel y runs from 360 at the top
// to -360 at the bottom. The order of the calls is also the drawing order, up to the two moves at
// the end.
void BuildFoulPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1000.0f, 720.0f});
    SceneObject& panel = *frame.Panel;
    DezaZevorFoulPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 290.0f},
                             .size = {900.0f, 90.0f},
                             .text = "FOUL!",
                             .fontSize = 76.0f,
                             .color = Widgets::FOUL});
    Platform::Image* card = Screen::Box(panel, {.name = "ImgFoulCard",
                                                .position = {0.0f, 90.0f},
                                                .size = {170.0f, 230.0f},
                                                .color = Widgets::FOUL,
                                                .rotation = -6.0f});
    Screen::Bordered(card->Object(),
                     {.name = "TxtFoul", .size = {160.0f, 70.0f}, .text = "X", .fontSize = 90.0f});
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, -70.0f},
                           .size = {900.0f, 56.0f},
                           .text = "KEEP YOUR CARDS AND PICK AGAIN?",
                           .fontSize = 38.0f,
                           .color = Palette::MIST});
    // The gem and advert buttons are mirrored about the centre: 400 wide at x -210 and 210, they
    // span -410 to -10 and 10 to 410, with 20 between them.
    const Widgets::GemButton gem =
        Widgets::GemPriceButton(panel, "Btn_ContinueWithGem", "CONTINUE", "TxtGemAmount",
                                "TxtDisableGemAmount", {-210.0f, -170.0f}, {400.0f, 110.0f});
    r.BtnContinueWithGem = gem.Button;
    r.TxtGemAmount = gem.Price;
    r.TxtDisableGemAmount = gem.DisabledPrice;
    r.BtnWatchAd = Screen::Button(panel, {.name = "Btn_WatchAd",
                                          .position = {210.0f, -170.0f},
                                          .size = {400.0f, 110.0f},
                                          .color = Palette::ORANGE,
                                          .text = "WATCH AD",
                                          .textColor = Palette::NIGHT});
    // With its centre at -290 and a height of 80 it reaches from -330 to -250, below the pair
    // above, which ends at -225. The waiting texts lie in the same strip, so they show in front of
    // this button.
    r.BtnLose = Screen::Button(panel, {.name = "Btn_Lose",
                                       .position = {0.0f, -290.0f},
                                       .size = {300.0f, 80.0f},
                                       .color = Palette::NIGHT_LIGHT,
                                       .text = "LOSE CARDS"});
    r.WaitingResponse = &WaitingText(panel, "WaitingResponse", "CONTINUING...");
    r.WaitingAdResponse = &WaitingText(panel, "WaitingAdResponse", "LOADING AD...");
    Platform::Image* blocker =
        Screen::Cover(panel, {.name = "ClickBlocker", .color = Platform::Color::FromBytes(0, 0, 0, 90)});
    r.ClickBlocker = &blocker->Object();
    r.ClickBlocker->SetActive(false);
    // The waiting texts draw over the blocker.
    r.WaitingResponse->SetAsLastSibling();
    r.WaitingAdResponse->SetAsLastSibling();

    auto* popup = root.AddBehaviour<DezaZevorFoulPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

void BuildGiveUpPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {900.0f, 560.0f});
    SceneObject& panel = *frame.Panel;
    DezaZevorGiveUpPopup::SceneReferences r;
    // Builds one title and info pair in a container that fills the panel. The pointer it returns
    // stays good after the lambda ends, since the container is a child of the panel.
    auto texts = [&panel](const char* name, const char* title, const char* info) {
        SceneObject& container = Screen::Fill(panel, name);
        Screen::Bordered(container, {.name = "TxtTitle",
                                     .position = {0.0f, 180.0f},
                                     .size = {820.0f, 90.0f},
                                     .text = title,
                                     .fontSize = 66.0f,
                                     .color = Palette::ORANGE});
        Screen::TextIn(container, {.name = "TxtInfo",
                                   .position = {0.0f, 40.0f},
                                   .size = {820.0f, 56.0f},
                                   .text = info,
                                   .fontSize = 38.0f,
                                   .color = Palette::MIST});
        return &container;
    };
    // The two pairs occupy the same places, so one container has to be off for the other to be
    // readable. Neither is switched off here.
    r.LeaveContainer = texts("LeaveContainer", "LEAVE?", "YOU KEEP THE CARDS WON SO FAR");
    r.GiveUpContainer = texts("GiveUpContainer", "GIVE UP?", "YOU LOSE EVERY CARD OF THIS RUN");
    r.BtnGiveUp = Screen::Button(panel, {.name = "Btn_GiveUp",
                                         .position = {-190.0f, -170.0f},
                                         .size = {320.0f, 110.0f},
                                         .color = Widgets::FOUL,
                                         .text = "YES"});
    r.BtnNo = Screen::Button(panel, {.name = "Btn_No",
                                     .position = {190.0f, -170.0f},
                                     .size = {320.0f, 110.0f},
                                     .color = Palette::GREEN,
                                     .text = "NO"});
    auto* popup = root.AddBehaviour<DezaZevorGiveUpPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

// The root is given the card's size because the row's layout group leaves its children the size
// they have.
void BuildYouWonItem(SceneObject& root) {
    Platform::RectTransform::Of(root).SetSizeDelta(ITEM_SIZE);
    DezaZevorYouWonItem::SceneReferences r;
    r.BtnCard = Screen::Button(root, {.name = "BtnCard", .size = ITEM_SIZE, .color = Palette::NIGHT_LIGHT});
    // The face is laid on the button itself and has the same size, so the frame hides the button's
    // own colour.
    const Widgets::CardFace face = Widgets::BuildCardFace(r.BtnCard->Object(), ITEM_SIZE);
    r.ImgCard = face.ImgCard;
    r.ImgCardFrame = face.ImgCardFrame;
    // The y works out as -230 / 2 - 30 = -145. With a height of 56 the text spans -173 to -117,
    // just under the card's lower edge at -115.
    r.TxtCount = Screen::Bordered(root, {.name = "TxtCount",
                                         .position = {0.0f, -ITEM_SIZE.y / 2.0f - 30.0f},
                                         .size = {160.0f, 56.0f},
                                         .text = "x1",
                                         .fontSize = 44.0f});
    root.AddBehaviour<DezaZevorYouWonItem>()->SetSceneReferences(r);
}

void BuildYouWonPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, {1200.0f, 720.0f});
    SceneObject& panel = *frame.Panel;
    DezaZevorYouWonPopup::SceneReferences r;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 290.0f},
                             .size = {1000.0f, 90.0f},
                             .text = "YOU WON!",
                             .fontSize = 76.0f,
                             .color = Palette::ORANGE});
    // Centred at y 40 and 230 high, the row spans -75 to 155. The counts hang below it down to 40
    // - 173 = -133, just above the banner, whose top edge is at -135. A change to the item size,
    // the row or the banner has to keep these apart.
    Platform::RectTransform* row = Screen::Rect(
        panel,
        {.name = "CardRewardItemContainer", .position = {0.0f, 40.0f}, .size = {1120.0f, ITEM_SIZE.y}});
    auto* layout = row->Object().AddBehaviour<Platform::HorizontalLayoutGroup>();
    // Five cards take 5 x 170 + 4 x 24 = 946 of the row's 1120; a sixth brings it to 1140.
    layout->SetSpacing(24.0f);
    // The group places the cards but neither resizes them nor spreads them to fill the row, so a
    // few cards stay together in the middle.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    // The popup clears all children of this object whenever it fills or hides, so nothing
    // permanent can be put in it.
    r.CardRewardItemContainer = &row->Object();
    r.PrefabYouWonItem = &DezaZevorYouWonItem::TEMPLATE;
    Platform::Image* banner = Screen::Box(panel, {.name = "AllSlotsFilledContainer",
                                                  .position = {0.0f, -170.0f},
                                                  .size = {700.0f, 70.0f},
                                                  .color = Palette::ORANGE_DARK});
    Screen::Bordered(banner->Object(), {.name = "TxtAllSlotsFilled",
                                        .size = {680.0f, 60.0f},
                                        .text = "ALL ROUNDS CLEARED!",
                                        .fontSize = 40.0f,
                                        .color = Palette::ORANGE});
    r.AllSlotsFilledContainer = &banner->Object();
    // Off until the popup's OnShow sets it from its data.
    r.AllSlotsFilledContainer->SetActive(false);
    r.BtnClaim = Screen::Button(panel, {.name = "Btn_Claim",
                                        .position = {0.0f, -280.0f},
                                        .size = {340.0f, 110.0f},
                                        .color = Palette::GREEN,
                                        .text = "CLAIM"});
    auto* popup = root.AddBehaviour<DezaZevorYouWonPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

// Taking the name from POPUP_NAME keeps the template and the popup class on one name. The builder
// is passed as a function pointer and does not run here.
const Tessaly::Mvc::KViewTemplate DezaZevorFoulPopup::TEMPLATE{DezaZevorFoulPopup::POPUP_NAME,
                                                               &BuildFoulPopup};
const Tessaly::Mvc::KViewTemplate DezaZevorGiveUpPopup::TEMPLATE{DezaZevorGiveUpPopup::POPUP_NAME,
                                                                 &BuildGiveUpPopup};
const Tessaly::Mvc::KViewTemplate DezaZevorYouWonPopup::TEMPLATE{DezaZevorYouWonPopup::POPUP_NAME,
                                                                 &BuildYouWonPopup};
const Tessaly::Mvc::KViewTemplate DezaZevorYouWonItem::TEMPLATE{"DezaZevorYouWonItem", &BuildYouWonItem};

}  // namespace Tessaly::Swishvale::Cards
