#pragma once

#include <vector>

#include "game/presentation/trajectory/TrajectoryLineSettings.h"
#include "game/presentation/trajectory/TrajectoryPointColor.h"
#include "platform/core/Lifetime.h"
#include "platform/scene/Math.h"

namespace Tessaly::Platform {
class SceneObject;
}

namespace Tessaly::Swishvale::Game {

class TrajectoryPointUI;

// The drawing of one dotted flight line, shared by the match's line views and the tutorial's:
// the dots along the ball's flight for a launch velocity, the lead dot where the line ends,
// their colour and the aim line's crawl. Dots are placed by local position under their view
// from world coordinates, so the view sits at the world origin of the play field.
//
// The dots are made once (Init), then only moved, turned, coloured and (de)activated. The
// gravity is the y of the physics world's gravity (negative), read at each use; a world
// without downward gravity has no top of the flight, and the line then shows nothing.
class TrajectoryLine {
public:
    // Builds the lead dot ("LeadPoint") and the dots' template ("PointTemplate") under a line
    // view's root, both inactive; the snap line's dots are smaller, to its closer spacing.
    struct Parts {
        TrajectoryPointUI* LeadPoint = nullptr;
        TrajectoryPointUI* PointTemplate = nullptr;
    };
    static Parts BuildParts(Platform::SceneObject& root, bool snapLine);

    void SetSceneReferences(TrajectoryPointUI* leadPoint, TrajectoryPointUI* pointTemplate);

    // Takes the settings and makes their MaxPointCount copies of the template under `parent`,
    // named "Point_0" on, inactive. The copies are made once: a later Init with the same count
    // keeps them (a different count makes them anew).
    void Init(Platform::SceneObject& parent, const TrajectoryLineSettings& settings);

    // Activates every inactive dot and, for the aim line, the lead dot.
    void ShowTrajectory();
    // Deactivates every dot; for the aim line also the lead dot, and the line is white again.
    void HideTrajectory();
    // Redraws the line from `ballPosition` (world) for `velocity`. `pointsToWrongWay` and
    // `isSnapped` are the view's reading of the shot; only the aim line uses them (a change of
    // the wrong-way flag recolours).
    void SetPointPositions(Platform::Vec3 ballPosition, Platform::Vec2 velocity, bool pointsToWrongWay,
                           bool isSnapped);
    // The view's snap state became `isSnapped`: the aim line vibrates when it becomes snapped
    // (as `owner`) and recolours; the snap line does nothing.
    void SnapStateChanged(const char* owner, bool isSnapped);
    // Green when snapped, else red when pointing the wrong way, else white: every dot and the
    // lead dot.
    void UpdatePointColors(bool isSnapped);

    // Shows the lead dot at the line's end while the shot rises; hides it otherwise.
    void RefreshLeadPoint(Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    // Places the dots along the flight, one spacing apart, up to the line's end.
    void RefreshPoints(Platform::Vec3 ballPosition, Platform::Vec2 velocity);
    // Turns `dot` along the path from `previous` (world): atan2 of the step in degrees plus 270.
    static void RotatePoint(TrajectoryPointUI& dot, Platform::Vec3 previous);
    // One crawl step at the ball's launch `speed` (units per second): the dots move on by
    // TrajectoryPointAnimationSpeed of one spacing, and start over after a whole spacing.
    void RefreshExtraTimeForAnimation(float speed);

    // Where the ball launched from `position` with `velocity` is after `t` seconds (z is 0).
    static Platform::Vec3 GetPointPosition(float t, Platform::Vec3 position, Platform::Vec2 velocity);
    // The controllers' filter: a velocity of length 0, or one that is not finite (a failed drag
    // or assist computation), leaves a line as it was.
    static bool IsDrawable(Platform::Vec2 velocity);
    static float GetTravelTimeWithDistance(float distance, float speed) { return distance / speed; }
    // The ball's speed after `t` seconds.
    static float GetVelocityAtTime(float t, Platform::Vec2 velocity);
    // The y of the physics world's gravity, in units per second squared (negative).
    static float Gravity();
    // The time the line ends at: the time to the top of the flight times TrajectoryLength.
    float EndTime(Platform::Vec2 velocity) const;

    const TrajectoryLineSettings& Settings() const { return _settings; }
    TrajectoryPointUI* LeadPointUI() const { return _leadPointUI.Get(); }
    TrajectoryPointUI* PointTemplate() const { return _pointTemplate.Get(); }
    const std::vector<Platform::Weak<TrajectoryPointUI>>& PointUIList() const { return _pointUIList; }
    float ExtraTimeForAnimation() const { return _extraTimeForAnimation; }
    bool IsPointingToWrongWay() const { return _isPointingToWrongWay; }

private:
    TrajectoryLineSettings _settings;
    Platform::Weak<TrajectoryPointUI> _leadPointUI;
    Platform::Weak<TrajectoryPointUI> _pointTemplate;
    std::vector<Platform::Weak<TrajectoryPointUI>> _pointUIList;
    float _extraTimeForAnimation = 0.0f;
    bool _isPointingToWrongWay = false;
};

}  // namespace Tessaly::Swishvale::Game
