/*
 * Unpacks a loaded atlas while the item is being constructed: the sprites are copied out, renamed,
 * stored and then handed to the callback as one list.
 */
#include "ui/assets/AddressableAssetItemSpriteAtlas.h"

#include <string>
#include <utility>

namespace Tessaly::Swishvale::Infrastructure::Addressables {

AddressableAssetItemSpriteAtlas::AddressableAssetItemSpriteAtlas(Platform::AssetPtr atlas,
                                                                 AddressableAssetItemData data,
                                                                 InjectSprites onInjectSprite)
    : AddressableAssetItem(std::move(atlas), std::move(data)), _onInjectSprite(std::move(onInjectSprite)) {
    // Called from this constructor's body, where the call reaches this class's OnRegisterAsset and
    // both members are already initialised; from the base constructor it would run the empty base
    // version.
    RegisterAsset();
}

void AddressableAssetItemSpriteAtlas::OnRegisterAsset() {
    const Platform::SpriteAtlas* atlas = _asset ? _asset->AsSpriteAtlas() : nullptr;
    _sprites = atlas ? atlas->GetSprites() : std::vector<Platform::Sprite>{};
    // Only the first "(Clone)" goes; a name without one stays as it is.
    for (Platform::Sprite& sprite : _sprites) {
        std::size_t at = sprite.name.find(Platform::SpriteAtlas::CLONE_SUFFIX);
        if (at != std::string::npos) sprite.name.erase(at, Platform::SpriteAtlas::CLONE_SUFFIX.size());
    }
    // Also runs, with an empty list, when there is no atlas to unpack.
    if (_onInjectSprite) _onInjectSprite(_sprites);
}

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
