/*
 * Keeps the state of the local server in one SQLite file and turns its rows into records such as
 * Account, OwnedItem and PurchaseRecord. The constructor creates or upgrades the schema, and
 * IsOpen depends on that having worked. Writes open a Transaction of their own, apart from those
 * of the session lookup, and methods that build on one another nest them, so an outer one decides
 * for the inner ones. Ids shown to clients are worked out from row numbers, while session secrets
 * come from the system's random source.
 */
#include "backendsim/BackendStore.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>

#include "platform/core/Log.h"

namespace Tessaly::BackendSim {

using Platform::Log;
using Transaction = SqliteDatabase::Transaction;

namespace {

// The script runs at each start, and IF NOT EXISTS leaves existing tables as they are: a column
// added here reaches older files only through an ALTER step like the one in CreateSchema. The
// unique id columns may be null because SQLite lets a unique column hold many nulls; they stay
// null between the insert of a row and the update that derives the id from its number. The same
// holds for display_name_key on accounts without a name.
const char* SCHEMA = R"sql(
CREATE TABLE IF NOT EXISTS meta (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    play_fab_id TEXT UNIQUE,
    entity_id TEXT UNIQUE,
    created_ms INTEGER NOT NULL,
    first_login_ms INTEGER,
    last_login_ms INTEGER,
    display_name TEXT,
    display_name_key TEXT UNIQUE,
    avatar_url TEXT,
    country_code TEXT,
    user_data_version INTEGER NOT NULL DEFAULT 0,
    read_only_data_version INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS logins (
    kind TEXT NOT NULL,
    identity TEXT NOT NULL,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    PRIMARY KEY (kind, identity));
CREATE INDEX IF NOT EXISTS logins_by_account ON logins(account_id, kind);
CREATE TABLE IF NOT EXISTS account_tags (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    tag TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (account_id, tag));
CREATE TABLE IF NOT EXISTS sessions (
    ticket TEXT PRIMARY KEY,
    entity_token TEXT NOT NULL UNIQUE,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    created_ms INTEGER NOT NULL,
    last_used_ms INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS user_data (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    scope TEXT NOT NULL CHECK (scope IN ('User', 'ReadOnly')),
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    permission TEXT NOT NULL DEFAULT 'Private',
    updated_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, scope, key));
CREATE TABLE IF NOT EXISTS currencies (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    code TEXT NOT NULL,
    balance INTEGER NOT NULL CHECK (balance >= 0),
    PRIMARY KEY (account_id, code));
CREATE TABLE IF NOT EXISTS items (
    id INTEGER PRIMARY KEY,
    instance_id TEXT UNIQUE,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    item_id TEXT NOT NULL,
    item_class TEXT,
    catalog_version TEXT,
    display_name TEXT,
    remaining_uses INTEGER,
    purchase_ms INTEGER NOT NULL,
    unit_currency TEXT,
    unit_price INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS items_by_account ON items(account_id, item_id);
CREATE TABLE IF NOT EXISTS item_data (
    item INTEGER NOT NULL REFERENCES items(id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    PRIMARY KEY (item, key));
CREATE TABLE IF NOT EXISTS purchases (
    id INTEGER PRIMARY KEY,
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    product_id TEXT NOT NULL,
    transaction_id TEXT UNIQUE,
    currency TEXT NOT NULL,
    price INTEGER NOT NULL,
    purchased_ms INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS purchases_by_account ON purchases(account_id, id);
CREATE TABLE IF NOT EXISTS statistics (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    name TEXT NOT NULL,
    version INTEGER NOT NULL,
    value INTEGER NOT NULL,
    updated_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, name, version));
CREATE INDEX IF NOT EXISTS statistics_by_board ON statistics(name, version, value DESC);
CREATE TABLE IF NOT EXISTS statistic_versions (
    name TEXT PRIMARY KEY,
    version INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS statistic_periods (
    name TEXT NOT NULL,
    version INTEGER NOT NULL,
    start_ms INTEGER NOT NULL,
    paid INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (name, version));
CREATE TABLE IF NOT EXISTS internal_data (
    account_id INTEGER NOT NULL REFERENCES accounts(id) ON DELETE CASCADE,
    key TEXT NOT NULL,
    value TEXT NOT NULL,
    updated_ms INTEGER NOT NULL,
    PRIMARY KEY (account_id, key));
)sql";

// FindAccount reads these columns by position, so the two must change together.
const char* ACCOUNT_COLUMNS_BY_ID =
    "SELECT id, play_fab_id, entity_id, created_ms, first_login_ms, last_login_ms, display_name, avatar_url, "
    "country_code, user_data_version, read_only_data_version FROM accounts WHERE id = ?";

// Ids follow the row numbers through a fixed bijective mix, so a fresh database hands out the
// same ids in the same order (headless runs repeat) while they still look like the backend's.
std::string MixedId(std::int64_t row, std::uint64_t salt) {
    // Adding the salt, each xor with a shifted copy and each multiplication by an odd number can
    // all be reversed modulo 2^64. Two different rows under one salt therefore cannot share an id.
    // The arithmetic is unsigned, so overflow wraps in a defined way.
    std::uint64_t x = static_cast<std::uint64_t>(row) + salt;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // Padding with zeros keeps each id at 16 digits, also when the mixed number is small.
    return fmt::format("{:016X}", x);
}

// Different salts give one account row two unlike ids, one for the player and one for the entity.
// Ids are stored when a row is made, so with a changed salt old rows would keep their ids while
// new ones followed another sequence and could meet an id already in use.
constexpr std::uint64_t PLAYER_SALT = 0x5157'4953'4856'414Cull;
constexpr std::uint64_t ENTITY_SALT = 0x454E'5449'5459'0001ull;
constexpr std::uint64_t ITEM_SALT = 0x4954'454D'0000'0001ull;

// The form of a display name used for comparing: "Ana" and "ANA" both become "ana". It works byte
// by byte, so in the default C locale only A to Z change and the bytes of other UTF-8 letters stay
// as they are. The lambda takes unsigned char because tolower is undefined for negative values.
std::string NameKey(const std::string& name) {
    std::string key = name;
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return key;
}

// Fills the buffer from the kernel's random source: getrandom, or /dev/urandom where the
// kernel lacks it. False when neither gave every byte.
bool FillFromSystem(unsigned char* buffer, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        // The call may be interrupted by a signal or give fewer bytes than asked for, so the loop
        // retries on EINTR and otherwise goes on behind the bytes it already has.
        const ssize_t n = ::getrandom(buffer + filled, size - filled, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<std::size_t>(n);
    }
    if (filled == size) return true;
    // The fallback keeps what getrandom delivered and reads only the remainder. O_CLOEXEC keeps
    // the descriptor from leaking into a program started meanwhile.
    const int fd = ::open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    while (filled < size) {
        const ssize_t n = ::read(fd, buffer + filled, size - filled);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    return filled == size;
}

// 128 bits from the system's random source as 32 upper-case hex digits; "" when it failed.
std::string NewToken() {
    unsigned char bytes[16];
    if (!FillFromSystem(bytes, sizeof bytes)) {
        Log::Error("[BackendStore] - NewToken: the system's random source gave nothing");
        return "";
    }
    std::string token;
    // Two digits for each byte, so 0x0A gives "0A" and not "A". CreateSession relies on the fixed
    // length to notice a failed token.
    for (unsigned char byte : bytes) token += fmt::format("{:02X}", byte);
    return token;
}

// Reads by position: the SELECT lists in FindPurchase and Purchases must keep this column order.
PurchaseRecord PurchaseFromRow(const SqliteRow& row) {
    return {row[0].Int(), row[1].Text(), row[2].Text(), row[3].Text(), row[4].Int(), row[5].Int()};
}

// Shared by Items and FindItem, whose SELECT lists must keep this column order. CustomData is left
// empty, as it lives in another table and both callers fill it afterwards.
OwnedItem ItemFromRow(const SqliteRow& row) {
    OwnedItem item;
    item.Row = row[0].Int();
    item.InstanceId = row[1].Text();
    item.ItemId = row[2].Text();
    item.ItemClass = row[3].Text();
    item.CatalogVersion = row[4].Text();
    item.DisplayName = row[5].Text();
    // A null column stays an empty optional, so "not counted in uses" remains distinct from "0
    // uses left".
    if (auto uses = row[6].OptionalInt()) item.RemainingUses = static_cast<int>(*uses);
    item.PurchaseMs = row[7].Int();
    item.UnitCurrency = row[8].Text();
    item.UnitPrice = row[9].Int();
    return item;
}

}  // namespace

// These names are stored in the kind column of logins, so changing one would leave the logins
// already saved under the old name unfound.
const char* LoginKindName(LoginKind kind) {
    switch (kind) {
        case LoginKind::CustomId:
            return "CustomId";
        case LoginKind::Facebook:
            return "Facebook";
        case LoginKind::Apple:
            return "Apple";
    }
    return "";
}

// The result must be one of the two values that the CHECK on user_data.scope accepts, or the
// insert in SetData fails.
const char* DataScopeName(DataScope scope) {
    return scope == DataScope::User ? "User" : "ReadOnly";
}

// A database that cannot be used is logged and remembered in _open, not thrown.
// BackendService::IsReady passes that on, and its Call then refuses before it touches a table.
BackendStore::BackendStore(const std::string& databasePath) : _db(databasePath) {
    _open = _db.IsOpen() && CreateSchema();
    if (!_open) Log::Error("[BackendStore] - Open: the backend database is not usable ({0})", databasePath);
}

// Creation, upgrade and version check share one transaction, so an early return also takes back
// tables just created: a file with a foreign schema version is left as it was found.
bool BackendStore::CreateSchema() {
    Transaction change(_db);
    if (!_db.ExecuteScript(SCHEMA)) return false;
    // A database made before sessions kept their last use: its sessions read as unused
    // since long ago, so each ends and its player logs in again.
    bool hasLastUse = false;
    // Position 1 in a table_info row is the column's name.
    for (const SqliteRow& column : _db.Query("PRAGMA table_info(sessions)"))
        hasLastUse = hasLastUse || column.at(1).Text() == "last_used_ms";
    // A new file already has the column from the script, so this runs only for older ones. SQLite
    // accepts a new NOT NULL column only with a default that is not null.
    if (!hasLastUse &&
        !_db.ExecuteScript("ALTER TABLE sessions ADD COLUMN last_used_ms INTEGER NOT NULL DEFAULT 0"))
        return false;
    // No stored version means the file has not been stamped yet, and it gets the current one. A
    // stored version has to match exactly, whether it is older or newer.
    auto version = _db.QueryOne("SELECT value FROM meta WHERE key = 'schema_version'");
    if (!version) {
        _db.Execute("INSERT INTO meta (key, value) VALUES ('schema_version', ?)",
                    {std::to_string(SCHEMA_VERSION)});
    } else if (version->at(0).Int() != SCHEMA_VERSION) {
        Log::Error("[BackendStore] - Open: schema version {0} is not {1}", version->at(0).Text(),
                   SCHEMA_VERSION);
        return false;
    }
    return change.Commit();
}

// --- accounts ---

std::optional<Account> BackendStore::CreateAccount(std::int64_t nowMs,
                                                   const std::map<std::string, int>& balances,
                                                   const std::string& countryCode) {
    // Both public ids depend on the row number, which exists only after the insert, hence the
    // second statement. The transaction keeps an account without ids from ever being saved.
    Transaction change(_db);
    _db.Execute("INSERT INTO accounts (created_ms, country_code) VALUES (?, ?)", {nowMs, countryCode});
    const std::int64_t id = _db.LastInsertRowId();
    _db.Execute("UPDATE accounts SET play_fab_id = ?, entity_id = ? WHERE id = ?",
                {MixedId(id, PLAYER_SALT), MixedId(id, ENTITY_SALT), id});
    // Only the codes passed in get a row. Balance and ChangeBalance take a missing row as 0, so a
    // currency need not be set up here to be usable later.
    for (const auto& [code, amount] : balances) {
        _db.Execute("INSERT INTO currencies (account_id, code, balance) VALUES (?, ?, ?)",
                    {id, code, amount});
    }
    // Read back inside the transaction so that it holds the new ids and the column defaults. If
    // the commit then fails, this account does not exist and must not be returned.
    std::optional<Account> account = FindAccount(id);
    if (!change.Commit()) return std::nullopt;
    return account;
}

std::optional<Account> BackendStore::CreateAccountWithPlayFabId(const std::string& playFabId,
                                                                std::int64_t nowMs) {
    if (FindAccountByPlayFabId(playFabId)) return std::nullopt;
    // Opened around CreateAccount, so the new account disappears as well if its id cannot be
    // replaced below.
    Transaction change(_db);
    std::optional<Account> account = CreateAccount(nowMs, {}, "");
    if (!account) return std::nullopt;
    _db.Execute("UPDATE accounts SET play_fab_id = ? WHERE id = ?", {playFabId, account->Id});
    account = FindAccount(account->Id);
    // Comparing the id read back catches an update that did not take effect, in which case the row
    // would still show the id derived from its number.
    if (!account || account->PlayFabId != playFabId || !change.Commit()) return std::nullopt;
    return account;
}

// The two login times stay empty until RecordLogin has run for the account, which tells a created
// account from one that has logged in.
std::optional<Account> BackendStore::FindAccount(std::int64_t accountId) {
    auto row = _db.QueryOne(ACCOUNT_COLUMNS_BY_ID, {accountId});
    if (!row) return std::nullopt;
    const SqliteRow& r = *row;
    Account account;
    account.Id = r[0].Int();
    account.PlayFabId = r[1].Text();
    account.EntityId = r[2].Text();
    account.CreatedMs = r[3].Int();
    account.FirstLoginMs = r[4].OptionalInt();
    account.LastLoginMs = r[5].OptionalInt();
    account.DisplayName = r[6].Text();
    account.AvatarUrl = r[7].Text();
    account.CountryCode = r[8].Text();
    account.UserDataVersion = static_cast<unsigned>(r[9].Int());
    account.ReadOnlyDataVersion = static_cast<unsigned>(r[10].Int());
    return account;
}

// Finds only the row number and leaves the rest to FindAccount, so the mapping from columns to
// fields exists in one place. FindAccountByLogin does the same.
std::optional<Account> BackendStore::FindAccountByPlayFabId(const std::string& playFabId) {
    auto row = _db.QueryOne("SELECT id FROM accounts WHERE play_fab_id = ?", {playFabId});
    return row ? FindAccount(row->at(0).Int()) : std::nullopt;
}

std::optional<Account> BackendStore::FindAccountByLogin(LoginKind kind, const std::string& identity) {
    auto row = _db.QueryOne("SELECT account_id FROM logins WHERE kind = ? AND identity = ?",
                            {LoginKindName(kind), identity});
    return row ? FindAccount(row->at(0).Int()) : std::nullopt;
}

void BackendStore::SetLogin(LoginKind kind, const std::string& identity, std::int64_t accountId) {
    Transaction change(_db);
    // Clears both sides of the link, so that an account has at most one identity of a kind and an
    // identity one account. If account 7 has "a" and account 9 has "b", linking "b" to 7 removes
    // both rows and leaves 9 without a login of this kind. Without the delete, the primary key
    // would reject the insert of "b".
    _db.Execute("DELETE FROM logins WHERE kind = ? AND (identity = ? OR account_id = ?)",
                {LoginKindName(kind), identity, accountId});
    _db.Execute("INSERT INTO logins (kind, identity, account_id) VALUES (?, ?, ?)",
                {LoginKindName(kind), identity, accountId});
    change.Commit();
}

void BackendStore::RemoveLogin(LoginKind kind, const std::string& identity) {
    Transaction change(_db);
    _db.Execute("DELETE FROM logins WHERE kind = ? AND identity = ?", {LoginKindName(kind), identity});
    change.Commit();
}

// SetLogin leaves at most one row for an account and kind; the order and the limit make the answer
// steady in any case.
std::optional<std::string> BackendStore::LoginOf(std::int64_t accountId, LoginKind kind) {
    auto row =
        _db.QueryOne("SELECT identity FROM logins WHERE account_id = ? AND kind = ? ORDER BY rowid LIMIT 1",
                     {accountId, LoginKindName(kind)});
    if (!row) return std::nullopt;
    return row->at(0).Text();
}

void BackendStore::RecordLogin(std::int64_t accountId, std::int64_t nowMs,
                               const std::map<std::string, std::string>& tags) {
    Transaction change(_db);
    // COALESCE keeps the first login once it is set: logins at 1000 and then 5000 leave
    // first_login_ms at 1000 and last_login_ms at 5000.
    _db.Execute(
        "UPDATE accounts SET first_login_ms = COALESCE(first_login_ms, ?), last_login_ms = ? WHERE id = ?",
        {nowMs, nowMs, accountId});
    // A login that brings tags replaces the whole earlier set, so tags absent from the new one
    // vanish. A login without tags leaves the earlier set in place.
    if (!tags.empty()) {
        _db.Execute("DELETE FROM account_tags WHERE account_id = ?", {accountId});
        for (const auto& [tag, value] : tags) {
            _db.Execute("INSERT INTO account_tags (account_id, tag, value) VALUES (?, ?, ?)",
                        {accountId, tag, value});
        }
    }
    change.Commit();
}

std::map<std::string, std::string> BackendStore::Tags(std::int64_t accountId) {
    std::map<std::string, std::string> tags;
    for (const auto& row :
         _db.Query("SELECT tag, value FROM account_tags WHERE account_id = ?", {accountId})) {
        tags[row[0].Text()] = row[1].Text();
    }
    return tags;
}

// --- sessions ---

std::optional<Session> BackendStore::CreateSession(std::int64_t accountId, std::int64_t nowMs) {
    // Looked up first because the ticket begins with the account's PlayFabId; an unknown account
    // gets no session.
    std::optional<Account> account = FindAccount(accountId);
    if (!account) return std::nullopt;
    const std::string secret = NewToken();
    const std::string token = NewToken() + NewToken();
    // Each NewToken call can fail on its own and return "". The entity token must have 64
    // characters against the secret's 32, so one failed half (32) is caught just like two (0).
    if (secret.empty() || token.size() != 2 * secret.size()) return std::nullopt;
    Session session{account->PlayFabId + "-" + secret, token, accountId};
    Transaction change(_db);
    // Each new session also sweeps out those idle for too long, of all accounts, with the same
    // limit as AccountForSession. Other sessions of this account that are still within the limit
    // stay valid.
    _db.Execute("DELETE FROM sessions WHERE last_used_ms < ?", {nowMs - SESSION_IDLE_LIMIT_MS});
    _db.Execute(
        "INSERT INTO sessions (ticket, entity_token, account_id, created_ms, last_used_ms) VALUES (?, ?, ?, "
        "?, ?)",
        {session.Ticket, session.EntityToken, accountId, nowMs, nowMs});
    if (!change.Commit()) return std::nullopt;
    return session;
}

// The column name becomes part of the SQL text, so it must be a fixed name from this class, as in
// the two callers below, and never input. The value itself is bound as a parameter.
std::optional<Account> BackendStore::AccountForSession(const char* column, const std::string& value,
                                                       std::int64_t nowMs) {
    if (value.empty()) return std::nullopt;
    const std::string match = std::string(" WHERE ") + column + " = ?";
    auto row = _db.QueryOne(("SELECT account_id, last_used_ms FROM sessions" + match).c_str(), {value});
    if (!row) return std::nullopt;
    // The limit counts from the last use, not from the login. A session idle for exactly the limit
    // still works; one millisecond more and it is deleted.
    if (nowMs - row->at(1).Int() > SESSION_IDLE_LIMIT_MS) {
        _db.Execute(("DELETE FROM sessions" + match).c_str(), {value});
        return std::nullopt;
    }
    // Each successful lookup starts the idle time afresh. BackendService::Call does the lookup
    // before it opens its transaction, so this update outlives a call that is refused.
    _db.Execute(("UPDATE sessions SET last_used_ms = ?" + match).c_str(), {nowMs, value});
    return FindAccount(row->at(0).Int());
}

std::optional<Account> BackendStore::AccountForTicket(const std::string& ticket, std::int64_t nowMs) {
    return AccountForSession("ticket", ticket, nowMs);
}

std::optional<Account> BackendStore::AccountForEntityToken(const std::string& entityToken,
                                                           std::int64_t nowMs) {
    return AccountForSession("entity_token", entityToken, nowMs);
}

// --- profile ---

bool BackendStore::SetDisplayName(std::int64_t accountId, const std::string& name) {
    // Names are unique regardless of case, through the stored key, while display_name keeps the
    // spelling the player chose.
    const std::string key = NameKey(name);
    auto holder = _db.QueryOne("SELECT id FROM accounts WHERE display_name_key = ?", {key});
    // The account's own row does not count as taken, so a player called "Ana" can change to "ANA"
    // although both share one key.
    if (holder && holder->at(0).Int() != accountId) return false;
    Transaction change(_db);
    _db.Execute("UPDATE accounts SET display_name = ?, display_name_key = ? WHERE id = ?",
                {name, key, accountId});
    return change.Commit();
}

void BackendStore::SetAvatarUrl(std::int64_t accountId, const std::string& url) {
    Transaction change(_db);
    _db.Execute("UPDATE accounts SET avatar_url = ? WHERE id = ?", {url, accountId});
    change.Commit();
}

// --- user and read-only data ---

std::vector<DataEntry> BackendStore::Data(DataScope scope, std::int64_t accountId) {
    std::vector<DataEntry> entries;
    for (const auto& row : _db.Query(
             "SELECT key, value, permission, updated_ms FROM user_data WHERE account_id = ? AND scope = ? "
             "ORDER BY key",
             {accountId, DataScopeName(scope)})) {
        entries.push_back({row[0].Text(), row[1].Text(), row[2].Text(), row[3].Int()});
    }
    return entries;
}

std::optional<DataEntry> BackendStore::DataEntryOf(DataScope scope, std::int64_t accountId,
                                                   const std::string& key) {
    auto row = _db.QueryOne(
        "SELECT key, value, permission, updated_ms FROM user_data WHERE account_id = ? AND scope = ? AND key "
        "= ?",
        {accountId, DataScopeName(scope), key});
    if (!row) return std::nullopt;
    return DataEntry{row->at(0).Text(), row->at(1).Text(), row->at(2).Text(), row->at(3).Int()};
}

// Overwrites value, permission and time together, so the entry must carry the permission that
// should remain. The data version is not touched: it moves only through BumpDataVersion, which
// lets several writes count as one step.
void BackendStore::SetData(DataScope scope, std::int64_t accountId, const DataEntry& entry) {
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO user_data (account_id, scope, key, value, permission, updated_ms) VALUES (?, ?, ?, ?, "
        "?, ?) "
        "ON CONFLICT (account_id, scope, key) DO UPDATE SET value = excluded.value, "
        "permission = excluded.permission, updated_ms = excluded.updated_ms",
        {accountId, DataScopeName(scope), entry.Key, entry.Value, entry.Permission, entry.UpdatedMs});
    change.Commit();
}

void BackendStore::RemoveData(DataScope scope, std::int64_t accountId, const std::string& key) {
    Transaction change(_db);
    _db.Execute("DELETE FROM user_data WHERE account_id = ? AND scope = ? AND key = ?",
                {accountId, DataScopeName(scope), key});
    change.Commit();
}

// Kept in a table apart from user_data, so these values do not appear in what Data returns for
// either scope.
std::optional<std::string> BackendStore::InternalData(std::int64_t accountId, const std::string& key) {
    auto row =
        _db.QueryOne("SELECT value FROM internal_data WHERE account_id = ? AND key = ?", {accountId, key});
    if (!row) return std::nullopt;
    return row->at(0).Text();
}

void BackendStore::SetInternalData(std::int64_t accountId, const std::string& key, const std::string& value,
                                   std::int64_t nowMs) {
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO internal_data (account_id, key, value, updated_ms) VALUES (?, ?, ?, ?) "
        "ON CONFLICT (account_id, key) DO UPDATE SET value = excluded.value, updated_ms = "
        "excluded.updated_ms",
        {accountId, key, value, nowMs});
    change.Commit();
}

// Returns the version after the increase, or 0 when the account does not exist. Each scope has its
// own counter, so a change of read-only data leaves the user data version alone.
unsigned BackendStore::BumpDataVersion(DataScope scope, std::int64_t accountId) {
    Transaction change(_db);
    if (scope == DataScope::User) {
        _db.Execute("UPDATE accounts SET user_data_version = user_data_version + 1 WHERE id = ?",
                    {accountId});
    } else {
        _db.Execute("UPDATE accounts SET read_only_data_version = read_only_data_version + 1 WHERE id = ?",
                    {accountId});
    }
    // Read after the update and within the same transaction, so it already shows the increased
    // number.
    std::optional<Account> account = FindAccount(accountId);
    change.Commit();
    if (!account) return 0;
    return scope == DataScope::User ? account->UserDataVersion : account->ReadOnlyDataVersion;
}

// --- virtual currencies ---

std::map<std::string, int> BackendStore::Balances(std::int64_t accountId) {
    // Holds only currencies that have a row; a code missing from the map means 0, as in Balance.
    std::map<std::string, int> balances;
    for (const auto& row :
         _db.Query("SELECT code, balance FROM currencies WHERE account_id = ?", {accountId})) {
        balances[row[0].Text()] = static_cast<int>(row[1].Int());
    }
    return balances;
}

int BackendStore::Balance(std::int64_t accountId, const std::string& code) {
    auto row =
        _db.QueryOne("SELECT balance FROM currencies WHERE account_id = ? AND code = ?", {accountId, code});
    return row ? static_cast<int>(row->at(0).Int()) : 0;
}

// Refuses a change that does not fit instead of cutting it down: with a balance of 50, a delta of
// -80 would give -30, so nothing is written and the result is empty. A currency without a row
// starts from 0 and gets one.
std::optional<int> BackendStore::ChangeBalance(std::int64_t accountId, const std::string& code,
                                               std::int64_t delta) {
    // Added in 64 bits, so that 2147483647 + 1 comes out as 2147483648 and is caught by the
    // INT_MAX test, where an int would already have overflowed. The upper bound matters because
    // balances are handed out as int.
    const std::int64_t balance = static_cast<std::int64_t>(Balance(accountId, code)) + delta;
    if (balance < 0 || balance > INT_MAX) return std::nullopt;
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO currencies (account_id, code, balance) VALUES (?, ?, ?) "
        "ON CONFLICT (account_id, code) DO UPDATE SET balance = excluded.balance",
        {accountId, code, balance});
    if (!change.Commit()) return std::nullopt;
    return static_cast<int>(balance);
}

// --- inventory ---

std::vector<OwnedItem> BackendStore::Items(std::int64_t accountId) {
    // One query reads the items and a second the custom data of all of them, which avoids a query
    // for each item. Ordering by id puts the oldest first, and BackendEconomy::Grant depends on
    // that when it picks the stack to top up.
    std::vector<OwnedItem> items;
    for (const auto& row :
         _db.Query("SELECT id, instance_id, item_id, item_class, catalog_version, display_name, "
                   "remaining_uses, purchase_ms, unit_currency, unit_price FROM items "
                   "WHERE account_id = ? ORDER BY id",
                   {accountId})) {
        items.push_back(ItemFromRow(row));
    }
    for (const auto& row :
         _db.Query("SELECT d.item, d.key, d.value FROM item_data d JOIN items i ON i.id = d.item "
                   "WHERE i.account_id = ?",
                   {accountId})) {
        auto it = std::find_if(items.begin(), items.end(),
                               [&](const OwnedItem& item) { return item.Row == row[0].Int(); });
        if (it != items.end()) it->CustomData[row[1].Text()] = row[2].Text();
    }
    return items;
}

// The account is part of the condition, so an instance id that belongs to another account is
// simply not found.
std::optional<OwnedItem> BackendStore::FindItem(std::int64_t accountId, const std::string& instanceId) {
    auto row = _db.QueryOne(
        "SELECT id, instance_id, item_id, item_class, catalog_version, display_name, "
        "remaining_uses, purchase_ms, unit_currency, unit_price FROM items "
        "WHERE account_id = ? AND instance_id = ?",
        {accountId, instanceId});
    if (!row) return std::nullopt;
    OwnedItem item = ItemFromRow(*row);
    for (const auto& data : _db.Query("SELECT key, value FROM item_data WHERE item = ?", {item.Row})) {
        item.CustomData[data[0].Text()] = data[1].Text();
    }
    return item;
}

// Row, InstanceId and CustomData of the item passed in are ignored. The row number comes from the
// insert and the instance id from that number, so callers must go on with the returned copy.
std::optional<OwnedItem> BackendStore::AddItem(std::int64_t accountId, const OwnedItem& item) {
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO items (account_id, item_id, item_class, catalog_version, display_name, remaining_uses, "
        "purchase_ms, unit_currency, unit_price) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {accountId, item.ItemId, item.ItemClass, item.CatalogVersion, item.DisplayName, item.RemainingUses,
         item.PurchaseMs, item.UnitCurrency, item.UnitPrice});
    const std::int64_t row = _db.LastInsertRowId();
    const std::string instanceId = MixedId(row, ITEM_SALT);
    _db.Execute("UPDATE items SET instance_id = ? WHERE id = ?", {instanceId, row});
    // Read before the commit but handed out only after it has worked, so a caller never holds an
    // instance that was not saved.
    std::optional<OwnedItem> stored = FindItem(accountId, instanceId);
    if (!change.Commit()) return std::nullopt;
    return stored;
}

// An empty value writes null, which takes the count away. A count of 0 keeps the item in the
// inventory; only RemoveItem deletes it.
void BackendStore::SetRemainingUses(std::int64_t itemRow, std::optional<int> uses) {
    Transaction change(_db);
    _db.Execute("UPDATE items SET remaining_uses = ? WHERE id = ?", {uses, itemRow});
    change.Commit();
}

// Goes by row number and not by instance id or account, so the caller has to get the row from
// Items or FindItem for the right account first.
void BackendStore::SetItemCustomData(std::int64_t itemRow, const std::string& key, const std::string& value) {
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO item_data (item, key, value) VALUES (?, ?, ?) "
        "ON CONFLICT (item, key) DO UPDATE SET value = excluded.value",
        {itemRow, key, value});
    change.Commit();
}

void BackendStore::RemoveItemCustomData(std::int64_t itemRow, const std::string& key) {
    Transaction change(_db);
    _db.Execute("DELETE FROM item_data WHERE item = ? AND key = ?", {itemRow, key});
    change.Commit();
}

// The item's custom data hangs on it by ON DELETE CASCADE, which SQLite carries out only while
// foreign keys are switched on for the connection.
void BackendStore::RemoveItem(std::int64_t itemRow) {
    Transaction change(_db);
    _db.Execute("DELETE FROM items WHERE id = ?", {itemRow});
    change.Commit();
}

// --- purchases ---

bool BackendStore::RecordPurchase(const PurchaseRecord& record) {
    // A transaction id is recorded once. A repeat returns false and adds no row, which lets the
    // caller tell a second delivery of one purchase from a new one.
    if (!record.TransactionId.empty() && FindPurchase(record.TransactionId)) return false;
    Transaction change(_db);
    // A purchase with virtual currency has no transaction: null, which the unique column allows
    // any number of times.
    std::optional<std::string> transaction;
    if (!record.TransactionId.empty()) transaction = record.TransactionId;
    _db.Execute(
        "INSERT INTO purchases (account_id, product_id, transaction_id, currency, price, purchased_ms) "
        "VALUES (?, ?, ?, ?, ?, ?)",
        {record.AccountId, record.ProductId, transaction, record.Currency, record.Price, record.PurchasedMs});
    return change.Commit();
}

std::optional<PurchaseRecord> BackendStore::FindPurchase(const std::string& transactionId) {
    // Purchases with virtual currency carry no transaction id, so an empty one must not match any
    // of them.
    if (transactionId.empty()) return std::nullopt;
    auto row = _db.QueryOne(
        "SELECT account_id, product_id, transaction_id, currency, price, purchased_ms FROM purchases "
        "WHERE transaction_id = ?",
        {transactionId});
    if (!row) return std::nullopt;
    return PurchaseFromRow(*row);
}

std::vector<PurchaseRecord> BackendStore::Purchases(std::int64_t accountId) {
    std::vector<PurchaseRecord> purchases;
    for (const SqliteRow& row : _db.Query(
             "SELECT account_id, product_id, transaction_id, currency, price, purchased_ms FROM purchases "
             "WHERE account_id = ? ORDER BY id",
             {accountId}))
        purchases.push_back(PurchaseFromRow(row));
    return purchases;
}

// --- statistics ---

unsigned BackendStore::StatisticVersion(const std::string& name) {
    // A statistic that was never reset has no row and counts as version 0, in line with the
    // COALESCE in Statistics.
    auto row = _db.QueryOne("SELECT version FROM statistic_versions WHERE name = ?", {name});
    return row ? static_cast<unsigned>(row->at(0).Int()) : 0u;
}

// Starts a new version and deletes nothing: the first reset goes from 0 to 1, after which
// Statistics shows only values of version 1. Those of version 0 can still be read through
// StatisticValue and Leaderboard.
unsigned BackendStore::ResetStatistic(const std::string& name) {
    const unsigned version = StatisticVersion(name) + 1;
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO statistic_versions (name, version) VALUES (?, ?) "
        "ON CONFLICT (name) DO UPDATE SET version = excluded.version",
        {name, version});
    change.Commit();
    return version;
}

std::optional<std::int64_t> BackendStore::StatisticPeriodStart(const std::string& name, unsigned version) {
    auto row = _db.QueryOne("SELECT start_ms FROM statistic_periods WHERE name = ? AND version = ?",
                            {name, version});
    if (!row) return std::nullopt;
    return row->at(0).Int();
}

void BackendStore::SetStatisticPeriodStart(const std::string& name, unsigned version, std::int64_t startMs) {
    Transaction change(_db);
    // Moving the start of a known period leaves its paid mark as it is, so a period already paid
    // does not become payable again.
    _db.Execute(
        "INSERT INTO statistic_periods (name, version, start_ms) VALUES (?, ?, ?) "
        "ON CONFLICT (name, version) DO UPDATE SET start_ms = excluded.start_ms",
        {name, version, startMs});
    change.Commit();
}

bool BackendStore::MarkStatisticPeriodPaid(const std::string& name, unsigned version) {
    Transaction change(_db);
    // Testing and setting the mark in a single statement makes the answer true only once for a
    // period: the first call changes one row, the next finds paid = 1 and changes none. A period
    // whose start was never set has no row and also gives false.
    const int changed = _db.Execute(
        "UPDATE statistic_periods SET paid = 1 WHERE name = ? AND version = ? AND paid = 0", {name, version});
    change.Commit();
    return changed > 0;
}

std::vector<StatisticEntry> BackendStore::Statistics(std::int64_t accountId) {
    std::vector<StatisticEntry> entries;
    // The LEFT JOIN keeps statistics that have no version row; an inner join would hide those
    // never reset. Values of versions other than the current one are left out.
    for (const auto& row :
         _db.Query("SELECT s.name, s.version, s.value FROM statistics s "
                   "LEFT JOIN statistic_versions v ON v.name = s.name "
                   "WHERE s.account_id = ? AND s.version = COALESCE(v.version, 0) ORDER BY s.name",
                   {accountId})) {
        entries.push_back(
            {row[0].Text(), static_cast<unsigned>(row[1].Int()), static_cast<int>(row[2].Int())});
    }
    return entries;
}

std::optional<int> BackendStore::StatisticValue(std::int64_t accountId, const std::string& name,
                                                unsigned version) {
    auto row = _db.QueryOne("SELECT value FROM statistics WHERE account_id = ? AND name = ? AND version = ?",
                            {accountId, name, version});
    if (!row) return std::nullopt;
    return static_cast<int>(row->at(0).Int());
}

// Stores the value as given, without adding to or comparing with the old one. It renews updated_ms
// even if the value is the same, which moves the account behind others with an equal value in
// Leaderboard.
void BackendStore::SetStatistic(std::int64_t accountId, const std::string& name, unsigned version, int value,
                                std::int64_t nowMs) {
    Transaction change(_db);
    _db.Execute(
        "INSERT INTO statistics (account_id, name, version, value, updated_ms) VALUES (?, ?, ?, ?, ?) "
        "ON CONFLICT (account_id, name, version) DO UPDATE SET value = excluded.value, "
        "updated_ms = excluded.updated_ms",
        {accountId, name, version, value, nowMs});
    change.Commit();
}

std::vector<RankedEntry> BackendStore::Leaderboard(const std::string& name, unsigned version) {
    std::vector<RankedEntry> entries;
    // Among equal values the one written earlier ranks higher, and the account id settles what is
    // left, so the order is the same each time. Values of 90 written at 5, 90 written at 3 and 70
    // come out as the 90 from 3, the 90 from 5, then the 70.
    for (const auto& row :
         _db.Query("SELECT account_id, value FROM statistics WHERE name = ? AND version = ? "
                   "ORDER BY value DESC, updated_ms ASC, account_id ASC",
                   {name, version})) {
        // The number of entries so far is the position, counted from 0. Equal values therefore get
        // different positions: 0, 1 and 2 in the case above.
        entries.push_back({row[0].Int(), static_cast<int>(row[1].Int()), static_cast<int>(entries.size())});
    }
    return entries;
}

}  // namespace Tessaly::BackendSim
