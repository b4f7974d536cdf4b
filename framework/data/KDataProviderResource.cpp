/*
 * Serves shipped text assets through the provider interface. Only reading does real work; write
 * and delete log an error and change nothing, and set-aside keeps the base hook, which answers
 * true.
 */
#include "framework/data/KDataProviderResource.h"

#include <optional>

#include "platform/core/Log.h"
#include "platform/storage/TextAssets.h"

namespace Tessaly::Data {

using Platform::Log;

KDataProviderReadResult KDataProviderResource::OnRead(const std::string& key, const std::string&) {
    KDataProviderReadResult result;
    // No path is built, so the resolved key is the key itself, set before the lookup so that a
    // failed read carries it too.
    result.Key = key;
    std::optional<std::string> text = Platform::TextAssets::Load(key);
    if (!text) {
        Log::Warning("[KDataProviderResource]: OnRead - Wrong key! (Key: {0})", key);
        result.State = KDataProviderReadState::Fail_WrongKey;
        return result;
    }
    result.Data = std::move(*text);
    result.State = KDataProviderReadState::Success;
    return result;
}

KDataProviderWriteResult KDataProviderResource::OnWrite(const std::string& key, const std::string& data,
                                                        const std::string&) {
    Log::Error("[KDataProviderResource]: OnWrite - This function NotSupported");
    // A refused write is told by its state, not by an exception; key and text go back unchanged.
    return KDataProviderWriteResult{key, data, KDataProviderWriteState::NotSupported};
}

void KDataProviderResource::OnDelete(const std::string&) {
    Log::Error("[KDataProviderResource]: OnDelete - This function NotSupported");
}

}  // namespace Tessaly::Data
