#pragma once

namespace Tessaly::Swishvale::Backend {

// What a store product grants, as the catalogue names it; purchase fulfilment compares
// against these texts.
struct ProductItemType {
    ProductItemType() = delete;

    static constexpr const char* Gold = "Gold";
    static constexpr const char* Gem = "Gem";
    static constexpr const char* Box = "Box";
    static constexpr const char* Offer = "Offer";
    static constexpr const char* SeasonPass = "SeasonPass";
    static constexpr const char* NoAds = "NoAds";
    static constexpr const char* CharacterCard = "CharacterCard";
    static constexpr const char* CharacterCardPack = "CharacterCardPack";
    static constexpr const char* Ball = "Ball";
};

}  // namespace Tessaly::Swishvale::Backend
