/*
 * Plays an in-app purchase store whose lasting truth is a list of transactions saved in the data
 * folder. Initialize builds the product list, and its answer on a later frame hands the open
 * transactions to the listener again. A purchase makes a transaction, saves it and passes it to
 * Deliver; Complete ends it once the listener answers Complete or the game confirms it. The
 * receipts on products are derived from the transactions by RefreshReceipts and are not saved
 * themselves. EnsureLoaded has to run before the transactions are used, since they belong to the
 * current data folder.
 */
#include "platform/sdk/InAppPurchases.h"

#include <algorithm>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"
#include "platform/sdk/AnswerLater.h"
#include "platform/sdk/JsonLines.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Clock.h"

namespace Tessaly::Platform {
namespace {

// What the store answers of a product it was never asked to sell: its id alone.
IapProduct UnknownProduct(const std::string& id) {
    IapProduct product;
    product.id = id;
    return product;
}

constexpr const char* SDK = "InAppPurchases";

// A transaction's life: Waiting (the payment waits for approval), Unfinished (delivered, not
// answered complete yet), Completed.
enum class TransactionState { Waiting, Unfinished, Completed };
// These names are what the state file holds. Renaming one makes EnsureLoaded reject files saved
// under the old name.
TESSALY_ENUM_NAMES(TransactionState, Waiting, Unfinished, Completed)

struct Transaction {
    std::string id;
    std::string product;
    std::string receipt;
    TransactionState state = TransactionState::Unfinished;
};

struct State {
    // The transactions of the data folder, read on first use after each change of folder.
    bool loaded = false;
    // The DataFolder generation the list was read under; a different one means the list belongs to
    // another folder and is read again.
    unsigned folderGeneration = 0;
    // The middle part of each new transaction id, made once for a state file and then saved with
    // it.
    std::string installToken;
    // Number of the newest id handed out. It is raised before use, so the first transaction is
    // number 1.
    int lastTransaction = 0;
    std::vector<Transaction> transactions;

    bool initialized = false;
    // Held weakly, so each use calls Get() again and stops on nullptr.
    Weak<IIapStoreListener> listener;
    // ProductOf hands out pointers into this vector; rebuilding it in BuildProducts or a Reset
    // invalidates them.
    std::vector<IapProduct> products;
    InAppPurchases::Outcome nextOutcome = InAppPurchases::Outcome::Deliver;
    bool initFailing = false;
    // Bumped by a reset, so answers asked for before it never arrive.
    unsigned generation = 0;
};

State& TheState() {
    static State state;
    return state;
}

// These objects carry no data of their own and work on TheState(), so the references given to
// OnInitialized stay valid for the whole process, even across a Reset.
IapStoreController theController;
IapAppleExtensions theAppleExtensions;
IapExtensionProvider theExtensions;

const ProcessReset::Registrar resetInAppPurchases{"InAppPurchases", [] { InAppPurchases::Reset(); }};

std::uint64_t Fnv1a(const std::string& text, std::uint64_t hash = 0xCBF29CE484222325ull) {
    // Going through unsigned char keeps bytes above 127 from being sign-extended before the xor.
    // The multiplication wraps modulo 2^64, which is defined for unsigned types. Empty text
    // returns the starting hash.
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 0x100000001B3ull;
    }
    return hash;
}

void Record(const std::string& step, const std::string& product = {}, const std::string& transaction = {},
            const std::string& detail = {}) {
    nlohmann::ordered_json fields;
    fields["sdk"] = SDK;
    fields["step"] = step;
    // Empty fields are left out rather than written as empty strings, so a record names only what
    // applies to its step.
    if (!product.empty()) fields["product"] = product;
    if (!transaction.empty()) fields["transaction"] = transaction;
    if (!detail.empty()) fields["detail"] = detail;
    JsonLines::AppendRecord(InAppPurchases::LOG_FILE_NAME, fields);
}

std::string StatePath() {
    return DataFolder::Join(InAppPurchases::STATE_FILE_NAME);
}

void Save() {
    const State& state = TheState();
    nlohmann::ordered_json root;
    root["InstallToken"] = state.installToken;
    root["LastTransaction"] = state.lastTransaction;
    // Set up as an array first so that an empty list still writes the key; EnsureLoaded reads it
    // with at(), which throws when the key is absent.
    root["Transactions"] = nlohmann::ordered_json::array();
    for (const Transaction& t : state.transactions)
        root["Transactions"].push_back(
            {{"Id", t.id}, {"Product", t.product}, {"Receipt", t.receipt}, {"State", EnumName(t.state)}});
    const std::string path = StatePath();
    // An empty path counts as a failed write. Failure is only logged: the transactions in memory
    // stay as they are and the next Save writes the whole list again.
    if (path.empty() || !AtomicFile::WriteText(path, root.dump(2)))
        Log::Error("[InAppPurchases] - Save: the transactions could not be written to {0}", path);
}

// A corrupt file is logged and kept aside: its transactions cannot be made again, and the
// store starts without them rather than overwrite them.
void EnsureLoaded() {
    State& state = TheState();
    if (state.loaded && state.folderGeneration == DataFolder::Generation()) return;
    // Marked as loaded before reading, so a missing or corrupt file is handled once and not on
    // each later call.
    state.loaded = true;
    state.folderGeneration = DataFolder::Generation();
    state.transactions.clear();
    state.lastTransaction = 0;
    state.installToken.clear();
    const std::string path = StatePath();
    if (const std::optional<std::string> text = path.empty() ? std::nullopt : AtomicFile::ReadText(path)) {
        // Bad JSON, an absent key and a value of the wrong type all throw types derived from
        // std::exception, so one handler covers them.
        try {
            const nlohmann::json root = nlohmann::json::parse(*text);
            state.installToken = root.at("InstallToken").get<std::string>();
            state.lastTransaction = root.at("LastTransaction").get<int>();
            for (const nlohmann::json& item : root.at("Transactions")) {
                Transaction t{item.at("Id").get<std::string>(), item.at("Product").get<std::string>(),
                              item.at("Receipt").get<std::string>()};
                const std::optional<TransactionState> s =
                    EnumFromName<TransactionState>(item.at("State").get<std::string>());
                // One unknown state rejects the whole file, not just this entry.
                if (!s) throw std::runtime_error("unknown transaction state");
                t.state = *s;
                state.transactions.push_back(std::move(t));
            }
            // Leaves before a new token is made, so the saved token and its numbering carry on.
            return;
        } catch (const std::exception& e) {
            Log::Error("[InAppPurchases] - Load: {0} is unreadable ({1}); kept as {0}.corrupt", path,
                       e.what());
            // Written now, because the next Save replaces the original file.
            AtomicFile::WriteText(path + ".corrupt", *text);
            // Drops the entries read before the error. Numbering may start again from 0 because a
            // new install token is made below.
            state.transactions.clear();
            state.lastTransaction = 0;
        }
    }
    // Transaction ids stay unique across reinstalls: the server remembers them longer than
    // the device does.
    state.installToken =
        fmt::format("{:08x}", Fnv1a(path + "@" + std::to_string(Clock::UtcNowMs())) & 0xFFFFFFFFu);
}

Transaction& NewTransaction(const std::string& productId, TransactionState transactionState) {
    State& state = TheState();
    // With the token 1a2b3c4d and lastTransaction at 4 this gives iap-1a2b3c4d-5. EnsureLoaded
    // must have run first, or the token is not there yet.
    const std::string id = fmt::format("iap-{0}-{1}", state.installToken, ++state.lastTransaction);
    const std::string receipt =
        fmt::format("SV1.{0:016x}", Fnv1a(id + "|" + productId + "|" + std::to_string(Clock::UtcNowMs())));
    state.transactions.push_back({id, productId, receipt, transactionState});
    // The reference holds only until the next transaction is added, as the vector may move its
    // elements. Saving is left to the caller.
    return state.transactions.back();
}

IapProduct* ProductOf(const std::string& productId) {
    for (IapProduct& product : TheState().products)
        if (product.id == productId) return &product;
    return nullptr;
}

// A product holds the receipt of its unfinished transaction, or, owned as a non-consumable,
// of the purchase that made it owned.
void RefreshReceipts() {
    for (IapProduct& product : TheState().products) {
        // Cleared first, so a product whose transaction has been completed loses its receipt
        // unless it is an owned non-consumable.
        product.hasReceipt = false;
        product.receipt.clear();
        product.transactionID.clear();
        for (const Transaction& t : TheState().transactions) {
            if (t.product != product.id) continue;
            const bool owned =
                t.state == TransactionState::Completed && product.type == IapProductType::NonConsumable;
            if (t.state == TransactionState::Unfinished || owned) {
                product.hasReceipt = true;
                product.receipt = t.receipt;
                product.transactionID = t.id;
                // An unfinished transaction wins and ends the search, while an owned one lets it
                // go on. With number 1 completed and number 3 unfinished, the product ends up
                // holding number 3.
                if (t.state == TransactionState::Unfinished) break;
            }
        }
    }
}

Transaction* TransactionWithId(const std::string& id) {
    // The pointer looks into the transaction list, so adding a transaction may invalidate it.
    for (Transaction& t : TheState().transactions)
        if (t.id == id) return &t;
    return nullptr;
}

void Complete(const std::string& transactionId) {
    Transaction* t = TransactionWithId(transactionId);
    // Completing twice does nothing. This matters when the listener confirms the product inside
    // ProcessPurchase and then answers Complete as well.
    if (t == nullptr || t->state != TransactionState::Unfinished) return;
    t->state = TransactionState::Completed;
    const std::string product = t->product;
    Save();
    RefreshReceipts();
    Record("completed", product, transactionId);
}

// Hands the transaction to the listener; it stays unfinished unless answered Complete.
void Deliver(const std::string& transactionId) {
    IIapStoreListener* listener = TheState().listener.Get();
    Transaction* t = TransactionWithId(transactionId);
    if (t == nullptr || listener == nullptr) return;
    const IapProduct* known = ProductOf(t->product);
    // Checked before anything changes, so a transaction of a product outside the configuration
    // keeps its state and can be delivered once the product is added.
    if (known == nullptr) {
        Log::Warning(
            "[InAppPurchases] - Deliver: {0} of {1} is no product the game sells; it stays unfinished", t->id,
            t->product);
        return;
    }
    // Covers three cases: a new transaction is Unfinished already, a waiting one counts as paid
    // from here, and a completed one being restored is open again until it is answered.
    t->state = TransactionState::Unfinished;
    // Saved before the listener hears of it. If the process ends inside ProcessPurchase, the file
    // still says Unfinished and the next initialisation delivers it again.
    Save();
    RefreshReceipts();
    // A copy, because the product shows only its first unfinished transaction. With numbers 3 and
    // 4 both open, the product holds 3 while the delivery of 4 must carry the id and receipt of 4.
    IapProduct delivered = *known;
    delivered.hasReceipt = true;
    delivered.receipt = t->receipt;
    delivered.transactionID = t->id;
    const std::string product = t->product;
    Record("delivered", product, transactionId);
    // A Pending answer leaves the transaction Unfinished until ConfirmPendingPurchase ends it.
    if (listener->ProcessPurchase(delivered) == IapProcessingResult::Complete) Complete(transactionId);
}

// Runs `action` on the next frame unless the stand-in was reset meanwhile.
void NextFrame(const char* operation, std::function<void()> action) {
    AnswerLater(SDK, operation, 0.0f, TheState().generation, std::move(action));
}

std::vector<std::string> OpenTransactionIds() {
    // Ids are copied out, not pointers, because delivering them runs listener code that may add
    // transactions and move the list.
    std::vector<std::string> ids;
    for (const Transaction& t : TheState().transactions)
        if (t.state != TransactionState::Completed) ids.push_back(t.id);
    return ids;
}

// The shipped prices by product id: cents and ISO code.
struct ShippedPrice {
    int cents = 0;
    std::string isoCurrencyCode;
};

std::vector<std::pair<std::string, ShippedPrice>> LoadShippedPrices() {
    std::vector<std::pair<std::string, ShippedPrice>> prices;
    const std::optional<std::string> text = TextAssets::Load(InAppPurchases::PRODUCT_FILE);
    if (!text) {
        Log::Error("[InAppPurchases] - Initialize: the product file {0} is missing; nothing is for sale",
                   InAppPurchases::PRODUCT_FILE);
        return prices;
    }
    try {
        const nlohmann::json root = nlohmann::json::parse(*text);
        for (const nlohmann::json& item : root.at("Products")) {
            const int cents = item.at("Price").get<int>();
            // Thrown into the handler below, so a single price of 0 or less empties the whole
            // price list and every product is unavailable.
            if (cents <= 0) throw std::runtime_error("a price is not above 0");
            prices.push_back({item.at("ProductId").get<std::string>(),
                              {cents, item.at("IsoCurrencyCode").get<std::string>()}});
        }
    } catch (const std::exception& e) {
        Log::Error(
            "[InAppPurchases] - Initialize: the product file {0} is unreadable ({1}); nothing is for sale",
            InAppPurchases::PRODUCT_FILE, e.what());
        prices.clear();
    }
    return prices;
}

void BuildProducts(const IapConfiguration& configuration) {
    const auto prices = LoadShippedPrices();
    std::vector<IapProduct>& products = TheState().products;
    products.clear();
    // Products without a shipped price are added too, with availableToPurchase left false, so the
    // game can still find them by id.
    for (const auto& [id, type] : configuration.Products()) {
        IapProduct product;
        product.id = id;
        product.type = type;
        // If the file lists an id twice, the first entry counts.
        const auto found =
            std::find_if(prices.begin(), prices.end(), [&](const auto& p) { return p.first == id; });
        if (found != prices.end()) {
            product.availableToPurchase = true;
            // Whole units and two padded digits: 499 cents give 4.99, and 5 cents give 0.05.
            product.metadata.localizedPriceString =
                fmt::format("{0}.{1:02}", found->second.cents / 100, found->second.cents % 100);
            // Parsed from the text just made, so the number and the string cannot differ and no
            // binary floating point comes in.
            product.metadata.localizedPrice = *Decimal::Parse(product.metadata.localizedPriceString);
            product.metadata.isoCurrencyCode = found->second.isoCurrencyCode;
        }
        products.push_back(std::move(product));
    }
}

// Answers an initialisation: the listener hears it, then every transaction not finished
// comes (again), a waiting payment now paid.
void AnswerInitialize() {
    State& state = TheState();
    IIapStoreListener* listener = state.listener.Get();
    if (listener == nullptr) return;
    // A failed initialisation delivers nothing; open transactions stay in the list for a later one
    // that succeeds.
    if (state.initFailing) {
        Record("init-failed", {}, {}, "PurchasingUnavailable");
        listener->OnInitializeFailed(IapInitializationFailureReason::PurchasingUnavailable, "");
        return;
    }
    // The flag and the receipts are set before OnInitialized, so a listener that looks at the
    // store from inside the callback finds it ready.
    state.initialized = true;
    RefreshReceipts();
    Record("initialized");
    listener->OnInitialized(theController, theExtensions);
    // Comes after OnInitialized, so the listener has its controller before the first purchase
    // reaches it.
    for (const std::string& id : OpenTransactionIds()) Deliver(id);
}

}  // namespace

void IapConfiguration::AddProduct(const std::string& id, IapProductType type) {
    for (auto& [existing, existingType] : _products)
        if (existing == id) {
            // Only the kind changes; the product keeps its place in the order.
            existingType = type;
            return;
        }
    _products.emplace_back(id, type);
}

const std::vector<IapProduct>& IapStoreController::All() const {
    // This is the live list, so receipts seen through the reference change as purchases are
    // delivered and completed.
    return TheState().products;
}

const IapProduct* IapStoreController::WithId(const std::string& productId) const {
    return ProductOf(productId);
}

void IapStoreController::InitiatePurchase(const std::string& productId) {
    Record("purchase", productId);
    // Taken and put back at the call, not on the later frame. Of two purchases started in one
    // frame, only the first gets the outcome that was set.
    const InAppPurchases::Outcome outcome = TheState().nextOutcome;
    TheState().nextOutcome = InAppPurchases::Outcome::Deliver;
    // Captures the id rather than a product pointer, and looks the product up again when the frame
    // comes.
    NextFrame("InitiatePurchase", [productId, outcome] {
        IIapStoreListener* listener = TheState().listener.Get();
        if (listener == nullptr) return;
        EnsureLoaded();
        const IapProduct* product = ProductOf(productId);
        // Logs the step before telling the listener, so the record precedes anything the listener
        // does in reply.
        const auto fail = [&](const char* step, IapPurchaseFailureReason reason, const IapProduct& about) {
            Record(step, productId, {}, std::string(EnumName(reason)));
            listener->OnPurchaseFailed(about, reason);
        };
        // A store that is not initialised reports PurchasingUnavailable even for an unknown id;
        // ProductUnavailable is for an initialised store that lacks the product or its price.
        if (!TheState().initialized || product == nullptr || !product->availableToPurchase) {
            fail("failed",
                 TheState().initialized ? IapPurchaseFailureReason::ProductUnavailable
                                        : IapPurchaseFailureReason::PurchasingUnavailable,
                 product != nullptr ? *product : UnknownProduct(productId));
            return;
        }
        // hasReceipt is true for an owned product and for one with an unfinished transaction. This
        // comes before the outcome, so buying an owned product with Cancel set reports
        // DuplicateTransaction and still uses up the Cancel.
        if (product->type == IapProductType::NonConsumable && product->hasReceipt) {
            fail("failed", IapPurchaseFailureReason::DuplicateTransaction, *product);
            return;
        }
        switch (outcome) {
            case InAppPurchases::Outcome::Cancel:
                fail("cancelled", IapPurchaseFailureReason::UserCancelled, *product);
                return;
            case InAppPurchases::Outcome::Fail:
                fail("failed", IapPurchaseFailureReason::PaymentDeclined, *product);
                return;
            case InAppPurchases::Outcome::Pending: {
                // Waiting gives the product no receipt. The transaction is saved before the
                // listener hears PurchasePending, so the next initialisation can deliver it.
                const Transaction& t = NewTransaction(productId, TransactionState::Waiting);
                Record("pending", productId, t.id);
                Save();
                listener->OnPurchaseFailed(*product, IapPurchaseFailureReason::PurchasePending);
                return;
            }
            case InAppPurchases::Outcome::Deliver: {
                // The id is copied because the reference from NewTransaction may not outlast what
                // the listener does during Deliver.
                const std::string id = NewTransaction(productId, TransactionState::Unfinished).id;
                // Deliver returns without saving when the listener is gone or the product is
                // unknown, so the new transaction is written here first.
                Save();
                Deliver(id);
                return;
            }
        }
    });
}

void IapStoreController::ConfirmPendingPurchase(const std::string& productId) {
    EnsureLoaded();
    for (const Transaction& t : TheState().transactions) {
        // Takes the oldest unfinished transaction of the product and stops there; two open ones
        // need two calls.
        if (t.product != productId || t.state != TransactionState::Unfinished) continue;
        Complete(t.id);
        return;
    }
    Log::Warning("[InAppPurchases] - ConfirmPendingPurchase: {0} has no unfinished transaction", productId);
}

void IapAppleExtensions::RestoreTransactions(std::function<void(bool)> onComplete) {
    Record("restore");
    NextFrame("RestoreTransactions", [onComplete = std::move(onComplete)] {
        // Checked when the frame comes, so a store that finishes initialising after the call but
        // before this answer still restores.
        if (!TheState().initialized) {
            if (onComplete) onComplete(false);
            return;
        }
        EnsureLoaded();
        // Collected before delivering, since Deliver changes the states tested here and lets the
        // listener change the list.
        std::vector<std::string> owned;
        for (const Transaction& t : TheState().transactions) {
            const IapProduct* product = ProductOf(t.product);
            if (t.state == TransactionState::Completed && product != nullptr &&
                product->type == IapProductType::NonConsumable)
                owned.push_back(t.id);
        }
        for (const std::string& id : owned) Deliver(id);
        // Answers true even when nothing was owned: it says the restore ran, not that something
        // came back.
        if (onComplete) onComplete(true);
    });
}

IapAppleExtensions& IapExtensionProvider::GetAppleExtensions() {
    return theAppleExtensions;
}

void InAppPurchases::Initialize(Weak<IIapStoreListener> listener, const IapConfiguration& configuration) {
    // Needed here because AnswerInitialize uses the transactions without loading them itself.
    EnsureLoaded();
    State& state = TheState();
    // The latest listener replaces the earlier one, also for purchases already on their way, as
    // they look it up when they answer.
    state.listener = listener;
    Record("initialize");
    // On an initialised store the new configuration is ignored, which keeps product pointers held
    // by the game valid.
    if (!state.initialized) BuildProducts(configuration);
    NextFrame("Initialize", [] { AnswerInitialize(); });
}

bool InAppPurchases::IsInitialized() {
    return TheState().initialized;
}

void InAppPurchases::SetNextOutcome(Outcome outcome) {
    TheState().nextOutcome = outcome;
}

void InAppPurchases::SetInitFailing(bool failing) {
    TheState().initFailing = failing;
}

void InAppPurchases::DeliverUnasked(const std::string& productId) {
    EnsureLoaded();
    const std::string id = NewTransaction(productId, TransactionState::Unfinished).id;
    // Saved whether or not the store is initialised; if it is not, the transaction waits as
    // Unfinished for AnswerInitialize to deliver it.
    Save();
    Record("unasked", productId, id);
    if (TheState().initialized) Deliver(id);
}

bool InAppPurchases::WasDelivered(const std::string& transactionId, const std::string& productId,
                                  const std::string& receipt) {
    EnsureLoaded();
    const Transaction* t = TransactionWithId(transactionId);
    // Id, product and receipt must all match. Unfinished and Completed both count, so the check
    // can pass before the listener has answered Complete.
    return t != nullptr && t->product == productId && t->receipt == receipt &&
           t->state != TransactionState::Waiting;
}

void InAppPurchases::Reset() {
    // Carried over the fresh State, which would put it back to 0. The fresh state also has loaded
    // at false, which makes the next EnsureLoaded read the file again.
    const unsigned generation = TheState().generation + 1;
    TheState() = State{};
    TheState().generation = generation;
}

}  // namespace Tessaly::Platform
