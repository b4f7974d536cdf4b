/*
 * Builds the object tree of the settings tab and hands the view pointers to the parts it works
 * with. TEMPLATE ties the view's name to the build function, which lays canvas, background and
 * panel under the root it is given and then fills the panel row by row. The repeated parts come
 * from Switch and Link; each pointer the view needs is gathered in one SceneReferences, which is
 * passed on in the last step. No setting is read and no click is connected here, so where two
 * looks or layouts share a place, the choice is left to the view.
 */
#include <string>

#include "lobby/presentation/settings/SettingsMenuView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The settings tab on a 1920 x 1080 canvas: a 1500 x 760 panel with the switches in a column at
// the left (music, court music, sound, vibration, hoop side), the links at the right, the
// backend id line with its copy button at the foot, and under it the privacy and terms
// buttons in one of two layouts, one with the rate button.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using KButton = UI::Controls::KButton;

// The grey of a switch that is off, also used behind the hoop side button and for its two click
// areas.
constexpr Platform::Color OFF = Platform::Color::FromBytes(70, 74, 86);

// A labelled switch: its button holds the on and off looks.
KButton* Switch(SceneObject& panel, const char* name, const char* label, float y, SceneObject*& off,
                SceneObject*& on) {
    // Positions count from the panel's middle: this label covers x from -680 to -280, and the
    // button after it -230 to -30, which leaves 50 between them.
    Screen::Bordered(panel, {.name = std::string("Lbl") + name,
                             .position = {-480.0f, y},
                             .size = {400.0f, 60.0f},
                             .text = label,
                             .fontSize = 40.0f,
                             .color = Palette::MIST,
                             .align = Platform::TextAlign::Left});
    // The button itself is transparent; what the player sees are the On and Off boxes put inside
    // it, each as large as the button.
    KButton* button = Screen::Button(panel, {.name = std::string("Btn_Settings_") + name,
                                             .position = {-130.0f, y},
                                             .size = {200.0f, 80.0f},
                                             .color = Platform::Color::Clear()});
    // A shadow belonging to the transparent button would show by itself around the boxes, so it is
    // turned off. It is looked up by the button's name plus "Shadow", as in
    // "Btn_Settings_SfxShadow", and a panel without one is accepted.
    if (SceneObject* shadow = panel.FindChild(std::string("Btn_Settings_") + name + "Shadow"))
        shadow->SetActive(false);
    // Both boxes are handed back through the reference parameters, and neither is hidden here.
    // They cover the same 200 x 80 area, so one has to be deactivated once the stored value is
    // known.
    on = &Screen::Box(button->Object(), {.name = "On", .size = {200.0f, 80.0f}, .color = Palette::GREEN})
              ->Object();
    Screen::Label(*on, {.name = "Label", .text = "ON", .fontSize = 40.0f});
    off = &Screen::Box(button->Object(), {.name = "Off", .size = {200.0f, 80.0f}, .color = OFF})->Object();
    Screen::Label(*off, {.name = "Label", .text = "OFF", .fontSize = 40.0f, .color = Palette::MIST});
    return button;
}

// Makes one entry of the link grid. Only name, text and place differ between links; what a click
// opens is not decided here.
KButton* Link(SceneObject& panel, const char* name, const char* label, Vec2 at) {
    return Screen::Button(panel, {.name = std::string("Btn_Settings_") + name,
                                  .position = at,
                                  .size = {300.0f, 80.0f},
                                  .color = Palette::NIGHT_LIGHT,
                                  .text = label});
}

// Runs with the root object of the view. The order matters at the end: the view is added to the
// root only after each field of the references has been filled.
void BuildSettingsMenuView(SceneObject& root) {
    Platform::RectTransform::Of(root).Stretch();
    Screen::Canvas(root, "Lobby", 40);
    Screen::Cover(root, {.name = "Background", .color = Palette::NIGHT, .blocking = false});
    SceneObject& panel =
        Screen::Box(
            root,
            {.name = "Panel", .position = {0.0f, 0.0f}, .size = {1500.0f, 760.0f}, .color = Palette::PANEL})
            ->Object();
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 320.0f},
                             .size = {1200.0f, 80.0f},
                             .text = "SETTINGS",
                             .fontSize = 64.0f,
                             .color = Palette::ORANGE});
    // Each pointer starts as null, so a control added to the struct but not assigned below would
    // reach the view as null.
    SettingsMenuView::SceneReferences r;
    // Rows are 100 apart, from 210 down to -190 for the hoop side, so the 80 high buttons leave 20
    // between them. The off object goes before the on object in the call; both have the same type,
    // so swapping them would compile and show the reverse state.
    r.BtnMusic = Switch(panel, "Music", "MUSIC", 210.0f, r.GoMusicOff, r.GoMusicOn);
    r.BtnMusicCourt = Switch(panel, "MusicCourt", "COURT MUSIC", 110.0f, r.GoMusicCourtOff, r.GoMusicCourtOn);
    r.BtnSfx = Switch(panel, "Sfx", "SOUND", 10.0f, r.GoSfxOff, r.GoSfxOn);
    r.BtnHaptic = Switch(panel, "Haptic", "VIBRATION", -90.0f, r.GoHapticOff, r.GoHapticOn);

    Screen::Bordered(panel, {.name = "LblHoopSide",
                             .position = {-480.0f, -190.0f},
                             .size = {400.0f, 60.0f},
                             .text = "HOOP SIDE",
                             .fontSize = 40.0f,
                             .color = Palette::MIST,
                             .align = Platform::TextAlign::Left});
    // At 300 wide and centred on -80, the button starts at x -230, in line with the left edge of
    // the switches above.
    r.BtnHoopSide = Screen::Button(panel, {.name = "Btn_Settings_HoopSide",
                                           .position = {-80.0f, -190.0f},
                                           .size = {300.0f, 80.0f},
                                           .color = OFF});
    SceneObject& hoop = r.BtnHoopSide->Object();
    // Makes one half of the hoop side button: 150 wide at -75 or 75, so the halves cover -150 to 0
    // and 0 to 150 and meet in the middle.
    auto side = [&hoop](const char* name, float x, Platform::Color color, const char* text) {
        SceneObject& look =
            Screen::Box(hoop, {.name = name, .position = {x, 0.0f}, .size = {150.0f, 80.0f}, .color = color})
                ->Object();
        Screen::Label(look, {.name = "Label", .text = text, .fontSize = 36.0f});
        return &look;
    };
    r.GoHoopSideLeft = side("HoopSideLeft", -75.0f, Palette::ORANGE, "LEFT");
    r.GoHoopSideRight = side("HoopSideRight", 75.0f, Palette::ORANGE, "RIGHT");
    // These two lie exactly over the halves made above, in grey instead of orange. Each side thus
    // has two looks at one place, and all four are left active here.
    r.GoHoopSideLeftClickArea = side("HoopSideLeftClickArea", -75.0f, OFF, "LEFT");
    r.GoHoopSideRightClickArea = side("HoopSideRightClickArea", 75.0f, OFF, "RIGHT");

    // Two columns at x 250 and 570: the 300 wide buttons cover 100 to 400 and 420 to 720, inside
    // the panel's edge at 750. The four rows share the heights of the four switches.
    r.BtnChat = Link(panel, "Chat", "CHAT", {250.0f, 210.0f});
    r.BtnTelegram = Link(panel, "Telegram", "TELEGRAM", {570.0f, 210.0f});
    r.BtnInstagram = Link(panel, "Instagram", "INSTAGRAM", {250.0f, 110.0f});
    r.BtnTwitter = Link(panel, "Twitter", "TWITTER", {570.0f, 110.0f});
    r.BtnYouTube = Link(panel, "YouTube", "YOUTUBE", {250.0f, 10.0f});
    r.BtnFacebook = Link(panel, "Facebook", "FACEBOOK", {570.0f, 10.0f});
    r.BtnDiscord = Link(panel, "Discord", "DISCORD", {250.0f, -90.0f});
    r.BtnMail = Link(panel, "Mail", "MAIL", {570.0f, -90.0f});

    // Built without a text, since the id is not known while the tree is being built.
    r.TxtPlayFabId = Screen::Bordered(panel, {.name = "TxtPlayFabId",
                                              .position = {220.0f, -190.0f},
                                              .size = {560.0f, 50.0f},
                                              .fontSize = 30.0f,
                                              .color = Palette::MIST});
    r.BtnCopyPlayFabId = Screen::Button(panel, {.name = "Btn_Settings_CopyPlayFabId",
                                                .position = {600.0f, -190.0f},
                                                .size = {160.0f, 70.0f},
                                                .color = Palette::NIGHT_LIGHT,
                                                .text = "COPY"});
    r.TxtCopied = Screen::Bordered(panel, {.name = "TxtCopied",
                                           .position = {600.0f, -135.0f},
                                           .size = {200.0f, 40.0f},
                                           .text = "COPIED!",
                                           .fontSize = 30.0f,
                                           .color = Palette::GREEN});
    // The note has its final text already, so only its visibility has to change; it starts hidden
    // because nothing has been copied yet.
    r.TxtCopied->Object().SetActive(false);

    // This container and the rate container below have the same place and size, so only one of
    // them may be active at a time.
    SceneObject& normal =
        Screen::Rect(panel,
                     {.name = "NormalContainer", .position = {0.0f, -300.0f}, .size = {1400.0f, 100.0f}})
            ->Object();
    r.GoNormalContainer = &normal;
    // The two buttons cover -380 to -20 and 20 to 380, centred as a pair with 40 between them.
    r.BtnNormalPrivacy = Screen::Button(normal, {.name = "Btn_Settings_Privacy",
                                                 .position = {-200.0f, 0.0f},
                                                 .size = {360.0f, 80.0f},
                                                 .color = Palette::NIGHT_LIGHT,
                                                 .text = "PRIVACY"});
    r.BtnNormalTerms = Screen::Button(normal, {.name = "Btn_Settings_Terms",
                                               .position = {200.0f, 0.0f},
                                               .size = {360.0f, 80.0f},
                                               .color = Palette::NIGHT_LIGHT,
                                               .text = "TERMS"});
    SceneObject& rate =
        Screen::Rect(panel, {.name = "RateContainer", .position = {0.0f, -300.0f}, .size = {1400.0f, 100.0f}})
            ->Object();
    r.GoRateContainer = &rate;
    // Privacy and terms exist once per container under the same object names, so a search by name
    // from the panel could not tell them apart; the separate reference fields do. With three
    // buttons at -420, 0 and 420 the gaps are 60.
    r.BtnPrivacyRateContainer = Screen::Button(rate, {.name = "Btn_Settings_Privacy",
                                                      .position = {-420.0f, 0.0f},
                                                      .size = {360.0f, 80.0f},
                                                      .color = Palette::NIGHT_LIGHT,
                                                      .text = "PRIVACY"});
    r.BtnRateUs = Screen::Button(rate, {.name = "Btn_Settings_RateUs",
                                        .position = {0.0f, 0.0f},
                                        .size = {360.0f, 80.0f},
                                        .color = Palette::ORANGE,
                                        .text = "RATE US",
                                        .textColor = Palette::NIGHT});
    r.BtnTermsRateContainer = Screen::Button(rate, {.name = "Btn_Settings_Terms",
                                                    .position = {420.0f, 0.0f},
                                                    .size = {360.0f, 80.0f},
                                                    .color = Palette::NIGHT_LIGHT,
                                                    .text = "TERMS"});
    // Leaves the normal layout as the starting state, so the rate button stays out of sight until
    // the view chooses its container.
    rate.SetActive(false);
    // The view keeps its own copy of the struct, so the local one may end here. The pointers
    // arrive only after AddBehaviour has returned, so nothing the view does while being added can
    // use them.
    root.AddBehaviour<SettingsMenuView>()->SetSceneReferences(r);
}

}  // namespace

// The build function is local to this source, so other code reaches it through this template.
// Defining the template only stores the function; the objects are made when it is called.
const Tessaly::Mvc::KViewTemplate SettingsMenuView::TEMPLATE{"SettingsMenuView", &BuildSettingsMenuView};

}  // namespace Tessaly::Swishvale::Lobby
