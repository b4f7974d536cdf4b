#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/KStoreProductData.h"
#include "platform/core/ProcessReset.h"
#include "platform/playfab/InventoryModels.h"
#include "platform/playfab/PlayerModels.h"
#include "platform/playfab/TitleModels.h"

namespace Tessaly::Swishvale::Backend {

// The items of one store section, as one store-items reply brought them.
struct PlayFabStoreEntry {
    std::string StoreId;
    std::vector<Platform::PlayFab::StoreItem> Items;
};

// What the backend told the client about its store and the player's server-side state:
// the store sections and their items, the catalogue's products in nine lists, the
// inventory, balances, statistics and the published minimum app version. Process-wide and
// static: the backend modules fill it during the launch and whenever they ask again; the
// store screens, popups and purchases read it. It lives for the whole run (a restart of the
// app keeps it) and is never saved.
class PlayFabDataStore {
public:
    PlayFabDataStore() = delete;

    // The nine store sections, in this order.
    static inline const std::vector<std::string> StoreIds{
        "store_currency_gold", "store_currency_gem", "store_box",       "store_offer",
        "store_seasonpass",    "store_no_ads",       "store_character", "store_card_pack_character_v2",
        "store_ball"};

    // Store sections in the order their replies arrived. The catalogue module empties it
    // before it asks for the store items and adds one entry per reply (SetStore).
    static inline std::vector<PlayFabStoreEntry> Stores;
    // The store type of each section, from its marketing metadata ("RM" for real money).
    static inline std::map<std::string, std::string> StoreTypes;

    static inline std::vector<GoldStoreProductData> GoldProducts;
    static inline std::vector<GemStoreProductData> GemProducts;
    static inline std::vector<BoxStoreProductData> BoxProducts;
    static inline std::vector<OfferStoreProductData> OfferProducts;
    static inline std::vector<SeasonPassStoreProductData> SeasonPassProducts;
    static inline std::vector<NoAdsStoreProductData> NoAdsProducts;
    static inline std::vector<CharacterCardStoreProductData> CharacterCardProducts;
    static inline std::vector<CharacterCardPackStoreProductData> CharacterCardPackProducts;
    static inline std::vector<BallStoreProductData> BallProducts;

    // From the last inventory reply.
    static inline std::vector<Platform::PlayFab::ItemInstance> Inventory;
    // Currency code ("GO", "GM") to balance, from the last inventory reply.
    static inline std::map<std::string, int> VirtualCurrency;
    // From the last statistics reply.
    static inline std::vector<Platform::PlayFab::StatisticValue> Statistics;

    // Copies of the title data's version config; only the Android minimum is read.
    static inline int ApiVersion = 0;
    static inline std::string MinApiVersion_Android;
    static inline std::string MinApiVersion_IOS;

    // Adds the items of a store section, or replaces them in place when that section is
    // already held (its place in the reply order stays).
    static void SetStore(const std::string& storeId, std::vector<Platform::PlayFab::StoreItem> items);
    // The items of a section; nullptr when no reply for it has arrived.
    static const std::vector<Platform::PlayFab::StoreItem>* FindStore(std::string_view storeId);

    // The products of each section in store order; coins and gems then sorted by Amount,
    // smallest first, equal amounts in store order. A new list on every call; empty before
    // the store's reply. A store item without a product of its kind is left out (logged).
    static std::vector<GoldStoreProductData> GetGoldProductDataList();
    static std::vector<GemStoreProductData> GetGemProductDataList();
    static std::vector<BoxStoreProductData> GetBoxProductDataList();
    static std::vector<OfferStoreProductData> GetOfferProductDataList();
    static std::vector<SeasonPassStoreProductData> GetSeasonPassStoreProductDataList();
    static std::vector<NoAdsStoreProductData> GetNoAdsStoreProductDataList();
    static std::vector<CharacterCardStoreProductData> GetCharacterCardProductDataList();
    static std::vector<CharacterCardPackStoreProductData> GetCharacterCardPackStoreProductDataList();
    static std::vector<BallStoreProductData> GetBallProductDataList();

    // A product by id across the nine lists (gold, gem, box, offer, season pass, no-ads,
    // character, card pack, ball); nullptr when none holds it. The pointer stays valid until
    // the catalogue module puts in new lists.
    static const KStoreProductData* GetKStoreProductData(std::string_view productId);
    // The first section (in reply order) that sells the product; nothing when none does.
    static std::optional<std::string> GetProductStoreId(std::string_view productId);
    // The player's statistic of that name; nothing before a reply or when absent.
    static std::optional<Platform::PlayFab::StatisticValue> GetStatistic(std::string_view statisticName);

    // The digits of every part joined and read as one number: "1.10.0" gives 1100, "1.9.5"
    // gives 195, "2.0" gives 20. This number does not order versions ("2.0.0" gives 200,
    // below 1100); the forced-update check compares VersionNumber instead. A text that is
    // not dot-separated digits, or is too long for a number, gives 0 with a warning.
    static int ConvertToIntVersion(std::string_view version);
    // The minimum app version the forced-update check uses.
    static const std::string& MinApiVersion() { return MinApiVersion_Android; }

    // Everything but StoreIds back to empty. For tests.
    static void Reset();
    static inline const Platform::ProcessReset::Registrar _processReset{"PlayFabDataStore", &Reset};
};

}  // namespace Tessaly::Swishvale::Backend
