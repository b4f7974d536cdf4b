/*
 * Passes every operation to the one shared settings store, so all instances see the same entries.
 * Read and write results carry a fixed Success state, which leaves a reader to judge by the text.
 */
#include "framework/data/KDataProviderSettingsStore.h"

#include "platform/storage/SettingsStore.h"

namespace Tessaly::Data {

KDataProviderReadResult KDataProviderSettingsStore::OnRead(const std::string& key, const std::string&) {
    return KDataProviderReadResult{key, Platform::SettingsStore::Shared().GetString(key),
                                   KDataProviderReadState::Success};
}

KDataProviderWriteResult KDataProviderSettingsStore::OnWrite(const std::string& key, const std::string& data,
                                                             const std::string&) {
    Platform::SettingsStore::Shared().SetString(key, data);
    return KDataProviderWriteResult{key, data, KDataProviderWriteState::Success};
}

// Takes the same bare key as read and write, since no extension is ever added.
void KDataProviderSettingsStore::OnDelete(const std::string& key) {
    Platform::SettingsStore::Shared().DeleteKey(key);
}

}  // namespace Tessaly::Data
