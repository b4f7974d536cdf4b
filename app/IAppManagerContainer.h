#pragma once

#include <concepts>

#include "platform/core/Lifetime.h"

namespace Tessaly::Swishvale::App {

// What the application layer and the restart drive of the app manager container
// (AppManagerContainer): the all-ready flag cleared and the managers created and built,
// their re-begin at the end of the frame, and their tear-down (unregister, then end). The
// container implements it and registers itself while it lives; until then callers find
// none, log and skip the call.
class IAppManagerContainer {
public:
    virtual ~IAppManagerContainer() = default;

    virtual void Init() = 0;
    virtual void ReBegin() = 0;
    virtual void DeInit() = 0;

    // The live container, or nullptr.
    static IAppManagerContainer* Instance();
    template <typename T>
    requires std::derived_from<T, Platform::Trackable> && std::derived_from<T, IAppManagerContainer>
    static void Register(T* container) { SetInstance(Platform::Weak<IAppManagerContainer>(container)); }
    // Does nothing unless `container` is the one registered.
    static void Unregister(const IAppManagerContainer* container);

private:
    static void SetInstance(Platform::Weak<IAppManagerContainer> container);
};

}  // namespace Tessaly::Swishvale::App
