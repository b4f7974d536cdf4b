/*
 * Builds the Home tab: first the backdrop, then the main container with its logo and buttons, then
 * the sub-screens beside that container. Pointers to what was placed are gathered in one
 * SceneReferences value and handed to the HomeMenuView behaviour at the end. A view that cannot be
 * placed leaves a null pointer there and the build goes on, so users of the view have to test what
 * they get.
 */
#include <string>

#include "boxes/presentation/area/BoxAreaView.h"
#include "characters/presentation/CharacterMenu.h"
#include "characters/presentation/HomeMenuCharacterButton.h"
#include "events/presentation/eventsmenu/EventsMenuButtonViews.h"
#include "events/presentation/eventsmenu/EventsMenuView.h"
#include "events/presentation/leaderboard/HomeMenuRankingButtonView.h"
#include "events/presentation/leaderboard/LeaderboardMenuView.h"
#include "freetv/presentation/dailyrewards/HomeMenuDailyRewardsButtonView.h"
#include "lobby/presentation/home/HomeMenuOfferButtonView.h"
#include "lobby/presentation/home/HomeMenuView.h"
#include "lobby/presentation/playarea/PlayAreaMenuView.h"
#include "passes/presentation/HomeMenuSeasonPassButtonView.h"
#include "passes/presentation/SeasonPassMenuView.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"
#include "ui/screens/ScreenPartRegistry.h"

// The Home tab on the lobby's 1920 x 1080 canvas: the backdrop behind all of Home's screens
// (a night sky darkening towards the floor, the top of a centre circle showing at the bottom),
// the main screen with the game's title in the upper half and the box slots in a row across
// its middle, and the play area over the same space. Both screens start hidden until the controller shows
// one.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr int BACKDROP_BANDS = 12;
// 1080 / 12 gives bands 90 units high.
constexpr float BAND_HEIGHT = 1080.0f / BACKDROP_BANDS;
// Wider than any screen shape, so the bands reach both sides.
constexpr float BAND_WIDTH = 4000.0f;

void BuildBackdrop(SceneObject& root) {
    SceneObject& backdrop = Screen::Fill(root, "Image_Lobby_Background");
    Screen::Cover(backdrop, {.name = "ImgBase", .color = Palette::NIGHT, .blocking = false});
    for (int band = 0; band < BACKDROP_BANDS; ++band) {
        // Dividing by one less than the band count makes t run from exactly 0 to exactly 1: band 0
        // has the pure light colour and band 11 the pure night colour.
        const float t = static_cast<float>(band) / (BACKDROP_BANDS - 1);
        // This is the band's centre, measured from the canvas middle: band 0 lies at 540 - 45 =
        // 495 and band 11 at 540 - 1035 = -495. The bands are made one unit taller than their
        // spacing, so neighbours overlap and no gap shows between them.
        const float y = 540.0f - BAND_HEIGHT * (band + 0.5f);
        Screen::Box(backdrop, {.name = "ImgBand" + std::to_string(band),
                               .position = {0.0f, y},
                               .size = {BAND_WIDTH, BAND_HEIGHT + 1.0f},
                               .color = Platform::Color::Lerp(Palette::NIGHT_LIGHT, Palette::NIGHT, t)});
    }
    // With its centre at -760 and a radius of 560 the disc's top is at -200, while the canvas ends
    // at -540, so just the upper part is in view.
    Screen::Disc(backdrop, {.name = "ImgCourtCircle",
                            .position = {0.0f, -760.0f},
                            .radius = 560.0f,
                            .color = Palette::ORANGE_DARK.WithAlpha(0.35f)});
    // Laid over the larger disc, this one covers its inside and leaves a ring 560 - 520 = 40 units
    // wide. It has to come second, or the larger disc would tint it.
    Screen::Disc(backdrop, {.name = "ImgCourtCircleInner",
                            .position = {0.0f, -760.0f},
                            .radius = 520.0f,
                            .color = Palette::NIGHT});
}

void BuildHomeMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    HomeMenuView::SceneReferences r;
    BuildBackdrop(root);

    // The container gathers the logo and the home buttons, so the main screen can be shown or
    // hidden with one switch.
    SceneObject& main = Screen::Fill(root, HomeMenuView::MAIN_CONTAINER);
    r.MainContainer = &main;
    SceneObject& logo =
        Screen::Rect(main, {.name = "Logo", .position = {0.0f, 250.0f}, .size = {1500.0f, 220.0f}})->Object();
    // The ball spans -700 to -540 across the logo, and the title's box, 1200 wide around 60,
    // starts at -540. Moving or resizing one of them makes them overlap or drift apart.
    Screen::Ball(logo, {.name = "LogoBall", .position = {-620.0f, 10.0f}, .radius = 80.0f});
    Screen::Bordered(logo, {.name = "TxtTitle",
                            .position = {60.0f, 0.0f},
                            .size = {1200.0f, 200.0f},
                            .text = "SWISHVALE",
                            .fontSize = 170.0f,
                            .color = Palette::ORANGE});
    r.BoxAreaView = Mvc::MvcFactory::Instance().PlaceView<BoxAreaView>(main);
    if (r.BoxAreaView) r.BoxAreaView->Object().SetActive(false);
    // Unlike the views placed around it, this one is not switched off here, so hiding it rests on
    // the container's own switch.
    r.OfferButtonView = Mvc::MvcFactory::Instance().PlaceView<HomeMenuOfferButtonView>(main);
    r.SeasonPassButtonView =
        Mvc::MvcFactory::Instance().PlaceView<Passes::HomeMenuSeasonPassButtonView>(main);
    if (r.SeasonPassButtonView) r.SeasonPassButtonView->Object().SetActive(false);
    r.CharacterButtonView =
        Mvc::MvcFactory::Instance().PlaceView<Presentation::HomeMenuCharacterButtonView>(main);
    if (r.CharacterButtonView) r.CharacterButtonView->Object().SetActive(false);
    r.DailyRewardsButtonView =
        Mvc::MvcFactory::Instance().PlaceView<FreeTV::HomeMenuDailyRewardsButtonView>(main);
    if (r.DailyRewardsButtonView) r.DailyRewardsButtonView->Object().SetActive(false);
    r.RankingButtonView = Mvc::MvcFactory::Instance().PlaceView<Events::HomeMenuRankingButtonView>(main);
    if (r.RankingButtonView) r.RankingButtonView->Object().SetActive(false);
    r.EventsButtonView = Mvc::MvcFactory::Instance().PlaceView<Events::HomeMenuEventsButtonView>(main);
    if (r.EventsButtonView) r.EventsButtonView->Object().SetActive(false);
    // The other features' buttons (the card features'), hidden.
    r.Parts = Tessaly::UI::ScreenPartRegistry::Declared().PlaceAll({root, main},
                                                                   Tessaly::UI::ScreenPlace::HomeMainScreen);
    // The container itself is switched off once it is filled. The buttons switched off above keep
    // their own flags, so showing the container does not by itself reveal them.
    main.SetActive(false);

    // The sub-screens are children of the root and not of the main container, so one of them can
    // be shown while the container is hidden.
    r.PlayAreaMenuView = Mvc::MvcFactory::Instance().PlaceView<PlayAreaMenuView>(root);
    if (r.PlayAreaMenuView) r.PlayAreaMenuView->Object().SetActive(false);
    r.CharacterMenuView = Mvc::MvcFactory::Instance().PlaceView<Presentation::CharacterMenuView>(root);
    if (r.CharacterMenuView) r.CharacterMenuView->Object().SetActive(false);
    r.EventsMenuView = Mvc::MvcFactory::Instance().PlaceView<Events::EventsMenuView>(root);
    if (r.EventsMenuView) r.EventsMenuView->Object().SetActive(false);
    r.SeasonPassMenuView = Mvc::MvcFactory::Instance().PlaceView<Passes::SeasonPassMenuView>(root);
    if (r.SeasonPassMenuView) r.SeasonPassMenuView->Object().SetActive(false);
    r.LeaderboardMenuView = Mvc::MvcFactory::Instance().PlaceView<Events::LeaderboardMenuView>(root);
    if (r.LeaderboardMenuView) r.LeaderboardMenuView->Object().SetActive(false);
    // The behaviour is added after the placing is finished, so it gets the complete set of
    // references in one step.
    root.AddBehaviour<HomeMenuView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate HomeMenuView::TEMPLATE{"HomeMenuView", &BuildHomeMenuView};

}  // namespace Tessaly::Swishvale::Lobby
