#pragma once

#include "framework/core/KEventHandler.h"
#include "framework/data/KRepositoryConfig.h"
#include "platform/core/Lifetime.h"

namespace Tessaly::Data {

// What the containers and the cloud-save writer see of any repository. Trackable: it is the
// sender of its load events.
class IKRepository : public Platform::Trackable {
public:
    // Raised by Load with the repository as sender and the empty arguments record.
    virtual Core::KEventHandler<>& OnLoadSuccess() = 0;
    virtual Core::KEventHandler<>& OnLoadFail() = 0;
    virtual const KRepositoryConfig& Config() const = 0;
    // Set by every save of a savable repository; cleared by the cloud-save writer.
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool isDirty) = 0;
    // Synchronous: raises exactly one of the two load events before it returns.
    virtual void Load() = 0;
    virtual void Save() = 0;
};

}  // namespace Tessaly::Data
