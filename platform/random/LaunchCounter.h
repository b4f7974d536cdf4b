#pragma once

#include <cstdint>
#include <optional>

namespace Tessaly::Platform {

// How many times the game has started over the current data folder: one decimal number in
// "launch-count.txt" of the data folder, read, raised by one and written back (atomically)
// each time `Advance` runs. Random::PerLaunch mixes it with the seed so that ids meant to be
// new each launch (the analytics session id) differ between two launches of one data folder
// even under one fixed --seed, and still repeat from a fresh folder.
//
// Its own file, not a key of the settings store: clearing the player's settings must not
// send the count back to a number an earlier launch already used. Main thread only.
class LaunchCounter {
public:
    static constexpr const char* FILE_NAME = "launch-count.txt";

    // Raises the stored count by one and answers the new count: 1 on a folder's first
    // launch. A file that holds no count (edited, or from elsewhere) is logged and the count
    // goes on from a number drawn from the machine's entropy, so it does not fall back onto
    // counts already used. When the new count cannot be written, answers nothing: the next
    // launch would read the same number again, so this launch cannot count on differing.
    static std::optional<std::uint64_t> Advance();
};

}  // namespace Tessaly::Platform
