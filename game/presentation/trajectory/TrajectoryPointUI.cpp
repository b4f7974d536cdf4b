/*
 * Builds one dot of an aim line as sprites under a scene object and recolours or fades them later.
 * Build makes the circles, hands them to the new behaviour and paints them white. CopyTo reads
 * size, order and scale back from a finished dot, runs Build again and then carries the colours
 * over. The colour and alpha setters reach the sprites through the two references Build stored.
 */
#include "game/presentation/trajectory/TrajectoryPointUI.h"

#include "framework/core/KExtensions.h"
#include "game/presentation/gameplay/GameplayViewTemplate.h"
#include "platform/animation/SpriteRenderer.h"
#include "platform/scene/SceneObject.h"

namespace Tessaly::Swishvale::Game {
namespace {

using Platform::SceneObject;
using Platform::SpriteRenderer;

constexpr const char* POINT_SPRITE = "Image_TrajectoryPoint";
constexpr const char* BORDER_SPRITE = "Image_TrajectoryPointBorder";

SpriteRenderer* Circle(SceneObject& dot, const char* name, const char* sprite, float size, int order) {
    return GameplayViewTemplate::AddSprite(GameplayViewTemplate::AddChild(dot, name), sprite, {size, size},
                                           Platform::Color::White(), order, Platform::SpriteShape::Circle);
}

}  // namespace

TrajectoryPointUI* TrajectoryPointUI::Build(SceneObject& object, const Look& look) {
    // A border diameter of 0 or less leaves this null, which is why later uses of the border test
    // it first.
    SpriteRenderer* border = look.BorderSize > 0.0f
                                 ? Circle(object, "Border", BORDER_SPRITE, look.BorderSize, look.Order)
                                 : nullptr;
    SpriteRenderer* point = Circle(object, "Point", POINT_SPRITE, look.PointSize, look.Order + 1);
    auto* dot = object.AddBehaviour<TrajectoryPointUI>();
    dot->SetSceneReferences(point, border);
    // The colour goes through the stored references, so it has to come after SetSceneReferences;
    // before it, both would be null and nothing would be painted.
    dot->UpdatePointColor(TrajectoryPointColor::White);
    return dot;
}

TrajectoryPointUI* TrajectoryPointUI::CopyTo(SceneObject& parent, std::string name) const {
    const SpriteRenderer* point = SrPoint();
    const SpriteRenderer* border = SrPointBorder();
    Look look;
    look.PointSize = point != nullptr ? point->Size().x : 0.0f;
    look.BorderSize = border != nullptr ? border->Size().x : 0.0f;
    // Build draws the point one above Order, so the step is undone here: a point at 6 gives Order
    // 5, and the copy again has its border at 5 and its point at 6.
    look.Order = point != nullptr ? point->SortingOrder() - 1 : 0;
    SceneObject& object = GameplayViewTemplate::AddChild(parent, std::move(name));
    object.GetTransform().SetLocalScale(Object().GetTransform().LocalScale());
    TrajectoryPointUI* copy = Build(object, look);
    // Build has just painted the copy white, so the source's present colours must be written after
    // it.
    if (point != nullptr) copy->SrPoint()->SetColor(point->GetColor());
    if (border != nullptr && copy->SrPointBorder() != nullptr)
        copy->SrPointBorder()->SetColor(border->GetColor());
    return copy;
}

void TrajectoryPointUI::UpdatePointColor(TrajectoryPointColor color) {
    if (SpriteRenderer* point = SrPoint())
        Extensions::KExtensions::SetColor(*point, TrajectoryPointHex(color));
    if (SpriteRenderer* border = SrPointBorder())
        Extensions::KExtensions::SetColor(*border, TrajectoryPointBorderHex(color));
}

void TrajectoryPointUI::SetAlpha(float alpha) {
    if (SpriteRenderer* point = SrPoint()) Extensions::KExtensions::SetAlpha(*point, alpha);
    if (SpriteRenderer* border = SrPointBorder()) Extensions::KExtensions::SetAlpha(*border, alpha);
}

void TrajectoryPointUI::SetSceneReferences(SpriteRenderer* point, SpriteRenderer* border) {
    _srPoint = point;
    _srPointBorder = border;
}

}  // namespace Tessaly::Swishvale::Game
