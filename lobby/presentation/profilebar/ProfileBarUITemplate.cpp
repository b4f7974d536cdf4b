#include <string>

#include "lobby/presentation/profilebar/CoinBarUI.h"
#include "lobby/presentation/profilebar/ConnectBarUI.h"
#include "lobby/presentation/profilebar/CrownBarUI.h"
#include "lobby/presentation/profilebar/DailyRewardsBarUI.h"
#include "lobby/presentation/profilebar/GemBarUI.h"
#include "lobby/presentation/profilebar/NewsletterBarUI.h"
#include "lobby/presentation/profilebar/ProfileBarUI.h"
#include "lobby/presentation/profilebar/RingBarUI.h"
#include "lobby/presentation/profilebar/WinStreakBarUI.h"
#include "lobby/presentation/profilebar/XpBarUI.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The strip along the top of the lobby's 1920 x 1080 canvas (origin at the centre), one row
// at y = +475. From the left: the store's back button, level and avatar, coins, gems, crowns,
// rings and the win streak, packed left to right by a layout group so the bars shown sit side
// by side; the daily-rewards, news and connect buttons keep their places at the right end.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr float ROW_Y = 475.0f;
constexpr Vec2 ROW_SIZE{1880.0f, 96.0f};
constexpr float ROW_SPACING = 20.0f;
constexpr float BAR_HEIGHT = 80.0f;
constexpr Vec2 RIGHT{1.0f, 0.5f};
// The currency colours of the match-end screen's bars.
constexpr Color COIN = Color::FromBytes(255, 204, 51);
constexpr Color COIN_FACE = Color::FromBytes(230, 160, 20);
constexpr Color GEM = Color::FromBytes(90, 220, 255);
constexpr Color BADGE = Color::FromBytes(232, 62, 11);

// A bar of the packed row: an empty rect of its width; the strip shows and hides it as one.
SceneObject& RowBar(SceneObject& root, const char* name, float width, float height = BAR_HEIGHT) {
    SceneObject& bar = Screen::Rect(root, name, {0.0f, 0.0f}, {width, height})->Object();
    bar.SetActive(false);
    return bar;
}

// A bar at its own place from the strip's right end; the layout group leaves it there.
SceneObject& RightBar(SceneObject& root, const char* name, float fromRight, float width) {
    SceneObject& bar = Screen::Rect(root, name, {-fromRight, 0.0f}, {width, BAR_HEIGHT}, RIGHT)->Object();
    bar.AddBehaviour<Platform::LayoutElement>()->SetIgnoreLayout(true);
    bar.SetActive(false);
    return bar;
}

// The dark plate behind a bar without a button.
void Plate(SceneObject& bar, Vec2 size) {
    Screen::Box(bar, "ImgBgShadow", {6.0f, -8.0f}, size, Palette::SHADOW);
    Screen::Box(bar, "ImgBg", {0.0f, 0.0f}, size, Palette::NIGHT_LIGHT);
}


// The "+" at a currency bar's right end: the bar leads to the store.
SceneObject& PlusMarker(SceneObject& bar, float width) {
    SceneObject& plus =
        Screen::Box(bar, "ImgPlus", {width / 2.0f - 30.0f, 0.0f}, {44.0f, 44.0f}, Palette::GREEN)->Object();
    Screen::Label(plus, "Label", "+", 40.0f, Palette::CREAM, TextAlign::Center);
    return plus;
}

XpBarUI* BuildXpBar(SceneObject& root) {
    constexpr Vec2 SIZE{440.0f, 90.0f};
    SceneObject& bar = RowBar(root, XpBarUI::OBJECT_NAME, SIZE.x, SIZE.y);
    XpBarUI::SceneReferences r;
    r.BtnProfile =
        Screen::Button(bar, "BtnProfile", {0.0f, 0.0f}, SIZE, Palette::NIGHT_LIGHT, "", Palette::CREAM);
    // The template's avatar until the equipped character's picture is put in.
    r.ImgCharacter = Screen::Disc(bar, "ImgCharacter", {-175.0f, 0.0f}, 38.0f, Palette::MIST);
    Screen::Box(bar, "ImgLevel", {-100.0f, 0.0f}, {54.0f, 54.0f}, Palette::ORANGE, 45.0f);
    r.TxtLevel =
        Screen::Bordered(bar, "TxtLevel", {-100.0f, 0.0f}, {70.0f, 56.0f}, "1", 36.0f, Palette::CREAM);
    r.XpSlider = Screen::ProgressSlider(bar, "XpSlider", {80.0f, 0.0f}, {250.0f, 40.0f}, Palette::ORANGE);
    r.TxtXpProgress =
        Screen::Bordered(bar, "TxtXpProgress", {80.0f, 0.0f}, {250.0f, 40.0f}, "0/0", 30.0f, Palette::CREAM);
    auto* view = bar.AddBehaviour<XpBarUI>();
    view->SetSceneReferences(r);
    return view;
}

CoinBarUI* BuildCoinBar(SceneObject& root) {
    constexpr Vec2 SIZE{290.0f, BAR_HEIGHT};
    SceneObject& bar = RowBar(root, CoinBarUI::OBJECT_NAME, SIZE.x);
    CoinBarUI::SceneReferences r;
    r.BtnCoin = Screen::Button(bar, "BtnCoin", {0.0f, 0.0f}, SIZE, Palette::NIGHT_LIGHT, "", Palette::CREAM);
    SceneObject& coin = Screen::Disc(bar, "ImgCoin", {-102.0f, 0.0f}, 30.0f, COIN)->Object();
    Screen::Disc(coin, "ImgCoinFace", {0.0f, 0.0f}, 20.0f, COIN_FACE);
    r.ImgCoin = &coin;
    r.TxtSoftCurrency =
        Screen::Bordered(bar, "TxtSoftCurrency", {0.0f, 0.0f}, {160.0f, 60.0f}, "0", 40.0f, Palette::CREAM);
    r.ImgPlus = &PlusMarker(bar, SIZE.x);
    auto* view = bar.AddBehaviour<CoinBarUI>();
    view->SetSceneReferences(r);
    return view;
}

GemBarUI* BuildGemBar(SceneObject& root) {
    constexpr Vec2 SIZE{290.0f, BAR_HEIGHT};
    SceneObject& bar = RowBar(root, GemBarUI::OBJECT_NAME, SIZE.x);
    GemBarUI::SceneReferences r;
    r.BtnGem = Screen::Button(bar, "BtnGem", {0.0f, 0.0f}, SIZE, Palette::NIGHT_LIGHT, "", Palette::CREAM);
    r.ImgGem = &Screen::Box(bar, "ImgGem", {-102.0f, 0.0f}, {42.0f, 42.0f}, GEM, 45.0f)->Object();
    r.TxtGem = Screen::Bordered(bar, "TxtGem", {0.0f, 0.0f}, {160.0f, 60.0f}, "0", 40.0f, Palette::CREAM);
    r.ImgPlus = &PlusMarker(bar, SIZE.x);
    auto* view = bar.AddBehaviour<GemBarUI>();
    view->SetSceneReferences(r);
    return view;
}

// A counter bar: its plate, an icon place at the left and the value beside it.
Components::UI::BorderedTextUIComponent* CounterText(SceneObject& bar, const char* name, float width) {
    Plate(bar, {width, BAR_HEIGHT});
    return Screen::Bordered(bar, name, {25.0f, 0.0f}, {width - 90.0f, 60.0f}, "0", 40.0f, Palette::CREAM);
}

CrownBarUI* BuildCrownBar(SceneObject& root) {
    constexpr float WIDTH = 220.0f;
    SceneObject& bar = RowBar(root, CrownBarUI::OBJECT_NAME, WIDTH);
    CrownBarUI::SceneReferences r;
    r.TxtCrown = CounterText(bar, "TxtCrown", WIDTH);
    SceneObject& crown = Screen::Rect(bar, "ImgCrown", {-70.0f, 0.0f}, {60.0f, 60.0f})->Object();
    Screen::Box(crown, "Base", {0.0f, -10.0f}, {54.0f, 22.0f}, COIN);
    for (int i = 0; i < 3; ++i)
        Screen::Box(crown, ("Point" + std::to_string(i)).c_str(),
                    {-18.0f + 18.0f * static_cast<float>(i), 6.0f}, {16.0f, 16.0f}, COIN, 45.0f);
    auto* view = bar.AddBehaviour<CrownBarUI>();
    view->SetSceneReferences(r);
    return view;
}

RingBarUI* BuildRingBar(SceneObject& root) {
    constexpr float WIDTH = 220.0f;
    SceneObject& bar = RowBar(root, RingBarUI::OBJECT_NAME, WIDTH);
    RingBarUI::SceneReferences r;
    r.TxtRing = CounterText(bar, "TxtRing", WIDTH);
    SceneObject& ring = Screen::Disc(bar, "ImgRing", {-70.0f, 0.0f}, 26.0f, Palette::ORANGE)->Object();
    Screen::Disc(ring, "ImgRingHole", {0.0f, 0.0f}, 15.0f, Palette::NIGHT_LIGHT);
    auto* view = bar.AddBehaviour<RingBarUI>();
    view->SetSceneReferences(r);
    return view;
}

WinStreakBarUI* BuildWinStreakBar(SceneObject& root) {
    constexpr float WIDTH = 220.0f;
    SceneObject& bar = RowBar(root, WinStreakBarUI::OBJECT_NAME, WIDTH);
    WinStreakBarUI::SceneReferences r;
    r.TxtWinStreak = CounterText(bar, "TxtWinStreak", WIDTH);
    Screen::Box(bar, "ImgWinStreak", {-70.0f, 0.0f}, {38.0f, 38.0f}, Palette::ORANGE, 45.0f);
    auto* view = bar.AddBehaviour<WinStreakBarUI>();
    view->SetSceneReferences(r);
    return view;
}

NewsletterBarUI* BuildNewsletterBar(SceneObject& root) {
    constexpr Vec2 SIZE{190.0f, BAR_HEIGHT};
    SceneObject& bar = RightBar(root, NewsletterBarUI::OBJECT_NAME, 270.0f, SIZE.x);
    NewsletterBarUI::SceneReferences r;
    r.BtnNewsletter = Screen::Button(bar, "BtnNewsletter", {0.0f, 0.0f}, SIZE, Palette::NIGHT_LIGHT, "NEWS",
                                     Palette::CREAM);
    SceneObject& badge =
        Screen::Disc(bar, "NotificationContainer", {SIZE.x / 2.0f - 6.0f, SIZE.y / 2.0f - 6.0f}, 18.0f, BADGE)
            ->Object();
    r.TxtNotificationCount =
        Screen::Label(badge, "TxtNotificationCount", "", 26.0f, Palette::CREAM, TextAlign::Center);
    r.GoNotificationContainer = &badge;
    auto* view = bar.AddBehaviour<NewsletterBarUI>();
    view->SetSceneReferences(r);
    return view;
}

ConnectBarUI* BuildConnectBar(SceneObject& root) {
    constexpr Vec2 SIZE{250.0f, BAR_HEIGHT};
    SceneObject& bar = RightBar(root, ConnectBarUI::OBJECT_NAME, 0.0f, SIZE.x);
    ConnectBarUI::SceneReferences r;
    r.BtnConnect =
        Screen::Button(bar, "BtnConnect", {0.0f, 0.0f}, SIZE, Palette::GREEN, "CONNECT", Palette::CREAM);
    auto* view = bar.AddBehaviour<ConnectBarUI>();
    view->SetSceneReferences(r);
    return view;
}

DailyRewardsBarUI* BuildDailyRewardsBar(SceneObject& root) {
    constexpr Vec2 SIZE{190.0f, BAR_HEIGHT};
    SceneObject& bar = RightBar(root, DailyRewardsBarUI::OBJECT_NAME, 480.0f, SIZE.x);
    DailyRewardsBarUI::SceneReferences r;
    r.BtnDailyRewards =
        Screen::Button(bar, "BtnDailyRewards", {0.0f, 0.0f}, SIZE, Palette::ORANGE, "DAILY", Palette::NIGHT);
    auto* view = bar.AddBehaviour<DailyRewardsBarUI>();
    view->SetSceneReferences(r);
    return view;
}

}  // namespace

ProfileBarUI* ProfileBarUI::Build(Platform::SceneObject& parent) {
    SceneObject& root = Screen::Rect(parent, OBJECT_NAME, {0.0f, ROW_Y}, ROW_SIZE)->Object();
    auto* layout = root.AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(ROW_SPACING);
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleLeft);

    SceneReferences r;
    // In the row's order.
    SceneObject& back = RowBar(root, "BackButtonContainer", 160.0f, 90.0f);
    r.BackButtonContainer = &back;
    r.BtnBack = Screen::Button(back, "BtnBack", {0.0f, 0.0f}, {150.0f, BAR_HEIGHT}, Palette::ORANGE, "BACK",
                               Palette::NIGHT);
    r.XpBar = BuildXpBar(root);
    r.CoinBar = BuildCoinBar(root);
    r.GemBar = BuildGemBar(root);
    r.CrownBar = BuildCrownBar(root);
    r.RingBar = BuildRingBar(root);
    r.WinStreakBar = BuildWinStreakBar(root);
    r.DailyRewardsBar = BuildDailyRewardsBar(root);
    r.NewsletterBar = BuildNewsletterBar(root);
    r.ConnectBar = BuildConnectBar(root);

    root.SetActive(false);
    auto* strip = root.AddBehaviour<ProfileBarUI>();
    strip->SetSceneReferences(r);
    return strip;
}

}  // namespace Tessaly::Swishvale::Lobby
