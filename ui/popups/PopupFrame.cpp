/*
 * Builds the common start of a popup: a stretched root, a clear cover that catches taps, a panel,
 * and the show animation with its end signal. Player and handler sit on the root, while the clip
 * scales the panel. At its end the clip's event runs the hook, which calls the handler, and the
 * handler raises the event KPopup listens to.
 */
#include "ui/popups/PopupFrame.h"

#include <memory>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"
#include "ui/popups/KPopupAnimEventHandler.h"

namespace Tessaly::UI::PopupFrame {
namespace {

// The clip event's hook name, as the handler's animation event is called.
constexpr const char* SHOW_FINISHED_HOOK = "OnPopupShowFinished";
constexpr float POP_SCALE = 0.85f;

}  // namespace

Frame Build(Platform::SceneObject& root, Platform::Vec2 size) {
    using Screen = Controls::ScreenBuilder;
    using Palette = Controls::ScreenPalette;

    Platform::RectTransform::Of(root).Stretch();
    // Clear, but it takes every tap: the scene's popup area does the dimming, once for all
    // open popups.
    Screen::Cover(root, {.name = "ImgDim", .color = Platform::Color::FromBytes(0, 0, 0, 0)});
    Platform::SceneObject& panel =
        Screen::Box(root, {.name = PANEL, .size = size, .color = Palette::PANEL})->Object();

    auto* handler = root.AddBehaviour<KPopupAnimEventHandler>();
    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    auto show = std::make_shared<Platform::AnimationClip>(SHOW_STATE, SHOW_LENGTH);
    // The curve finds its target by name, so the box above must be called PANEL; the scale goes
    // from 0.85 at 0 s to 1 at 0.25 s.
    show->AddFloatCurve(
        PANEL, Platform::AnimationCurve({{0.0f, POP_SCALE, 0.0f, 0.0f}, {SHOW_LENGTH, 1.0f, 0.0f, 0.0f}}),
        Platform::AnimationClip::UniformScale());
    show->AddEvent(SHOW_LENGTH, SHOW_FINISHED_HOOK);
    animator->AddState(SHOW_STATE, show);
    // Event and hook are matched by name, hence the one constant for both.
    animator->AddHook(handler, SHOW_FINISHED_HOOK, [handler] { handler->OnPopupShowFinished(); });

    root.SetActive(false);
    return {&panel, handler};
}

}  // namespace Tessaly::UI::PopupFrame
