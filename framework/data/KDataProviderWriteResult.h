#pragma once

#include <string>

namespace Tessaly::Data {

// WriteFailed: the storage refused the write (full disk, no permission); the previous file,
// if any, is untouched because every write is atomic.
enum class KDataProviderWriteState { Success = 0, NotSupported = 1, DirectoryNotFound = 2, WriteFailed = 3 };

// What became of a write.
struct KDataProviderWriteResult {
    // The key as the provider resolved it.
    std::string Key;
    // The text that was to be written.
    std::string Data;
    KDataProviderWriteState State = KDataProviderWriteState::Success;
};

}  // namespace Tessaly::Data
