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

constexpr Vec2 PANEL_SIZE{1000.0f, 720.0f};
constexpr Platform::Color STRIKE = Platform::Color::FromBytes(226, 50, 64);

// A screen with "AD" on it and a red bar across: no adverts.
void NoAdsSign(SceneObject& panel) {
    SceneObject& sign =
        Screen::Box(panel, "ImgNoAds", {0.0f, 70.0f}, {300.0f, 190.0f}, Palette::CREAM)->Object();
    Screen::Box(sign, "ImgScreen", {0.0f, 0.0f}, {270.0f, 160.0f}, Palette::NIGHT_LIGHT);
    Screen::Bordered(sign, "TxtAd", {0.0f, 0.0f}, {260.0f, 140.0f}, "AD", 110.0f, Palette::ORANGE);
    Screen::Box(sign, "ImgStrike", {0.0f, 0.0f}, {380.0f, 34.0f}, STRIKE, -28.0f);
}

void BuildNoAdsRewardPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, "TxtTitle", {0.0f, 270.0f}, {900.0f, 90.0f}, "FREE NO ADS!", 70.0f,
                     Palette::ORANGE);
    NoAdsSign(panel);
    Screen::TextIn(panel, "TxtInfo", {0.0f, -110.0f}, {900.0f, 70.0f},
                   "NO ADVERTS AFTER YOUR MATCHES FOR A WHILE", 36.0f, Palette::CREAM);
    Tessaly::UI::Controls::KButton* claim = Screen::Button(
        panel, "BtnClaim", {0.0f, -240.0f}, {420.0f, 130.0f}, Palette::GREEN, "CLAIM", Palette::CREAM);

    auto* popup = root.AddBehaviour<NoAdsRewardPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(claim);
}

void BuildNoAdsRewardEndPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    NoAdsRewardEndPopup::SceneReferences r;
    Screen::Bordered(panel, "TxtTitle", {0.0f, 270.0f}, {860.0f, 90.0f}, "NO ADS IS OVER", 70.0f,
                     Palette::ORANGE);
    r.BtnHide = Lobby::BoxPopupWidgets::CloseButton(panel, {460.0f, 320.0f});
    NoAdsSign(panel);
    Screen::TextIn(panel, "TxtInfo", {0.0f, -110.0f}, {900.0f, 70.0f},
                   "KEEP PLAYING WITHOUT ADVERTS FOR GOOD", 36.0f, Palette::CREAM);
    r.BtnClaim = Screen::Button(panel, "BtnClaim", {0.0f, -240.0f}, {460.0f, 130.0f}, Palette::GREEN,
                                "GET NO ADS", Palette::CREAM);
    // The price in gems; nothing fills it.
    r.TxtGemAmount = Screen::TextIn(panel, "TxtGemAmount", {0.0f, -320.0f}, {400.0f, 50.0f}, "", 32.0f,
                                    Lobby::BoxPopupWidgets::GEM);

    auto* popup = root.AddBehaviour<NoAdsRewardEndPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate NoAdsRewardPopup::TEMPLATE{
    Application::Managers::NoAdsManager::NO_ADS_REWARD_POPUP, &BuildNoAdsRewardPopup};
const Tessaly::Mvc::KViewTemplate NoAdsRewardEndPopup::TEMPLATE{
    Application::Managers::NoAdsManager::NO_ADS_REWARD_END_POPUP, &BuildNoAdsRewardEndPopup};

}  // namespace Tessaly::Swishvale::Ads
