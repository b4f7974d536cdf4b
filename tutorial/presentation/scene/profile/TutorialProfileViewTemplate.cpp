/*
 * Builds the profile step's object tree in code and connects it to TutorialProfileView. The build
 * function creates each widget under the panel, gathers pointers to those the view drives in a
 * SceneReferences, and hands that over once it is complete. Avatar items are not made here: only
 * their container and template name are passed on, and the view makes the items when first shown.
 * The template at the end ties the build function to the view's name.
 */
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RectTransform.h"
#include "tutorial/presentation/scene/profile/TutorialProfileAvatarItemUI.h"
#include "tutorial/presentation/scene/profile/TutorialProfileView.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The profile step over the whole tutorial screen (1920 x 1080): a dimming cover, and on the
// panel the heading with the info button, the avatar row, the name field with its accepted and
// refused marks, the two warnings and Done with its spinner; the info bubble over the title.
//
//   TutorialProfileView (Canvas, TutorialProfileView)
//     ImgDimming
//     Panel/TxtHeader, Panel/TxtTitle, Panel/Btn_Info
//     Panel/AvatarItemUIContainer/TutorialProfileAvatarItemUI_<id>/BtnSelect
//     Panel/InputName, Panel/GoCheckContainer, Panel/GoDeclineContainer
//     Panel/AlreadyInUseWarning, Panel/ProfanityWarning
//     Panel/Btn_Done, Panel/LoadingIcon, Panel/InfoContainer
namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Over the scene screen (10) and its animations and hand (20).
constexpr int SORTING_ORDER = 30;
// The backend takes at most 25 characters.
constexpr int NAME_LIMIT = 25;
// Just right of the name field: the field is 700 wide around 0 and ends at 350, and a mark of
// radius 40 around 420 begins at 380, which leaves a gap of 30.
constexpr float MARK_X = 420.0f;
// Shared by the name field and both marks, so moving the row takes one change.
constexpr float NAME_Y = -110.0f;

// Both warnings take the same place under the name field, so only one may be shown at a time; the
// view hides both before it shows one. They start hidden.
SceneObject& Warning(SceneObject& panel, const char* name, const char* text) {
    SceneObject& warning =
        Screen::Rect(panel, {.name = name, .position = {0.0f, -190.0f}, .size = {900.0f, 50.0f}})->Object();
    Screen::Label(warning, {.name = "Text", .text = text, .fontSize = 36.0f, .color = Palette::COURT_RIM});
    warning.SetActive(false);
    return warning;
}

// Both marks take the same place and differ in sign and colour. A mark is returned active, so the
// caller hides the one that should not show at first.
SceneObject& Mark(SceneObject& panel, const char* name, const char* sign, Platform::Color color) {
    SceneObject& mark =
        Screen::Disc(panel, {.name = name, .position = {MARK_X, NAME_Y}, .radius = 40.0f, .color = color})
            ->Object();
    Screen::Label(mark, {.name = "Text", .text = sign, .fontSize = 52.0f});
    return mark;
}

void BuildTutorialProfileView(SceneObject& root) {
    // Must happen before the view is first shown, because the view then creates its avatar items
    // by this template's name.
    TutorialProfileAvatarItemUI::RegisterTemplate();
    Screen::Canvas(root, "Tutorial", SORTING_ORDER);
    Screen::Cover(root, {.name = "ImgDimming"});
    SceneObject& panel =
        Screen::Box(root, {.name = "Panel", .size = {1400.0f, 860.0f}, .color = Palette::PANEL})->Object();

    // Holds plain pointers to objects that live in the tree under root, the same tree the view is
    // added to.
    TutorialProfileView::SceneReferences r;
    r.TxtHeader = Screen::Bordered(panel, {.name = "TxtHeader",
                                           .position = {0.0f, 350.0f},
                                           .size = {1000.0f, 100.0f},
                                           .text = "CREATE YOUR PROFILE",
                                           .fontSize = 72.0f,
                                           .color = Palette::ORANGE});
    r.TxtTitle = Screen::Bordered(panel, {.name = "TxtTitle",
                                          .position = {0.0f, 260.0f},
                                          .size = {1000.0f, 70.0f},
                                          .text = "PICK AN AVATAR AND A NAME",
                                          .fontSize = 44.0f});
    r.BtnInfo = Screen::Button(panel, {.name = "Btn_Info",
                                       .position = {600.0f, 350.0f},
                                       .size = {80.0f, 80.0f},
                                       .color = Palette::MIST,
                                       .text = "i",
                                       .textColor = Palette::NIGHT});

    SceneObject& avatars =
        Screen::Rect(panel,
                     {.name = "AvatarItemUIContainer", .position = {0.0f, 90.0f}, .size = {1100.0f, 200.0f}})
            ->Object();
    auto* row = avatars.AddBehaviour<Platform::HorizontalLayoutGroup>();
    // The row leaves the items' own sizes alone and only places them, centred, 40 apart. Four
    // items 200 wide would take 4 x 200 + 3 x 40 = 920 of the 1100 available.
    row->SetControlChildSize(false, false);
    row->SetChildAlignment(Platform::Alignment::MiddleCenter);
    row->SetSpacing(40.0f);
    r.AvatarItemUIContainer = &avatars;
    r.AvatarItemUITemplate = TutorialProfileAvatarItemUI::TEMPLATE_NAME;

    // The field enforces only the upper limit. The lower one is the view's, which keeps Done
    // disabled while the name is too short.
    r.InputName = Screen::TextInput(panel, {.name = "InputName",
                                            .position = {0.0f, NAME_Y},
                                            .size = {700.0f, 100.0f},
                                            .placeholder = "YOUR NAME",
                                            .fontSize = 52.0f,
                                            .characterLimit = NAME_LIMIT});
    r.GoCheckContainer = &Mark(panel, "GoCheckContainer", "\u2713", Palette::GREEN);
    r.GoDeclineContainer = &Mark(panel, "GoDeclineContainer", "\u2717", Palette::COURT_RIM);
    // Matches the state InitCheckDecline sets on each show: accepted mark on, refused mark off.
    r.GoDeclineContainer->SetActive(false);
    r.AlreadyInUseWarning = &Warning(panel, "AlreadyInUseWarning", "THIS NAME IS TAKEN");
    r.ProfanityWarning = &Warning(panel, "ProfanityWarning", "PLEASE CHOOSE ANOTHER NAME");

    r.BtnDone = Screen::Button(panel, {.name = "Btn_Done",
                                       .position = {0.0f, -320.0f},
                                       .size = {340.0f, 110.0f},
                                       .color = Palette::GREEN,
                                       .text = "DONE"});
    // Sits beside Done without touching it: the button ends at 170 and the spinner, radius 30
    // around 240, begins at 210.
    SceneObject& loading =
        Screen::Disc(
            panel,
            {.name = "LoadingIcon", .position = {240.0f, -320.0f}, .radius = 30.0f, .color = Palette::CREAM})
            ->Object();
    loading.SetActive(false);
    r.LoadingIcon = &loading;

    // Placed at the title's position and taller than it, 120 against 70, so it covers the title
    // while shown.
    SceneObject& info = Screen::Box(panel, {.name = "InfoContainer",
                                            .position = {0.0f, 260.0f},
                                            .size = {1000.0f, 120.0f},
                                            .color = Palette::NIGHT})
                            ->Object();
    // The text spells out both limits by hand. A change to NAME_LIMIT or to the minimum length in
    // ProfileNameRules has to be repeated here.
    Screen::TextIn(info, {.name = "TxtInfo",
                          .size = {960.0f, 100.0f},
                          .text = "5 TO 25 CHARACTERS; OTHER PLAYERS SEE THIS NAME",
                          .fontSize = 34.0f,
                          .color = Palette::MIST});
    info.SetActive(false);
    r.InfoContainer = &info;

    // Comes after every widget is made, because the view copies the struct: a reference filled in
    // later would not reach it.
    root.AddBehaviour<TutorialProfileView>()->SetSceneReferences(r);
    // Hidden until the tutorial's end shows it.
    root.SetActive(false);
}

}  // namespace

// The build function is local to this source, so the template is the way for other code to reach
// it.
const Tessaly::Mvc::KViewTemplate TutorialProfileView::TEMPLATE{"TutorialProfileView",
                                                                &BuildTutorialProfileView};

}  // namespace Tessaly::Swishvale::Tutorial
