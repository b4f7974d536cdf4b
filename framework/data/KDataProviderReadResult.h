#pragma once

#include <string>

namespace Tessaly::Data {

enum class KDataProviderReadState { Success = 0, Fail_WrongKey = 1 };

// What a provider found under a key.
struct KDataProviderReadResult {
    // The key as the provider resolved it (the full file path for files).
    std::string Key;
    // The text read; empty when nothing was read.
    std::string Data;
    KDataProviderReadState State = KDataProviderReadState::Fail_WrongKey;
};

}  // namespace Tessaly::Data
