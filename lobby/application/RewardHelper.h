#pragma once

#include <string>

#include "lobby/application/data/RewardData.h"

namespace Tessaly::Swishvale::Backend {
struct GoldStoreProductData;
struct GemStoreProductData;
}  // namespace Tessaly::Swishvale::Backend

namespace Tessaly::Swishvale::Application::Helpers {

// Builds the rewards the store applies on the device (RewardManager::Give). Stateless.
class RewardHelper {
public:
    RewardHelper() = delete;

    // {ProductId, "Currency", "Gold", the pack's Amount}.
    static Data::RewardData CreateRewardData(const Backend::GoldStoreProductData& product);
    // {ProductId, "Currency", "Gem", the pack's Amount}.
    static Data::RewardData CreateRewardData(const Backend::GemStoreProductData& product);
    // {"", the category, the type, the amount}.
    static Data::RewardData CreateRewardData(int amount, const std::string& rewardCategory,
                                             const std::string& rewardType);
};

}  // namespace Tessaly::Swishvale::Application::Helpers
