/*
 * Builds the strip's scene objects in code and ties them to their view classes. Build creates the
 * root row, calls one builder per bar and collects the returned views in the strip's
 * SceneReferences. Each builder makes an inactive bar object, adds its widgets, gathers the
 * pointers its view needs in a local SceneReferences and hands them over once the view is added.
 * Row bars are placed by the layout group, while right-end bars opt out of it and carry their own
 * position.
 */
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

// The canvas reaches 540 above its centre. A row 96 high centred at 475 spans 427 to 523, which
// leaves 17 free above it.
constexpr float ROW_Y = 475.0f;
// 1880 of the canvas's 1920 units, so 20 stay free at either side.
constexpr Vec2 ROW_SIZE{1880.0f, 96.0f};
// With xp, coins and gems shown, the packed part is 440 + 20 + 290 + 20 + 290 = 1060 wide.
constexpr float ROW_SPACING = 20.0f;
constexpr float BAR_HEIGHT = 80.0f;
// The middle of the parent's right edge, as fractions of its width and height.
constexpr Vec2 RIGHT{1.0f, 0.5f};
// The currency colours of the match-end screen's bars.
constexpr Color COIN = Color::FromBytes(255, 204, 51);
// Fills a smaller disc on top of COIN, so the coin icon gets a brighter rim.
constexpr Color COIN_FACE = Color::FromBytes(230, 160, 20);
constexpr Color GEM = Color::FromBytes(90, 220, 255);
constexpr Color BADGE = Color::FromBytes(232, 62, 11);

// A bar of the packed row: an empty rect of its width; the strip shows and hides it as one.
SceneObject& RowBar(SceneObject& root, const char* name, float width, float height = BAR_HEIGHT) {
    // No position is given, because the layout group places the bar; only its size counts.
    SceneObject& bar = Screen::Rect(root, {.name = name, .size = {width, height}})->Object();
    // Bars start inactive and appear only when the strip shows them.
    bar.SetActive(false);
    return bar;
}

// A bar at its own place from the strip's right end; the layout group leaves it there.
SceneObject& RightBar(SceneObject& root, const char* name, float fromRight, float width) {
    // The distance is passed as a positive number and negated, since x grows to the right from the
    // anchor.
    SceneObject& bar =
        Screen::Rect(
            root,
            {.name = name, .position = {-fromRight, 0.0f}, .size = {width, BAR_HEIGHT}, .anchor = RIGHT})
            ->Object();
    // Without this the group would pack the bar into the left-hand row and override its position.
    bar.AddBehaviour<Platform::LayoutElement>()->SetIgnoreLayout(true);
    bar.SetActive(false);
    return bar;
}

// The dark plate behind a bar without a button.
void Plate(SceneObject& bar, Vec2 size) {
    // The same size as the plate but shifted 6 right and 8 down, so it shows as a shadow along two
    // edges. It is added first, to lie beneath ImgBg.
    Screen::Box(bar,
                {.name = "ImgBgShadow", .position = {6.0f, -8.0f}, .size = size, .color = Palette::SHADOW});
    Screen::Box(bar, {.name = "ImgBg", .size = size, .color = Palette::NIGHT_LIGHT});
}

// The "+" at a currency bar's right end: the bar leads to the store.
SceneObject& PlusMarker(SceneObject& bar, float width) {
    // Centred 30 in from the right edge. For a bar 290 wide that is x = 145 - 30 = 115, so the
    // marker ends at 137 and leaves 8 free.
    SceneObject& plus = Screen::Box(bar, {.name = "ImgPlus",
                                          .position = {width / 2.0f - 30.0f, 0.0f},
                                          .size = {44.0f, 44.0f},
                                          .color = Palette::GREEN})
                            ->Object();
    Screen::Label(plus, {.name = "Label", .text = "+"});
    return plus;
}

XpBarUI* BuildXpBar(SceneObject& root) {
    // Taller than BAR_HEIGHT but still within the 96 of the row. From the left, the avatar spans
    // -213 to -137, the level diamond about -138 to -62 and the slider -45 to 205, inside the
    // bar's -220 to 220.
    constexpr Vec2 SIZE{440.0f, 90.0f};
    SceneObject& bar = RowBar(root, XpBarUI::OBJECT_NAME, SIZE.x, SIZE.y);
    XpBarUI::SceneReferences r;
    r.BtnProfile = Screen::Button(bar, {.name = "BtnProfile", .size = SIZE, .color = Palette::NIGHT_LIGHT});
    // The template's avatar until the equipped character's picture is put in.
    r.ImgCharacter = Screen::Disc(
        bar, {.name = "ImgCharacter", .position = {-175.0f, 0.0f}, .radius = 38.0f, .color = Palette::MIST});
    // A 54 square turned by 45 degrees gives a diamond about 76 across; the level number is
    // centred on it.
    Screen::Box(bar,
                {.name = "ImgLevel", .position = {-100.0f, 0.0f}, .size = {54.0f, 54.0f}, .rotation = 45.0f});
    r.TxtLevel = Screen::Bordered(bar, {.name = "TxtLevel",
                                        .position = {-100.0f, 0.0f},
                                        .size = {70.0f, 56.0f},
                                        .text = "1",
                                        .fontSize = 36.0f});
    r.XpSlider =
        Screen::ProgressSlider(bar, {.name = "XpSlider", .position = {80.0f, 0.0f}, .size = {250.0f, 40.0f}});
    // Shares the slider's position and size, so the numbers lie over the progress fill. Moving one
    // means moving the other.
    r.TxtXpProgress = Screen::Bordered(bar, {.name = "TxtXpProgress",
                                             .position = {80.0f, 0.0f},
                                             .size = {250.0f, 40.0f},
                                             .text = "0/0",
                                             .fontSize = 30.0f});
    auto* view = bar.AddBehaviour<XpBarUI>();
    view->SetSceneReferences(r);
    return view;
}

CoinBarUI* BuildCoinBar(SceneObject& root) {
    constexpr Vec2 SIZE{290.0f, BAR_HEIGHT};
    SceneObject& bar = RowBar(root, CoinBarUI::OBJECT_NAME, SIZE.x);
    CoinBarUI::SceneReferences r;
    // The button has the full size of the bar and doubles as its background, so no Plate is
    // needed.
    r.BtnCoin = Screen::Button(bar, {.name = "BtnCoin", .size = SIZE, .color = Palette::NIGHT_LIGHT});
    SceneObject& coin =
        Screen::Disc(bar, {.name = "ImgCoin", .position = {-102.0f, 0.0f}, .radius = 30.0f, .color = COIN})
            ->Object();
    // A child of the coin disc, so it moves and hides together with it.
    Screen::Disc(coin, {.name = "ImgCoinFace", .radius = 20.0f, .color = COIN_FACE});
    r.ImgCoin = &coin;
    r.TxtSoftCurrency =
        Screen::Bordered(bar, {.name = "TxtSoftCurrency", .size = {160.0f, 60.0f}, .text = "0"});
    r.ImgPlus = &PlusMarker(bar, SIZE.x);
    auto* view = bar.AddBehaviour<CoinBarUI>();
    view->SetSceneReferences(r);
    return view;
}

GemBarUI* BuildGemBar(SceneObject& root) {
    constexpr Vec2 SIZE{290.0f, BAR_HEIGHT};
    SceneObject& bar = RowBar(root, GemBarUI::OBJECT_NAME, SIZE.x);
    GemBarUI::SceneReferences r;
    r.BtnGem = Screen::Button(bar, {.name = "BtnGem", .size = SIZE, .color = Palette::NIGHT_LIGHT});
    // Turned by 45 degrees, the 42 square is about 59 across, close to the coin icon's diameter of
    // 60.
    r.ImgGem = &Screen::Box(bar, {.name = "ImgGem",
                                  .position = {-102.0f, 0.0f},
                                  .size = {42.0f, 42.0f},
                                  .color = GEM,
                                  .rotation = 45.0f})
                    ->Object();
    r.TxtGem = Screen::Bordered(bar, {.name = "TxtGem", .size = {160.0f, 60.0f}, .text = "0"});
    r.ImgPlus = &PlusMarker(bar, SIZE.x);
    auto* view = bar.AddBehaviour<GemBarUI>();
    view->SetSceneReferences(r);
    return view;
}

// A counter bar: its plate, an icon place at the left and the value beside it.
Components::UI::BorderedTextUIComponent* CounterText(SceneObject& bar, const char* name, float width) {
    Plate(bar, {width, BAR_HEIGHT});
    // For a bar 220 wide the text box is 220 - 90 = 130 wide and centred at 25, so it runs from
    // -40 to 90. It starts where an icon place 60 wide centred at -70 ends, so changing the icon's
    // size or offset means changing these numbers too.
    return Screen::Bordered(
        bar, {.name = name, .position = {25.0f, 0.0f}, .size = {width - 90.0f, 60.0f}, .text = "0"});
}

CrownBarUI* BuildCrownBar(SceneObject& root) {
    constexpr float WIDTH = 220.0f;
    SceneObject& bar = RowBar(root, CrownBarUI::OBJECT_NAME, WIDTH);
    CrownBarUI::SceneReferences r;
    r.TxtCrown = CounterText(bar, "TxtCrown", WIDTH);
    SceneObject& crown =
        Screen::Rect(bar, {.name = "ImgCrown", .position = {-70.0f, 0.0f}, .size = {60.0f, 60.0f}})->Object();
    // The band of the crown; it covers y from -21 to 1, and the points below rise out of it.
    Screen::Box(crown, {.name = "Base", .position = {0.0f, -10.0f}, .size = {54.0f, 22.0f}, .color = COIN});
    // The points sit at -18 + 18 * i, that is at x = -18, 0 and 18. Each is a 16 square standing
    // on its corner, about 23 across, so neighbours overlap slightly and their lower tips run into
    // the band.
    for (int i = 0; i < 3; ++i)
        Screen::Box(crown, {.name = "Point" + std::to_string(i),
                            .position = {-18.0f + 18.0f * static_cast<float>(i), 6.0f},
                            .size = {16.0f, 16.0f},
                            .color = COIN,
                            .rotation = 45.0f});
    auto* view = bar.AddBehaviour<CrownBarUI>();
    view->SetSceneReferences(r);
    return view;
}

RingBarUI* BuildRingBar(SceneObject& root) {
    constexpr float WIDTH = 220.0f;
    SceneObject& bar = RowBar(root, RingBarUI::OBJECT_NAME, WIDTH);
    RingBarUI::SceneReferences r;
    r.TxtRing = CounterText(bar, "TxtRing", WIDTH);
    SceneObject& ring =
        Screen::Disc(bar, {.name = "ImgRing", .position = {-70.0f, 0.0f}, .radius = 26.0f})->Object();
    // Painted in the colour of the plate, so the disc looks like a ring 11 thick. If Plate changes
    // its colour, this has to follow.
    Screen::Disc(ring, {.name = "ImgRingHole", .radius = 15.0f, .color = Palette::NIGHT_LIGHT});
    auto* view = bar.AddBehaviour<RingBarUI>();
    view->SetSceneReferences(r);
    return view;
}

WinStreakBarUI* BuildWinStreakBar(SceneObject& root) {
    constexpr float WIDTH = 220.0f;
    SceneObject& bar = RowBar(root, WinStreakBarUI::OBJECT_NAME, WIDTH);
    WinStreakBarUI::SceneReferences r;
    r.TxtWinStreak = CounterText(bar, "TxtWinStreak", WIDTH);
    // Turned by 45 degrees, this is about 54 across and fits the icon place 60 wide that
    // CounterText leaves free.
    Screen::Box(
        bar, {.name = "ImgWinStreak", .position = {-70.0f, 0.0f}, .size = {38.0f, 38.0f}, .rotation = 45.0f});
    auto* view = bar.AddBehaviour<WinStreakBarUI>();
    view->SetSceneReferences(r);
    return view;
}

NewsletterBarUI* BuildNewsletterBar(SceneObject& root) {
    constexpr Vec2 SIZE{190.0f, BAR_HEIGHT};
    // 270 is the connect bar's width of 250 plus a gap of 20. The offset is fixed, so the button
    // stays put when the connect bar is hidden.
    SceneObject& bar = RightBar(root, NewsletterBarUI::OBJECT_NAME, 270.0f, SIZE.x);
    NewsletterBarUI::SceneReferences r;
    r.BtnNewsletter = Screen::Button(
        bar, {.name = "BtnNewsletter", .size = SIZE, .color = Palette::NIGHT_LIGHT, .text = "NEWS"});
    // Centred 6 inside the top right corner, at 95 - 6 = 89 and 40 - 6 = 34. With a radius of 18
    // the badge sticks out 12 beyond both edges.
    SceneObject& badge = Screen::Disc(bar, {.name = "NotificationContainer",
                                            .position = {SIZE.x / 2.0f - 6.0f, SIZE.y / 2.0f - 6.0f},
                                            .radius = 18.0f,
                                            .color = BADGE})
                             ->Object();
    // A child of the badge, so switching the container off hides the label with it.
    r.TxtNotificationCount = Screen::Label(badge, {.name = "TxtNotificationCount", .fontSize = 26.0f});
    r.GoNotificationContainer = &badge;
    auto* view = bar.AddBehaviour<NewsletterBarUI>();
    view->SetSceneReferences(r);
    return view;
}

ConnectBarUI* BuildConnectBar(SceneObject& root) {
    constexpr Vec2 SIZE{250.0f, BAR_HEIGHT};
    // A distance of 0 puts this bar at the very end of the strip; the offsets of the news and
    // daily-rewards bars are reckoned from its width.
    SceneObject& bar = RightBar(root, ConnectBarUI::OBJECT_NAME, 0.0f, SIZE.x);
    ConnectBarUI::SceneReferences r;
    r.BtnConnect =
        Screen::Button(bar, {.name = "BtnConnect", .size = SIZE, .color = Palette::GREEN, .text = "CONNECT"});
    auto* view = bar.AddBehaviour<ConnectBarUI>();
    view->SetSceneReferences(r);
    return view;
}

DailyRewardsBarUI* BuildDailyRewardsBar(SceneObject& root) {
    constexpr Vec2 SIZE{190.0f, BAR_HEIGHT};
    // 480 is the news bar's offset of 270 plus its width of 190 and a gap of 20. A wider news or
    // connect bar means raising this as well.
    SceneObject& bar = RightBar(root, DailyRewardsBarUI::OBJECT_NAME, 480.0f, SIZE.x);
    DailyRewardsBarUI::SceneReferences r;
    r.BtnDailyRewards = Screen::Button(
        bar, {.name = "BtnDailyRewards", .size = SIZE, .text = "DAILY", .textColor = Palette::NIGHT});
    auto* view = bar.AddBehaviour<DailyRewardsBarUI>();
    view->SetSceneReferences(r);
    return view;
}

}  // namespace

ProfileBarUI* ProfileBarUI::Build(Platform::SceneObject& parent) {
    SceneObject& root =
        Screen::Rect(parent, {.name = OBJECT_NAME, .position = {0.0f, ROW_Y}, .size = ROW_SIZE})->Object();
    auto* layout = root.AddBehaviour<Platform::HorizontalLayoutGroup>();
    layout->SetSpacing(ROW_SPACING);
    // The group neither resizes the bars nor spreads them out: they keep the sizes given in
    // RowBar, and spare width stays empty to the right.
    layout->SetControlChildSize(false, false);
    layout->SetForceExpand(false, false);
    layout->SetChildAlignment(Platform::Alignment::MiddleLeft);

    SceneReferences r;
    // In the row's order.
    SceneObject& back = RowBar(root, "BackButtonContainer", 160.0f, 90.0f);
    // Created first, so the back button leads the row; the group packs children in the order they
    // are created. In the store layout the row is 160 + 20 + 290 + 20 + 290 = 780 wide.
    r.BackButtonContainer = &back;
    r.BtnBack = Screen::Button(
        back, {.name = "BtnBack", .size = {150.0f, BAR_HEIGHT}, .text = "BACK", .textColor = Palette::NIGHT});
    r.XpBar = BuildXpBar(root);
    r.CoinBar = BuildCoinBar(root);
    r.GemBar = BuildGemBar(root);
    r.CrownBar = BuildCrownBar(root);
    r.RingBar = BuildRingBar(root);
    r.WinStreakBar = BuildWinStreakBar(root);
    // The three bars from here on ignore the layout group, so their place comes from their offsets
    // and not from this order.
    r.DailyRewardsBar = BuildDailyRewardsBar(root);
    r.NewsletterBar = BuildNewsletterBar(root);
    r.ConnectBar = BuildConnectBar(root);

    // Switched off before the strip's behaviour is added, just as each bar object is inactive
    // before it gets its view.
    root.SetActive(false);
    auto* strip = root.AddBehaviour<ProfileBarUI>();
    // The strip keeps its own copy of the pointers, so the local r may go out of scope.
    strip->SetSceneReferences(r);
    return strip;
}

}  // namespace Tessaly::Swishvale::Lobby
