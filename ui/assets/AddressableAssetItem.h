#pragma once

#include <memory>
#include <utility>

#include "platform/assets/Asset.h"
#include "platform/assets/Material.h"
#include "platform/assets/ObjectTemplateAsset.h"
#include "platform/assets/Sprite.h"
#include "ui/assets/IAddressableAssetItem.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// A loaded asset of kind TAsset with its data. The asset belongs to the asset store: the
// item shares the store's handle, and the group gives the kind's list back on release.
template <typename TAsset>
class AddressableAssetItem : public IAddressableAssetItem {
public:
    AddressableAssetItem(Platform::AssetPtr asset, AddressableAssetItemData data)
        : _asset(std::move(asset)), _data(std::move(data)) {}

    // The asset as TAsset, sharing the loaded asset (so it stays valid after a release);
    // nullptr when the asset was missing.
    std::shared_ptr<const TAsset> GetAsset() const {
        const TAsset* content = _asset ? _asset->template As<TAsset>() : nullptr;
        if (content == nullptr) return nullptr;
        return std::shared_ptr<const TAsset>(_asset, content);
    }
    const AddressableAssetItemData& GetData() const override { return _data; }
    void RegisterAsset() { OnRegisterAsset(); }

protected:
    virtual void OnRegisterAsset() {}

    Platform::AssetPtr _asset;
    AddressableAssetItemData _data;
};

class AddressableAssetItemSprite : public AddressableAssetItem<Platform::Sprite> {
public:
    using AddressableAssetItem::AddressableAssetItem;
};

class AddressableAssetItemObjectTemplate : public AddressableAssetItem<Platform::ObjectTemplateAsset> {
public:
    using AddressableAssetItem::AddressableAssetItem;
};

class AddressableAssetItemMaterial : public AddressableAssetItem<Platform::Material> {
public:
    using AddressableAssetItem::AddressableAssetItem;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
