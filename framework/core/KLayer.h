#pragma once

#include "framework/core/IKLayer.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Core::Layers {

// Base of the app controller's layers (infrastructure, data, application). Init and DeInit
// each run exactly their one hook.
class KLayer : public IKLayer, public Platform::Trackable {
public:
    void Init() final { OnInit(); }
    void DeInit() final { OnDeInit(); }

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
};

}  // namespace Tessaly::Core::Layers
