#include <memory>
#include <string>

#include "lobby/presentation/menubar/MenuBarUI.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The bottom bar on the 1920 x 1080 canvas: a dark strip across the bottom edge and the row
// of buttons over it, laid out left to right by the row's horizontal layout. Each button is a
// rounded face with its icon; the selected tab adds its name under the icon and an orange
// glow along its top. The Play button, in its own slot in the middle, is the big orange one
// and stands out above the strip.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using BorderedText = Components::UI::BorderedTextUIComponent;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr float BAR_Y = -470.0f;
constexpr Vec2 BAR_SIZE{1920.0f, 150.0f};
constexpr Vec2 ROW_SIZE{1900.0f, 150.0f};
constexpr Vec2 BUTTON_SIZE{190.0f, 124.0f};
constexpr float CORNER = 22.0f;
constexpr Vec2 PLAY_SLOT_SIZE{300.0f, 150.0f};
constexpr Vec2 PLAY_SIZE{280.0f, 150.0f};
constexpr const char* REST_STATE = "Rest";
// Where the badges sit on a button: its top-right corner.
constexpr Vec2 BADGE_POSITION{BUTTON_SIZE.x * 0.5f - 18.0f, BUTTON_SIZE.y * 0.5f - 14.0f};

// A rounded rectangle of `size`: two crossing bars and a disc in each corner.
void RoundedFace(SceneObject& parent, Vec2 size, Platform::Color color) {
    SceneObject& face = Screen::Fill(parent, "Face");
    Screen::Box(face, {.name = "Wide", .size = {size.x, size.y - 2.0f * CORNER}, .color = color});
    Screen::Box(face, {.name = "Tall", .size = {size.x - 2.0f * CORNER, size.y}, .color = color});
    const float x = size.x * 0.5f - CORNER;
    const float y = size.y * 0.5f - CORNER;
    Screen::Disc(face, {.name = "CornerTL", .position = {-x, y}, .radius = CORNER, .color = color});
    Screen::Disc(face, {.name = "CornerTR", .position = {x, y}, .radius = CORNER, .color = color});
    Screen::Disc(face, {.name = "CornerBL", .position = {-x, -y}, .radius = CORNER, .color = color});
    Screen::Disc(face, {.name = "CornerBR", .position = {x, -y}, .radius = CORNER, .color = color});
    // Drawn first, under the icon and the badges.
    face.SetAsFirstSibling();
}

// A small round badge at the button's corner with a short text (named `labelName`).
SceneObject& Badge(SceneObject& button, const char* name, Platform::Color color, const char* text,
                   float fontSize, const char* labelName = "Text") {
    SceneObject& badge =
        Screen::Disc(button, {.name = name, .position = BADGE_POSITION, .radius = 22.0f, .color = color})
            ->Object();
    Screen::Label(badge, {.name = labelName, .text = text, .fontSize = fontSize});
    return badge;
}

// A button whose own press hides it (Play closes its slot, Shop opens the store over the bar)
// is hidden halfway through its squeeze; its resting state puts it back at full size when it
// shows again.
void RestAtFullSize(UI::Controls::KButton& button) {
    auto* animator = button.Object().Get<Platform::AnimationPlayer>();
    auto rest = std::make_shared<Platform::AnimationClip>(REST_STATE, 0.0f);
    rest->AddFloatCurve("", Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f}}),
                        Platform::AnimationClip::UniformScale());
    animator->AddState(REST_STATE, rest);
    animator->SetDefaultState(REST_STATE);
}

// A KButton with a rounded face: its own image is a clear hit area over the whole rect. It
// has no shadow: the row lays out every child, so a shadow would take a slot of its own.
UI::Controls::KButton* RoundedButton(SceneObject& parent, const char* name, Vec2 size, Platform::Color color,
                                     const char* label, Platform::Color labelColor) {
    UI::Controls::KButton* button = Screen::Button(parent, {.name = name,
                                                            .size = size,
                                                            .color = Platform::Color::Clear(),
                                                            .text = label,
                                                            .textColor = labelColor});
    if (SceneObject* shadow = parent.FindChild(std::string(name) + "Shadow")) {
        shadow->SetActive(false);
        SceneObject::Destroy(shadow);
    }
    RoundedFace(button->Object(), size, color);
    return button;
}

struct MenuButtonParts {
    UI::Controls::KButton* Button = nullptr;
    BorderedText* Label = nullptr;
    SceneObject* Glow = nullptr;
};

// One button of the row: a transparent hit area the size of the face, the rounded face, the
// icon, the tab's name under it ("TxtLabel") and, for a tab, the glow ("Glow"), both hidden.
MenuButtonParts MenuButton(SceneObject& row, const char* name, const char* icon, const char* label,
                           bool withGlow = true) {
    MenuButtonParts parts;
    parts.Button = RoundedButton(row, name, BUTTON_SIZE, Palette::NIGHT_LIGHT, icon, Palette::CREAM);
    SceneObject& button = parts.Button->Object();
    if (SceneObject* glyph = button.FindChild("Label"))
        Platform::RectTransform::Of(*glyph).SetAnchoredPosition({0.0f, 14.0f});

    if (withGlow) {
        parts.Glow = &Screen::Box(button, {.name = "Glow",
                                           .position = {0.0f, BUTTON_SIZE.y * 0.5f - 5.0f},
                                           .size = {BUTTON_SIZE.x - 2.0f * CORNER, 10.0f}})
                          ->Object();
        parts.Glow->SetActive(false);
    }
    parts.Label = Screen::Bordered(button, {.name = "TxtLabel",
                                            .position = {0.0f, -40.0f},
                                            .size = {BUTTON_SIZE.x, 36.0f},
                                            .text = label,
                                            .fontSize = 26.0f,
                                            .color = Palette::ORANGE});
    parts.Label->Object().SetActive(false);
    return parts;
}

}  // namespace

MenuBarUI* MenuBarUI::Build(SceneObject& parent) {
    SceneObject& root = Platform::RectTransform::Create(parent, OBJECT_NAME)->Object();
    Platform::RectTransform::Of(root).Stretch();
    SceneReferences r;

    SceneObject& background = Screen::Box(root, {.name = "ContainerBackground",
                                                 .position = {0.0f, BAR_Y},
                                                 .size = BAR_SIZE,
                                                 .color = Palette::NIGHT})
                                  ->Object();
    Screen::Box(background, {.name = "TopEdge",
                             .position = {0.0f, BAR_SIZE.y * 0.5f - 2.0f},
                             .size = {BAR_SIZE.x, 4.0f},
                             .color = Palette::ORANGE_DARK});
    r.ContainerBackground = &background;

    SceneObject& content =
        Screen::Rect(root, {.name = "ContainerContent", .position = {0.0f, BAR_Y}, .size = ROW_SIZE})
            ->Object();
    auto* layout = content.AddBehaviour<Platform::HorizontalLayoutGroup>();
    // The buttons keep their sizes; their cells share the row's width.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(true, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleCenter);
    layout->SetSpacing(SPACING_WITH_PLAY);
    r.ContainerContent = &content;

    MenuButtonParts home = MenuButton(content, "Btn_MenuBar_Home", "\u2302", "HOME");
    r.BtnHomeMenu = home.Button;
    r.TxtHomeButton = home.Label;
    r.GoHomeGlow = home.Glow;

    MenuButtonParts ranking = MenuButton(content, "Btn_MenuBar_Ranking", "\u2605", "RANKING");
    r.BtnRanking = ranking.Button;
    r.TxtRankingButton = ranking.Label;
    r.GoRankingGlow = ranking.Glow;

    SceneObject& playSlot =
        Screen::Rect(content, {.name = "PlayButtonContainer", .size = PLAY_SLOT_SIZE})->Object();
    r.GoPlayButtonContainer = &playSlot;
    r.BtnPlay =
        RoundedButton(playSlot, "Btn_MenuBar_Play", PLAY_SIZE, Palette::ORANGE, "PLAY", Palette::NIGHT);
    // Standing out above the strip.
    Platform::RectTransform::Of(r.BtnPlay->Object()).SetAnchoredPosition({0.0f, 20.0f});
    RestAtFullSize(*r.BtnPlay);

    MenuButtonParts cards = MenuButton(content, "Btn_MenuBar_Cards", "\u2660", "CARDS");
    r.BtnCards = cards.Button;
    r.TxtCardsButton = cards.Label;
    r.GoCardsGlow = cards.Glow;
    SceneObject& newBadge = Badge(cards.Button->Object(), "NewIndicator", Palette::ALERT, "NEW", 13.0f);
    newBadge.SetActive(false);
    r.GoCardsNewIndicatorContainer = &newBadge;

    MenuButtonParts freeTv = MenuButton(content, "Btn_MenuBar_FreeTv", "\u25B6", "FREE TV");
    r.BtnFreeTv = freeTv.Button;
    r.TxtFreeTvButton = freeTv.Label;
    r.GoFreeTvGlow = freeTv.Glow;
    SceneObject& counter = Badge(freeTv.Button->Object(), "NotificationBadge", Palette::ALERT, "0", 24.0f,
                                 "TxtNotificationAmount");
    r.TxtNotificationAmount = counter.FindChild("TxtNotificationAmount")->Get<Platform::Text>();

    MenuButtonParts settings = MenuButton(content, "Btn_MenuBar_Settings", "\u2699", "SETTINGS");
    r.BtnSettings = settings.Button;
    r.TxtSettingsButton = settings.Label;
    r.GoSettingsGlow = settings.Glow;

    MenuButtonParts shop = MenuButton(content, "Btn_MenuBar_Shop", "$", "SHOP");
    r.BtnShop = shop.Button;
    r.TxtStoreButton = shop.Label;
    r.GoStoreGlow = shop.Glow;
    RestAtFullSize(*shop.Button);
    SceneObject& shopButton = shop.Button->Object();
    // The lock: a dark face over the icon with a padlock on it.
    SceneObject& lock = Screen::Fill(shopButton, "ShopLock");
    RoundedFace(lock, BUTTON_SIZE, Palette::PANEL);
    Screen::Disc(lock,
                 {.name = "Shackle", .position = {0.0f, 26.0f}, .radius = 18.0f, .color = Palette::MIST});
    Screen::Disc(
        lock, {.name = "ShackleHole", .position = {0.0f, 26.0f}, .radius = 10.0f, .color = Palette::NIGHT});
    Screen::Box(lock,
                {.name = "Body", .position = {0.0f, 8.0f}, .size = {48.0f, 36.0f}, .color = Palette::MIST});
    r.GoShopLock = &lock;
    Platform::Image* spinner =
        Screen::Disc(shopButton, {.name = "ShopLoadingIcon", .position = {0.0f, -36.0f}, .radius = 14.0f});
    spinner->SetFillAmount(0.75f);
    r.GoShopButtonLoadingIcon = &spinner->Object();
    SceneObject& freeBadge = Badge(shopButton, "ShopFreeIndicator", Palette::GREEN, "FREE", 13.0f);
    freeBadge.SetActive(false);
    r.GoShopFreeIndicatorContainer = &freeBadge;

    // No glow: the Missions button opens a popup, never a tab.
    MenuButtonParts missions = MenuButton(content, "Btn_MenuBar_Missions", "\u2714", "MISSIONS", false);
    r.BtnMissions = missions.Button;
    r.TxtMissionsButton = missions.Label;
    SceneObject& missionsButton = missions.Button->Object();
    SceneObject& claimBadge = Badge(missionsButton, "MissionsClaimIndicator", Palette::ALERT, "!", 26.0f);
    claimBadge.SetActive(false);
    r.GoMissionsClaimIndicatorContainer = &claimBadge;
    r.TxtMissionInfo = Screen::Bordered(missionsButton, {.name = "TxtMissionInfo",
                                                         .position = {0.0f, -40.0f},
                                                         .size = {BUTTON_SIZE.x, 36.0f},
                                                         .text = "0/0",
                                                         .fontSize = 26.0f,
                                                         .color = Palette::ORANGE});
    r.TxtMissionInfo->Object().SetActive(false);

    root.SetActive(false);
    auto* bar = root.AddBehaviour<MenuBarUI>();
    bar->SetSceneReferences(r);
    return bar;
}

}  // namespace Tessaly::Swishvale::Lobby
