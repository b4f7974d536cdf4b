/*
 * Passes four cloud-save requests, read and write, each in a plain and an All form, on to hooks
 * the concrete module must implement; the calls return nothing, so the outcome comes back through
 * the service's read and write results.
 */
#pragma once

#include "backend/KPlayFabServiceModule.h"

namespace Tessaly::Swishvale::Backend {

// The cloud save of the player repositories; reports ReadCloudData... and WriteCloudData...
// results.
class KPlayFabServiceModuleDataTransfer : public KPlayFabServiceModule {
public:
    using KPlayFabServiceModule::KPlayFabServiceModule;

    void SendReadRequest() { OnSendReadRequest(); }
    void SendReadRequestAll() { OnSendReadRequestAll(); }
    void SendWriteRequest() { OnSendWriteRequest(); }
    void SendWriteRequestAll() { OnSendWriteRequestAll(); }

protected:
    virtual void OnSendReadRequest() = 0;
    virtual void OnSendReadRequestAll() = 0;
    virtual void OnSendWriteRequest() = 0;
    virtual void OnSendWriteRequestAll() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
