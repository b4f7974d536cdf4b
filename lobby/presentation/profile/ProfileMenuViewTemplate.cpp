/*
 * Builds the object tree behind ProfileMenuView in code, from the canvas down to each text and
 * button. TEMPLATE pairs the view's name with BuildProfileMenuView, which makes the scroll, calls
 * one builder function per screen and hands the resulting pointers to the view. Each screen
 * builder starts from Panel, fills a SceneReferences struct while it creates its widgets, then
 * attaches the screen's behaviour and passes it that struct. Only the starting look is set: no
 * click handler is connected, and texts that depend on the player get no content.
 */
#include <string>

#include "lobby/presentation/profile/ProfileMenuListItems.h"
#include "lobby/presentation/profile/ProfileMenuScreens.h"
#include "lobby/presentation/profile/ProfileMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/HorizontalScrollStrip.h"
#include "ui/controls/KButton.h"
#include "ui/controls/KScrollRect.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The profile tab on a 1920 x 1080 canvas: a scroll 1800 wide whose content lays the four
// screens (1500 x 700 panels) side by side: level, nickname, statistics and login.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Vec2 VIEW{1800.0f, 720.0f};
constexpr Vec2 SCREEN{1500.0f, 700.0f};
// Half of what the view leaves beside one screen: (1800 - 1500) / 2 = 150. A screen snapped this
// far from the left edge also has 150 free on its right, so it sits centred. If VIEW or SCREEN
// changes in width, this has to follow.
constexpr float PADDING = 150.0f;
// Smaller than the padding, so a centred screen leaves a strip of 150 - 60 = 90 in which the edge
// of a neighbour shows.
constexpr float SPACING = 60.0f;
// The backend takes at most 25 characters.
constexpr int NAME_LIMIT = 25;

// Makes the shell the four screens share. The panel gets no position because the layout group
// places it, and no view behaviour because each caller attaches its own type. Measured from the
// panel's centre, the header covers y 250 to 330 under a top edge at 350, so callers keep their
// content below 250.
SceneObject& Panel(SceneObject& content, const char* name, const char* title) {
    SceneObject& panel = Screen::Rect(content, {.name = name, .size = SCREEN})->Object();
    panel.AddBehaviour<Platform::Image>()->SetColor(Palette::PANEL);
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 290.0f},
                             .size = {1200.0f, 80.0f},
                             .text = title,
                             .fontSize = 60.0f,
                             .color = Palette::ORANGE});
    return panel;
}

// Adds one caption and value pair and returns just the value, as callers keep no pointer to the
// caption. The point passed in is a reference for the row, not the centre of either text: with x =
// 300 the label spans -70 to 350 and the value 430 to 630. Both are left aligned, so values of
// different lengths start in one column.
BorderedText* Line(SceneObject& panel, const char* name, const char* label, Vec2 at) {
    // The std::string is needed for the join, as a literal and a const char* cannot be added.
    // PlayedValue becomes LblPlayedValue here and TxtPlayedValue below.
    Screen::Bordered(panel, {.name = std::string("Lbl") + name,
                             .position = {at.x - 160.0f, at.y},
                             .size = {420.0f, 50.0f},
                             .text = label,
                             .fontSize = 34.0f,
                             .color = Palette::MIST,
                             .align = Platform::TextAlign::Left});
    return Screen::Bordered(panel, {.name = std::string("Txt") + name,
                                    .position = {at.x + 230.0f, at.y},
                                    .size = {200.0f, 50.0f},
                                    .fontSize = 40.0f,
                                    .align = Platform::TextAlign::Left});
}

ProfileMenuLevelScreenView* LevelScreen(SceneObject& content) {
    SceneObject& panel = Panel(content, "LevelScreenView", "LEVEL");
    ProfileMenuLevelScreenView::SceneReferences r;
    Platform::Image* medal = Screen::Disc(
        panel, {.name = "ImgLevel", .position = {0.0f, 110.0f}, .radius = 110.0f, .color = Palette::ORANGE});
    // A child of the medal, so without a position of its own it sits at the disc's centre and
    // moves along with it.
    r.TxtPlayerLevel = Screen::Bordered(
        medal->Object(), {.name = "TxtPlayerLevel", .size = {200.0f, 150.0f}, .fontSize = 120.0f});
    r.SliderPlayerXp = Screen::ProgressSlider(panel, {.name = "SliderPlayerXp",
                                                      .position = {0.0f, -80.0f},
                                                      .size = {900.0f, 50.0f},
                                                      .fillColor = Palette::GREEN});
    // Has the position and size of the slider, which puts the numbers on the bar itself. Move or
    // resize the two together.
    r.TxtPlayerXp = Screen::Bordered(
        panel,
        {.name = "TxtPlayerXp", .position = {0.0f, -80.0f}, .size = {900.0f, 50.0f}, .fontSize = 36.0f});
    r.TxtNextCourtInfo = Screen::TextIn(panel, {.name = "TxtNextCourtInfo",
                                                .position = {0.0f, -200.0f},
                                                .size = {1200.0f, 60.0f},
                                                .fontSize = 44.0f,
                                                .color = Palette::CREAM});
    // The behaviour learns of its widgets only through SetSceneReferences, so the struct must be
    // complete by then. The other screen builders end the same way.
    auto* view = panel.AddBehaviour<ProfileMenuLevelScreenView>();
    view->SetSceneReferences(r);
    return view;
}

// Stacks alternatives for one spot on top of each other: the input field and the plain name, Done
// and its disabled twin, the not-available warning and the info line. SetActive is called here for
// the spinner alone; which half of a pair is seen is not decided in this function.
ProfileMenuNicknameScreenView* NicknameScreen(SceneObject& content) {
    SceneObject& panel = Panel(content, "NicknameScreenView", "NICKNAME");
    ProfileMenuNicknameScreenView::SceneReferences r;
    // The title text sits inside a container and both are handed over, so the wording can change
    // through TxtTitle while the whole title is switched through TitleContainer.
    SceneObject& title =
        Screen::Rect(panel, {.name = "TitleContainer", .position = {0.0f, 200.0f}, .size = {1200.0f, 60.0f}})
            ->Object();
    r.TitleContainer = &title;
    r.TxtTitle = Screen::Bordered(title, {.name = "TxtTitle",
                                          .size = {1200.0f, 60.0f},
                                          .text = "YOUR NAME",
                                          .fontSize = 40.0f,
                                          .color = Palette::MIST});
    r.InputName = Screen::TextInput(panel, {.name = "InputName",
                                            .position = {0.0f, 90.0f},
                                            .size = {800.0f, 110.0f},
                                            .placeholder = "YOUR NAME",
                                            .fontSize = 56.0f,
                                            .characterLimit = NAME_LIMIT});
    // Matches InputName in centre, size and font size, so the name stays put when one takes the
    // other's place. A change to the field's geometry belongs here too.
    r.TxtName = Screen::TextIn(
        panel, {.name = "TxtName", .position = {0.0f, 90.0f}, .size = {800.0f, 110.0f}, .fontSize = 56.0f});
    // A typed name shows as typed, tags and all.
    r.TxtName->SetRichText(false);
    // Stands clear of the field, which ends at x = 400 while the disc starts at 450 - 28 = 422.
    r.IconEditName =
        &Screen::Disc(
             panel,
             {.name = "IconEditName", .position = {450.0f, 90.0f}, .radius = 28.0f, .color = Palette::MIST})
             ->Object();
    r.BtnDone = Screen::Button(panel, {.name = "Btn_ProfileNickname_Done",
                                       .position = {0.0f, -60.0f},
                                       .size = {340.0f, 110.0f},
                                       .color = Palette::GREEN,
                                       .text = "DONE"});
    // Shares its rectangle and caption with BtnDone and differs in colour, so swapping the two
    // looks like one button changing state.
    r.BtnDisable = Screen::Button(panel, {.name = "Btn_ProfileNickname_Disable",
                                          .position = {0.0f, -60.0f},
                                          .size = {340.0f, 110.0f},
                                          .color = Palette::COURT_STAND,
                                          .text = "DONE"});
    // Sits beside Done, not on it: the button ends at x = 170 and the disc starts at 230 - 28 =
    // 202.
    r.LoadingIcon =
        &Screen::Disc(
             panel,
             {.name = "LoadingIcon", .position = {230.0f, -60.0f}, .radius = 28.0f, .color = Palette::CREAM})
             ->Object();
    r.LoadingIcon->SetActive(false);
    r.TxtNotAvailable = Screen::Bordered(panel, {.name = "TxtNotAvailable",
                                                 .position = {0.0f, -160.0f},
                                                 .size = {1200.0f, 50.0f},
                                                 .text = "NAME NOT AVAILABLE",
                                                 .fontSize = 36.0f,
                                                 .color = Palette::COURT_RIM});
    // Takes the same line as TxtNotAvailable, so the two texts would run over each other if both
    // were shown.
    r.TxtInfo = Screen::Bordered(panel, {.name = "TxtInfo",
                                         .position = {0.0f, -160.0f},
                                         .size = {1200.0f, 50.0f},
                                         .text = "YOUR NAME IS SHOWN TO EVERY OPPONENT",
                                         .fontSize = 32.0f,
                                         .color = Palette::MIST});
    r.TxtNicknameChangeInfo = Screen::Bordered(panel, {.name = "TxtNicknameChangeInfo",
                                                       .position = {0.0f, -230.0f},
                                                       .size = {1300.0f, 50.0f},
                                                       .fontSize = 36.0f});
    r.TxtWaitForNewOnes = Screen::Bordered(panel, {.name = "TxtWaitForNewOnes",
                                                   .position = {0.0f, -290.0f},
                                                   .size = {1300.0f, 50.0f},
                                                   .text = "WAIT FOR NEW ONES",
                                                   .fontSize = 32.0f,
                                                   .color = Palette::MIST});
    auto* view = panel.AddBehaviour<ProfileMenuNicknameScreenView>();
    view->SetSceneReferences(r);
    return view;
}

// Fills two columns with rows 70 apart, from y 190 downwards. The left column has six rows and the
// right seven; the last one, at -230, has its lower edge at -255, still inside the panel, which
// ends at -350.
ProfileMenuStatsScreenView* StatsScreen(SceneObject& content) {
    SceneObject& panel = Panel(content, "StatsScreenView", "STATISTICS");
    ProfileMenuStatsScreenView::SceneReferences r;
    // Reference points for Line, which adds its own offsets. Left values end at -420 + 330 = -90
    // and right labels begin at 300 - 370 = -70, so 20 units part the columns; bringing the
    // constants closer by more than that makes them overlap.
    constexpr float LEFT = -420.0f, RIGHT = 300.0f;
    r.TxtPlayedValue = Line(panel, "PlayedValue", "PLAYED", {LEFT, 190.0f});
    r.TxtWinCount = Line(panel, "WinCount", "WON", {LEFT, 120.0f});
    r.TxtWinRatio = Line(panel, "WinRatio", "WIN RATIO", {LEFT, 50.0f});
    r.TxtLostCount = Line(panel, "LostCount", "LOST", {LEFT, -20.0f});
    r.TxtPoints = Line(panel, "Points", "BEST SCORE", {LEFT, -90.0f});
    r.TxtRegisterDay = Line(panel, "RegisterDay", "DAYS PLAYED", {LEFT, -160.0f});
    r.TxtPoints1 = Line(panel, "Points1", "1 POINT SHOTS", {RIGHT, 190.0f});
    r.TxtPoints2 = Line(panel, "Points2", "2 POINT SHOTS", {RIGHT, 120.0f});
    r.TxtPoints3 = Line(panel, "Points3", "3 POINT SHOTS", {RIGHT, 50.0f});
    r.TxtBonusCleanShot = Line(panel, "BonusCleanShot", "CLEAN SHOTS", {RIGHT, -20.0f});
    r.TxtBonusBestWinStreak = Line(panel, "BonusBestWinStreak", "BEST WIN STREAK", {RIGHT, -90.0f});
    r.TxtBonusLoseStreak = Line(panel, "BonusLoseStreak", "WORST LOSE STREAK", {RIGHT, -160.0f});
    r.TxtBonusBestCombo = Line(panel, "BonusBestCombo", "BEST COMBO", {RIGHT, -230.0f});
    auto* view = panel.AddBehaviour<ProfileMenuStatsScreenView>();
    view->SetSceneReferences(r);
    return view;
}

ProfileMenuLoginScreenView* LoginScreen(SceneObject& content) {
    SceneObject& panel = Panel(content, "LoginScreenView", "CONNECT");
    ProfileMenuLoginScreenView::SceneReferences r;
    Screen::TextIn(panel, {.name = "TxtInfo",
                           .position = {0.0f, 180.0f},
                           .size = {1200.0f, 60.0f},
                           .text = "KEEP YOUR PROGRESS ON EVERY DEVICE",
                           .fontSize = 40.0f,
                           .color = Palette::MIST});
    // Builds the block for one login provider, so the two blocks differ only in names, caption,
    // colour and height. The three references to pointers write straight into the fields of r
    // named by the caller, while the container comes back as the return value. Capturing the panel
    // by reference works because the lambda is called only within this function.
    auto platform = [&panel](const char* container, const char* button, const char* label, float y,
                             Platform::Color color, UI::Controls::KButton*& btn, SceneObject*& disabled,
                             SceneObject*& loading) {
        SceneObject& box =
            Screen::Rect(panel, {.name = container, .position = {0.0f, y}, .size = {700.0f, 130.0f}})
                ->Object();
        btn = Screen::Button(box, {.name = button, .size = {600.0f, 120.0f}, .color = color, .text = label});
        // Takes up exactly the button's area but is a plain box, so it offers no click while it
        // stands in for the button. It starts hidden, as does the spinner.
        disabled = &Screen::Box(box, {.name = std::string(button) + "_Disable",
                                      .size = {600.0f, 120.0f},
                                      .color = Palette::COURT_STAND})
                        ->Object();
        Screen::Label(*disabled,
                      {.name = "Label", .text = "CONNECTED", .fontSize = 50.0f, .color = Palette::MIST});
        disabled->SetActive(false);
        loading = &Screen::Disc(box, {.name = "IconLoadingAnim",
                                      .position = {340.0f, 0.0f},
                                      .radius = 26.0f,
                                      .color = Palette::CREAM})
                       ->Object();
        loading->SetActive(false);
        return &box;
    };
    // With a height of 130, the blocks at y 20 and -140 span -45 to 85 and -205 to -75, which
    // leaves 30 between them.
    r.ContainerFacebook = platform("ContainerFacebook", "Btn_ProfileLogin_Facebook", "FACEBOOK", 20.0f,
                                   Platform::Color::FromBytes(59, 89, 152), r.BtnFacebook,
                                   r.ImgBtnFacebookDisable, r.GoIconLoadingAnimFacebook);
    r.ContainerApple =
        platform("ContainerApple", "Btn_ProfileLogin_Apple", "APPLE", -140.0f, Palette::NIGHT_LIGHT,
                 r.BtnApple, r.ImgBtnAppleDisable, r.GoIconLoadingAnimApple);
    auto* view = panel.AddBehaviour<ProfileMenuLoginScreenView>();
    view->SetSceneReferences(r);
    return view;
}

void BuildProfileMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    ProfileMenuView::SceneReferences r;
    // Pivoted on its left edge: a snapped screen's left side lands the padding from it.
    Platform::RectTransform* view =
        Screen::Rect(root, {.name = "ScrollRect", .position = {-VIEW.x / 2.0f, 0.0f}, .size = VIEW});
    // With the pivot on the left edge, x = -900 makes the view span -900 to 900, the middle of the
    // canvas. A centred pivot would place it from -1800 to 0.
    view->SetPivot({0.0f, 0.5f});
    const Components::UI::HorizontalScrollStrip strip = Components::UI::MakeHorizontalScrollStrip(
        view->Object(), "Content", Palette::NIGHT, PADDING, SPACING);
    Platform::RectTransform* content = strip.Content;
    Components::UI::KScrollRect* scroll = strip.Scroll;
    Platform::HorizontalLayoutGroup* layout = strip.Layout;
    r.ScrollRect = scroll;
    r.LayoutGroup = layout;
    // The layout places children in the order they are created, so these four calls fix the order
    // from left to right. Each screen starts 1500 + 60 after the one before: at 150, 1710, 3270
    // and 4830. Bringing login to the padding therefore takes a scroll of 4830 - 150 = 4680.
    r.LevelScreenView = LevelScreen(content->Object());
    r.NicknameScreenView = NicknameScreen(content->Object());
    r.StatsScreenView = StatsScreen(content->Object());
    r.LoginScreenView = LoginScreen(content->Object());
    // SetSceneReferences copies the struct, so a pointer written to r after this call would not
    // reach the view.
    root.AddBehaviour<ProfileMenuView>()->SetSceneReferences(r);
    // The avatar and ball items are made by name wherever a screen lists them.
    RegisterProfileMenuListItemTemplates();
}

}  // namespace

// Passes the builder itself, not a built tree. The function is local to this file, so this pointer
// is how other code gets to it.
const Tessaly::Mvc::KViewTemplate ProfileMenuView::TEMPLATE{"ProfileMenuView", &BuildProfileMenuView};

}  // namespace Tessaly::Swishvale::Lobby
