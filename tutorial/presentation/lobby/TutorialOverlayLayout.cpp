/*
 * Builds the tutorial overlay in code: the click blocker's area, and a container with dimming,
 * speech bubble, button and arrow. The two Place functions hand the site's parent to builders that
 * create the objects, add the behaviours and give them their references. Whatever the tutorial
 * shows on demand starts inactive. The order of creation matters, because later siblings lie over
 * earlier ones.
 */
#include "tutorial/presentation/lobby/TutorialOverlayLayout.h"

#include "platform/scene/SceneObject.h"
#include "platform/tween/Tweens.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Text.h"
#include "platform/widgets/Typewriter.h"
#include "tutorial/presentation/lobby/TutorialArea.h"
#include "tutorial/presentation/lobby/TutorialInfoView.h"
#include "tutorial/presentation/lobby/TutorialUIContainer.h"
#include "ui/controls/InverseMaskUI.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/screens/ScreenPlace.h"

namespace Tessaly::Swishvale::Tutorial {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

// Fully transparent, for the click blocker and the tutorial button, which have to catch taps
// without being seen.
constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
// An alpha of 170 out of 255 is about two thirds, so what lies behind stays faintly visible.
constexpr Color DIMMING = Color::FromBytes(0, 0, 0, 170);
constexpr Color BUBBLE = Color::FromBytes(255, 250, 240, 245);
constexpr Color BUBBLE_EDGE = Color::FromBytes(255, 140, 40);
constexpr Color ARROW = Color::FromBytes(255, 208, 64);

// The bubble sits high over the lobby (across the foot of the top bars), clear of the windows
// around the menu bar's Play, the 1v1 button and the courts' Play buttons.
constexpr Vec2 BUBBLE_POSITION{0.0f, 400.0f};
constexpr Vec2 BUBBLE_SIZE{1100.0f, 150.0f};
constexpr float BUBBLE_FONT_SIZE = 50.0f;
// Letters per second of the bubble's text.
constexpr float TYPING_SPEED = 45.0f;

// The arrow points down at the target from above its centre, and bobs by ARROW_BOB units.
constexpr float ARROW_HEIGHT_ABOVE = 235.0f;
// The bob lowers the image from 235 to 210 units and brings it back.
constexpr float ARROW_BOB = 25.0f;
constexpr float ARROW_BOB_DURATION = 0.45f;

TutorialArea* BuildArea(SceneObject& canvas) {
    SceneObject& object = Screen::Fill(canvas, TutorialOverlayLayout::TUTORIAL_AREA);
    Platform::Image* blocker = Screen::Cover(object, {.name = "ImgClickBlocker", .color = CLEAR});
    // Only the blocker is switched off; the area's own object stays active, and TutorialArea
    // toggles the blocker through the reference it gets below.
    blocker->Object().SetActive(false);
    auto* area = object.AddBehaviour<TutorialArea>();
    area->SetSceneReferences(&blocker->Object());
    return area;
}

TutorialInfoView* BuildInfoView(SceneObject& parent) {
    SceneObject& object = Screen::Fill(parent, "TutorialInfoView");
    SceneObject& content = Screen::Fill(object, "Content");
    SceneObject& bubble =
        Screen::Rect(content, {.name = "BubbleContainer", .position = BUBBLE_POSITION, .size = BUBBLE_SIZE})
            ->Object();
    // Made before the fill so that it lies behind it: 1116 by 166 against 1100 by 150 leaves a rim
    // of 8 units on each side.
    Screen::Box(bubble,
                {.name = "ImgBubbleEdge", .size = BUBBLE_SIZE + Vec2{16.0f, 16.0f}, .color = BUBBLE_EDGE});
    Screen::Box(bubble, {.name = "ImgBubble", .size = BUBBLE_SIZE, .color = BUBBLE});
    // The text gets 1040 by 120 units, a margin of 30 at the left and right and 15 above and
    // below.
    SceneObject& textRect =
        Screen::Rect(bubble, {.name = "TxtInfoRect", .size = BUBBLE_SIZE - Vec2{60.0f, 30.0f}})->Object();
    Platform::Text* text =
        Screen::Label(textRect, {.name = "TxtInfo", .fontSize = BUBBLE_FONT_SIZE, .color = Palette::NIGHT});
    text->SetWordWrap(true);
    auto* typewriter = text->Object().AddBehaviour<Platform::Typewriter>();
    typewriter->SetLettersPerSecond(TYPING_SPEED);
    // The content has a switch of its own, apart from the view's object below: the speech bubble
    // turns it on and off step by step while the view stays shown.
    content.SetActive(false);
    auto* view = object.AddBehaviour<TutorialInfoView>();
    view->SetSceneReferences({&content, &bubble, typewriter});
    object.SetActive(false);
    return view;
}

// Two nested objects keep two movements apart: the outer one can be placed at a target, while the
// bob runs in local coordinates on the inner one and is not disturbed.
SceneObject& BuildArrow(SceneObject& parent) {
    SceneObject& arrow = Screen::Rect(parent, {.name = "Arrow"})->Object();
    SceneObject& image =
        Screen::Rect(arrow,
                     {.name = "ImgArrow", .position = {0.0f, ARROW_HEIGHT_ABOVE}, .size = {120.0f, 150.0f}})
            ->Object();
    Screen::Box(image,
                {.name = "ImgArrowStem", .position = {0.0f, 30.0f}, .size = {50.0f, 90.0f}, .color = ARROW});
    // A square turned by 45 degrees makes the point. Half its diagonal is about 60, so the tip
    // lies near -85 in the image, and thus 150 units above the target's centre at rest and 125 at
    // the lowest point of the bob.
    Screen::Box(image, {.name = "ImgArrowHead",
                        .position = {0.0f, -25.0f},
                        .size = {85.0f, 85.0f},
                        .color = ARROW,
                        .rotation = 45.0f});
    // Down and back up for as long as the overlay lives.
    Platform::Tweens::MoveLocalY(&image, ARROW_HEIGHT_ABOVE - ARROW_BOB, ARROW_BOB_DURATION)
        ->SetEase(Platform::Ease::InOutSine)
        .SetLoops(-1, Platform::LoopType::Yoyo);
    arrow.SetActive(false);
    return arrow;
}

TutorialUIContainer* BuildUIContainer(SceneObject& canvas) {
    SceneObject& object = Screen::Fill(canvas, TutorialOverlayLayout::TUTORIAL_UI_CONTAINER);
    TutorialUIContainer::SceneReferences r;

    SceneObject& dim = Screen::Fill(object, "DimContainer");
    Platform::RectTransform* window =
        Screen::Rect(dim, {.name = "DimMask", .size = TutorialUIContainer::DIM_RESTING_SIZE});
    Platform::RectTransform* dimImage = Platform::RectTransform::Create(dim, "ImgDim");
    dimImage->Stretch();
    auto* inverseMask = dimImage->Object().AddBehaviour<Components::UI::InverseMaskUI>();
    inverseMask->SetColor(DIMMING);
    // The dimming stretches over its whole parent, so it must let taps through to the button;
    // blocking them is left to TutorialArea.
    inverseMask->SetRaycastTarget(false);
    inverseMask->SetMaskWindow(window);
    dim.SetActive(false);
    r.DimContainer = &dim;
    r.InverseMask = inverseMask;
    r.DimMask = window;

    r.InfoView = BuildInfoView(object);

    // Made after the dimming and the info view, so it lies over both.
    SceneObject& button = Screen::Rect(object, {.name = TutorialOverlayLayout::BTN_TUTORIAL})->Object();
    // The clear image gives the button a surface to be hit on without drawing anything.
    button.AddBehaviour<Platform::Image>()->SetColor(CLEAR);
    r.BtnTutorial = button.AddBehaviour<Platform::Button>();
    button.SetActive(false);

    r.Arrow = &BuildArrow(object);

    auto* container = object.AddBehaviour<TutorialUIContainer>();
    // The references go over in one piece, so each field of r has to be filled before this call.
    container->SetSceneReferences(r);
    return container;
}

}  // namespace

// Nothing is kept between calls: each placing builds a new area under the given parent, which lets
// the lobby and the game register the same function.
TutorialArea* TutorialOverlayLayout::PlaceArea(const UI::ScreenSite& site) {
    return BuildArea(site.Parent);
}

TutorialUIContainer* TutorialOverlayLayout::PlaceUIContainer(const UI::ScreenSite& site) {
    return BuildUIContainer(site.Parent);
}

}  // namespace Tessaly::Swishvale::Tutorial
