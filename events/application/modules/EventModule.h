#pragma once

#include "framework/core/KModule.h"

namespace Tessaly::Swishvale::Application::Modules {

// The base of the two timed-event modules the events manager owns. Register subscribes the
// module's handlers (OnAddEvents) and UnRegister removes them; the other steps are the
// module's own.
class EventModule : public Core::Modules::KModule {
public:
    void AddEvents() { OnAddEvents(); }
    void RemoveEvents() { OnRemoveEvents(); }

protected:
    void OnBuild() override {}
    void OnBegin() override {}
    void OnReBegin() override {}
    void OnRegister() override { OnAddEvents(); }
    void OnUnRegister() override { OnRemoveEvents(); }
    void OnEnd() override {}

    virtual void OnAddEvents() = 0;
    virtual void OnRemoveEvents() = 0;
};

}  // namespace Tessaly::Swishvale::Application::Modules
