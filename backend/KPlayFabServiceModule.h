#pragma once

#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::Backend {

class KPlayFabService;

// Base of the backend service's modules, one per backend area. A module is made by the
// service, which it keeps; it reports back through the service's public result twins
// (TitleDataModuleSuccess ...). Trackable, so replies and handlers can name it weakly.
class KPlayFabServiceModule : public Platform::Trackable {
public:
    explicit KPlayFabServiceModule(KPlayFabService& playFabService) : _playFabService(playFabService) {}
    ~KPlayFabServiceModule() override = default;
    KPlayFabServiceModule(const KPlayFabServiceModule&) = delete;
    KPlayFabServiceModule& operator=(const KPlayFabServiceModule&) = delete;

    // OnInit, then OnAddEvents.
    void Init() {
        OnInit();
        OnAddEvents();
        _initialized = true;
    }
    // OnRemoveEvents, then OnDeInit. A module that was never initialised (a service ended
    // without having begun) or is already torn down has nothing to tear down: the restart
    // ends every service it finds, begun or not.
    void DeInit() {
        if (!_initialized) return;
        _initialized = false;
        OnRemoveEvents();
        OnDeInit();
    }
    void AddEvents() {
        if (_initialized) OnAddEvents();
    }
    void RemoveEvents() {
        if (_initialized) OnRemoveEvents();
    }
    bool IsInitialized() const { return _initialized; }

protected:
    // Make and begin the module's request objects.
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    // Subscribe to (and drop) the request objects' events.
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}

    KPlayFabService& _playFabService;

private:
    bool _initialized = false;
};

}  // namespace Tessaly::Swishvale::Backend
