#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/assets/AssetKind.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

// What a group keeps of one loaded asset to answer name look-ups.
struct AddressableAssetItemData {
    AddressableAssetItemData(std::string mainKey, Platform::AssetKind type, std::optional<std::string> name)
        : MainKey(std::move(mainKey)), Type(type), Name(std::move(name)) {}

    std::string MainKey;
    Platform::AssetKind Type;
    // The asset's name when it was loaded; none when the asset was missing.
    std::optional<std::string> Name;
};

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
