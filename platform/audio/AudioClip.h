#pragma once

#include <string>

namespace Tessaly::Platform {

// A sound by its key. There is no sample data here: the game is silent on this machine, so
// a clip is the key the game plays it by and how long it lasts, which is all playback needs
// to decide when a sound has ended.
struct AudioClip {
    std::string key;
    // Seconds at pitch 1; never negative.
    float length = 0.0f;
};

}  // namespace Tessaly::Platform
