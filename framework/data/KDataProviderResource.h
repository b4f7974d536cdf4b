#pragma once

#include <string>

#include "framework/data/KDataProvider.h"

namespace Tessaly::Data {

// The text assets shipped with the game (read-only). The key is the asset path without
// extension ("Data/Config/ConfigBox"); the extension given is ignored.
class KDataProviderResource : public KDataProvider {
protected:
    KDataProviderReadResult OnRead(const std::string& key, const std::string& extension) override;
    KDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                     const std::string& extension) override;
    void OnDelete(const std::string& key) override;
};

}  // namespace Tessaly::Data
