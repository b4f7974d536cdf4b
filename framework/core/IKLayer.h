#pragma once

namespace Tessaly::Core::Layers {

// What the app controller sees of one of its layers.
class IKLayer {
public:
    virtual ~IKLayer() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
};

}  // namespace Tessaly::Core::Layers
