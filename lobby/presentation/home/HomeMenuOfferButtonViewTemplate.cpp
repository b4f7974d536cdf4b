/*
 * Builds the mega deal button in code and registers the builder under the view's template name.
 * The builder sizes and places the root, adds the button, the spinner and the animator, and
 * gathers pointers to them. The view behaviour is added last and receives those pointers together.
 */
#include <cmath>
#include <memory>
#include <string>

#include "lobby/presentation/home/HomeMenuOfferButtonView.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/DisabledLook.h"
#include "ui/controls/KButton.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The mega deal button, 300 x 120, at the main screen's lower right: the button with its
// disabled look, the spinner over it (a ring of dots) and the pulse the attention animation
// plays on the whole button.
namespace Tessaly::Swishvale::Lobby {
namespace {

using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;

constexpr Platform::Vec2 SIZE{280.0f, 100.0f};
constexpr Platform::Vec2 PLACE{812.0f, -228.0f};
constexpr float PULSE_SECONDS = 0.6f;
constexpr int SPINNER_DOTS = 8;

void BuildHomeMenuOfferButtonView(Platform::SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    rect.SetSizeDelta(SIZE);
    rect.SetAnchoredPosition(PLACE);
    HomeMenuOfferButtonView::SceneReferences r;
    r.BtnOffer = Tessaly::UI::Controls::ButtonWithDisable(root,
                                                          {.name = HomeMenuOfferButtonView::BTN_OFFER,
                                                           .size = SIZE,
                                                           .color = Palette::ORANGE,
                                                           .text = "MEGA DEAL",
                                                           .textColor = Palette::NIGHT},
                                                          "MEGA DEAL");

    Platform::SceneObject& spinner =
        Screen::Rect(root, {.name = HomeMenuOfferButtonView::WAITING_RESPONSE, .size = {90.0f, 90.0f}})
            ->Object();
    for (int dot = 0; dot < SPINNER_DOTS; ++dot) {
        // The angle is a full turn in radians split evenly: dot 0 sits at (36, 0), and dot 2 of 8
        // is a quarter turn on, at about (0, 36). With a radius of 7 the dots reach 43 from the
        // centre, inside the 45 that the 90-unit square allows.
        const float angle = 6.2831853f * static_cast<float>(dot) / SPINNER_DOTS;
        // Opacity grows around the ring, from 0.3 at dot 0 to about 0.91 at dot 7. The product
        // with 0.7f is a float, so the division by 8 keeps its fraction.
        Screen::Disc(spinner, {.name = "ImgDot" + std::to_string(dot),
                               .position = {36.0f * std::cos(angle), 36.0f * std::sin(angle)},
                               .radius = 7.0f,
                               .color = Palette::CREAM.WithAlpha(0.3f + 0.7f * dot / SPINNER_DOTS)});
    }
    // Starts hidden; the view's InitOffer decides on show whether it appears.
    spinner.SetActive(false);
    r.OffersButtonWaitingResponse = &spinner;

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // This clip has no length and no curves, so it leaves the button's scale alone.
    animator->AddState(Screen::BUTTON_IDLE_STATE,
                       std::make_shared<Platform::AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    auto pulse =
        std::make_shared<Platform::AnimationClip>(HomeMenuOfferButtonView::ANIMATION_STATE, PULSE_SECONDS);
    // The first two numbers of a key are time and scale: up to 1.12 at 0.15 s, down to 0.96, up to
    // 1.06, then back to 1 at 0.6 s. The last key must return to 1, or the button would stay
    // resized after the pulse.
    pulse->AddFloatCurve("",
                         Platform::AnimationCurve({{0.0f, 1.0f, 0.0f, 0.0f},
                                                   {0.15f, 1.12f, 0.0f, 0.0f},
                                                   {0.3f, 0.96f, 0.0f, 0.0f},
                                                   {0.45f, 1.06f, 0.0f, 0.0f},
                                                   {PULSE_SECONDS, 1.0f, 0.0f, 0.0f}}),
                         Platform::AnimationClip::UniformScale());
    // The view computes the id it plays from this same constant, so state and id stay matched.
    animator->AddState(HomeMenuOfferButtonView::ANIMATION_STATE, pulse);
    r.OffersBtnAnimator = animator;
    root.AddBehaviour<HomeMenuOfferButtonView>()->SetSceneReferences(r);
}

}  // namespace

const Tessaly::Mvc::KViewTemplate HomeMenuOfferButtonView::TEMPLATE{"HomeMenuOfferButtonView",
                                                                    &BuildHomeMenuOfferButtonView};

}  // namespace Tessaly::Swishvale::Lobby
