// Logins, linked identities and account info.

#include "backendsim/ClientCalls.h"
#include "platform/playfab/BackendCallNames.h"

namespace Tessaly::BackendSim {
namespace {

using Names = Platform::BackendCallNames;

// Applied to platform identities after the token is cut at its colon, so the token itself may be
// longer. Sizes are in bytes, as std::string counts them.
constexpr std::size_t MAX_ID_LENGTH = 100;
constexpr std::size_t MAX_TAGS = 50;
constexpr std::size_t MAX_TAG_LENGTH = 256;

// A platform token names its user: "<user id>" or "<user id>:<anything>", so the sign-in
// stand-ins can hand out fresh tokens for the same user.
std::string PlatformIdentity(const std::string& token) {
    // Without a colon, find gives npos and substr keeps the whole token. "abc:1" and "abc:2" both
    // give "abc", while ":1" gives an empty identity, which the callers refuse.
    return token.substr(0, token.find(':'));
}

// Empty means the tags are acceptable, and absent tags are; otherwise the result is the refusal to
// send back.
std::optional<BackendCallResult> CheckTags(const std::optional<std::map<std::string, std::string>>& tags) {
    if (!tags) return std::nullopt;
    if (tags->size() > MAX_TAGS) return RefuseField("CustomTags", "at most 50 tags");
    for (const auto& [tag, value] : *tags) {
        if (tag.empty() || tag.size() > MAX_TAG_LENGTH || value.size() > MAX_TAG_LENGTH) {
            return RefuseField("CustomTags", "tags and values are 1 to 256 characters");
        }
    }
    return std::nullopt;
}

// Builds the optional extra data of a login reply. Sections that were not asked for stay unset.
// The account is passed in rather than taken from Caller, since the login calls are registered as
// needing no session. Identities are shown because the account is the one logging in.
PlayFab::GetPlayerCombinedInfoResultPayload PayloadOf(
    CallContext& context, const Account& account, const PlayFab::GetPlayerCombinedInfoRequestParams& asked) {
    PlayFab::GetPlayerCombinedInfoResultPayload payload;
    if (asked.GetUserAccountInfo)
        payload.AccountInfo = AccountInfoOf(context, account, LoginIdentities::Shown);
    if (asked.GetUserInventory) payload.UserInventory = InventoryOf(context, account);
    if (asked.GetUserVirtualCurrency) payload.UserVirtualCurrency = context.Store.Balances(account.Id);
    if (asked.GetUserData)
        payload.UserData = DataOf(context, DataScope::User, account, asked.UserDataKeys, false);
    if (asked.GetUserReadOnlyData) {
        payload.UserReadOnlyData =
            DataOf(context, DataScope::ReadOnly, account, asked.UserReadOnlyDataKeys, false);
    }
    if (asked.GetTitleData) payload.TitleData = TitleDataOf(context.Content, asked.TitleDataKeys);
    if (asked.GetPlayerStatistics)
        payload.PlayerStatistics = StatisticsOf(context, account, asked.PlayerStatisticNames);
    if (asked.GetPlayerProfile) payload.PlayerProfile = ProfileOf(context, account, asked.ProfileConstraints);
    return payload;
}

// The login flow every login kind shares: find or make the account, then a new session.
template <typename Request>
BackendCallResult LogIn(CallContext& context, const Request& request, LoginKind kind,
                        const std::string& identity) {
    // An empty titleId in the options turns this check off, and any title is accepted. This and
    // the tag check come before the first write, so a refused request leaves no new account
    // behind.
    if (!context.Options.titleId.empty() && request.TitleId != context.Options.titleId) {
        return Refuse(BackendErrorCode::InvalidTitleId, "Unknown title " + request.TitleId);
    }
    if (auto refusal = CheckTags(request.CustomTags)) return *refusal;

    BackendStore& store = context.Store;
    bool created = false;
    std::optional<Account> account = store.FindAccountByLogin(kind, identity);
    if (!account) {
        // An absent CreateAccount counts as false, so an unknown identity makes an account only
        // when the request says so.
        if (!request.CreateAccount.value_or(false)) {
            return Refuse(BackendErrorCode::AccountNotFound, "User not found");
        }
        // Each currency of the content gets an entry, even with a deposit of 0, so a new account
        // starts with a balance for every code.
        std::map<std::string, int> balances;
        for (const auto& currency : context.Content.Currencies()) {
            balances[currency.CurrencyCode] = currency.InitialDeposit;
        }
        account = store.CreateAccount(context.NowMs, balances, context.Options.countryCode);
        if (!account) return Refuse(BackendErrorCode::InternalServerError, "The account could not be made");
        // Ties the identity to the new account; without it the next login with the same identity
        // would not find this account and would make another.
        store.SetLogin(kind, identity, account->Id);
        created = true;
    }
    // Kept before the login is recorded and the account is read again below, after which the reply
    // could only give the time of this login, not the one before it.
    const std::optional<std::int64_t> previousLogin = account->LastLoginMs;
    store.RecordLogin(account->Id, context.NowMs,
                      request.CustomTags.value_or(std::map<std::string, std::string>{}));
    std::optional<Session> session = store.CreateSession(account->Id, context.NowMs);
    // Read again so that the reply and its payload are built from the account as stored after this
    // login. It also covers an account that can no longer be found.
    account = store.FindAccount(account->Id);
    if (!session || !account)
        return Refuse(BackendErrorCode::InternalServerError, "The session could not be made");

    PlayFab::LoginResult result;
    result.PlayFabId = account->PlayFabId;
    result.SessionTicket = session->Ticket;
    result.NewlyCreated = created;
    result.EntityToken = PlayFab::EntityTokenResponse{
        PlayFab::EntityKey{account->EntityId, BackendStore::ENTITY_TYPE}, session->EntityToken,
        // The end if it goes unused; each use moves it on.
        DateFromMs(context.NowMs + BackendStore::SESSION_IDLE_LIMIT_MS)};
    // Left unset when the account had no recorded login before this one.
    if (previousLogin) result.LastLoginTime = DateFromMs(*previousLogin);
    if (request.InfoRequestParameters)
        result.InfoResultPayload = PayloadOf(context, *account, *request.InfoRequestParameters);
    return Answer(result);
}

BackendCallResult LoginWithCustomID(CallContext& context, const Json& json) {
    // ReadRequest fills this in when the request does not read and then returns nothing. The other
    // handlers that read a request use the same pattern, so refusal has meaning only while request
    // is empty.
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::LoginWithCustomIDRequest>(json, refusal);
    if (!request) return refusal;
    if (request->CustomId.empty() || request->CustomId.size() > MAX_ID_LENGTH) {
        return RefuseField("CustomId", "must be 1 to 100 characters");
    }
    return LogIn(context, *request, LoginKind::CustomId, request->CustomId);
}

BackendCallResult LoginWithFacebook(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::LoginWithFacebookRequest>(json, refusal);
    if (!request) return refusal;
    const std::string identity = PlatformIdentity(request->AccessToken);
    // Tested on the identity, not the token, so a token that starts with a colon is refused here
    // too.
    if (identity.empty() || identity.size() > MAX_ID_LENGTH) {
        return Refuse(BackendErrorCode::InvalidFacebookToken, "Invalid Facebook access token");
    }
    return LogIn(context, *request, LoginKind::Facebook, identity);
}

BackendCallResult LoginWithApple(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::LoginWithAppleRequest>(json, refusal);
    if (!request) return refusal;
    const std::string identity = PlatformIdentity(request->IdentityToken);
    if (identity.empty() || identity.size() > MAX_ID_LENGTH)
        return RefuseField("IdentityToken", "invalid token");
    return LogIn(context, *request, LoginKind::Apple, identity);
}

// Without force an identity held by another account, or a second identity of the same kind,
// is refused; with force the identity moves here and replaces this account's old one.
BackendCallResult Link(CallContext& context, LoginKind kind, const std::string& identity, bool force) {
    const Account& caller = Caller(context);
    std::optional<Account> holder = context.Store.FindAccountByLogin(kind, identity);
    // Linking an identity the caller already holds succeeds without a write, with or without
    // force, so a repeated request does no harm. This has to come before the force check, or the
    // repeat would be refused as already claimed.
    if (holder && holder->Id == caller.Id) return Answer(PlayFab::EmptyResult{});
    if (!force) {
        if (holder) {
            return Refuse(BackendErrorCode::LinkedAccountAlreadyClaimed,
                          "That identity is already linked to another account");
        }
        // Reached only when nobody holds the identity. The caller may still have a different one
        // of this kind, which SetLogin below would replace.
        if (context.Store.LoginOf(caller.Id, kind)) {
            return Refuse(BackendErrorCode::AccountAlreadyLinked,
                          "This account is already linked to another identity of that kind");
        }
    }
    // Both the move from another holder and the replacement of the caller's old identity rest on
    // this one call; nothing is removed beforehand.
    context.Store.SetLogin(kind, identity, caller.Id);
    return Answer(PlayFab::EmptyResult{});
}

BackendCallResult Unlink(CallContext& context, LoginKind kind) {
    // The request names no identity, so it is looked up by the caller and kind. RemoveLogin takes
    // the identity itself, not the account.
    std::optional<std::string> identity = context.Store.LoginOf(Caller(context).Id, kind);
    if (!identity) return Refuse(BackendErrorCode::AccountNotLinked, "No identity of that kind is linked");
    context.Store.RemoveLogin(kind, *identity);
    return Answer(PlayFab::EmptyResult{});
}

BackendCallResult LinkFacebookAccount(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::LinkFacebookAccountRequest>(json, refusal);
    if (!request) return refusal;
    const std::string identity = PlatformIdentity(request->AccessToken);
    if (identity.empty() || identity.size() > MAX_ID_LENGTH) {
        return Refuse(BackendErrorCode::InvalidFacebookToken, "Invalid Facebook access token");
    }
    // An absent ForceLink counts as false, so an identity is taken from another account only on an
    // explicit request.
    return Link(context, LoginKind::Facebook, identity, request->ForceLink.value_or(false));
}

BackendCallResult LinkApple(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::LinkAppleRequest>(json, refusal);
    if (!request) return refusal;
    const std::string identity = PlatformIdentity(request->IdentityToken);
    if (identity.empty() || identity.size() > MAX_ID_LENGTH)
        return RefuseField("IdentityToken", "invalid token");
    return Link(context, LoginKind::Apple, identity, request->ForceLink.value_or(false));
}

// The request body is ignored: the session's account and the fixed kind say what to unlink.
BackendCallResult UnlinkFacebookAccount(CallContext& context, const Json&) {
    return Unlink(context, LoginKind::Facebook);
}

BackendCallResult UnlinkApple(CallContext& context, const Json&) {
    return Unlink(context, LoginKind::Apple);
}

BackendCallResult GetAccountInfo(CallContext& context, const Json& json) {
    BackendCallResult refusal;
    auto request = ReadRequest<PlayFab::GetAccountInfoRequest>(json, refusal);
    if (!request) return refusal;
    std::optional<Account> account = FindPlayer(context, request->PlayFabId);
    if (!account) return Refuse(BackendErrorCode::AccountNotFound, "User not found");
    PlayFab::GetAccountInfoResult result;
    // Decided by the account found, not by whether an id was sent, so callers who ask for
    // themselves by id still see their linked identities. For another player they are hidden.
    const bool own = account->Id == Caller(context).Id;
    result.AccountInfo =
        AccountInfoOf(context, *account, own ? LoginIdentities::Shown : LoginIdentities::Hidden);
    return Answer(result);
}

}  // namespace

// The three logins are marked as needing no session because they are what creates one. The other
// entries leave SessionNeed at its default; their handlers, apart from the request checks, work on
// the account that Caller gives. A name already in the table is overwritten.
void AddAccountCalls(CallTable& table) {
    table[Names::LOGIN_WITH_CUSTOM_ID] = {LoginWithCustomID, SessionNeed::None};
    table[Names::LOGIN_WITH_FACEBOOK] = {LoginWithFacebook, SessionNeed::None};
    table[Names::LOGIN_WITH_APPLE] = {LoginWithApple, SessionNeed::None};
    table[Names::LINK_FACEBOOK_ACCOUNT] = {LinkFacebookAccount};
    table[Names::UNLINK_FACEBOOK_ACCOUNT] = {UnlinkFacebookAccount};
    table[Names::LINK_APPLE] = {LinkApple};
    table[Names::UNLINK_APPLE] = {UnlinkApple};
    table[Names::GET_ACCOUNT_INFO] = {GetAccountInfo};
}

}  // namespace Tessaly::BackendSim
