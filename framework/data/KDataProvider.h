#pragma once

#include <string>

#include "framework/data/IKDataProvider.h"

namespace Tessaly::Data {

// Base of the providers: each operation only calls its hook.
class KDataProvider : public IKDataProvider {
public:
    KDataProviderReadResult Read(const std::string& key, const std::string& extension) override {
        return OnRead(key, extension);
    }
    KDataProviderWriteResult Write(const std::string& key, const std::string& data,
                                   const std::string& extension) override {
        return OnWrite(key, data, extension);
    }
    bool SetAside(const std::string& key, const std::string& extension, const std::string& suffix) override {
        return OnSetAside(key, extension, suffix);
    }
    // The key is taken as a complete path of the provider's storage.
    void Delete(const std::string& key) { OnDelete(key); }

protected:
    virtual KDataProviderReadResult OnRead(const std::string& key, const std::string& extension) = 0;
    virtual KDataProviderWriteResult OnWrite(const std::string& key, const std::string& data,
                                             const std::string& extension) = 0;
    virtual void OnDelete(const std::string& key) = 0;
    // Read-only storage has nothing worth keeping aside.
    virtual bool OnSetAside(const std::string&, const std::string&, const std::string&) { return true; }
};

}  // namespace Tessaly::Data
