#pragma once

#include "platform/core/Color.h"

namespace Tessaly::Swishvale::Game {

// The colours every court of the game draws its hoops and markings in: the match's court and
// the tutorial's half court share them.
struct CourtPalette {
    CourtPalette() = delete;

    static constexpr Platform::Color STAND = Platform::Color::FromBytes(70, 74, 86);
    static constexpr Platform::Color BOARD = Platform::Color::FromBytes(236, 240, 245);
    static constexpr Platform::Color RIM = Platform::Color::FromBytes(238, 92, 28);
    static constexpr Platform::Color MARKING = Platform::Color::FromBytes(255, 255, 255);
    static constexpr Platform::Color TEXT_BORDER = Platform::Color::FromBytes(20, 24, 32);
    // The points text over a hoop.
    static constexpr Platform::Color GOLD = Platform::Color::FromBytes(255, 210, 64);
    // The first court's floor.
    static constexpr Platform::Color FLOOR = Platform::Color::FromBytes(196, 140, 82);
};

}  // namespace Tessaly::Swishvale::Game
