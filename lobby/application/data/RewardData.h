#pragma once

#include <string>

namespace Tessaly::Swishvale::Data {

// The reward categories of a RewardData.
struct RewardCategory {
    RewardCategory() = delete;
    static constexpr const char* Currency = "Currency";
    static constexpr const char* Card = "Card";
};

// The currency kinds of a currency RewardData.
struct RewardTypeCurrency {
    RewardTypeCurrency() = delete;
    static constexpr const char* Gold = "Gold";
    static constexpr const char* Gem = "Gem";
};

// One reward applied on the device alone (RewardManager::Give).
struct RewardData {
    // A product id for a currency reward; the CardId name for a card; empty when built from an
    // amount.
    std::string Id;
    // RewardCategory::Currency or RewardCategory::Card.
    std::string Category;
    // For a currency reward RewardTypeCurrency::Gold or RewardTypeCurrency::Gem.
    std::string Type;
    // Applied as an integer, truncated toward zero.
    double Amount = 0.0;
};

}  // namespace Tessaly::Swishvale::Data
