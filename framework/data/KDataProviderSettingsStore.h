#pragma once

#include <string>

#include "framework/data/KDataProvider.h"

namespace Tessaly::Data {

// The key-value settings store as a provider: the key is the store's key, the extension is
// ignored. No repository uses it.
class KDataProviderSettingsStore : public KDataProvider {
protected:
    KDataProviderReadResult OnRead(const std::string& key, const std::string& extension) override;
    KDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                     const std::string& extension) override;
    void OnDelete(const std::string& key) override;
};

}  // namespace Tessaly::Data
