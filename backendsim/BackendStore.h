#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backendsim/SqliteDatabase.h"

namespace Tessaly::BackendSim {

// A player account of the local backend.
struct Account {
    std::int64_t Id = 0;
    std::string PlayFabId;  // 16 upper-case hex digits
    std::string EntityId;   // 16 upper-case hex digits, entity type "title_player_account"
    std::int64_t CreatedMs = 0;
    std::optional<std::int64_t> FirstLoginMs;
    std::optional<std::int64_t> LastLoginMs;
    std::string DisplayName;  // empty: none set
    std::string AvatarUrl;
    std::string CountryCode;
    unsigned UserDataVersion = 0;
    unsigned ReadOnlyDataVersion = 0;
};

// The kinds of identity an account can be reached by.
enum class LoginKind { CustomId, Facebook, Apple };

// A login's session: the ticket authenticates client calls, the entity token cloud functions.
// Both are drawn from the operating system's random source (128 bits of the ticket, 256 of
// the token), and both end after a day without a call that uses either.
struct Session {
    std::string Ticket;
    std::string EntityToken;
    std::int64_t AccountId = 0;
};

// User data is the player's own (the cloud save); read-only data only the server writes.
enum class DataScope { User, ReadOnly };

struct DataEntry {
    std::string Key;
    std::string Value;
    std::string Permission = "Private";
    std::int64_t UpdatedMs = 0;
};

// An item instance in an account's inventory.
struct OwnedItem {
    std::int64_t Row = 0;
    std::string InstanceId;
    std::string ItemId;
    std::string ItemClass;
    std::string CatalogVersion;
    std::string DisplayName;
    std::optional<int> RemainingUses;
    std::int64_t PurchaseMs = 0;
    std::string UnitCurrency;
    std::int64_t UnitPrice = 0;
    std::map<std::string, std::string> CustomData;
};

struct StatisticEntry {
    std::string Name;
    unsigned Version = 0;
    int Value = 0;
};

// One purchase the server completed: with virtual currency (no transaction id) or with real
// money, whose platform transaction id counts once across every account.
struct PurchaseRecord {
    std::int64_t AccountId = 0;
    std::string ProductId;
    std::string TransactionId;  // empty: a purchase with virtual currency
    std::string Currency;       // "GO", "GM" or "RM"
    std::int64_t Price = 0;     // in the currency's units (cents for "RM")
    std::int64_t PurchasedMs = 0;
};

// One ranked row of a statistic's leaderboard, highest value first.
struct RankedEntry {
    std::int64_t AccountId = 0;
    int Value = 0;
    int Position = 0;
};

// The local backend's state in its SQLite file: accounts and their logins, sessions, user
// and read-only data, currencies, inventory with custom data, purchases, statistics.
//
// Each operation is one change of its own (a savepoint); inside a running Transaction of the
// same database it joins it, so a whole call commits or rolls back together. Operations
// trust their arguments (the service validates what clients send) and never let a balance
// fall below zero. Main thread only.
class BackendStore {
public:
    static constexpr int SCHEMA_VERSION = 1;
    static constexpr const char* ENTITY_TYPE = "title_player_account";
    // A session unused this long (in ms) is over: its calls fail as not logged in.
    static constexpr std::int64_t SESSION_IDLE_LIMIT_MS = 24LL * 60 * 60 * 1000;

    // Opens (or creates) the database file and its schema. Check IsOpen.
    explicit BackendStore(const std::string& databasePath);

    bool IsOpen() const { return _open; }
    SqliteDatabase& Database() { return _db; }

    // --- accounts ---
    // A new account with these starting balances; nothing if the database failed.
    std::optional<Account> CreateAccount(std::int64_t nowMs, const std::map<std::string, int>& balances,
                                         const std::string& countryCode);
    // A new account reached by this player id instead of a generated one (the server's own
    // players, such as the computer opponents); nothing when the id is taken or the database
    // failed.
    std::optional<Account> CreateAccountWithPlayFabId(const std::string& playFabId, std::int64_t nowMs);
    std::optional<Account> FindAccount(std::int64_t accountId);
    std::optional<Account> FindAccountByPlayFabId(const std::string& playFabId);
    std::optional<Account> FindAccountByLogin(LoginKind kind, const std::string& identity);
    // Ties the identity to the account, taking it from any account that held it.
    void SetLogin(LoginKind kind, const std::string& identity, std::int64_t accountId);
    void RemoveLogin(LoginKind kind, const std::string& identity);
    // The account's identity of that kind, or nothing.
    std::optional<std::string> LoginOf(std::int64_t accountId, LoginKind kind);
    // Stamps the first and last login and replaces the login's tags.
    void RecordLogin(std::int64_t accountId, std::int64_t nowMs,
                     const std::map<std::string, std::string>& tags);
    std::map<std::string, std::string> Tags(std::int64_t accountId);

    // --- sessions ---
    // A new session, and the sessions unused past the limit deleted; nothing when the random
    // source or the database failed.
    std::optional<Session> CreateSession(std::int64_t accountId, std::int64_t nowMs);
    // The session's account, its last use stamped `nowMs`; nothing for an unknown session
    // or one unused past the limit (which is deleted).
    std::optional<Account> AccountForTicket(const std::string& ticket, std::int64_t nowMs);
    std::optional<Account> AccountForEntityToken(const std::string& entityToken, std::int64_t nowMs);

    // --- profile ---
    // False when another account holds the name (compared without case).
    bool SetDisplayName(std::int64_t accountId, const std::string& name);
    void SetAvatarUrl(std::int64_t accountId, const std::string& url);

    // --- user and read-only data ---
    std::vector<DataEntry> Data(DataScope scope, std::int64_t accountId);
    std::optional<DataEntry> DataEntryOf(DataScope scope, std::int64_t accountId, const std::string& key);
    void SetData(DataScope scope, std::int64_t accountId, const DataEntry& entry);
    void RemoveData(DataScope scope, std::int64_t accountId, const std::string& key);
    // Counts one change of the account's data of that scope; the new version.
    unsigned BumpDataVersion(DataScope scope, std::int64_t accountId);

    // --- internal data: the server's own records of an account, never sent by a client call ---
    std::optional<std::string> InternalData(std::int64_t accountId, const std::string& key);
    void SetInternalData(std::int64_t accountId, const std::string& key, const std::string& value,
                         std::int64_t nowMs);

    // --- virtual currencies ---
    std::map<std::string, int> Balances(std::int64_t accountId);
    int Balance(std::int64_t accountId, const std::string& code);
    // Adds `delta` (may be negative); the new balance, or nothing (and no change) when it
    // would fall below zero or leave the int range.
    std::optional<int> ChangeBalance(std::int64_t accountId, const std::string& code, std::int64_t delta);

    // --- inventory ---
    std::vector<OwnedItem> Items(std::int64_t accountId);
    std::optional<OwnedItem> FindItem(std::int64_t accountId, const std::string& instanceId);
    // Adds an instance (Row, InstanceId and CustomData of `item` are ignored); the stored item.
    std::optional<OwnedItem> AddItem(std::int64_t accountId, const OwnedItem& item);
    void SetRemainingUses(std::int64_t itemRow, std::optional<int> uses);
    void SetItemCustomData(std::int64_t itemRow, const std::string& key, const std::string& value);
    void RemoveItemCustomData(std::int64_t itemRow, const std::string& key);
    void RemoveItem(std::int64_t itemRow);

    // --- purchases ---
    // Keeps the record; false (and nothing kept) when its transaction id is recorded already.
    bool RecordPurchase(const PurchaseRecord& record);
    // The purchase of that platform transaction, of whichever account; nothing for "".
    std::optional<PurchaseRecord> FindPurchase(const std::string& transactionId);
    // The account's purchases, oldest first.
    std::vector<PurchaseRecord> Purchases(std::int64_t accountId);

    // --- statistics ---
    // The running version of a statistic (0 until its first reset).
    unsigned StatisticVersion(const std::string& name);
    // Starts a new version; the old one stays readable. The new version.
    unsigned ResetStatistic(const std::string& name);
    // The first moment (Unix ms) of a version's period, for the statistics that reset on a
    // calendar; none until set.
    std::optional<std::int64_t> StatisticPeriodStart(const std::string& name, unsigned version);
    void SetStatisticPeriodStart(const std::string& name, unsigned version, std::int64_t startMs);
    // True the one time the version's period is marked paid (its period must be set).
    bool MarkStatisticPeriodPaid(const std::string& name, unsigned version);
    // The account's values of the running versions.
    std::vector<StatisticEntry> Statistics(std::int64_t accountId);
    std::optional<int> StatisticValue(std::int64_t accountId, const std::string& name, unsigned version);
    void SetStatistic(std::int64_t accountId, const std::string& name, unsigned version, int value,
                      std::int64_t nowMs);
    // Every ranked row of that statistic's version: highest first, earlier update first on a tie.
    std::vector<RankedEntry> Leaderboard(const std::string& name, unsigned version);

private:
    bool CreateSchema();
    // The account of the session whose `column` holds `value`, as AccountForTicket.
    std::optional<Account> AccountForSession(const char* column, const std::string& value,
                                             std::int64_t nowMs);

    SqliteDatabase _db;
    bool _open = false;
};

// The texts stored for the enumerations.
const char* LoginKindName(LoginKind kind);
const char* DataScopeName(DataScope scope);

}  // namespace Tessaly::BackendSim
