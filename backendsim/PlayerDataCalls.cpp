// User data and read-only data, profiles, display names and avatars.

#include <algorithm>
#include <cctype>

#include "backendsim/ClientCalls.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::BackendSim {

// No id, an empty id or the caller's own id all mean the caller, without a lookup by id. Nothing
// comes back when no account has the id, which the read calls below turn into AccountNotFound. The
// account is returned by value, so later changes in the store do not show in it.
std::optional<Account> FindPlayer(CallContext& context, const std::optional<std::string>& playFabId) {
    if (!playFabId || playFabId->empty() || *playFabId == Caller(context).PlayFabId) return Caller(context);
    return context.Store.FindAccountByPlayFabId(*playFabId);
}

// Counts characters rather than bytes by reading each sequence's size from its lead byte: C3 A9
// has the lead bits 110, so it is two bytes and one character. An empty text has length 0.
std::optional<std::size_t> Utf8Length(const std::string& text) {
    std::size_t length = 0;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        std::size_t size = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        // A size of 0 must end the call, since the loop would otherwise never advance. The bound
        // keeps the continuation bytes read below inside the text.
        if (size == 0 || i + size > text.size()) return std::nullopt;
        for (std::size_t k = 1; k < size; ++k) {
            // Continuation bytes carry the top bits 10.
            if ((static_cast<unsigned char>(text[i + k]) >> 6) != 0x2) return std::nullopt;
        }
        i += size;
        ++length;
    }
    return length;
}

Platform::DateTime DateFromMs(std::int64_t ms) {
    return Platform::DateTime::FromUnixMs(ms);
}

// The player and title ids are filled in whatever the constraints say; the other fields need their
// flag. Without constraints only the display name is added, but constraints that are given replace
// that default entirely, so the name then needs its own flag.
PlayFab::PlayerProfileModel ProfileOf(
    CallContext& context, const Account& account,
    const std::optional<PlayFab::PlayerProfileViewConstraints>& constraints) {
    PlayFab::PlayerProfileViewConstraints show;
    if (constraints)
        show = *constraints;
    else
        show.ShowDisplayName = true;
    PlayFab::PlayerProfileModel profile;
    profile.PlayerId = account.PlayFabId;
    profile.TitleId = context.Options.titleId;
    if (show.ShowDisplayName && !account.DisplayName.empty()) profile.DisplayName = account.DisplayName;
    if (show.ShowAvatarUrl && !account.AvatarUrl.empty()) profile.AvatarUrl = account.AvatarUrl;
    if (show.ShowCreated) profile.Created = DateFromMs(account.CreatedMs);
    if (show.ShowLastLogin && account.LastLoginMs) profile.LastLogin = DateFromMs(*account.LastLoginMs);
    if (show.ShowLocations) {
        // Set even when no country is known, so a caller who asked gets an empty list rather than
        // an unset field. Statistics below work the same way.
        profile.Locations.emplace();
        if (!account.CountryCode.empty())
            profile.Locations->push_back(PlayFab::LocationModel{account.CountryCode, {}, {}});
    }
    if (show.ShowStatistics) {
        profile.Statistics.emplace();
        for (const StatisticEntry& entry : context.Store.Statistics(account.Id)) {
            profile.Statistics->push_back({entry.Name, entry.Value, static_cast<int>(entry.Version)});
        }
    }
    return profile;
}

// Gathers the account and title details, and the login identities only when they are not Hidden.
// Names, avatars and login times the account does not have stay unset.
PlayFab::UserAccountInfo AccountInfoOf(CallContext& context, const Account& account, LoginIdentities logins) {
    PlayFab::UserAccountInfo info;
    info.PlayFabId = account.PlayFabId;
    info.Created = DateFromMs(account.CreatedMs);
    PlayFab::UserTitleInfo title;
    if (!account.DisplayName.empty()) title.DisplayName = account.DisplayName;
    if (!account.AvatarUrl.empty()) title.AvatarUrl = account.AvatarUrl;
    title.Created = DateFromMs(account.CreatedMs);
    if (account.FirstLoginMs) title.FirstLogin = DateFromMs(*account.FirstLoginMs);
    if (account.LastLoginMs) title.LastLogin = DateFromMs(*account.LastLoginMs);
    info.TitleInfo = title;
    // Returns before any login is looked up, so a Hidden answer holds no login identity.
    if (logins == LoginIdentities::Hidden) return info;
    if (auto id = context.Store.LoginOf(account.Id, LoginKind::CustomId))
        info.CustomIdInfo = PlayFab::UserCustomIdInfo{id};
    if (auto id = context.Store.LoginOf(account.Id, LoginKind::Facebook)) {
        info.FacebookInfo = PlayFab::UserFacebookInfo{id};
    }
    if (auto id = context.Store.LoginOf(account.Id, LoginKind::Apple))
        info.AppleAccountInfo = PlayFab::UserAppleIdInfo{id};
    return info;
}

// Absent or empty keys select every entry. A requested key that is not stored is simply missing
// from the map and is no error.
std::map<std::string, PlayFab::UserDataRecord> DataOf(CallContext& context, DataScope scope,
                                                      const Account& account,
                                                      const std::optional<std::vector<std::string>>& keys,
                                                      bool publicOnly) {
    std::map<std::string, PlayFab::UserDataRecord> data;
    for (const DataEntry& entry : context.Store.Data(scope, account.Id)) {
        // Any permission other than exactly "Public" withholds the entry.
        if (publicOnly && entry.Permission != "Public") continue;
        if (keys && !keys->empty() && std::find(keys->begin(), keys->end(), entry.Key) == keys->end())
            continue;
        data[entry.Key] = PlayFab::UserDataRecord{entry.Value, DateFromMs(entry.UpdatedMs), entry.Permission};
    }
    return data;
}

namespace {

using Names = Platform::BackendCallNames;

// Limits of one UpdateUserData: entries per call, key length, and the size of one value.
constexpr std::size_t MAX_ENTRIES_PER_UPDATE = 10;
constexpr std::size_t MAX_KEY_LENGTH = 64;
// Counts the value alone, in bytes; the key has its own limit.
constexpr std::size_t MAX_VALUE_BYTES = 300'000;
// All of a player's user data together, keys and values (the game's whole save is a few
// dozen kilobytes).
constexpr std::size_t MAX_PLAYER_DATA_BYTES = 1'048'576;
constexpr std::size_t MIN_NAME_LENGTH = 3;
// Both name limits count characters as Utf8Length does, so 25 two-byte letters pass although they
// take 50 bytes.
constexpr std::size_t MAX_NAME_LENGTH = 25;
constexpr std::size_t MAX_AVATAR_LENGTH = 2000;

// Works byte by byte; in the default C locale only A to Z change. The lambda takes unsigned char
// because std::tolower is undefined for negative values other than EOF.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// Nothing means the key is acceptable; otherwise the result is the refusal for the caller to
// return, naming the request field the key came from.
std::optional<BackendCallResult> CheckKey(const std::string& field, const std::string& key) {
    if (key.empty() || key.size() > MAX_KEY_LENGTH) return RefuseField(field, "keys are 1 to 64 characters");
    return std::nullopt;
}

// Adds up what is stored now: the key "save" with a value of 100 bytes counts 104. Permissions and
// dates are not counted.
std::size_t UserDataBytes(CallContext& context, std::int64_t accountId) {
    std::size_t bytes = 0;
    for (const DataEntry& entry : context.Store.Data(DataScope::User, accountId))
        bytes += entry.Key.size() + entry.Value.size();
    return bytes;
}

// Data is read by hand: a null value there removes its entry.
BackendCallResult UpdateUserData(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::UpdateUserDataRequest>(json, refusal);
    if (!request) return refusal;
    // A missing and a null Data both mean no entries, so a call may carry KeysToRemove alone.
    const Json* data = json.contains("Data") && !json["Data"].is_null() ? &json["Data"] : nullptr;
    if (data && !data->is_object()) return RefuseField("Data", "expected an object");
    // Null values count towards this limit too. KeysToRemove has its own limit, so one call can
    // touch up to 20 keys.
    if (data && data->size() > MAX_ENTRIES_PER_UPDATE) {
        return RefuseField("Data", "at most 10 entries per call, found " + std::to_string(data->size()));
    }
    const std::vector<std::string> removed = request->KeysToRemove.value_or(std::vector<std::string>{});
    if (removed.size() > MAX_ENTRIES_PER_UPDATE)
        return RefuseField("KeysToRemove", "at most 10 keys per call");
    // Applies to every entry this call writes. Rewriting a public entry without naming a
    // permission therefore passes "Private" for it.
    const std::string permission = request->Permission.value_or("Private");
    if (permission != "Private" && permission != "Public") {
        return RefuseField("Permission", "expected \"Private\" or \"Public\"");
    }

    const Account& caller = Caller(context);
    // Has to be taken before the first write, because the limit check at the end compares against
    // it to tell growth from shrinking.
    const std::size_t bytesBefore = UserDataBytes(context, caller.Id);
    if (data) {
        for (const auto& [key, value] : data->items()) {
            // Entries are checked and written one at a time, so a refusal inside this loop or the
            // next can follow writes already made. It relies on the same undoing as the size limit
            // below.
            if (auto bad = CheckKey("Data", key)) return *bad;
            if (value.is_null()) {
                context.Store.RemoveData(DataScope::User, caller.Id, key);
                continue;
            }
            if (!value.is_string()) return RefuseField("Data." + key, "expected a text");
            if (value.get_ref<const std::string&>().size() > MAX_VALUE_BYTES) {
                return RefuseField("Data." + key, "a value holds at most 300000 bytes");
            }
            context.Store.SetData(DataScope::User, caller.Id,
                                  DataEntry{key, value.get<std::string>(), permission, context.NowMs});
        }
    }
    // Runs after the writes, so a key that is both in Data and in KeysToRemove ends up removed.
    for (const std::string& key : removed) {
        if (auto bad = CheckKey("KeysToRemove", key)) return *bad;
        context.Store.RemoveData(DataScope::User, caller.Id, key);
    }
    // Measured as stored, so a replaced value counts once. A player over the limit (kept from
    // before it) may still shrink the data; the refusal undoes every change of the call.
    const std::size_t bytesAfter = UserDataBytes(context, caller.Id);
    // Going from 1,100,000 to 1,060,000 bytes passes although it is still over the limit, while
    // going from 1,040,000 to 1,050,000 is refused.
    if (bytesAfter > MAX_PLAYER_DATA_BYTES && bytesAfter > bytesBefore) {
        return RefuseField("Data", "a player's data holds at most " + std::to_string(MAX_PLAYER_DATA_BYTES) +
                                       " bytes in all; this update would make it " +
                                       std::to_string(bytesAfter));
    }
    PlayFab::UpdateUserDataResult result;
    // Raised once per successful call, however many entries it changed and even when it changed
    // none. GetData compares against this number.
    result.DataVersion = context.Store.BumpDataVersion(DataScope::User, caller.Id);
    return Answer(result);
}

// Serves both data scopes; they differ only in which entries are read and which version counter is
// reported.
BackendCallResult GetData(CallContext& context, const Json& json, DataScope scope) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetUserDataRequest>(json, refusal);
    if (!request) return refusal;
    std::optional<Account> player = FindPlayer(context, request->PlayFabId);
    if (!player) return Refuse(BackendErrorCode::AccountNotFound, "User not found");
    const unsigned version = scope == DataScope::User ? player->UserDataVersion : player->ReadOnlyDataVersion;
    PlayFab::GetUserDataResult result;
    result.PlayFabId = player->PlayFabId;
    result.DataVersion = version;
    // A client that holds version 7 gets an empty map while the stored version is 7, and the data
    // once it is 8. The reply carries the current version in both cases.
    if (request->IfChangedFromDataVersion && version <= *request->IfChangedFromDataVersion) {
        result.Data.emplace();
    } else {
        // The last argument limits the answer to public entries when the player is not the caller.
        // Account ids are compared, so it makes no difference whether the request left the id out
        // or spelled out the caller's own.
        result.Data = DataOf(context, scope, *player, request->Keys, player->Id != Caller(context).Id);
    }
    return Answer(result);
}

BackendCallResult GetUserData(CallContext& context, const Json& json) {
    return GetData(context, json, DataScope::User);
}

BackendCallResult GetUserReadOnlyData(CallContext& context, const Json& json) {
    return GetData(context, json, DataScope::ReadOnly);
}

BackendCallResult GetPlayerProfile(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetPlayerProfileRequest>(json, refusal);
    if (!request) return refusal;
    std::optional<Account> player = FindPlayer(context, request->PlayFabId);
    if (!player) return Refuse(BackendErrorCode::AccountNotFound, "User not found");
    PlayFab::GetPlayerProfileResult result;
    result.PlayerProfile = ProfileOf(context, *player, request->ProfileConstraints);
    return Answer(result);
}

// The name passes its checks for length, control characters and banned words before the store is
// asked, so a refused name never reaches SetDisplayName.
BackendCallResult UpdateUserTitleDisplayName(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::UpdateUserTitleDisplayNameRequest>(json, refusal);
    if (!request) return refusal;
    const std::string& name = request->DisplayName;
    // Nothing here means the bytes could not be counted as UTF-8; that gets the same refusal as a
    // wrong length.
    std::optional<std::size_t> length = Utf8Length(name);
    if (!length || *length < MIN_NAME_LENGTH || *length > MAX_NAME_LENGTH) {
        return RefuseField("DisplayName", "must be 3 to 25 characters");
    }
    // The unsigned parameter matters: where char is signed, the bytes of non-ASCII letters would
    // be negative and count as below 0x20.
    if (std::any_of(name.begin(), name.end(), [](unsigned char c) { return c < 0x20 || c == 0x7F; })) {
        return RefuseField("DisplayName", "must not hold control characters");
    }
    const std::string lower = Lower(name);
    for (const std::string& word : context.Options.profaneWords) {
        // Matches inside longer words and ignores ASCII case: a listed "bad" also refuses
        // "Badger". Empty list entries are skipped because an empty text is found in every name.
        if (!word.empty() && lower.find(Lower(word)) != std::string::npos) {
            return Refuse(BackendErrorCode::ProfaneDisplayName, "The display name is not allowed");
        }
    }
    // The name is passed on as typed, not in lower case; the store's false is answered as a name
    // that is not available.
    if (!context.Store.SetDisplayName(Caller(context).Id, name)) {
        return Refuse(BackendErrorCode::NameNotAvailable, "Name not available");
    }
    PlayFab::UpdateUserTitleDisplayNameResult result;
    result.DisplayName = name;
    return Answer(result);
}

BackendCallResult UpdateAvatarUrl(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::UpdateAvatarUrlRequest>(json, refusal);
    if (!request) return refusal;
    if (request->ImageUrl.empty() || request->ImageUrl.size() > MAX_AVATAR_LENGTH) {
        return RefuseField("ImageUrl", "must be 1 to 2000 characters");
    }
    context.Store.SetAvatarUrl(Caller(context).Id, request->ImageUrl);
    return Answer(PlayFab::EmptyResult{});
}

}  // namespace

// The handlers have internal linkage, so other source files reach them through this table.
// Assigning by name replaces an entry the table already holds under that name.
void AddPlayerDataCalls(CallTable& table) {
    table[Names::UPDATE_USER_DATA] = {UpdateUserData};
    table[Names::GET_USER_DATA] = {GetUserData};
    table[Names::GET_USER_READ_ONLY_DATA] = {GetUserReadOnlyData};
    table[Names::GET_PLAYER_PROFILE] = {GetPlayerProfile};
    table[Names::UPDATE_USER_TITLE_DISPLAY_NAME] = {UpdateUserTitleDisplayName};
    table[Names::UPDATE_AVATAR_URL] = {UpdateAvatarUrl};
}

}  // namespace Tessaly::BackendSim
