#pragma once

#include <string>

#include "framework/data/KDataProvider.h"

namespace Tessaly::Data {

// Files in the player's persistent data folder: the data folder + "/" + key + extension.
// Writes go through the platform's atomic file, so a crash mid-save leaves the old file.
class KDataProviderPath : public KDataProvider {
public:
    // The file a key names.
    static std::string GetFullPath(const std::string& key, const std::string& extension);

protected:
    KDataProviderReadResult OnRead(const std::string& key, const std::string& extension) override;
    KDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                     const std::string& extension) override;
    void OnDelete(const std::string& key) override;
    bool OnSetAside(const std::string& key, const std::string& extension, const std::string& suffix) override;
};

}  // namespace Tessaly::Data
