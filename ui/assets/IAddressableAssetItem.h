#pragma once

#include "ui/assets/AddressableAssetItemData.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// One loaded asset of a group, of any kind.
class IAddressableAssetItem {
public:
    virtual ~IAddressableAssetItem() = default;
    virtual const AddressableAssetItemData& GetData() const = 0;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
