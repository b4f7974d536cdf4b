#pragma once

#include <concepts>
#include <memory>

#include "framework/core/IKLayer.h"

namespace Tessaly::Core::Layers {

class KLayerFactory {
public:
    // A new layer made by its parameterless constructor, on every call; the caller owns it.
    template <typename TLayer>
    requires std::derived_from<TLayer, IKLayer> && std::default_initializable<TLayer>
    static std::unique_ptr<TLayer> CreateLayer() { return std::make_unique<TLayer>(); }
};

}  // namespace Tessaly::Core::Layers
