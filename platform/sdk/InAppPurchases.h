#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Lifetime.h"
#include "platform/json/EnumNames.h"
#include "platform/numeric/Decimal.h"

namespace Tessaly::Platform {

// The kind a product is sold as.
enum class IapProductType : int { Consumable = 0, NonConsumable = 1, Subscription = 2 };
TESSALY_ENUM_NAMES(IapProductType, Consumable, NonConsumable, Subscription)

enum class IapInitializationFailureReason : int {
    PurchasingUnavailable = 0,
    NoProductsAvailable = 1,
    AppNotKnown = 2
};
TESSALY_ENUM_NAMES(IapInitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)

// Why a purchase ended without a delivery. PurchasePending: the payment waits for approval;
// the purchase is delivered at a later initialisation once it is paid.
enum class IapPurchaseFailureReason : int {
    PurchasingUnavailable = 0,
    PurchasePending = 1,
    ProductUnavailable = 2,
    SignatureInvalid = 3,
    UserCancelled = 4,
    PaymentDeclined = 5,
    DuplicateTransaction = 6,
    Unknown = 7,
};
TESSALY_ENUM_NAMES(IapPurchaseFailureReason, PurchasingUnavailable, PurchasePending, ProductUnavailable,
                   SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)

// What the listener answers a delivered purchase with. Pending keeps the transaction
// unfinished: it comes again at every initialisation until it is confirmed.
enum class IapProcessingResult : int { Complete = 0, Pending = 1 };

// The store's price of a product, in the currency's units (4.99, not cents).
struct IapProductMetadata {
    Decimal localizedPrice;
    std::string isoCurrencyCode;
    // The price as the store writes it, two decimals with a point ("4.99").
    std::string localizedPriceString;
};

// One product as the store knows it. A receipt is held while a transaction of the product is
// unfinished, and for good once a non-consumable is owned (what Apple restores).
struct IapProduct {
    std::string id;
    IapProductType type = IapProductType::Consumable;
    bool availableToPurchase = false;
    IapProductMetadata metadata;
    bool hasReceipt = false;
    std::string receipt;
    std::string transactionID;
};

// The products the game asks the store to sell, by id and kind, in the order added.
class IapConfiguration {
public:
    // A second product of the same id replaces the kind of the first.
    void AddProduct(const std::string& id, IapProductType type);
    const std::vector<std::pair<std::string, IapProductType>>& Products() const { return _products; }

private:
    std::vector<std::pair<std::string, IapProductType>> _products;
};

// The products of an initialised store, and the purchases.
class IapStoreController {
public:
    // In the order the configuration added them.
    const std::vector<IapProduct>& All() const;
    // nullptr for an id the configuration did not add.
    const IapProduct* WithId(const std::string& productId) const;
    // Starts a purchase; the listener hears its outcome on a later frame.
    void InitiatePurchase(const std::string& productId);
    // Finishes the unfinished transaction of the product that the listener answered Pending.
    void ConfirmPendingPurchase(const std::string& productId);
};

class IapAppleExtensions {
public:
    // Delivers every owned non-consumable again (through the listener's ProcessPurchase),
    // then answers `onComplete(true)` on a later frame; false when the store is not initialised.
    void RestoreTransactions(std::function<void(bool)> onComplete);
};

class IapExtensionProvider {
public:
    IapAppleExtensions& GetAppleExtensions();
};

// What the game's store module implements; the stand-in calls it on the main thread.
class IIapStoreListener {
public:
    virtual ~IIapStoreListener() = default;
    virtual void OnInitialized(IapStoreController& controller, IapExtensionProvider& extensions) = 0;
    virtual void OnInitializeFailed(IapInitializationFailureReason reason, const std::string& message) = 0;
    // `product` carries the transaction's id and receipt.
    virtual IapProcessingResult ProcessPurchase(const IapProduct& product) = 0;
    virtual void OnPurchaseFailed(const IapProduct& product, IapPurchaseFailureReason reason) = 0;
};

// Stands in for the phone's in-app purchase store; nothing is charged. Prices, currency and
// availability come from the shipped product file "Sdk/InAppProducts" (prices in cents, an
// id not in the file is unavailable). Initialize answers a frame later (of the current
// Engine, unscaled) through the listener, which it holds weakly.
//
// A purchase ends as the next outcome says (default Deliver): Deliver hands the listener a
// new transaction; Cancel and Fail end it with UserCancelled and PaymentDeclined; Pending
// ends it with PurchasePending and keeps the transaction, delivered at the next
// initialisation. Delivered transactions stay unfinished until the listener answers
// Complete or confirms them, and come again at each initialisation. The transactions are
// kept in "InAppPurchases.json" of the data folder (so they survive a relaunch); every step
// is one JSON line of "InAppPurchases.jsonl" beside the other stand-ins' records, e.g.
//   {"time":"...","sdk":"InAppPurchases","step":"delivered","product":"gem_pack_2","transaction":"iap-1"}
// Main thread only; one process-wide state, as the store has.
class InAppPurchases {
public:
    static constexpr const char* LOG_FILE_NAME = "InAppPurchases.jsonl";
    static constexpr const char* STATE_FILE_NAME = "InAppPurchases.json";
    static constexpr const char* PRODUCT_FILE = "Sdk/InAppProducts";

    enum class Outcome { Deliver, Cancel, Fail, Pending };

    // Builds the products of `configuration` and answers on the next frame. While the store
    // is initialised, a further call answers again with the same controller.
    static void Initialize(Weak<IIapStoreListener> listener, const IapConfiguration& configuration);
    static bool IsInitialized();

    // --- for tests and the input steps "iap ..." ---
    // How the next purchase ends; used once, then Deliver again.
    static void SetNextOutcome(Outcome outcome);
    // On: initialisations fail (PurchasingUnavailable) until turned off.
    static void SetInitFailing(bool failing);
    // A purchase the player made outside the game: delivered at once when the store is
    // initialised, else at its initialisation.
    static void DeliverUnasked(const std::string& productId);

    // Whether this store delivered transaction `transactionId` of `productId` with exactly
    // `receipt` (the receipt check a server asks the store for). A transaction still waiting
    // for its payment was not delivered.
    static bool WasDelivered(const std::string& transactionId, const std::string& productId,
                             const std::string& receipt);

    // Not initialised, the outcome back to Deliver, answers on their way dropped; the
    // transactions are read again from the data folder at the next use.
    static void Reset();
};

}  // namespace Tessaly::Platform
