/*
 * Builds the rating popup's widget tree and registers it under the popup's name. BuildRatePopup
 * lays out the panel from top to bottom, leaving the balls, info texts and slider to helpers that
 * return the part the popup needs. Those parts gather in one SceneReferences, handed to the
 * RatePopup behaviour at the end. The starting looks, slider on 5 and hide button hidden, agree
 * with what RatePopup sets when it shows.
 */
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Text.h"
#include "services/presentation/review/RatePopup.h"
#include "services/presentation/review/RatePopupBallUI.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/PopupFrame.h"

// The rating on a 1100 x 780 panel: the title, the avatar on the left and the info line on
// its right (a second line for a rating of 1), the five balls in a row ("Ball_1" .. "Ball_5"),
// the slider under them with its amount, the rate button along the foot and the hide button
// in the top right corner, hidden until its countdown ends.
namespace Tessaly::Swishvale::Review {
namespace {

using Platform::Color;
using Platform::SceneObject;
using Platform::Vec2;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

constexpr Vec2 PANEL_SIZE{1100.0f, 780.0f};
constexpr float BALL_SPACING = 190.0f;
constexpr float BALL_ROW_Y = -60.0f;
constexpr float BALL_RADIUS = 58.0f;
// Larger than the ball's outline, 128 across, so a press just beside it still counts. At a spacing
// of 190, neighbouring buttons keep 40 between them.
constexpr Vec2 BALL_BUTTON_SIZE{150.0f, 150.0f};
// Zero alpha: the button behind a ball takes presses but shows no face of its own.
constexpr Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
// The info container's two states; the animator bool moves between them.
constexpr const char* INFO_STATE = "Info";
constexpr const char* INFO_LOW_STATE = "InfoLow";

// A button without the drop shadow the builder puts beside it: a ball is round, and the hide
// button comes and goes alone.
Tessaly::UI::Controls::KButton* ShadowlessButton(SceneObject& parent, const std::string& name, Vec2 position,
                                                 Vec2 size, Color color, const char* label) {
    Tessaly::UI::Controls::KButton* button = Screen::Button(
        parent, {.name = name, .position = position, .size = size, .color = color, .text = label});
    // The shadow is a sibling found by the builder's naming, such as "Ball_1Shadow", so hiding the
    // button alone would leave it on the panel. If none is found, nothing needs hiding.
    if (SceneObject* shadow = parent.FindChild(name + "Shadow")) shadow->SetActive(false);
    return button;
}

RatePopupBallUI* BallUI(SceneObject& row, int point) {
    const std::string name = "Ball_" + std::to_string(point);
    // Centres the row on point 3: point 1 lies at -380, point 3 at 0 and point 5 at 380. The 3 is
    // the middle of 1 to 5 and has to move if that range changes.
    const float x = (static_cast<float>(point) - 3.0f) * BALL_SPACING;
    Tessaly::UI::Controls::KButton* button =
        ShadowlessButton(row, name, {x, 0.0f}, BALL_BUTTON_SIZE, CLEAR, "");
    SceneObject& object = button->Object();
    // A disc of radius 64 with a hole of 56 on it leaves a ring 8 wide, the empty outline. The
    // filled ball of radius 58 covers the hole and the ring's inner 2.
    Platform::Image* bg =
        Screen::Disc(object, {.name = "ImgBg", .radius = BALL_RADIUS + 6.0f, .color = Palette::MIST});
    Screen::Disc(bg->Object(), {.name = "Hole", .radius = BALL_RADIUS - 2.0f, .color = Palette::NIGHT_LIGHT});
    SceneObject& icon = Screen::Ball(object, {.name = "ImgIcon", .radius = BALL_RADIUS});
    // Sits on the button's own object, so the ball and its button share one lifetime.
    auto* ball = object.AddBehaviour<RatePopupBallUI>();
    ball->SetSceneReferences(point, button, bg, &icon);
    return ball;
}

// The info texts with the animator that picks one: "TxtInfo" normally, "TxtInfoLow" while
// the rating is 1.
Platform::AnimationPlayer* InfoContainer(SceneObject& panel) {
    // Spans x from -140 to 480, which leaves 75 to the avatar, whose right edge is at -215.
    SceneObject& info =
        Screen::Rect(panel, {.name = "InfoContainer", .position = {170.0f, 130.0f}, .size = {620.0f, 200.0f}})
            ->Object();
    Screen::Bordered(
        info,
        {.name = "TxtInfo", .size = {620.0f, 80.0f}, .text = "How do you like the game?", .fontSize = 46.0f});
    // Starts inactive so that the two lines, which share one place, do not overlap before the
    // animator has acted.
    Screen::Bordered(info, {.name = "TxtInfoLow",
                            .size = {620.0f, 80.0f},
                            .text = "Tell us what to do better!",
                            .fontSize = 46.0f,
                            .color = Palette::ORANGE})
        ->Object()
        .SetActive(false);
    auto* animator = info.AddBehaviour<Platform::AnimationPlayer>();
    // Both clips have length 0 and one key at time 0, so the texts swap at once. Each clip sets
    // both texts, so either state leaves exactly one of them showing, whatever came before.
    auto normal = std::make_shared<Platform::AnimationClip>(INFO_STATE, 0.0f);
    normal->AddActiveKeys("TxtInfo", {{0.0f, true}}).AddActiveKeys("TxtInfoLow", {{0.0f, false}});
    auto low = std::make_shared<Platform::AnimationClip>(INFO_LOW_STATE, 0.0f);
    low->AddActiveKeys("TxtInfo", {{0.0f, false}}).AddActiveKeys("TxtInfoLow", {{0.0f, true}});
    animator->AddState(INFO_STATE, normal);
    animator->AddState(INFO_LOW_STATE, low);
    animator->AddParameter(RatePopup::IS_VALUE_EQUAL_ZERO, Platform::ParameterType::Bool);
    // The pair tests the same bool both ways; without the second transition the low line would
    // stay after the rating rose above 1 again.
    animator->AddTransition(
        {INFO_STATE, INFO_LOW_STATE, {{RatePopup::IS_VALUE_EQUAL_ZERO, Platform::Compare::IsTrue}}});
    animator->AddTransition(
        {INFO_LOW_STATE, INFO_STATE, {{RatePopup::IS_VALUE_EQUAL_ZERO, Platform::Compare::IsFalse}}});
    return animator;
}

// A whole-number slider from 1 to 5 with a handle, starting on 5.
Platform::Slider* RateSlider(SceneObject& panel) {
    Platform::Slider* slider = Screen::ProgressSlider(
        panel, {.name = "Slider", .position = {-40.0f, -185.0f}, .size = {760.0f, 28.0f}});
    Platform::RectTransform* handle = Platform::RectTransform::Create(slider->Object(), "Handle");
    handle->SetSizeDelta({44.0f, 64.0f});
    auto* knob = handle->Object().AddBehaviour<Platform::Image>();
    knob->SetColor(Palette::CREAM);
    // The knob is only a picture: presses on it go through to the slider.
    knob->SetRaycastTarget(false);
    slider->SetHandleRect(handle);
    slider->SetInteractable(true);
    // The range comes before the value, so that 5 lies within bounds when it is set.
    slider->SetRange(static_cast<float>(RatePopup::MIN_POINT), static_cast<float>(RatePopup::MAX_POINT));
    slider->SetWholeNumbers(true);
    // Sets the start without raising ValueChanged, as this is no choice of the player's.
    slider->SetValueWithoutNotify(static_cast<float>(RatePopup::MAX_POINT));
    return slider;
}

void BuildRatePopup(SceneObject& root) {
    const Tessaly::UI::PopupFrame::Frame frame = Tessaly::UI::PopupFrame::Build(root, PANEL_SIZE);
    SceneObject& panel = *frame.Panel;
    RatePopup::SceneReferences r;

    // Centred at 384 and 12 high, the rim fills 378 to 390 and ends flush with the panel's top
    // edge.
    Screen::Box(
        panel,
        {.name = "ImgTopRim", .position = {0.0f, PANEL_SIZE.y / 2.0f - 6.0f}, .size = {PANEL_SIZE.x, 12.0f}});
    Screen::Bordered(panel, {.name = "TxtTitle",
                             .position = {0.0f, 310.0f},
                             .size = {900.0f, 100.0f},
                             .text = "RATE US",
                             .fontSize = 76.0f,
                             .color = Palette::ORANGE});
    r.ImgAvatar = Screen::Box(panel, {.name = "ImgAvatar",
                                      .position = {-330.0f, 130.0f},
                                      .size = {230.0f, 230.0f},
                                      .color = Palette::CREAM});
    r.InfoContainerAnimator = InfoContainer(panel);

    // As wide as the panel and centred on it, so a ball's x is the same in the row as on the
    // panel. The height of 160 leaves 5 above and below the 150 buttons.
    SceneObject& row =
        Screen::Rect(
            panel, {.name = "BallContainer", .position = {0.0f, BALL_ROW_Y}, .size = {PANEL_SIZE.x, 160.0f}})
            ->Object();
    for (int point = RatePopup::MIN_POINT; point <= RatePopup::MAX_POINT; ++point)
        r.Balls.push_back(BallUI(row, point));

    r.Slider = RateSlider(panel);
    // Starts at x 370, 30 past the slider's right end at 340. Its text matches the slider's
    // starting value.
    r.TxtSliderAmount = Screen::TextIn(panel, {.name = "TxtSliderAmount",
                                               .position = {420.0f, -185.0f},
                                               .size = {100.0f, 70.0f},
                                               .text = "5",
                                               .fontSize = 56.0f});
    r.BtnRate = Screen::Button(panel, {.name = "BtnRate",
                                       .position = {0.0f, -300.0f},
                                       .size = {420.0f, 110.0f},
                                       .color = Palette::GREEN,
                                       .text = "RATE"});
    // Centred at 480, 320 with a size of 90, so it keeps 25 from the panel's top and right edges.
    r.BtnHide = ShadowlessButton(panel, "BtnHide", {PANEL_SIZE.x / 2.0f - 70.0f, PANEL_SIZE.y / 2.0f - 70.0f},
                                 {90.0f, 90.0f}, Palette::ALERT, "X");
    r.BtnHide->Object().SetActive(false);

    auto* popup = root.AddBehaviour<RatePopup>();
    popup->SetAnimEventHandler(frame.AnimEventHandler);
    // The popup keeps weak handles to these parts, so the local struct may go when the builder
    // returns.
    popup->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate RatePopup::TEMPLATE{RatePopup::POPUP_NAME, &BuildRatePopup};

}  // namespace Tessaly::Swishvale::Review
