#pragma once

#include <functional>
#include <vector>

#include "platform/assets/Sprite.h"
#include "platform/assets/SpriteAtlas.h"
#include "ui/assets/AddressableAssetItem.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// A loaded sprite atlas. It unpacks its sprites once, when it is made: the atlas hands out
// copies named "<name>(Clone)", and the item takes the suffix off so the group can file the
// sprites under the names the game asks for.
class AddressableAssetItemSpriteAtlas : public AddressableAssetItem<Platform::SpriteAtlas> {
public:
    using InjectSprites = std::function<void(const std::vector<Platform::Sprite>&)>;

    // `onInjectSprite` (may be empty) is called once, from the constructor, with every sprite.
    AddressableAssetItemSpriteAtlas(Platform::AssetPtr atlas, AddressableAssetItemData data,
                                    InjectSprites onInjectSprite);

    // The unpacked sprites, in the atlas's order.
    const std::vector<Platform::Sprite>& GetSprites() const { return _sprites; }

protected:
    void OnRegisterAsset() override;

private:
    InjectSprites _onInjectSprite;
    std::vector<Platform::Sprite> _sprites;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
