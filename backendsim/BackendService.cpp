/*
 * Runs each client call as a single guarded database transaction. The constructor settles the
 * paths, opens the store and the content, then fills the call table and the cloud functions. Call
 * looks up the handler, checks the request and the session, and gives the handler a context over
 * the shared store, content, options and functions. The change is committed only if the handler
 * succeeded and no database step failed; leaving earlier lets the transaction object undo it.
 */
#include "backendsim/BackendService.h"

#include <exception>

#include "backendsim/CloudFunctions.h"
#include "platform/core/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/TextAssets.h"
#include "platform/time/Clock.h"

namespace Tessaly::BackendSim {

using Platform::Log;

namespace {

// Runs before the store and content are built, so _options already holds the paths really in use
// when they read it and when Options() reports it.
BackendServiceOptions WithDefaults(BackendServiceOptions options) {
    if (options.databasePath.empty()) options.databasePath = BackendService::DefaultDatabasePath();
    if (options.contentFolder.empty()) options.contentFolder = BackendService::DefaultContentFolder();
    return options;
}

BackendServiceOptions AtPath(const std::string& databasePath) {
    BackendServiceOptions options;
    options.databasePath = databasePath;
    return options;
}

}  // namespace

// The initialisers of _store and _content read _options, which works because _options is declared
// first in the class. RegisterCloudFunctions receives the service itself and so has to wait until
// the members exist.
BackendService::BackendService(BackendServiceOptions options)
    : _options(WithDefaults(std::move(options))),
      _store(std::make_unique<BackendStore>(_options.databasePath)),
      _content(std::make_unique<TitleContent>(_options.contentFolder)) {
    AddAccountCalls(_calls);
    AddTitleCalls(_calls);
    AddInventoryCalls(_calls);
    AddPlayerDataCalls(_calls);
    AddStatisticCalls(_calls);
    AddFunctionCalls(_calls);
    RegisterCloudFunctions(*this);
    Log::Info("[BackendService] - Started (Database: {0}, Content: {1})", _options.databasePath,
              _options.contentFolder);
}

BackendService::BackendService(const std::string& databasePath) : BackendService(AtPath(databasePath)) {}

BackendService::~BackendService() = default;

std::string BackendService::DefaultDatabasePath() {
    return Platform::DataFolder::Path() + "-backend.sqlite";
}

std::string BackendService::DefaultContentFolder() {
    return Platform::TextAssets::Root() + "/backend";
}

void BackendService::RegisterFunction(const std::string& name, CloudFunction handler) {
    _functions[name] = std::move(handler);
}

bool BackendService::HasFunction(const std::string& name) const {
    return _functions.contains(name);
}

Platform::BackendCallResult BackendService::Call(std::string_view callName, const Json& request,
                                                 const std::string& session) {
    auto entry = _calls.find(callName);
    if (entry == _calls.end()) {
        return Refuse(BackendErrorCode::InvalidRequest, "Unknown call " + std::string(callName));
    }
    if (!request.is_object())
        return Refuse(BackendErrorCode::InvalidRequest, "The request is not a JSON object");
    if (!IsReady())
        return Refuse(BackendErrorCode::InternalServerError, "The backend database is not available");

    const std::int64_t nowMs = Platform::Clock::UtcNowMs();
    const ClientCall& call = entry->second;
    // Looked up before the call's own change, so a session's use (or its end) is kept also
    // when the call is refused and rolled back.
    std::optional<Account> caller;
    // Only a ticket call is refused here for want of a session. With an entity token that is not
    // recognised, caller stays empty and the handler gets the context without an account, so it
    // has to check for that itself.
    if (call.Need == SessionNeed::Ticket) {
        caller = _store->AccountForTicket(session, nowMs);
        if (!caller)
            return Refuse(BackendErrorCode::NotAuthenticated, "Unknown or expired session: log in again");
    } else if (call.Need == SessionNeed::EntityToken) {
        caller = _store->AccountForEntityToken(session, nowMs);
    }

    SqliteDatabase& db = _store->Database();
    SqliteDatabase::Transaction change(db);
    CallContext context{*_store, *_content, _options, _functions, std::move(caller), nowMs};

    BackendCallResult result;
    try {
        result = call.Handler(context, request);
    } catch (const std::exception& failure) {
        // A server survives its own bugs: the call is refused and its change undone.
        Log::Error("[BackendService] - {0} threw: {1}", callName, failure.what());
        // Returning destroys the uncommitted transaction, which undoes what the handler wrote
        // before it threw.
        return Refuse(BackendErrorCode::InternalServerError, "The call failed on the server");
    }
    // A failed step may have made the handler decide on missing rows: the server failed.
    if (db.Failed())
        return Refuse(BackendErrorCode::InternalServerError, "The server failed: " + db.LastError());
    if (!result.Ok()) return result;  // refused: the change rolls back
    // A failed commit replaces the handler's good result with an error, so the client is not told
    // of success for a change that was not kept.
    if (!change.Commit()) {
        return Refuse(BackendErrorCode::InternalServerError,
                      "The change could not be kept: " + db.LastError());
    }
    return result;
}

}  // namespace Tessaly::BackendSim
