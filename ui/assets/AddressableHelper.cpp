/*
 * Builds the kind list by copying the platform's ASSET_KINDS, so its order is decided there.
 */
#include "ui/assets/AddressableHelper.h"

namespace Tessaly::Swishvale::Infrastructure::Addressables {

std::vector<Platform::AssetKind> AddressableHelper::GetAddressableItemTypes() {
    return {Platform::ASSET_KINDS.begin(), Platform::ASSET_KINDS.end()};
}

}  // namespace Tessaly::Swishvale::Infrastructure::Addressables
