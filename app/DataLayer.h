#pragma once

#include "framework/core/KLayer.h"

namespace Tessaly::Swishvale::App {

// The data's layer: initialising it makes a new set of config repositories, then of player
// repositories. De-initialising it goes in the same order, not the reverse: the config
// container clears its properties, then the player container saves every repository
// (which it skips while a restart is under way).
class DataLayer : public Core::Layers::KLayer {
protected:
    void OnInit() override;
    void OnDeInit() override;
};

}  // namespace Tessaly::Swishvale::App
