/*
 * Builds the widget trees of the two no-ads popups and ties each builder to the name its popup is
 * opened by. Both builders take the same path: the shared frame first, then the widgets on its
 * panel, and last the popup behaviour on the root, which is handed the widgets it has to work
 * with. The sign in the middle is common to both, so a change in NoAdsSign shows in both popups.
 */
#include "boxes/presentation/BoxPopupWidgets.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Text.h"
#include "services/application/ads/NoAdsManager.h"
#include "services/presentation/ads/NoAdsRewardEndPopup.h"
#include "services/presentation/ads/NoAdsRewardPopup.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The two no-ads popups on a 1000 x 720 panel: the title, a crossed-out advert sign in the
// middle, a line saying what the period means and the button under it.
namespace Tessaly::Swishvale::Ads {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// Positions count from the panel's centre with y upwards, so widgets have 500 to each side and 360
// above and below.
constexpr Vec2 PANEL_SIZE{1000.0f, 720.0f};
constexpr Platform::Color STRIKE = Platform::Color::FromBytes(226, 50, 64);

// A screen with "AD" on it and a red bar across: no adverts.
void NoAdsSign(SceneObject& panel) {
    SceneObject& sign = Screen::Box(panel, {.name = "ImgNoAds",
                                            .position = {0.0f, 70.0f},
                                            .size = {300.0f, 190.0f},
                                            .color = Palette::CREAM})
                            ->Object();
    // 30 smaller than the sign both ways, which leaves a cream border of 15 on each side.
    Screen::Box(sign, {.name = "ImgScreen", .size = {270.0f, 160.0f}, .color = Palette::NIGHT_LIGHT});
    Screen::Bordered(sign, {.name = "TxtAd",
                            .size = {260.0f, 140.0f},
                            .text = "AD",
                            .fontSize = 110.0f,
                            .color = Palette::ORANGE});
    // Added last, since the bar has to lie over the screen and the lettering. Tilted by 28 degrees
    // it covers about 351 x 208, so its ends stick out beyond the 300 x 190 sign.
    Screen::Box(sign, {.name = "ImgStrike", .size = {380.0f, 34.0f}, .color = STRIKE, .rotation = -28.0f});
}

void BuildNoAdsRewardPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 270.0f},
                             .size = {900.0f, 90.0f},
                             .text = "FREE NO ADS!",
                             .fontSize = 70.0f,
                             .color = Palette::ORANGE});
    NoAdsSign(panel);
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, -110.0f},
                           .size = {900.0f, 70.0f},
                           .text = "NO ADVERTS AFTER YOUR MATCHES FOR A WHILE",
                           .fontSize = 36.0f});
    // The one widget kept from this builder: the popup listens to the claim button, while the
    // title, sign and info line stay as built.
    Tessaly::UI::Controls::KButton* claim = Screen::Button(panel, {.name = "BtnClaim",
                                                                   .position = {0.0f, -240.0f},
                                                                   .size = {420.0f, 130.0f},
                                                                   .color = Palette::GREEN,
                                                                   .text = "CLAIM"});

    auto* popup = root.AddBehaviour<NoAdsRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(claim);
}

void BuildNoAdsRewardEndPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    NoAdsRewardEndPopup::SceneReferences r;
    // 860 wide where the offer's title has 900: the box ends 430 right of the centre, short of the
    // close button's centre at 460.
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 270.0f},
                             .size = {860.0f, 90.0f},
                             .text = "NO ADS IS OVER",
                             .fontSize = 70.0f,
                             .color = Palette::ORANGE});
    // The centre of the close button lies 40 in from the panel's right edge (500 - 460) and 40
    // below its top (360 - 320).
    r.BtnHide = Lobby::BoxPopupWidgets::CloseButton(panel, {460.0f, 320.0f});
    NoAdsSign(panel);
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, -110.0f},
                           .size = {900.0f, 70.0f},
                           .text = "KEEP PLAYING WITHOUT ADVERTS FOR GOOD",
                           .fontSize = 36.0f});
    r.BtnClaim = Screen::Button(panel, {.name = "BtnClaim",
                                        .position = {0.0f, -240.0f},
                                        .size = {460.0f, 130.0f},
                                        .color = Palette::GREEN,
                                        .text = "GET NO ADS"});
    // The price in gems; nothing fills it.
    r.TxtGemAmount = Screen::TextIn(panel, {.name = "TxtGemAmount",
                                            .position = {0.0f, -320.0f},
                                            .size = {400.0f, 50.0f},
                                            .fontSize = 32.0f,
                                            .color = Lobby::BoxPopupWidgets::GEM});

    auto* popup = root.AddBehaviour<NoAdsRewardEndPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The popup copies the struct here, so the fields must be filled before this call; one set on
    // `r` later would not reach it.
    popup->SetSceneReferences(r);
}

}  // namespace

// The names come from the manager's own constants, so the popup it asks for and the template
// registered here cannot drift apart.
const Tessaly::Mvc::KViewTemplate NoAdsRewardPopup::TEMPLATE{
    Application::Managers::NoAdsManager::NO_ADS_REWARD_POPUP, &BuildNoAdsRewardPopup};
const Tessaly::Mvc::KViewTemplate NoAdsRewardEndPopup::TEMPLATE{
    Application::Managers::NoAdsManager::NO_ADS_REWARD_END_POPUP, &BuildNoAdsRewardEndPopup};

}  // namespace Tessaly::Swishvale::Ads
