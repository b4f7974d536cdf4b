/*
 * Adds ready-made parts to a card while its template is being built: a waiting veil, and an
 * animator whose movement is written as key frames in code. Both functions return what they added,
 * so the caller can switch the veil on or play the state later; neither is started here.
 */
#include "store/presentation/StoreMenuWidgets.h"

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/BorderedTextUIComponent.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

namespace Tessaly::Swishvale::Store::StoreMenuWidgets {
namespace {

using Platform::SceneObject;
using Screen = Tessaly::UI::Controls::ScreenBuilder;
using Palette = Tessaly::UI::Controls::ScreenPalette;

// The key frames sit at fractions of this length, half at 0.3 and a quarter at 0.15, so changing
// it alters the pace and not the shape.
constexpr float ATTENTION_LENGTH = 0.6f;

}  // namespace

SceneObject& WaitingIndicator(SceneObject& parent, const std::string& name, Platform::Vec2 size) {
    Platform::Image* veil = Screen::Box(parent, {.name = name, .size = size, .color = Palette::DIM});
    // The text is a child of the veil, so switching the veil off below hides both.
    Screen::Bordered(veil->Object(), {.name = "TxtWaiting", .size = size, .text = "...", .fontSize = 80.0f});
    veil->Object().SetActive(false);
    return veil->Object();
}

Platform::AnimationPlayer* Attention(SceneObject& card, const std::string& path, const char* state,
                                     float lift, float restY) {
    using Clip = Platform::AnimationClip;
    auto* animator = card.AddBehaviour<Platform::AnimationPlayer>();
    // A clip of length 0 without curves gives the animator a state in which nothing moves.
    animator->AddState("Idle", std::make_shared<Clip>("Idle", 0.0f));
    auto clip = std::make_shared<Clip>(state, ATTENTION_LENGTH);
    const float half = ATTENTION_LENGTH / 2.0f;
    // Zero is a marker that picks the tilt. Otherwise the child jumps from its resting height:
    // with restY 5 and lift 20 its y is 5, then 25 at 0.3, then 5 again at 0.6.
    if (lift != 0.0f) {
        clip->AddFloatCurve(path,
                            Platform::AnimationCurve({{0.0f, restY, 0.0f, 0.0f},
                                                      {half, restY + lift, 0.0f, 0.0f},
                                                      {ATTENTION_LENGTH, restY, 0.0f, 0.0f}}),
                            Clip::LocalPositionY());
    } else {
        const float quarter = ATTENTION_LENGTH / 4.0f;
        // The tilt reaches 8 at 0.15 and -8 at 0.45 and ends at 0. restY plays no part here, and a
        // child that rests at an angle would not return to it.
        clip->AddFloatCurve(path,
                            Platform::AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f},
                                                      {quarter, 8.0f, 0.0f, 0.0f},
                                                      {3.0f * quarter, -8.0f, 0.0f, 0.0f},
                                                      {ATTENTION_LENGTH, 0.0f, 0.0f, 0.0f}}),
                            Clip::LocalRotation());
    }
    animator->AddState(state, clip);
    return animator;
}

}  // namespace Tessaly::Swishvale::Store::StoreMenuWidgets
