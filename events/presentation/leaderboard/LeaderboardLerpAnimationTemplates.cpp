/*
 * Builds the objects the panel's controller works with: the animated row, the separator and the
 * window that holds them. Building the window registers the other two by name, so it has to happen
 * before the controller fills the table. Each builder takes its sizes from the shared layout
 * constants and ends by handing the finished parts to a view, except the separator, which has
 * none. Rows, separators and container all hang from their top edge, which is why the controller
 * can place slot i at minus i times the slot height.
 */
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "events/presentation/leaderboard/LeaderboardEntityTemplates.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntity.h"
#include "events/presentation/leaderboard/LeaderboardLerpAnimationEntityPanel.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/animation/AnimationPlayer.h"
#include "platform/scene/ObjectTemplates.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/RectMask.h"
#include "platform/widgets/RectTransform.h"
#include "ui/controls/ScreenBuilder.h"
#include "ui/controls/ScreenPalette.h"

// The match end's animated rows: a table row with, on each kind's icon, a glow behind it and
// a light sweep clipped to it; lights around the row for its landing; the pop-out (the row
// swells a little as it leaves the table) and the pop-in (back to its size), each ending with
// its hook. The window shows five slots and clips the container that slides under it.
namespace Tessaly::Swishvale::Events {
namespace {

using Platform::AnimationClip;
using Platform::SceneObject;
using Screen = UI::Controls::ScreenBuilder;
using Palette = UI::Controls::ScreenPalette;
using Layout = LeaderboardEntityLayout;
using Row = LeaderboardLerpAnimationEntityView;

constexpr float POP_OUT_SECONDS = 0.3f;
constexpr float POP_IN_SECONDS = 0.25f;
// Used by both clips: the pop-out ends at this scale and the pop-in starts from it, so the row's
// size does not jump between them.
constexpr float POPPED_SCALE = 1.08f;
// Tied to the spacing below, where six lights 180 apart run from x -450 to 450. Another count
// needs another start or step to stay centered.
constexpr int LIGHTS = 6;

void BuildLerpRow(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    // Stretched across the container's width and pinned to its top, with the pivot on the top
    // edge, so the row's local y is the position of its top.
    rect.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, Layout::ROW_HEIGHT});
    root.AddBehaviour<Platform::LayoutElement>()->SetPreferredSize({0.0f, Layout::ROW_HEIGHT});
    LeaderboardLerpAnimationEntityReferences r;
    r.Row = Layout::BuildRow(root);
    for (int k = 0; k < 4; ++k) {
        Platform::Image* icon = r.Row.ImgStat[k].Get();
        // A kind without an icon is skipped, and its glow, shine and mask references stay null.
        if (icon == nullptr) continue;
        SceneObject& group = *icon->Object().Parent();
        // Glow and mask share the icon's parent and position, so both are centered on the icon
        // wherever the layout puts it.
        const Platform::Vec2 at = Platform::RectTransform::Of(icon->Object()).AnchoredPosition();
        Platform::Image* glow = Screen::Disc(
            group, {.name = "ImgStatGlow", .position = at, .radius = 46.0f, .color = Palette::CREAM});
        // First among the siblings, so it is drawn behind the icon.
        glow->Object().SetSiblingIndex(0);
        glow->Object().SetActive(false);
        r.ImgStatGlow[k] = glow;
        SceneObject& mask =
            Screen::Rect(group, {.name = "GoStatMask", .position = at, .size = {60.0f, 60.0f}})->Object();
        mask.AddBehaviour<Platform::RectMask>();
        // The bar starts at x -150, far outside the mask, which reaches only 30 to each side, so
        // nothing shows before the sweep. At 90 high and tilted by 20 degrees it is still taller
        // than the 60 high mask.
        Platform::Image* shine = Screen::Box(mask, {.name = "RtStatShine",
                                                    .position = {-Row::SHINE_REACH, 0.0f},
                                                    .size = {18.0f, 90.0f},
                                                    .color = Palette::CREAM.WithAlpha(0.7f),
                                                    .rotation = 20.0f});
        r.RtStatShine[k] = &shine->Object();
        mask.SetActive(false);
        r.GoStatMask[k] = &mask;
    }
    SceneObject& lights = Screen::Fill(root, "GoVFXLightsContainer");
    for (int i = 0; i < LIGHTS; ++i) {
        const float x = -450.0f + 180.0f * static_cast<float>(i);
        // Even lights sit at y 52 and odd ones at -52, so they alternate above and below the
        // middle.
        Screen::Disc(lights, {.name = "ImgLight" + std::to_string(i),
                              .position = {x, i % 2 == 0 ? 52.0f : -52.0f},
                              .radius = 9.0f,
                              .color = Palette::COURT_GOLD});
    }
    // Switching off the container hides all its lights, so one reference is enough to show them
    // together.
    lights.SetActive(false);
    r.GoVFXLightsContainer = &lights;

    auto* animator = root.AddBehaviour<Platform::AnimationPlayer>();
    // A clip of zero length without curves or events, so this state leaves the row's scale alone.
    animator->AddState(Screen::BUTTON_IDLE_STATE,
                       std::make_shared<AnimationClip>(Screen::BUTTON_IDLE_STATE, 0.0f));
    // The hook sits at the clip's very end, so it is reached only when the swelling is done. The
    // panel's move waits for it.
    auto popOut = std::make_shared<AnimationClip>(Row::POP_OUT_ANIMATION, POP_OUT_SECONDS);
    popOut
        ->AddFloatCurve("", Platform::AnimationCurve::Flat({{0.0f, 1.0f}, {POP_OUT_SECONDS, POPPED_SCALE}}),
                        AnimationClip::UniformScale())
        .AddEvent(POP_OUT_SECONDS, Row::POP_OUT_COMPLETED_HOOK);
    animator->AddState(Row::POP_OUT_ANIMATION, popOut);
    auto popIn = std::make_shared<AnimationClip>(Row::POP_IN_ANIMATION, POP_IN_SECONDS);
    popIn
        ->AddFloatCurve("", Platform::AnimationCurve::Flat({{0.0f, POPPED_SCALE}, {POP_IN_SECONDS, 1.0f}}),
                        AnimationClip::UniformScale())
        .AddEvent(POP_IN_SECONDS, Row::POP_IN_COMPLETED_HOOK);
    animator->AddState(Row::POP_IN_ANIMATION, popIn);
    r.Animator = animator;
    // The view is added last, when every reference in r has been filled.
    root.AddBehaviour<Row>()->SetSceneReferences(r);
}

void BuildSeparator(SceneObject& root) {
    Platform::RectTransform& rect = Platform::RectTransform::Of(root);
    // The line spans 90 percent of the container's width, leaving 5 percent free on each side.
    rect.SetAnchors({0.05f, 1.0f}, {0.95f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({0.0f, Layout::SEPARATOR_HEIGHT});
    root.AddBehaviour<Platform::LayoutElement>()->SetPreferredSize({0.0f, Layout::SEPARATOR_HEIGHT});
    Screen::Cover(root, {.name = "ImgLine", .color = Palette::CREAM.WithAlpha(0.5f), .blocking = false});
}

}  // namespace

const Tessaly::Mvc::KViewTemplate LEADERBOARD_LERP_ANIMATION_ENTITY_TEMPLATE{Row::TEMPLATE_NAME,
                                                                             &BuildLerpRow};

const Tessaly::Mvc::KViewTemplate LeaderboardLerpAnimationEntityPanelView::TEMPLATE{
    "LeaderboardLerpAnimationEntityPanelView", [](SceneObject& root) {
        LEADERBOARD_LERP_ANIMATION_ENTITY_TEMPLATE.Register();
        Platform::ObjectTemplates::Register(SEPARATOR_TEMPLATE, &BuildSeparator);
        Platform::RectTransform::Of(root).Stretch();
        root.AddBehaviour<Platform::RectMask>();
        Platform::RectTransform* container =
            Platform::RectTransform::Create(root, "TransformEntityContainer");
        container->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        container->SetPivot({0.5f, 1.0f});
        // The container needs no height of its own: its children are placed from its top edge, and
        // the window's mask does the clipping.
        container->SetSizeDelta({0.0f, 0.0f});
        SceneReferences r;
        r.EntityContainer = &container->Object();
        // The same constant that sizes the separator itself, so the slot height the controller
        // computes matches what is drawn.
        r.SeparatorHeight = Layout::SEPARATOR_HEIGHT;
        root.AddBehaviour<LeaderboardLerpAnimationEntityPanelView>()->SetSceneReferences(r);
    }};

}  // namespace Tessaly::Swishvale::Events
