/*
 * Builds the starting scene's screens in code: the loading screen, the splash over it, two popups
 * and the initializer object. Small helpers make rects, boxes, discs, texts and buttons; the Build
 * functions arrange them into groups, and the finished pointers are passed to the views through
 * their setters. Within a canvas, siblings are drawn in the order they are built, so the order of
 * calls is also the stacking order. Clips find their targets by child name, so a renamed object
 * needs its curve paths changed too.
 */
#include "app/init/InitSceneViews.h"

#include <memory>
#include <string>
#include <vector>

#include "app/init/AppLoadingView.h"
#include "app/init/ForceUpdateView.h"
#include "app/init/InitSceneInitializer.h"
#include "app/init/InitView.h"
#include "app/init/InitializeProgressView.h"
#include "app/init/NoServerConnectionView.h"
#include "app/init/SplashView.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/core/Color.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/views/AnimViewController.h"

namespace Tessaly::Swishvale::App {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::TextAlign;
using Platform::Vec2;
using BorderedText = Components::UI::BorderedTextUIComponent;
using UI::Controls::KButton;

// --- the palette: a night court ---
constexpr Color NIGHT = Color::FromBytes(11, 17, 34);
constexpr Color NIGHT_LIGHT = Color::FromBytes(24, 34, 62);
// The fourth byte is opacity: 60 of 255 lets about 76 percent of what lies behind show through.
// Colours given with three bytes are used where something must be covered.
constexpr Color COURT_LINE = Color::FromBytes(255, 138, 31, 60);
constexpr Color ORANGE = Color::FromBytes(255, 138, 31);
constexpr Color ORANGE_DARK = Color::FromBytes(120, 52, 6);
constexpr Color SEAM = Color::FromBytes(60, 24, 4);
constexpr Color CREAM = Color::FromBytes(246, 241, 231);
constexpr Color MIST = Color::FromBytes(176, 190, 222);
constexpr Color HINT = Color::FromBytes(136, 152, 196);
constexpr Color SHADOW = Color::FromBytes(0, 0, 0, 170);
constexpr Color STRIP = Color::FromBytes(255, 200, 120, 14);
constexpr Color SPARK = Color::FromBytes(255, 214, 150, 110);
constexpr Color DIM = Color::FromBytes(0, 0, 0, 190);
constexpr Color PANEL = Color::FromBytes(20, 28, 52);
constexpr Color ALERT = Color::FromBytes(120, 24, 40, 235);
constexpr Color GREEN = Color::FromBytes(46, 170, 80);

constexpr Vec2 CENTRE{0.5f, 0.5f};
constexpr const char* IDLE_STATE = "Idle";
// The ballers land after 0.6 s; the rest of the clip holds them still.
constexpr float BALLER_LANDED = 0.6f;

// --- small builders of the widgets every screen here is made of ---

Platform::RectTransform* Rect(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                              Vec2 anchor = CENTRE) {
    // Anchor and pivot are the same point, so `position` is the distance from that point of the
    // parent to the same point of the rect. With the default it runs from centre to centre; with
    // {0, 0} it runs from lower left corner to lower left corner.
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->SetAnchors(anchor, anchor);
    rect->SetPivot(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return rect;
}

Platform::Image* Box(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color,
                     float rotation = 0.0f) {
    Platform::RectTransform* rect = Rect(parent, name, position, size);
    rect->GetTransform().SetLocalRotation(rotation);
    auto* image = rect->Object().AddBehaviour<Platform::Image>();
    image->SetColor(color);
    // Decoration must not take taps. On the popups this lets a tap on the panel fall through to
    // the blocking cover behind it.
    image->SetRaycastTarget(false);
    return image;
}

// A full-screen image; `blocking` makes it take every tap, so nothing under it is pressed.
Platform::Image* Cover(SceneObject& parent, const char* name, Color color, bool blocking) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->Stretch();
    auto* image = rect->Object().AddBehaviour<Platform::Image>();
    image->SetColor(color);
    image->SetRaycastTarget(blocking);
    return image;
}

Platform::Image* Disc(SceneObject& parent, const char* name, Vec2 position, float radius, Color color) {
    // The box is twice the radius on each side, so a radius of 250 gives a 500 by 500 rect, drawn
    // as a complete radial fill.
    Platform::Image* image = Box(parent, name, position, {radius * 2.0f, radius * 2.0f}, color);
    image->SetImageType(Platform::Image::Type::Filled);
    image->SetFillMethod(Platform::Image::FillMethod::Radial);
    image->SetFillAmount(1.0f);
    return image;
}

// A basketball: the orange disc with its two crossing seams.
SceneObject& Ball(SceneObject& parent, const char* name, Vec2 position, float radius) {
    SceneObject& ball = Disc(parent, name, position, radius, ORANGE)->Object();
    // The seam grows with the ball: a radius of 80 gives 7.2 units and a radius of 22 gives about
    // 2. Both seams are children of the disc, so they follow its scale, position and rotation.
    const float seam = radius * 0.09f;
    Box(ball, "SeamH", {0.0f, 0.0f}, {radius * 2.0f, seam}, SEAM);
    Box(ball, "SeamV", {0.0f, 0.0f}, {seam, radius * 2.0f}, SEAM);
    return ball;
}

// A text filling its parent's rect.
Platform::Text* Label(SceneObject& parent, const char* name, const std::string& text, float fontSize,
                      Color color, TextAlign align) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(parent, name);
    rect->Stretch();
    auto* label = rect->Object().AddBehaviour<Platform::Text>();
    label->SetText(text);
    label->SetFontSize(fontSize);
    label->SetColor(color);
    label->SetAlignment(align);
    // Without wrapping a long text stays on one line and can run past its rect, so the rects have
    // to be wide enough for their words.
    label->SetWordWrap(false);
    // The label stretches over its whole parent, so as a raycast target it would lie between the
    // player's tap and a button's image.
    label->SetRaycastTarget(false);
    return label;
}

// The bordered text: a dark copy a few units down and right of the face copy, so the
// words stand out on any background.
BorderedText* Bordered(SceneObject& parent, const char* name, Vec2 position, Vec2 size,
                       const std::string& text, float fontSize, Color face,
                       TextAlign align = TextAlign::Center, Vec2 anchor = CENTRE) {
    SceneObject& object = Rect(parent, name, position, size, anchor)->Object();
    // The border label is made before the face label so that it is drawn underneath.
    Platform::Text* border = Label(object, "Border", text, fontSize, SHADOW, align);
    // The shift grows with the font, with one unit as a base: size 28 moves the border by 2.4
    // units and size 170 by 9.5.
    const float offset = fontSize * 0.05f + 1.0f;
    Platform::RectTransform::Of(border->Object()).SetAnchoredPosition({offset, -offset});
    Platform::Text* faceText = Label(object, "Face", text, fontSize, face, align);
    auto* bordered = object.AddBehaviour<BorderedText>();
    bordered->SetTexts(border, faceText);
    bordered->SetEditorText(text);
    return bordered;
}

// A KButton as its template builds it: the pressable image, the platform button, the
// press clip ("Button_Click": a short squeeze) and the label.
KButton* Button(SceneObject& parent, const char* name, Vec2 position, Vec2 size, Color color,
                const char* label, Color labelColor) {
    // The shadow is a sibling drawn first: a child would be drawn over the button.
    const std::string shadow = std::string(name) + "Shadow";
    // As a sibling the shadow also keeps its size while the press clip squeezes the button, and it
    // does not follow if the button object alone is moved or hidden.
    Box(parent, shadow.c_str(), position + Vec2{6.0f, -8.0f}, size, SHADOW);
    Platform::RectTransform* rect = Rect(parent, name, position, size);
    SceneObject& object = rect->Object();
    // Unlike in Box, the raycast target is not switched off here, because this image is what
    // receives the button's taps.
    auto* image = object.AddBehaviour<Platform::Image>();
    image->SetColor(color);
    auto* button = object.AddBehaviour<Platform::Button>();
    // The font follows the button's height: 80 units give size 36, 120 units give size 54.
    Label(object, "Label", label, size.y * 0.45f, labelColor, TextAlign::Center);

    auto* animator = object.AddBehaviour<Platform::AnimationPlayer>();
    animator->AddState(IDLE_STATE, std::make_shared<Platform::AnimationClip>(IDLE_STATE, 0.0f));
    auto click = std::make_shared<Platform::AnimationClip>(KButton::ANIMATION_CLICK, 0.15f);
    // The empty path addresses the object that carries the player, so the label shrinks together
    // with the image. The scale goes from 1 to 0.92 at 0.07 s and is back at 1 when the clip ends
    // at 0.15 s, leaving no change behind.
    click->AddFloatCurve(
        "",
        Platform::AnimationCurve(
            {{0.0f, 1.0f, 0.0f, 0.0f}, {0.07f, 0.92f, 0.0f, 0.0f}, {0.15f, 1.0f, 0.0f, 0.0f}}),
        Platform::AnimationClip::UniformScale());
    animator->AddState(KButton::ANIMATION_CLICK, click);

    auto* kbutton = object.AddBehaviour<KButton>();
    kbutton->SetButton(button);
    kbutton->SetAnimator(animator);
    return kbutton;
}

// A scale that pops from 0 past 1 and settles, between `from` and `to` seconds.
Platform::AnimationCurve Pop(float from, float to) {
    // The peak lies at 60 percent of the span. Pop(0.1, 0.45) stays at 0 until 0.1 s, reaches 1.12
    // at 0.31 s and rests at 1 from 0.45 s.
    const float mid = from + (to - from) * 0.6f;
    // The key at time 0 holds the object at scale 0 until `from`. When `from` is 0 the first two
    // keys coincide, which is harmless as they have the same value.
    return Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                     {from, 0.0f, 0.0f, 0.0f},
                                     {mid, 1.12f, 0.0f, 0.0f},
                                     {to, 1.0f, 0.0f, 0.0f}});
}

// A drop from `height` above `y` onto it, with one small bounce, between `from` and `to`.
Platform::AnimationCurve Drop(float y, float height, float from, float to) {
    // Drop(60, 110, 0.1, 0.6) waits at 170 until 0.1 s, first touches 60 at 0.375 s, bounces to
    // 79.8 at 0.5 s and rests at 60 from 0.6 s.
    const float span = to - from;
    return Platform::AnimationCurve({{0.0f, y + height, 0.0f, 0.0f},
                                     {from, y + height, 0.0f, 0.0f},
                                     {from + span * 0.55f, y, 0.0f, 0.0f},
                                     {from + span * 0.8f, y + height * 0.18f, 0.0f, 0.0f},
                                     {to, y, 0.0f, 0.0f}});
}

// --- the loading screen ---

void BuildCourt(SceneObject& root) {
    Cover(root, "Background", NIGHT, false);
    // The floor's top edge is -370 + 170 = -200, exactly where MidLine is centred, so the two have
    // to be moved together.
    Box(root, "Floor", {0.0f, -370.0f}, {1920.0f, 340.0f}, NIGHT_LIGHT);
    Box(root, "MidLine", {0.0f, -200.0f}, {1920.0f, 6.0f}, COURT_LINE);
    Disc(root, "CentreCircle", {0.0f, 70.0f}, 250.0f, COURT_LINE);
    // Covering the larger disc with one in the background colour leaves a ring 250 - 243 = 7 units
    // wide. This disc has to come second and has to match Background.
    Disc(root, "CentreCircleInner", {0.0f, 70.0f}, 243.0f, NIGHT);
}

SceneObject& BuildStripLights(SceneObject& root) {
    SceneObject& strips = Platform::RectTransform::Create(root, "StripLightContainer")->Object();
    Platform::RectTransform::Of(strips).Stretch();
    // The right pair mirrors the left one: x and rotation change sign together.
    Box(strips, "StripLeft", {-640.0f, 200.0f}, {240.0f, 1800.0f}, STRIP, -22.0f);
    Box(strips, "StripLeftThin", {-420.0f, 200.0f}, {70.0f, 1800.0f}, STRIP, -22.0f);
    Box(strips, "StripRight", {640.0f, 200.0f}, {240.0f, 1800.0f}, STRIP, 22.0f);
    Box(strips, "StripRightThin", {420.0f, 200.0f}, {70.0f, 1800.0f}, STRIP, 22.0f);
    return strips;
}

// A stretched parent without an image of its own. Its centre is the root's centre, so children use
// the same coordinates as if they sat on the root, and one SetActive switches the whole group.
SceneObject& Container(SceneObject& root, const char* name) {
    Platform::RectTransform* rect = Platform::RectTransform::Create(root, name);
    rect->Stretch();
    return rect->Object();
}

SceneObject& BuildVfx(SceneObject& root) {
    SceneObject& vfx = Container(root, "VfxContainer");
    const Vec2 sparks[] = {{-780, 380}, {-520, 460}, {-300, 330}, {310, 420},
                           {560, 350},  {800, 450},  {-860, 40},  {870, 90}};
    int index = 0;
    for (Vec2 at : sparks) {
        const std::string name = "Spark" + std::to_string(index);
        // The remainder makes the radius repeat as 6, 10, 14, so neighbours in the list differ in
        // size.
        Disc(vfx, name.c_str(), at, 6.0f + static_cast<float>(index % 3) * 4.0f, SPARK);
        ++index;
    }
    return vfx;
}

SceneObject& BuildSwishvaleLogo(SceneObject& root) {
    SceneObject& logo = Container(root, "SwishvaleLogoContainer");
    Bordered(logo, "TxtLogo", {0.0f, 330.0f}, {1400.0f, 190.0f}, "<b>SWISHVALE</b>", 170.0f, ORANGE);
    Box(logo, "Underline", {0.0f, 225.0f}, {620.0f, 10.0f}, ORANGE);
    return logo;
}

SceneObject& BuildCards(SceneObject& root) {
    SceneObject& cards = Container(root, "CardsContainer");
    struct Card {
        const char* name;
        Vec2 at;
        float rotation;
        Color color;
    };
    const Card list[] = {{"CardLeft", {-250.0f, 50.0f}, 14.0f, Color::FromBytes(58, 92, 214)},
                         {"CardRight", {250.0f, 50.0f}, -14.0f, Color::FromBytes(150, 64, 210)},
                         {"CardMiddle", {0.0f, 80.0f}, 0.0f, Color::FromBytes(236, 176, 40)}};
    for (const Card& card : list) {
        // The face is 24 units smaller than the frame in both directions, which leaves a cream
        // edge of 12 units on each side. Face and emblem are children of the frame and so take its
        // tilt.
        SceneObject& frame = Box(cards, card.name, card.at, {210.0f, 300.0f}, CREAM, card.rotation)->Object();
        Box(frame, "Face", {0.0f, 0.0f}, {186.0f, 276.0f}, card.color);
        Disc(frame, "Emblem", {0.0f, 20.0f}, 44.0f, CREAM);
    }
    return cards;
}

// `controller` is an output: it receives the component that sits beside the player, while the
// return value is the container to switch on and off.
SceneObject& BuildInitBallers(SceneObject& root, UI::Views::AnimViewController*& controller) {
    SceneObject& ballers = Container(root, "InitBallersContainer");
    // They start unseen: the clip pops them in.
    Ball(ballers, "BallerLeft", {-430.0f, 60.0f}, 80.0f).GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});
    Ball(ballers, "BallerRight", {430.0f, 60.0f}, 80.0f).GetTransform().SetLocalScale({0.0f, 0.0f, 1.0f});

    auto* animator = ballers.AddBehaviour<Platform::AnimationPlayer>();
    const float length = InitSceneViews::BALLER_CLIP_SECONDS;
    auto clip = std::make_shared<Platform::AnimationClip>(InitSceneViews::BALLER_STATE, length);
    // The paths are the ball names given above, and the 60 passed to Drop is the height both balls
    // are placed at; change them together. The right ball starts 0.1 s after the left, yet both
    // come to rest at BALLER_LANDED. The end event sits at the clip's full length, not at the
    // landing.
    clip->AddFloatCurve("BallerLeft", Pop(0.0f, 0.35f), Platform::AnimationClip::UniformScale())
        .AddFloatCurve("BallerLeft", Drop(60.0f, 110.0f, 0.0f, BALLER_LANDED),
                       Platform::AnimationClip::LocalPositionY())
        .AddFloatCurve("BallerRight", Pop(0.1f, 0.45f), Platform::AnimationClip::UniformScale())
        .AddFloatCurve("BallerRight", Drop(60.0f, 110.0f, 0.1f, BALLER_LANDED),
                       Platform::AnimationClip::LocalPositionY())
        .AddEvent(0.0f, UI::Views::AnimViewController::START_EVENT)
        .AddEvent(length, UI::Views::AnimViewController::END_EVENT);
    animator->AddState(InitSceneViews::BALLER_STATE, clip);
    controller = ballers.AddBehaviour<UI::Views::AnimViewController>();
    controller->SetAnimator(animator);
    // Switched off here, which is why the loop in CreateLoadingScreen does not name this
    // container.
    ballers.SetActive(false);
    return ballers;
}

SceneObject& BuildDownloadingBallers(SceneObject& root) {
    SceneObject& ballers = Container(root, "DownloadingBallersContainer");
    // No clip moves this pair, so unlike the intro ballers they are left at full scale.
    Ball(ballers, "BallerLeft", {-640.0f, 20.0f}, 64.0f);
    Ball(ballers, "BallerRight", {640.0f, 20.0f}, 64.0f);
    return ballers;
}

SceneObject& BuildLoadingBall(SceneObject& root) {
    SceneObject& container = Container(root, "LoadingBallContainer");
    // The ball's right edge is -190 + 22 = -168, which leaves 8 units before the TxtLoading rect
    // begins at -30 - 130 = -160. The two sit in different containers, so moving one does not move
    // the other.
    Ball(container, "Ball", {-190.0f, -355.0f}, 22.0f);
    auto* animator = container.AddBehaviour<Platform::AnimationPlayer>();
    auto spin = std::make_shared<Platform::AnimationClip>("LoadingBallSpin", 1.0f, true);
    // One turn takes one second at constant speed. The end angle of -360 looks the same as the
    // start angle of 0, so the spin repeats without a visible jump, and the seams are what make it
    // visible.
    spin->AddFloatCurve("Ball", Platform::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, -360.0f),
                        Platform::AnimationClip::LocalRotation());
    animator->AddState("LoadingBallSpin", spin);
    return container;
}

InitializeProgressView* BuildProgressView(SceneObject& root) {
    SceneObject& object = Container(root, "InitializeProgressView");
    InitializeProgressView::SceneReferences references;

    references.TxtLoadingInfo =
        Bordered(object, "TxtLoadingInfo", {0.0f, -225.0f}, {500.0f, 110.0f}, "0%", 92.0f, CREAM);

    // The frame is 16 units larger than the bar in both directions and is drawn first, so it shows
    // as an 8-unit edge around it.
    Box(object, "SliderFrame", {0.0f, -295.0f}, {1136.0f, 52.0f}, ORANGE_DARK);
    SceneObject& bar = Rect(object, "SliderLoadingBar", {0.0f, -295.0f}, {1120.0f, 36.0f})->Object();
    auto* track = bar.AddBehaviour<Platform::Image>();
    track->SetColor(NIGHT);
    track->SetRaycastTarget(false);
    Platform::RectTransform* fill = Platform::RectTransform::Create(bar, "Fill");
    fill->Object().AddBehaviour<Platform::Image>()->SetColor(ORANGE);
    fill->Object().Get<Platform::Image>()->SetRaycastTarget(false);
    auto* slider = bar.AddBehaviour<Platform::Slider>();
    // The slider only displays progress: with interaction off a player cannot drag it, and with no
    // transition that disabled state does not alter its look.
    slider->SetTransition(Platform::Selectable::Transition::None);
    slider->SetInteractable(false);
    slider->SetFillRect(fill);
    // With no size delta and no offset the fill takes its size from its anchors alone, so no size
    // of its own is added to the part of the bar it should cover.
    fill->SetSizeDelta({0.0f, 0.0f});
    fill->SetAnchoredPosition({0.0f, 0.0f});
    slider->SetValue(0.0f);
    references.SliderLoadingBar = slider;

    references.TxtProgressInfo = Bordered(object, "TxtProgressInfo", {0.0f, -362.0f}, {1120.0f, 60.0f},
                                          "Training the players...", 42.0f, MIST);
    // This rect spans -160 to 100, inside the -560 to 560 of TxtProgressInfo and at almost the
    // same height, so the two texts would overlap if both were visible with text that wide.
    SceneObject& loading = Rect(object, "TxtLoading", {-30.0f, -357.0f}, {260.0f, 60.0f})->Object();
    Label(loading, "Label", "LOADING...", 40.0f, MIST, TextAlign::Center);
    references.GoTxtLoading = &loading;
    // The right edge is 360 + 200 = 560, the same as the bar's 1120 / 2, so the right-aligned
    // speed ends flush with the bar.
    references.TxtDownloadSpeed = Bordered(object, "TxtDownloadSpeed", {360.0f, -357.0f}, {400.0f, 60.0f},
                                           "0.00 mb/s", 36.0f, MIST, TextAlign::Right);
    references.TxtHint = Bordered(object, "TxtHint", {0.0f, -450.0f}, {1700.0f, 56.0f}, "", 34.0f, HINT);

    auto* view = object.AddBehaviour<InitializeProgressView>();
    view->SetSceneReferences(references);
    return view;
}

}  // namespace

AppLoadingView* InitSceneViews::CreateLoadingScreen(Platform::Scene& scene) {
    SceneObject* root = scene.CreateObject("AppLoadingView");
    auto* canvas = root->AddBehaviour<Platform::Canvas>();
    canvas->SetSortingLayer("AppFront");
    canvas->SetSortingOrder(LOADING_SCREEN_SORTING_ORDER);

    AppLoadingView::SceneReferences references;
    // The court goes first because its background covers the full screen and would hide anything
    // built before it.
    BuildCourt(*root);
    references.GoStripLightContainer = &BuildStripLights(*root);
    references.GoVfxContainer = &BuildVfx(*root);
    references.GoSwishvaleLogoContainer = &BuildSwishvaleLogo(*root);
    references.GoCardsContainer = &BuildCards(*root);
    // The call fills two references: the container through its return value and
    // BallerAnimViewController through the output argument.
    references.GoInitBallersContainer = &BuildInitBallers(*root, references.BallerAnimViewController);
    references.GoDownloadingBallersContainer = &BuildDownloadingBallers(*root);
    references.GoLoadingBallContainer = &BuildLoadingBall(*root);
    references.ProgressView = BuildProgressView(*root);

    const Vec2 bottomLeft{0.0f, 0.0f};
    const Vec2 bottomRight{1.0f, 0.0f};
    references.TxtVersion = Bordered(*root, "TxtVersion", {36.0f, 24.0f}, {500.0f, 44.0f}, "v.", 28.0f, HINT,
                                     TextAlign::Left, bottomLeft);
    // The x is negative because it counts from the right edge: the text's lower right corner lies
    // 36 units in and 24 units up, whatever the screen's width.
    references.TxtPlayFabId = Bordered(*root, "TxtPlayFabId", {-36.0f, 24.0f}, {700.0f, 44.0f}, "ID: ", 28.0f,
                                       HINT, TextAlign::Right, bottomRight);

    // The failed-download notice: one line and a retry, above the bar.
    SceneObject& failed = Box(*root, "DownloadFailed", {0.0f, -110.0f}, {1000.0f, 120.0f}, ALERT)->Object();
    references.TxtDownloadFailed = Bordered(failed, "TxtDownloadFailed", {-120.0f, 0.0f}, {700.0f, 80.0f},
                                            "Some game packs could not be downloaded.", 32.0f, CREAM);
    // The button spans 265 to 475 and the text -470 to 230, so they stay 35 units apart inside a
    // notice that reaches from -500 to 500.
    references.BtnDownloadRetry =
        Button(failed, "BtnRetry", {370.0f, 0.0f}, {210.0f, 80.0f}, ORANGE, "RETRY", NIGHT);
    references.GoDownloadFailed = &failed;

    // As placed: only the court and the strip lights show until a look is chosen.
    for (SceneObject* hidden : {references.GoVfxContainer, references.GoSwishvaleLogoContainer,
                                references.GoCardsContainer, references.GoDownloadingBallersContainer,
                                references.GoLoadingBallContainer, references.GoDownloadFailed})
        hidden->SetActive(false);

    auto* view = root->AddBehaviour<AppLoadingView>();
    view->SetSceneReferences(references);
    return view;
}

namespace {

// The splash becomes the last child of the loading screen's root, so it shares that canvas and is
// drawn over everything already built there.
SplashView* BuildSplash(AppLoadingView& loading) {
    SceneObject* object = loading.Object().CreateChild("SplashView");
    Platform::RectTransform::Of(*object).Stretch();
    // The maker's card covers the screen, then goes.
    SceneObject& logo = Container(*object, "KLogo");
    Cover(logo, "Backdrop", NIGHT, false);
    SceneObject& mark = Box(logo, "Mark", {0.0f, 60.0f}, {240.0f, 240.0f}, ORANGE)->Object();
    Label(mark, "Letter", "<b>T</b>", 190.0f, NIGHT, TextAlign::Center);
    SceneObject& name = Rect(logo, "Name", {0.0f, -150.0f}, {900.0f, 90.0f})->Object();
    Label(name, "Label", "TESSALY GAMES", 64.0f, CREAM, TextAlign::Center);

    auto* animator = object->AddBehaviour<Platform::AnimationPlayer>();
    const float length = InitSceneViews::LOGO_CLIP_SECONDS;
    auto clip = std::make_shared<Platform::AnimationClip>(InitSceneViews::LOGO_STATE, length);
    // Paths start at the object with the player, hence "KLogo/Mark". At the clip's end KLogo is
    // switched off, which uncovers the loading screen, and the completion event is placed at the
    // same time. The player sits on the parent, so switching off KLogo does not switch off the
    // player or SplashView.
    clip->AddFloatCurve("KLogo/Mark", Pop(0.0f, 0.4f), Platform::AnimationClip::UniformScale())
        .AddActiveKeys("KLogo", {{0.0f, true}, {length, false}})
        .AddEvent(length, SplashView::LOGO_COMPLETED_EVENT);
    animator->AddState(InitSceneViews::LOGO_STATE, clip);

    auto* splash = object->AddBehaviour<SplashView>();
    splash->SetAppLoadingView(&loading);
    splash->SetLogoAnimator(animator);
    return splash;
}

// `canvas` is an output that Create passes on to InitView; it is assigned before anything else is
// built on the object.
NoServerConnectionView* BuildNoServerView(SceneObject& parent, Platform::Canvas*& canvas) {
    SceneObject* object = parent.CreateChild("NoServerConnectionView");
    canvas = object->AddBehaviour<Platform::Canvas>();
    canvas->SetSortingLayer("AppFront");
    canvas->SetSortingOrder(InitSceneViews::NO_SERVER_SORTING_ORDER);
    // The cover has to be the first child: built later, it would be drawn over the panel and take
    // the taps meant for the retry button.
    Cover(*object, "Dim", DIM, true);
    SceneObject& panel = Box(*object, "Panel", {0.0f, 0.0f}, {980.0f, 520.0f}, ORANGE)->Object();
    Box(panel, "Inner", {0.0f, 0.0f}, {964.0f, 504.0f}, PANEL);
    Bordered(panel, "TxtHeader", {0.0f, 170.0f}, {900.0f, 90.0f}, "NO CONNECTION", 70.0f, ORANGE);
    Bordered(panel, "TxtBody", {0.0f, 60.0f}, {900.0f, 56.0f}, "We could not reach the game server.", 38.0f,
             CREAM);
    Bordered(panel, "TxtBody2", {0.0f, 5.0f}, {900.0f, 56.0f}, "Check your connection and try again.", 38.0f,
             MIST);
    KButton* retry = Button(panel, "BtnRetry", {0.0f, -145.0f}, {340.0f, 110.0f}, ORANGE, "RETRY", NIGHT);
    auto* view = object->AddBehaviour<NoServerConnectionView>();
    view->SetRetryButton(retry);
    object->SetActive(false);
    return view;
}

ForceUpdateView* BuildForceUpdateView(SceneObject& parent, Platform::Canvas*& canvas) {
    SceneObject* object = parent.CreateChild("ForceUpdateView");
    // Show puts the canvas on top of the front layer.
    canvas = object->AddBehaviour<Platform::Canvas>();
    Cover(*object, "Dim", Color::FromBytes(5, 8, 18, 235), true);
    SceneObject& panel = Box(*object, "Panel", {0.0f, 0.0f}, {1180.0f, 600.0f}, GREEN)->Object();
    Box(panel, "Inner", {0.0f, 0.0f}, {1164.0f, 584.0f}, PANEL);
    // The panel is 600 units high, so y = 300 is its top edge and the ball stands half above it.
    Ball(panel, "Ball", {0.0f, 300.0f}, 70.0f);
    // Both headers start empty because ForceUpdateView::Show writes their texts.
    BorderedText* first =
        Bordered(panel, "TxtFirstHeader", {0.0f, 150.0f}, {1100.0f, 90.0f}, "", 72.0f, ORANGE);
    BorderedText* second =
        Bordered(panel, "TxtSecondHeader", {0.0f, 40.0f}, {1100.0f, 60.0f}, "", 42.0f, CREAM);
    KButton* update = Button(panel, "BtnUpdate", {0.0f, -150.0f}, {400.0f, 120.0f}, GREEN, "UPDATE", CREAM);
    auto* view = object->AddBehaviour<ForceUpdateView>();
    // The references have to be set before the view's OnCreate runs: it looks for the button once
    // and attaches no listener if there is none.
    view->SetSceneReferences(update, first, second, canvas);
    // The popup stays off until Show activates it.
    object->SetActive(false);
    return view;
}

}  // namespace

InitSceneViews::Views InitSceneViews::Create(Platform::Scene& scene) {
    Views views;
    views.Loading = CreateLoadingScreen(scene);
    // The loading screen must exist by now, since the splash is created as its child.
    views.Splash = BuildSplash(*views.Loading);

    // Both popups are children of this object, so switching it off would hide them as well.
    SceneObject* init = scene.CreateObject("InitView");
    Platform::Canvas* noServerCanvas = nullptr;
    Platform::Canvas* forceUpdateCanvas = nullptr;
    views.NoServer = BuildNoServerView(*init, noServerCanvas);
    views.ForceUpdate = BuildForceUpdateView(*init, forceUpdateCanvas);
    // InitView is added after the popups because its references are the finished views, together
    // with the canvases of all three screens, the loading screen's being read back from its root.
    views.Init = init->AddBehaviour<InitView>();
    views.Init->SetSceneReferences(
        views.NoServer, views.ForceUpdate,
        {views.Loading->Object().Get<Platform::Canvas>(), noServerCanvas, forceUpdateCanvas});

    views.Initializer = scene.CreateObject("InitSceneInitializer")->AddBehaviour<InitSceneInitializer>();
    return views;
}

}  // namespace Tessaly::Swishvale::App
