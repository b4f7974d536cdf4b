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
    }
    // OnRemoveEvents, then OnDeInit.
    void DeInit() {
        OnRemoveEvents();
        OnDeInit();
    }
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

protected:
    // Make and begin the module's request objects.
    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;
    // Subscribe to (and drop) the request objects' events.
    virtual void OnAddEvents() {}
    virtual void OnRemoveEvents() {}

    KPlayFabService& _playFabService;
};

}  // namespace Tessaly::Swishvale::Backend
