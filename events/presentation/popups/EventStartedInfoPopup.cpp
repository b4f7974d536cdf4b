/*
 * Builds two popups from one layout function, so that they differ only in their type, template
 * name and wording. Each TEMPLATE holds a name and a small lambda that calls the function for its
 * popup type with three texts. The function creates the frame, the texts and the close button,
 * then adds the popup to the root and hands it the animation handler and the button. The popup's
 * base class subscribes to that button on show and lets go on hide.
 */
#include "events/presentation/popups/EventStartedInfoPopup.h"

#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"
#include "ui/popups/PopupRegistry.h"

// The two event-started popups of the match scene, one layout: the event's name as the
// header, what it is and how to take part, and the close button.
namespace Tessaly::Swishvale::Events {

TESSALY_POPUP(KingsCupStartedInfoPopup, Game);
TESSALY_POPUP(GOATStartedInfoPopup, Game);

namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// The templates fill this by position, so the order of the fields matters: header, tagline, then
// how to take part.
struct Wording {
    const char* Header;
    const char* Tagline;
    const char* HowTo;
};

// TPopup must offer SetAnimEventHandler and a SetReferences that takes a Platform::Button, as
// EventStartedInfoPopup does.
template <typename TPopup>
void BuildEventStartedInfoPopup(Platform::SceneObject& root, const Wording& wording) {
    const UI::PopupFrame::Frame frame = UI::PopupFrame::Build(root, {1000.0f, 640.0f});
    Platform::SceneObject& panel = *frame.Panel;
    Screen::Bordered(panel, {.name = "TxtHeader",
                             .position = {0.0f, 240.0f},
                             .size = {900.0f, 90.0f},
                             .text = wording.Header,
                             .fontSize = 66.0f,
                             .color = Palette::ORANGE});
    Screen::Bordered(panel, {.name = "TxtStarted",
                             .position = {0.0f, 160.0f},
                             .size = {900.0f, 60.0f},
                             .text = wording.Tagline,
                             .fontSize = 42.0f,
                             .color = Palette::MIST});
    Screen::Bordered(panel, {.name = "TxtHowTo",
                             .position = {0.0f, 10.0f},
                             .size = {900.0f, 220.0f},
                             .text = wording.HowTo,
                             .fontSize = 40.0f});
    // The button is put together by hand from a box, a label and a Platform::Button, because
    // SetReferences takes that plain type and not a KButton.
    Platform::Image* hide =
        Screen::Box(panel, {.name = "BtnHide", .position = {0.0f, -220.0f}, .size = {340.0f, 110.0f}});
    Screen::Bordered(hide->Object(), {.name = "TxtHide",
                                      .size = {320.0f, 90.0f},
                                      .text = "OK",
                                      .fontSize = 52.0f,
                                      .color = Palette::NIGHT});
    // The box is made a raycast target so that presses can land on it.
    hide->SetRaycastTarget(true);
    auto* button = hide->Object().AddBehaviour<Platform::Button>();

    auto* popup = root.AddBehaviour<TPopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The popup keeps only a weak handle to the button, and OnAddEvents skips the subscription if
    // the button no longer exists.
    popup->SetReferences(button);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate KingsCupStartedInfoPopup::TEMPLATE{
    "KingsCupStartedInfoPopup", [](Platform::SceneObject& root) {
        // Adjacent literals are joined as they stand, so the space before the closing quote is
        // what separates "YOUR" from "PLACE.". The lines are broken by hand with \n.
        BuildEventStartedInfoPopup<KingsCupStartedInfoPopup>(
            root, {"KING'S CUP", "A NEW KING'S CUP HAS STARTED!",
                   "EVERY WIN EARNS YOU POINTS.\nCLIMB THE BOARD BEFORE THE CUP ENDS\nAND WIN GEMS BY YOUR "
                   "PLACE."});
    }};

const Tessaly::Mvc::KViewTemplate GOATStartedInfoPopup::TEMPLATE{
    "GOATStartedInfoPopup", [](Platform::SceneObject& root) {
        BuildEventStartedInfoPopup<GOATStartedInfoPopup>(
            root, {"GOAT", "A NEW GOAT EVENT HAS STARTED!",
                   "EVERY POINT YOU SCORE IN A MATCH COUNTS.\nOUTSCORE THE BOARD BEFORE THE EVENT ENDS\nAND "
                   "WIN GEMS BY YOUR PLACE."});
    }};

}  // namespace Tessaly::Swishvale::Events
