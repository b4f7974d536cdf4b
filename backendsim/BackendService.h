#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "backendsim/BackendServiceOptions.h"
#include "backendsim/BackendStore.h"
#include "backendsim/ClientCalls.h"
#include "backendsim/CloudFunction.h"
#include "backendsim/TitleContent.h"
#include "platform/playfab/IBackendTransport.h"

namespace Tessaly::BackendSim {

// The local backend: answers every client call of the backend client API and runs the cloud
// functions, with its state in an SQLite file of its own. Plugged into the client as its
// transport:
//
//     BackendService service(BackendServiceOptions{.databasePath = path});
//     Platform::BackendClient::SetTransport(&service);
//
// Every call is checked before it acts: an unknown call, a request that is not an object,
// a member of the wrong type, a value out of range, a missing or unknown session are each
// answered with an error record (client calls) or a Fail envelope (cloud functions), never a
// crash. Every call is one transaction: it commits, durably, before the answer leaves, or
// rolls back entirely when it is refused. Main thread only.
class BackendService : public Platform::IBackendTransport {
public:
    explicit BackendService(BackendServiceOptions options = {});
    explicit BackendService(const std::string& databasePath);
    ~BackendService() override;
    BackendService(const BackendService&) = delete;
    BackendService& operator=(const BackendService&) = delete;

    // DataFolder::Path() + "-backend.sqlite": beside the player's data folder.
    static std::string DefaultDatabasePath();
    // TextAssets::Root() + "/backend".
    static std::string DefaultContentFolder();

    Platform::BackendCallResult Call(std::string_view callName, const Json& request,
                                     const std::string& session) override;

    // Adds or replaces the handler of a cloud function. The game's own functions are
    // registered when the service is made (RegisterCloudFunctions); tests add their own.
    void RegisterFunction(const std::string& name, CloudFunction handler);
    bool HasFunction(const std::string& name) const;

    // False when the database could not be opened; every call is then refused with
    // InternalServerError.
    bool IsReady() const { return _store->IsOpen(); }
    const BackendServiceOptions& Options() const { return _options; }
    // Server-side access for cloud functions, tools and tests.
    BackendStore& Store() { return *_store; }
    const TitleContent& Content() const { return *_content; }
    // Reads the content folder again (title data, catalogues, stores, currencies).
    void ReloadContent() { _content->Reload(); }

private:
    BackendServiceOptions _options;
    std::unique_ptr<BackendStore> _store;
    std::unique_ptr<TitleContent> _content;
    CallTable _calls;
    std::map<std::string, CloudFunction, std::less<>> _functions;
};

}  // namespace Tessaly::BackendSim
