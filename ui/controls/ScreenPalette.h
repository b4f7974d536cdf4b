#pragma once

#include "platform/core/Color.h"

namespace Tessaly::UI::Controls {

// The colours the game's screens are drawn in while no art ships: a night court in orange
// and cream. A screen takes its colours from here, so screens built later match the first.
struct ScreenPalette {
    ScreenPalette() = delete;

    static constexpr Platform::Color NIGHT = Platform::Color::FromBytes(11, 17, 34);
    static constexpr Platform::Color NIGHT_LIGHT = Platform::Color::FromBytes(24, 34, 62);
    static constexpr Platform::Color PANEL = Platform::Color::FromBytes(20, 28, 52);
    static constexpr Platform::Color ORANGE = Platform::Color::FromBytes(255, 138, 31);
    static constexpr Platform::Color ORANGE_DARK = Platform::Color::FromBytes(120, 52, 6);
    // The seams drawn across a basketball.
    static constexpr Platform::Color SEAM = Platform::Color::FromBytes(60, 24, 4);
    static constexpr Platform::Color CREAM = Platform::Color::FromBytes(246, 241, 231);
    static constexpr Platform::Color MIST = Platform::Color::FromBytes(176, 190, 222);
    static constexpr Platform::Color HINT = Platform::Color::FromBytes(136, 152, 196);
    static constexpr Platform::Color GREEN = Platform::Color::FromBytes(46, 170, 80);
    static constexpr Platform::Color ALERT = Platform::Color::FromBytes(120, 24, 40, 235);
    // Behind a popup: dims the screen under it.
    static constexpr Platform::Color DIM = Platform::Color::FromBytes(0, 0, 0, 190);
    // Text borders and button shadows.
    static constexpr Platform::Color SHADOW = Platform::Color::FromBytes(0, 0, 0, 170);

    // The courts' hoops and markings: the match's court and the tutorial's half court.
    static constexpr Platform::Color COURT_STAND = Platform::Color::FromBytes(70, 74, 86);
    static constexpr Platform::Color COURT_BOARD = Platform::Color::FromBytes(236, 240, 245);
    static constexpr Platform::Color COURT_RIM = Platform::Color::FromBytes(238, 92, 28);
    static constexpr Platform::Color COURT_MARKING = Platform::Color::FromBytes(255, 255, 255);
    static constexpr Platform::Color COURT_TEXT_BORDER = Platform::Color::FromBytes(20, 24, 32);
    // The points text over a hoop.
    static constexpr Platform::Color COURT_GOLD = Platform::Color::FromBytes(255, 210, 64);
    // The first court's floor.
    static constexpr Platform::Color COURT_FLOOR = Platform::Color::FromBytes(196, 140, 82);
};

}  // namespace Tessaly::UI::Controls
