#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Tessaly::Platform {

// Whole-file text reads and writes for everything the game keeps on the device. A write
// goes to a temporary file in the target's folder, is flushed to disk, and then renamed
// over the target, so a crash or a failed write leaves either the old file or the new one,
// never a half-written or empty file. Every file written is its owner's alone (mode 0600,
// less any bits the umask takes away): player files hold the login id. Main thread only.
class AtomicFile {
public:
    // Replaces the file's whole content with `text`, creating missing parent folders.
    // On failure logs an error, leaves any previous file untouched and returns false.
    static bool WriteText(const std::string& path, std::string_view text);

    // The whole file, or nothing when it does not exist or cannot be read.
    static std::optional<std::string> ReadText(const std::string& path);

    // Removes the file; true when it is gone afterwards (also when it never existed).
    static bool Remove(const std::string& path);

    // Removes, in `folder` and every folder below it, the temporary files of writes that a
    // crash or a kill cut short ("<file>.tmp-<pid>-<n>"); returns how many went. Nothing
    // else is touched: no file of another name, no symbolic link, and no temporary file of
    // a process still running (this one's included), which may be writing it right now.
    static std::size_t RemoveStaleTemporaries(const std::string& folder);

    // For tests only: the next WriteText stops with a failure after writing this many bytes
    // of its temporary file, as a full disk or a crash would.
    static void FailNextWriteAfterBytes(std::size_t bytes);
};

}  // namespace Tessaly::Platform
