#pragma once

#include <string>

#include "framework/core/KEventHandler.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Services::Store {

class KStoreService;

// The base of the store service's three modules (a plain object, no KModule). The service
// that creates a module owns it and outlives it.
class KStoreServiceModule : public Platform::Trackable {
public:
    explicit KStoreServiceModule(KStoreService& storeService) : _storeService(storeService) {}
    KStoreServiceModule(const KStoreServiceModule&) = delete;
    KStoreServiceModule& operator=(const KStoreServiceModule&) = delete;
    virtual ~KStoreServiceModule() = default;

    // OnInit, then OnAddEvents.
    void Init();
    // OnRemoveEvents, then OnDeInit.
    void DeInit();
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

protected:
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}

    // The running module's class name without its namespace, for log lines.
    std::string ClassName() const;

    // Raises `event` with the module as sender only while someone listens; the record is
    // made only then.
    template <typename TArgs, typename... A>
    void RaiseIfHeard(Core::KEventHandler<TArgs>& event, A&&... args) {
        if (event.HasHandlers()) event.Raise(this, TArgs(std::forward<A>(args)...));
    }

    KStoreService& _storeService;
};

}  // namespace Tessaly::Services::Store
