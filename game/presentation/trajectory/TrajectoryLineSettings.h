#pragma once

namespace Tessaly::Swishvale::Game {

// How one dotted flight line is drawn; set once when the line is made. The aim line and the
// snap line of a match, and the tutorial's line, differ only in these.
struct TrajectoryLineSettings {
    // The snap line shows the assisted shot: its dots never crawl, turn along the path and
    // have no lead dot.
    bool IsSnapContainer = false;
    // How far the line reaches, as a multiple of the time to the top of the flight (1 ends
    // at the top, 2 back at the launch height).
    float TrajectoryLength = 0.0f;
    // Spacing of the dots along the path, in world units.
    float TrajectoryPointDistance = 0.0f;
    // Number of dots made at show.
    int MaxPointCount = 0;
    // Share of one dot spacing the aim line's dots crawl per refresh.
    float TrajectoryPointAnimationSpeed = 0.0f;
    // The snap line's dots fade in along the path.
    bool AllowUpdateAlpha = false;
};

}  // namespace Tessaly::Swishvale::Game
