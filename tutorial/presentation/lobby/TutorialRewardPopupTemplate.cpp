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
constexpr float CARD_X = 210.0f;
constexpr float CARD_Y = 10.0f;
constexpr float AMOUNT_FONT = 84.0f;
constexpr Color COIN = Color::FromBytes(255, 201, 40);
constexpr Color GEM = Color::FromBytes(64, 214, 255);

// A card with its caption and an amount beside its currency icon ("ImgIcon").
ScalableIconTextUIComponent* RewardCard(SceneObject& panel, const char* name, float x, const char* caption,
                                        bool coin) {
    SceneObject& card = Screen::Box(panel, name, {x, CARD_Y}, CARD_SIZE, Palette::NIGHT_LIGHT)->Object();
    Screen::Bordered(card, "TxtCaption", {0.0f, 90.0f}, {CARD_SIZE.x - 40.0f, 60.0f}, caption, 44.0f,
                     Palette::MIST);
    SceneObject& amount = Screen::Rect(card, "Amount", {0.0f, -30.0f}, {340.0f, 120.0f})->Object();
    Platform::Image* icon = coin
                                ? Screen::Disc(amount, "ImgIcon", {-110.0f, 0.0f}, 44.0f, COIN)
                                : Screen::Box(amount, "ImgIcon", {-110.0f, 0.0f}, {66.0f, 66.0f}, GEM, 45.0f);
    BorderedTextUIComponent* text = Screen::Bordered(amount, "TxtValue", {50.0f, 0.0f}, {230.0f, 120.0f}, "",
                                                     AMOUNT_FONT, Palette::CREAM);
    auto* label = amount.AddBehaviour<ScalableIconTextUIComponent>();
    label->SetParts(text, icon);
    return label;
}

void BuildTutorialRewardPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    TutorialRewardPopup::SceneReferences r;

    Screen::Box(panel, "ImgTopRim", {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, {PANEL_SIZE.x, 12.0f},
                Palette::ORANGE);
    Screen::Bordered(panel, "TxtTitle", {0.0f, 255.0f}, {900.0f, 100.0f}, "WELL DONE!", 76.0f,
                     Palette::ORANGE);
    Screen::Bordered(panel, "TxtInfo", {0.0f, 180.0f}, {900.0f, 60.0f}, "Your tutorial reward", 44.0f,
                     Palette::CREAM);
    r.GoldText = RewardCard(panel, "GoldReward", -CARD_X, "COINS", true);
    r.GemText = RewardCard(panel, "GemReward", CARD_X, "GEMS", false);
    r.BtnClaim = Screen::Button(panel, "BtnClaim", {0.0f, -240.0f}, {420.0f, 120.0f}, Palette::GREEN, "CLAIM",
                                Palette::CREAM);

    Platform::Image* waiting = Screen::Cover(panel, "WaitingResponse", Palette::DIM, true);
    Screen::Label(waiting->Object(), "TxtWaiting", "...", 90.0f, Palette::CREAM, Platform::TextAlign::Center);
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
