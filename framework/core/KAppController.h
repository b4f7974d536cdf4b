#pragma once

#include <concepts>
#include <utility>

#include "framework/core/KAppConfig.h"
#include "platform/scene/Behaviour.h"

namespace Tessaly::Core::App {

// Base of the app's root object. It holds the per-build configuration the scene's builder
// sets on it, and runs its one hook when the game calls Init.
//
// Trap: a derived controller whose configuration type is itself named AppConfig finds this
// accessor first inside its own class; write the type's full name there.
template <typename TAppConfig>
requires std::derived_from<TAppConfig, KAppConfig>
class KAppController : public Platform::Behaviour {
public:
    void Init() { OnInit(); }

    const TAppConfig& AppConfig() const { return _appConfig; }
    // The scene builder's stand-in for the configuration set on the scene object.
    void SetAppConfig(TAppConfig config) { _appConfig = std::move(config); }

protected:
    virtual void OnInit() = 0;

private:
    TAppConfig _appConfig{};
};

}  // namespace Tessaly::Core::App
