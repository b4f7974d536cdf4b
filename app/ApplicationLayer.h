#pragma once

#include "framework/core/KLayer.h"

namespace Tessaly::Swishvale::App {

// The application managers' layer, over the app manager container: initialising it
// clears the all-ready flag and creates and builds the managers; de-initialising it
// unregisters, then ends them.
class ApplicationLayer : public Core::Layers::KLayer {
public:
    // Re-begins the managers at the end of this frame (the app came back).
    void ReBegin();

protected:
    void OnInit() override;
    void OnDeInit() override;
};

}  // namespace Tessaly::Swishvale::App
