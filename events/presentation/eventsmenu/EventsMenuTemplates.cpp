/*
 * Builds the object trees of the events screen, its four feature buttons and Home's events button,
 * and hands each view pointers to the parts it will drive. Building is nested: the screen's
 * builder asks MvcFactory to place the button views and the feature menus, while a button view's
 * own template builds its plate through one shared function, with a FeatureLook carrying the
 * differences. References are passed in one call, once the parts they point at have been made. The
 * main view, the button views and the menus are left inactive, so the screen shows nothing of them
 * until other code activates them.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/presentation/eventsmenu/EventMenuView.h"
#include "events/presentation/eventsmenu/EventsMenuButtonViews.h"
#include "events/presentation/eventsmenu/EventsMenuView.h"
#include "passes/presentation/DailyPassMenuView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/mvc/MvcFactory.h"

// The events screen over Home's space between the top bars and the menu bar: "EVENTS" at the
// top, the back button at its upper left, the two daily passes in the upper row (World Tour
// left, Casino Royale right) and the two timed events in the lower row (King's Cup left, GOAT
// right). A feature button is its colour's plate with the feature's name, the look of its
// state (open: a green "OPEN" tag; closed: the plate dimmed under "CLOSED"; locked: the plate
// under a violet lock with the level it opens at), the time text along its foot and, on the
// passes, the badge of tiers to claim at its upper right. The feature menus fill the screen
// in the main view's place. The Home screen's events button is built here too.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::AnimationClip;
using Platform::AnimationCurve;
using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// The grid is laid out from plate centres. With COLUMN at 330 and a plate 600 wide, the left plate
// ends at -30 and the right one starts at 30, a gap of 60. The top row spans -10 to 270 and the
// bottom row -340 to -60, a gap of 50, so a larger FEATURE needs the columns and rows moved too.
constexpr Vec2 FEATURE{600.0f, 280.0f};
constexpr float COLUMN = 330.0f;
constexpr float TOP_ROW = 130.0f;
constexpr float BOTTOM_ROW = -200.0f;
constexpr Color WORLD_TOUR = Color::FromBytes(38, 96, 196);
constexpr Color CASINO_ROYALE = Color::FromBytes(170, 34, 56);
constexpr Color KINGS_CUP = Color::FromBytes(120, 38, 150);
constexpr Color GOAT = Color::FromBytes(24, 110, 120);
// The fourth byte is the alpha: at 225 of 255 the lock hides most of the plate but lets a little
// of the feature's own colour through.
constexpr Color LOCKED = Color::FromBytes(40, 23, 121, 225);

// The Home button: where it stands in the right column and its light's pulse.
constexpr Vec2 HOME_BUTTON{280.0f, 100.0f};
constexpr Vec2 HOME_PLACE{812.0f, 366.0f};
constexpr float PULSE_SECONDS = 0.6f;

// What sets one feature button apart from another. With dailyPass false the button gets no level
// number and no claim badge, and those references keep their defaults, so code that uses them has
// to allow for that.
struct FeatureLook {
    const char* buttonName;
    const char* title;
    Color color;
    bool dailyPass;
};

// A feature button on `root` (its view's object), with its state looks and texts.
EventsMenuFeatureButtonReferences BuildFeatureButton(SceneObject& root, const FeatureLook& look) {
    // The root takes the plate's size, the same size as the slot that PlaceFeature makes for it.
    Platform::RectTransform::Of(root).SetSizeDelta(FEATURE);
    EventsMenuFeatureButtonReferences r;
    r.Button = Screen::Button(root, {.name = look.buttonName, .size = FEATURE, .color = look.color});
    SceneObject& face = r.Button->Object();
    Screen::Bordered(face, {.name = "TxtName",
                            .position = {0.0f, 70.0f},
                            .size = {560.0f, 80.0f},
                            .text = look.title,
                            .fontSize = 64.0f});

    // Each state look is a container of its own over the whole plate, so a state is chosen by
    // activating one container and deactivating the other two. Open is the one left active here.
    // The looks are built after the name and therefore lie over it, which lets the closed shade
    // and the lock dim it.
    SceneObject& open = Screen::Rect(face, {.name = "GoOpenState", .size = FEATURE})->Object();
    SceneObject& tag =
        Screen::Box(
            open,
            {.name = "ImgOpen", .position = {0.0f, -15.0f}, .size = {180.0f, 56.0f}, .color = Palette::GREEN})
            ->Object();
    Screen::TextIn(tag, {.name = "TxtOpen", .size = {170.0f, 50.0f}, .text = "OPEN", .fontSize = 38.0f});
    r.GoOpenState = &open;

    SceneObject& closed = Screen::Rect(face, {.name = "GoClosedState", .size = FEATURE})->Object();
    Screen::Box(closed, {.name = "ImgShade", .size = FEATURE, .color = Palette::NIGHT.WithAlpha(0.55f)});
    Screen::TextIn(closed, {.name = "TxtClosed",
                            .position = {0.0f, -15.0f},
                            .size = {400.0f, 56.0f},
                            .text = "CLOSED",
                            .fontSize = 44.0f,
                            .color = Palette::MIST});
    closed.SetActive(false);
    r.GoClosedState = &closed;

    // The lock is built last of the three looks. Its label sits left of centre to leave room on
    // the same line for the level number that the passes add below.
    SceneObject& locked = Screen::Rect(face, {.name = "GoLockedState", .size = FEATURE})->Object();
    Screen::Box(locked, {.name = "ImgLock", .size = FEATURE, .color = LOCKED});
    Screen::TextIn(locked, {.name = "TxtLockedLabel",
                            .position = {-40.0f, -15.0f},
                            .size = {220.0f, 56.0f},
                            .text = "OPENS AT LVL",
                            .fontSize = 34.0f,
                            .color = Palette::MIST});
    locked.SetActive(false);
    r.GoLockedState = &locked;

    // The time text hangs on the plate and not on a state look, so switching states leaves it
    // visible. It is built after the looks, which keeps it above the shade and the lock.
    r.TxtTimeLeft = Screen::Bordered(face, {.name = "TxtTimeLeft",
                                            .position = {0.0f, -95.0f},
                                            .size = {520.0f, 60.0f},
                                            .text = EventsMenuEventButtonView::CLOSED,
                                            .fontSize = 48.0f});
    // The timed events are complete at this point; the rest is for the daily passes.
    if (!look.dailyPass) return r;
    // The number is a child of the locked look and so appears and disappears with it. The label
    // ends at 70 and the number's box starts at 60, so the two read as one line. The "0" is only a
    // placeholder until the level is set.
    r.TxtRequiredLevel = Screen::Bordered(locked, {.name = "TxtRequiredLevel",
                                                   .position = {110.0f, -15.0f},
                                                   .size = {100.0f, 56.0f},
                                                   .text = "0",
                                                   .fontSize = 44.0f,
                                                   .color = Palette::COURT_GOLD});
    // With a plate of 600 by 280 the badge's centre falls at (270, 110). Its radius of 34 takes it
    // to 304 and 144, so it juts 4 units past the plate's top and right edges.
    SceneObject& badge = Screen::Disc(face, {.name = "GoNotificationContainer",
                                             .position = {FEATURE.x / 2 - 30.0f, FEATURE.y / 2 - 30.0f},
                                             .radius = 34.0f,
                                             .color = Palette::ALERT.WithAlpha(1.0f)})
                             ->Object();
    r.TxtNotificationAmount = Screen::TextIn(
        badge, {.name = "TxtNotificationAmount", .size = {60.0f, 50.0f}, .text = "0", .fontSize = 40.0f});
    // Hidden from the start, so the placeholder "0" is not seen as a count of tiers to claim.
    badge.SetActive(false);
    r.GoNotificationContainer = &badge;
    return r;
}

// Shared body of the four button templates: it adds the view to the root and gives it the parts
// built beneath that same root.
template <typename TView>
void BuildFeature(SceneObject& root, const FeatureLook& look) {
    root.AddBehaviour<TView>()->SetSceneReferences(BuildFeatureButton(root, look));
}

// A feature button's slot on the main view, and the button's view placed in it.
template <typename TView>
TView* PlaceFeature(SceneObject& main, const char* slot, Vec2 position) {
    // The slot holds the position and the view is placed inside it, so the button's own template
    // needs to know nothing about the grid.
    SceneObject& place = Screen::Rect(main, {.name = slot, .position = position, .size = FEATURE})->Object();
    TView* view = Mvc::MvcFactory::Instance().PlaceView<TView>(place);
    // A view that could not be placed comes back as null and is passed on as null in the screen's
    // references. A placed one stays inactive, which keeps its default open look from showing
    // before its real state is known.
    if (view != nullptr) view->Object().SetActive(false);
    return view;
}

// Places a feature menu straight on the screen's root. As a sibling of the main view, and not its
// child, it can be shown while the main view is inactive.
template <typename TView>
TView* PlaceMenu(SceneObject& root) {
    TView* view = Mvc::MvcFactory::Instance().PlaceView<TView>(root);
    if (view != nullptr) view->Object().SetActive(false);
    return view;
}

// Builds the screen from the outside in: the stretched root, the main view with title, back button
// and feature slots, then the menus beside it. The view component comes last, when each reference
// has been filled in.
void BuildEventsMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    EventsMenuView::SceneReferences r;
    SceneObject& main = Screen::Fill(root, EventsMenuView::MAIN_CONTAINER);
    r.MainContainer = &main;
    Screen::Bordered(main, {.name = "TxtTitle",
                            .position = {0.0f, 345.0f},
                            .size = {900.0f, 110.0f},
                            .text = "EVENTS",
                            .fontSize = 90.0f,
                            .color = Palette::ORANGE});
    r.BtnHide = Screen::Button(main, {.name = EventsMenuView::BTN_HIDE,
                                      .position = {-810.0f, 345.0f},
                                      .size = {160.0f, 90.0f},
                                      .color = Palette::NIGHT_LIGHT,
                                      .text = "BACK"});
    r.WorldTourButtonView =
        PlaceFeature<EventsMenuWorldTourButtonView>(main, "WorldTourButton", {-COLUMN, TOP_ROW});
    r.CasinoRoyaleButtonView =
        PlaceFeature<EventsMenuCasinoRoyaleButtonView>(main, "CasinoRoyaleButton", {COLUMN, TOP_ROW});
    r.KingsCupButtonView =
        PlaceFeature<EventsMenuKingsCupButtonView>(main, "KingsCupButton", {-COLUMN, BOTTOM_ROW});
    r.GOATButtonView = PlaceFeature<EventsMenuGOATButtonView>(main, "GOATButton", {COLUMN, BOTTOM_ROW});
    // The main view starts inactive like the menus, because the screen may open directly on a
    // feature's menu; showing it here would flash the four buttons first.
    main.SetActive(false);

    r.KingsCupMenuView = PlaceMenu<KingsCupMenuView>(root);
    r.GOATMenuView = PlaceMenu<GOATMenuView>(root);
    r.CasinoRoyaleMenuView = PlaceMenu<Passes::CasinoRoyaleMenuView>(root);
    r.WorldTourMenuView = PlaceMenu<Passes::WorldTourMenuView>(root);
    root.AddBehaviour<EventsMenuView>()->SetSceneReferences(r);
}

// Builds Home's events button: a glow container that carries the animator, with the button over
// it. The container comes first so that the light lies behind the plate.
void BuildHomeMenuEventsButtonView(SceneObject& root) {
    using View = HomeMenuEventsButtonView;
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(HOME_BUTTON);
    rect.SetAnchoredPosition(HOME_PLACE);
    // The light behind the plate, shown only while it pulses.
    SceneObject& glow =
        Screen::Rect(root, {.name = "ButtonAnimationContainer", .size = HOME_BUTTON})->Object();
    // The light is 24 units larger than the button both ways, so a rim of 12 shows on each side.
    // At the pulse's peak scale of 1.12 its width grows from 304 to about 340. Only this child
    // starts inactive; the container that holds the animator stays active.
    Screen::Box(glow, {.name = "ImgGlow",
                       .size = {HOME_BUTTON.x + 24.0f, HOME_BUTTON.y + 24.0f},
                       .color = Palette::COURT_GOLD.WithAlpha(0.6f)})
        ->Object()
        .SetActive(false);
    UI::Controls::KButton* button =
        Screen::Button(root, {.name = View::BTN_EVENTS, .size = HOME_BUTTON, .color = KINGS_CUP});
    SceneObject& face = button->Object();
    Screen::Disc(
        face, {.name = "ImgCup", .position = {-92.0f, 0.0f}, .radius = 32.0f, .color = Palette::COURT_GOLD});
    Screen::Bordered(face, {.name = "TxtEvents",
                            .position = {45.0f, 0.0f},
                            .size = {170.0f, 46.0f},
                            .text = "EVENTS",
                            .fontSize = 34.0f});

    // The idle state is an empty clip of zero length, so the animator has a state to rest in that
    // leaves the light alone.
    auto* animator = glow.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(Screen::BUTTON_IDLE_STATE,
                       std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto pulse = std::make_shared<AnimationClip>(View::ANIMATION_STATE, PULSE_SECONDS);
    // The keys find the light by its object name, so "ImgGlow" has to match the name given above.
    // The clip turns the light on at 0, swells it to 1.12 at 0.3 seconds, brings it back to 1 at
    // 0.6 and turns it off there, which means a finished pulse leaves nothing lit.
    pulse->AddActiveKeys("ImgGlow", {{0.0f, true}, {PULSE_SECONDS, false}})
        .AddFloatCurve(
            "ImgGlow",
            AnimationCurve::Flat({{0.0f, 1.0f}, {PULSE_SECONDS / 2, 1.12f}, {PULSE_SECONDS, 1.0f}}),
            AnimationClip::UniformScale());
    animator->AddState(View::ANIMATION_STATE, pulse);
    root.AddBehaviour<View>()->SetSceneReferences(button, animator);
}

}  // namespace

// Each template pairs a view's name with the function that builds it on the root it is given. The
// builders keep no state between calls; all they make hangs on that root.
const Tessaly::Mvc::KViewTemplate EventsMenuView::TEMPLATE{"EventsMenuView", &BuildEventsMenuView};
const Tessaly::Mvc::KViewTemplate EventsMenuWorldTourButtonView::TEMPLATE{
    "EventsMenuWorldTourButtonView", [](SceneObject& root) {
        // The final true marks a daily pass, which adds the level number and the claim badge.
        BuildFeature<EventsMenuWorldTourButtonView>(root, {"BtnWorldTour", "WORLD TOUR", WORLD_TOUR, true});
    }};
const Tessaly::Mvc::KViewTemplate EventsMenuCasinoRoyaleButtonView::TEMPLATE{
    "EventsMenuCasinoRoyaleButtonView", [](SceneObject& root) {
        BuildFeature<EventsMenuCasinoRoyaleButtonView>(
            root, {"BtnCasinoRoyale", "CASINO ROYALE", CASINO_ROYALE, true});
    }};
// The two timed events pass false and so end up without the level number and the badge.
const Tessaly::Mvc::KViewTemplate EventsMenuKingsCupButtonView::TEMPLATE{
    "EventsMenuKingsCupButtonView", [](SceneObject& root) {
        BuildFeature<EventsMenuKingsCupButtonView>(root, {"BtnKingsCup", "KING'S CUP", KINGS_CUP, false});
    }};
const Tessaly::Mvc::KViewTemplate EventsMenuGOATButtonView::TEMPLATE{
    "EventsMenuGOATButtonView", [](SceneObject& root) {
        BuildFeature<EventsMenuGOATButtonView>(root, {"BtnGOAT", "GOAT", GOAT, false});
    }};
const Tessaly::Mvc::KViewTemplate HomeMenuEventsButtonView::TEMPLATE{"HomeMenuEventsButtonView",
                                                                     &BuildHomeMenuEventsButtonView};

}  // namespace Tessaly::Swishvale::Events
