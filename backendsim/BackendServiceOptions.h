#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Tessaly::BackendSim {

// What a device sends of a real-money purchase: the catalogue product, the platform store's
// transaction id and its receipt.
struct PurchaseReceipt {
    std::string ProductId;
    std::string TransactionId;
    std::string Receipt;
};

// Asks the platform store whether it delivered that transaction of that product with that
// receipt, as a server checks a receipt with the store before it grants.
using ReceiptVerifier = std::function<bool(const PurchaseReceipt& receipt)>;

// How a BackendService is set up. Empty texts take the defaults given.
struct BackendServiceOptions {
    // The SQLite file of the server's state. Default BackendService::DefaultDatabasePath():
    // beside the player's data folder, never inside it, so deleting the data folder is a
    // reinstall and not a new server.
    std::string databasePath;
    // The published content (title data, catalogues, stores, currencies). Default
    // BackendService::DefaultContentFolder(): "backend" in the shipped data folder.
    std::string contentFolder;
    // When set, logins naming another title are refused with InvalidTitleId.
    std::string titleId;
    // The country new accounts are seen in (two letters, e.g. "DE"); empty: no location.
    std::string countryCode;
    // Display names containing one of these (compared without case) are refused as profane.
    std::vector<std::string> profaneWords;
    // Checks the receipts of real-money purchases. Empty: every receipt is refused, so
    // nothing is granted for a purchase no store vouches for.
    ReceiptVerifier receiptVerifier;
    // Lets "SeasonPass_UpdateXp_v4" add season pass XP on request (the debug options); off,
    // season XP comes only from won matches.
    bool allowSeasonPassXpUpdate = false;
    // The most copies of one rarity a single "CardBurn_Process" may burn.
    int maxCardBurnCount = 100;
};

}  // namespace Tessaly::BackendSim
