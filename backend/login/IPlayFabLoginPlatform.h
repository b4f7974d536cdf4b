#pragma once

namespace Tessaly::Swishvale::Backend {

// What a login platform does for its processor; the outcomes come back as its events.
class IPlayFabLoginPlatform {
public:
    virtual ~IPlayFabLoginPlatform() = default;
    virtual void Init() = 0;
    virtual void DeInit() = 0;
    virtual void LoginWithPlatform() = 0;
    virtual void LoginWithPlayFab() = 0;
    virtual void LinkAccount() = 0;
    virtual void ForceLinkAccount() = 0;
};

}  // namespace Tessaly::Swishvale::Backend
