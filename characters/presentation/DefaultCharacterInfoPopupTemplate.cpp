/*
 * Builds the popup's scene tree in code, from the frame and panel down to the buttons and labels,
 * and offers the builder as the popup's template. The parts the popup must reach later are noted
 * in one local SceneReferences while the tree grows, and the popup behaviour, added to the root
 * last, receives that set in one go. Parts for buying, upgrading, locked and maxed overlap on the
 * right, so the popup has to pick which ones show.
 */
#include "characters/presentation/CharacterInfoPopupWidgets.h"
#include "characters/presentation/CharacterPowerUpCardSynergyInfoView.h"
#include "characters/presentation/DefaultCharacterInfoPopup.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The default character info popup (1400 x 960): the head at the left (name plate, picture,
// level, Use); at the right the synergy of its first card over what the player can do: Buy with
// the price and its currency icon ("buy it to upgrade" above), or "upgrade to level" with
// Upgrade and its gold price, or the locked or maxed line. The bars and the close button sit
// along the top.
namespace Tessaly::Swishvale::Characters {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;
namespace Widgets = CharacterInfoPopupWidgets;

// Positions in the panel are measured from its centre, with y upwards, so they stay within 700 to
// each side and 480 up or down. BtnHide, 90 wide at (640, 430), reaches x 685 and y 475, just
// inside the corner.
constexpr Vec2 PANEL{1400.0f, 960.0f};
constexpr float RIGHT_X = 260.0f;

// Returns the container rather than the caption, so hiding the result also hides whatever the
// caller adds inside it. Those additions are placed relative to the line, not the panel.
SceneObject& Line(SceneObject& panel, const char* name, const char* text, float y) {
    SceneObject& container =
        Screen::Rect(panel, {.name = name, .position = {RIGHT_X, y}, .size = {700.0f, 60.0f}})->Object();
    Screen::Bordered(container, {.name = "TxtInfo",
                                 .size = {700.0f, 56.0f},
                                 .text = text,
                                 .fontSize = 40.0f,
                                 .color = Palette::MIST});
    return container;
}

void BuildDefaultCharacterInfoPopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL);
    SceneObject& panel = *frame.Panel;
    DefaultCharacterInfoPopup::SceneReferences r;

    SceneObject* head = panel.CreateChild("DefaultCharacterInfoView");
    Platform::RectTransform::Of(*head).SetAnchoredPosition({-400.0f, 20.0f});
    const CharacterInfoViewBase::SceneReferences headParts = Widgets::InfoHead(*head, false);
    auto* info = head->AddBehaviour<DefaultCharacterInfoView>();
    info->SetSceneReferences(headParts);
    // Deactivated only after its references are set, so the view is complete by the time something
    // activates it.
    head->SetActive(false);
    r.InfoView = info;

    SceneObject* synergy = panel.CreateChild("Synergy");
    Platform::RectTransform::Of(*synergy).SetAnchoredPosition({RIGHT_X, 150.0f});
    // The synergy part has its own template, and that build puts the view fetched below on this
    // object, so Build has to come before Get.
    CharacterPowerUpCardSynergyInfoView::TEMPLATE.Build(*synergy);
    synergy->SetActive(false);
    r.SynergyView = synergy->Get<CharacterPowerUpCardSynergyInfoView>();

    // Lines are 60 high: this one covers y -140 to -80 and the price line at -190 covers -220 to
    // -160, which leaves 20 between them and 45 down to the Buy button, whose top is at -265.
    r.GoUnlockToUpgradeContainer = &Line(panel, "GoUnlockToUpgradeContainer", "BUY IT TO UPGRADE", -110.0f);
    SceneObject& purchaseInfo = Line(panel, "GoPurchaseInfoContainer", "PRICE", -190.0f);
    r.ImgPurchasePriceIcon = Screen::Disc(purchaseInfo, {.name = "ImgPurchasePriceIcon",
                                                         .position = {120.0f, 0.0f},
                                                         .radius = 26.0f,
                                                         .color = Palette::COURT_GOLD});
    r.TxtPurchasePrice = Screen::Bordered(
        purchaseInfo,
        {.name = "TxtPurchasePrice", .position = {230.0f, 0.0f}, .size = {180.0f, 56.0f}, .fontSize = 46.0f});
    r.GoPurchaseInfoContainer = &purchaseInfo;
    r.BtnPurchase = Widgets::ToggledButton(panel, {.name = "BtnPurchase",
                                                   .position = {RIGHT_X, -320.0f},
                                                   .size = {320.0f, 110.0f},
                                                   .color = Palette::GREEN,
                                                   .text = "BUY"});

    // Shares its place with the price line, as Upgrade does with Buy, so one pair must be hidden
    // while the other shows.
    SceneObject& upgradeTo = Line(panel, "GoUpgradeToLevelContainer", "UPGRADE TO LEVEL", -190.0f);
    r.TxtUpgradeToLevel = Screen::Bordered(upgradeTo, {.name = "TxtUpgradeToLevel",
                                                       .position = {250.0f, 0.0f},
                                                       .size = {100.0f, 56.0f},
                                                       .fontSize = 48.0f,
                                                       .color = Palette::COURT_GOLD});
    r.GoUpgradeToLevelContainer = &upgradeTo;
    r.BtnUpgrade = Widgets::ToggledButton(panel, {.name = "BtnUpgrade",
                                                  .position = {RIGHT_X, -320.0f},
                                                  .size = {320.0f, 110.0f},
                                                  .color = Palette::GREEN,
                                                  .text = "UPGRADE"});
    // A child of the Upgrade button, so it disappears with the button yet can be hidden alone. Its
    // y of -80 is relative to the button: -400 in the panel, covering -425 to -375, right under
    // the button's lower edge at -375.
    SceneObject& upgradable =
        Screen::Rect(r.BtnUpgrade->Object(),
                     {.name = "GoUpgradableContainer", .position = {0.0f, -80.0f}, .size = {260.0f, 50.0f}})
            ->Object();
    Screen::Disc(
        upgradable,
        {.name = "ImgCoin", .position = {-70.0f, 0.0f}, .radius = 20.0f, .color = Palette::COURT_GOLD});
    r.TxtUpgradePrice = Screen::Bordered(
        upgradable,
        {.name = "TxtUpgradePrice", .position = {25.0f, 0.0f}, .size = {160.0f, 46.0f}, .fontSize = 38.0f});
    r.GoUpgradableContainer = &upgradable;

    SceneObject& locked = Screen::Rect(panel, {.name = "GoLockedInfoContainer",
                                               .position = {RIGHT_X, -250.0f},
                                               .size = {700.0f, 260.0f}})
                              ->Object();
    r.TxtLockedInfo =
        Screen::Bordered(locked, {.name = "TxtLockedInfo", .size = {700.0f, 250.0f}, .fontSize = 40.0f});
    r.TxtLockedInfo->SetRichText(true);
    r.GoLockedInfoContainer = &locked;
    r.GoMaxedInfoContainer = &Line(panel, "GoMaxedInfoContainer", "MAXIMUM LEVEL REACHED", -250.0f);

    r.CoinBarView = Widgets::CoinBar(panel, {10.0f, 420.0f});
    r.GemBarView = Widgets::GemBar(panel, {370.0f, 420.0f});
    r.BtnHide = Screen::Button(panel, {.name = "BtnHide",
                                       .position = {640.0f, 430.0f},
                                       .size = {90.0f, 90.0f},
                                       .color = Palette::ALERT,
                                       .text = "X"});
    r.GoWaitingResponse = &Widgets::Waiting(panel, "GoWaitingResponse");

    // Added once the tree is finished and given a copy of r, so a reference filled in after this
    // point would not reach the popup. The copy holds plain pointers into the tree and owns none
    // of the objects.
    auto* popup = root.AddBehaviour<DefaultCharacterInfoPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate DefaultCharacterInfoPopup::TEMPLATE{DefaultCharacterInfoPopup::POPUP_NAME,
                                                                      &BuildDefaultCharacterInfoPopup};

}  // namespace Tessaly::Swishvale::Characters
