#pragma once

namespace Tessaly::Swishvale::Game {

// The tint of an aim line's dots: white while aiming, green once the aim assist has taken the
// shot, red while the shot flies away from the player's hoop.
enum class TrajectoryPointColor { White = 0, Green = 1, Red = 2 };

// The dot's own colour and its border's, as HTML colours.
constexpr const char* TrajectoryPointHex(TrajectoryPointColor color) {
    switch (color) {
        case TrajectoryPointColor::Green:
            return "#00FF26";
        case TrajectoryPointColor::Red:
            return "#D74E49";
        case TrajectoryPointColor::White:
            break;
    }
    return "#FFFFFF";
}
constexpr const char* TrajectoryPointBorderHex(TrajectoryPointColor color) {
    switch (color) {
        case TrajectoryPointColor::Green:
            return "#347625";
        case TrajectoryPointColor::Red:
            return "#732627";
        case TrajectoryPointColor::White:
            break;
    }
    return "#000000";
}

}  // namespace Tessaly::Swishvale::Game
