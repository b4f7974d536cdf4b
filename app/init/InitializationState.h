#pragma once

#include <cstdint>

namespace Tessaly::Swishvale::App {

// The look of the loading screen and of its progress view: the start-up look with the game
// logo and the captions, or the asset-download look with the cards, the download speed and
// the loading label. Once downloads start the screen stays in the download look.
enum class InitializationState : std::int32_t {
    Initialization = 0,
    Downloading = 1,
};

}  // namespace Tessaly::Swishvale::App
