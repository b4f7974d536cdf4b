/*
 * Fills Data::RewardData by position: id, category, type, amount, with the amount widened to
 * double. A pack of 500 gold becomes {ProductId, Currency, Gold, 500.0}. The third overload leaves
 * the id empty, so it cannot describe a card: RewardManager::Give reads the card from the id.
 */
#include "lobby/application/RewardHelper.h"

#include "common/KStoreProductData.h"

namespace Tessaly::Swishvale::Application::Helpers {

Data::RewardData RewardHelper::CreateRewardData(const Backend::GoldStoreProductData& product) {
    return {product.ProductId, Data::RewardCategory::Currency, Data::RewardTypeCurrency::Gold,
            static_cast<double>(product.Amount)};
}

Data::RewardData RewardHelper::CreateRewardData(const Backend::GemStoreProductData& product) {
    return {product.ProductId, Data::RewardCategory::Currency, Data::RewardTypeCurrency::Gem,
            static_cast<double>(product.Amount)};
}

Data::RewardData RewardHelper::CreateRewardData(int amount, const std::string& rewardCategory,
                                                const std::string& rewardType) {
    return {"", rewardCategory, rewardType, static_cast<double>(amount)};
}

}  // namespace Tessaly::Swishvale::Application::Helpers
