/*
 * Defines the records that the store modules hand to their event listeners. RaiseIfHeard builds a
 * record from the arguments it is given, so a constructor's parameter list must match what the
 * raising call passes. The event records' members are const, so a record can be copied but not
 * assigned, and one listener cannot alter what the next one reads. The purchase outcome records
 * share one base and inherit its constructor where they add nothing.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "common/KStoreProductData.h"
#include "framework/core/KEventArgs.h"
#include "platform/sdk/InAppPurchases.h"

namespace Tessaly::Services::Store {

// The records of the store modules' events. The modules raise them only while someone
// listens; the game's own flow runs through the store service's hooks instead.

using KStoreProductType = Swishvale::Backend::KStoreProductType;

struct KStoreServiceInitializeSuccessEventArgs : Core::KEventArgs {};

// The platform's reason travels only in this record and the log line, as the OnInitializeFail hook
// takes no argument.
struct KStoreServiceInitializeFailEventArgs : Core::KEventArgs {
    explicit KStoreServiceInitializeFailEventArgs(Platform::IapInitializationFailureReason error)
        : Error(error) {}
    const Platform::IapInitializationFailureReason Error;
};

// The platform delivered a completed purchase; `LocalizedPrice` in the currency's units.
struct KStoreServicePurchaseInitiatedEventArgs : Core::KEventArgs {
    KStoreServicePurchaseInitiatedEventArgs(std::string productId, std::string isoCurrencyCode,
                                            Platform::Decimal localizedPrice, std::string transactionId)
        : ProductId(std::move(productId)),
          IsoCurrencyCode(std::move(isoCurrencyCode)),
          LocalizedPrice(localizedPrice),
          TransactionID(std::move(transactionId)) {}
    const std::string ProductId;
    const std::string IsoCurrencyCode;
    const Platform::Decimal LocalizedPrice;
    const std::string TransactionID;
};

// Raised after the store service answered the delivery, even when it answered false, so it does
// not prove that the platform transaction is finished.
struct KStoreServicePurchaseCompletedEventArgs : Core::KEventArgs {};

// Raised when the platform reports a failed purchase; a purchase the module refuses before
// reaching the platform goes to the store service alone.
struct KStoreServicePurchaseFailEventArgs : Core::KEventArgs {
    explicit KStoreServicePurchaseFailEventArgs(std::string productId) : ProductId(std::move(productId)) {}
    const std::string ProductId;
};

// One restored product.
struct KStoreServiceRestoreModuleProductData {
    std::string ProductId;
    std::string TransactionId;

    // Equality compares both strings, so the same product under two transactions counts as two
    // different entries.
    friend bool operator==(const KStoreServiceRestoreModuleProductData&,
                           const KStoreServiceRestoreModuleProductData&) = default;
};

// OnRestorePurchasesSuccess raises it only with a non-empty list; on Android that happens after
// initialisation, without a restore request.
struct KStoreServiceRestorePurchasesSuccessEventArgs : Core::KEventArgs {
    explicit KStoreServiceRestorePurchasesSuccessEventArgs(
        std::vector<KStoreServiceRestoreModuleProductData> list)
        : RestoreProductDataList(std::move(list)) {}
    const std::vector<KStoreServiceRestoreModuleProductData> RestoreProductDataList;
};

struct KStoreServiceRestorePurchasesAlreadySucceededEventArgs : Core::KEventArgs {};
// Carries no cause: an uninitialised store, an unsupported platform and a refused restore all look
// the same to a listener.
struct KStoreServiceRestorePurchasesFailEventArgs : Core::KEventArgs {};

// A purchase as the purchase module's dispatch operations report it.
struct KStoreServiceProductPurchaseEventArgs : Core::KEventArgs {
    KStoreServiceProductPurchaseEventArgs(std::string productId, KStoreProductType productType,
                                          std::string productPurchaseType)
        : ProductId(std::move(productId)),
          ProductType(productType),
          ProductPurchaseType(std::move(productPurchaseType)) {}
    const std::string ProductId;
    const KStoreProductType ProductType;
    const std::string ProductPurchaseType;
};

struct KStoreServiceProductPurchaseSuccessEventArgs : KStoreServiceProductPurchaseEventArgs {
    using KStoreServiceProductPurchaseEventArgs::KStoreServiceProductPurchaseEventArgs;
};
struct KStoreServiceProductPurchaseFailEventArgs : KStoreServiceProductPurchaseEventArgs {
    KStoreServiceProductPurchaseFailEventArgs(std::string productId, KStoreProductType productType,
                                              std::string productPurchaseType, std::string errorCode)
        : KStoreServiceProductPurchaseEventArgs(std::move(productId), productType,
                                                std::move(productPurchaseType)),
          ErrorCode(std::move(errorCode)) {}
    // Kept as free text, apart from the store service's StoreProductPurchaseFailReason.
    const std::string ErrorCode;
};
struct KStoreServiceProductPurchaseRequestEventArgs : KStoreServiceProductPurchaseEventArgs {
    using KStoreServiceProductPurchaseEventArgs::KStoreServiceProductPurchaseEventArgs;
};
struct KStoreServiceProductPurchaseRequestTimeOutEventArgs : KStoreServiceProductPurchaseEventArgs {
    using KStoreServiceProductPurchaseEventArgs::KStoreServiceProductPurchaseEventArgs;
};

}  // namespace Tessaly::Services::Store
