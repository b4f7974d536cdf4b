#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// One bit per physics layer; a scene object's Layer() is the bit's index.
using LayerMask = std::uint32_t;
constexpr LayerMask ALL_LAYERS = 0xFFFFFFFFu;

// The named physics layers ("Default", "Ball", "Rim", "InputBlocker", ...) and which pairs of
// them collide. Layer 0 is "Default"; the game names the others when it builds its scenes.
// Every pair collides until the matrix says otherwise. The world reads Revision() before each
// step, so a matrix change reaches contacts that already exist.
class PhysicsLayers {
public:
    static constexpr int COUNT = 32;
    static constexpr int DEFAULT = 0;

    PhysicsLayers();

    // The index of `name`, naming the first free layer when it has none yet; -1 (and an error
    // line) when all 32 are taken or the name is empty.
    int Define(std::string_view name);
    // Define, then the layer collides with no layer: its colliders only take pointer taps.
    int DefineTapOnly(std::string_view name);
    // The index of a named layer, or -1.
    int IndexOf(std::string_view name) const;
    // "" for an unnamed or out-of-range layer.
    std::string_view NameOf(int layer) const;
    // The mask of the named layers; unknown names are logged and left out.
    LayerMask MaskOf(std::initializer_list<std::string_view> names) const;
    static constexpr LayerMask MaskOf(int layer) {
        return layer >= 0 && layer < COUNT ? (LayerMask{1} << layer) : 0;
    }

    // Both directions at once: the matrix is symmetric.
    void SetCollision(int a, int b, bool collide);
    bool Collides(int a, int b) const;
    // The layers that `layer` collides with.
    LayerMask CollisionMask(int layer) const;

    std::uint64_t Revision() const { return _revision; }

private:
    std::array<std::string, COUNT> _names;
    std::array<LayerMask, COUNT> _matrix;
    std::uint64_t _revision = 0;
};

}  // namespace Tessaly::Platform
