#pragma once

#include <string>

#include "framework/data/KDataProviderReadResult.h"
#include "framework/data/KDataProviderWriteResult.h"

namespace Tessaly::Data {

// Moves text to and from one storage place under a key. `extension` is the converter's file
// extension (".json"); a provider may ignore it.
class IKDataProvider {
public:
    virtual ~IKDataProvider() = default;

    virtual KDataProviderReadResult Read(const std::string& key, const std::string& extension) = 0;
    virtual KDataProviderWriteResult Write(const std::string& key, const std::string& data,
                                           const std::string& extension) = 0;
    // Keeps a copy of what is stored under the key beside it, named with `suffix` added, so a
    // text that could not be read survives the next write. True when a copy exists afterwards
    // or there was nothing to copy.
    virtual bool SetAside(const std::string& key, const std::string& extension,
                          const std::string& suffix) = 0;
};

}  // namespace Tessaly::Data
