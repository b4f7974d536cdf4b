#pragma once

#include <vector>

#include "platform/assets/AssetKind.h"
#include "platform/assets/Material.h"
#include "platform/assets/ObjectTemplateAsset.h"
#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// The four asset kinds a group handles.
class AddressableHelper {
public:
    AddressableHelper() = delete;

    // A new list on every call, always sprite atlas, sprite, object template, material: the
    // order of every per-kind loop of the groups.
    static std::vector<Platform::AssetKind> GetAddressableItemTypes();
};

// The kind of an asset type: what the generic look-ups (GetAsset<Platform::Sprite>, ...)
// search. Only the four asset types have one.
template <typename TAsset>
struct AssetKindTraits;
template <>
struct AssetKindTraits<Platform::SpriteAtlas> {
    static constexpr Platform::AssetKind Kind = Platform::AssetKind::SpriteAtlas;
};
template <>
struct AssetKindTraits<Platform::Sprite> {
    static constexpr Platform::AssetKind Kind = Platform::AssetKind::Sprite;
};
template <>
struct AssetKindTraits<Platform::ObjectTemplateAsset> {
    static constexpr Platform::AssetKind Kind = Platform::AssetKind::ObjectTemplate;
};
template <>
struct AssetKindTraits<Platform::Material> {
    static constexpr Platform::AssetKind Kind = Platform::AssetKind::Material;
};

template <typename TAsset>
inline constexpr Platform::AssetKind AssetKindOf = AssetKindTraits<TAsset>::Kind;

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
