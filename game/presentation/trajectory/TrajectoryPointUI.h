#pragma once

#include <string>

#include "game/presentation/trajectory/TrajectoryPointColor.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
class SpriteRenderer;
}  // namespace Tessaly::Platform

namespace Tessaly::Swishvale::Game {

// One dot of a flight line: a small circle over its border circle, both placeholder sprites
// in the court's sorting layer.
class TrajectoryPointUI : public Platform::Behaviour {
public:
    // The dot's make-up: diameters in world units and the border's sorting order (the dot
    // draws one above it). A border diameter of 0 makes a dot without border.
    struct Look {
        float PointSize = 0.0f;
        float BorderSize = 0.0f;
        int Order = 0;
    };

    // Builds the dot's sprites under `object` ("Border", then "Point") and adds the dot.
    static TrajectoryPointUI* Build(Platform::SceneObject& object, const Look& look);
    // A new dot of the same make-up and colours, `name`, the last child of `parent`.
    TrajectoryPointUI* CopyTo(Platform::SceneObject& parent, std::string name) const;

    Platform::SpriteRenderer* SrPoint() const { return _srPoint.Get(); }
    // nullptr for a dot without border.
    Platform::SpriteRenderer* SrPointBorder() const { return _srPointBorder.Get(); }

    // The dot's and the border's red, green and blue from the colour table; alpha kept.
    void UpdatePointColor(TrajectoryPointColor color);
    // Both sprites' alpha.
    void SetAlpha(float alpha);

    void SetSceneReferences(Platform::SpriteRenderer* point, Platform::SpriteRenderer* border);

private:
    Platform::Weak<Platform::SpriteRenderer> _srPoint;
    Platform::Weak<Platform::SpriteRenderer> _srPointBorder;
};

}  // namespace Tessaly::Swishvale::Game
