/*
 * Replaces, reads and removes whole files, and clears away temporary files whose writing process
 * is gone. WriteText puts the process id into the temporary name and RemoveStaleTemporaries parses
 * it back out, so TempPathFor and TempOwner have to change together. Besides the name counter, the
 * only shared state is the forced failure for tests, which the next write uses up.
 */
#include "platform/storage/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/ProcessReset.h"

namespace Tessaly::Platform {
namespace {

namespace fs = std::filesystem;

// Empty means writes run normally. Zero is a real setting, a failure before the first byte, so a
// plain number could not tell the two apart.
std::optional<std::size_t>& FailAfter() {
    static std::optional<std::size_t> failAfter;
    return failAfter;
}

const ProcessReset::Registrar resetFailAfter{"AtomicFile.FailAfter", [] { FailAfter().reset(); }};

constexpr std::string_view TEMP_MARK = ".tmp-";

// A name no other writer of this process or another one will pick: "<file>.tmp-<pid>-<n>".
std::string TempPathFor(const fs::path& target) {
    static std::atomic<unsigned> counter{0};
    fs::path temp = target;
    temp += std::string(TEMP_MARK) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    return temp.string();
}

// The limit of ten digits keeps stoll in TempOwner from overflowing, as 9999999999 fits a long
// long, and still admits the largest 32-bit counter, 4294967295.
bool AllDigits(std::string_view text) {
    return !text.empty() && text.size() <= 10 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writing process of a name TempPathFor made; nothing for any other name.
std::optional<pid_t> TempOwner(std::string_view name) {
    // Parsed from the right, since the target's own name may hold dashes: "a-b.json.tmp-812-3"
    // gives the counter "3", the head "a-b.json.tmp-812" and the owner 812.
    const std::size_t dash = name.rfind('-');
    if (dash == std::string_view::npos || !AllDigits(name.substr(dash + 1))) return std::nullopt;
    const std::string_view head = name.substr(0, dash);
    const std::size_t mark = head.rfind(TEMP_MARK);
    // A mark at position 0 has no target name before it, which WriteText never produces because it
    // refuses an empty file name.
    if (mark == std::string_view::npos || mark == 0) return std::nullopt;
    const std::string_view pid = head.substr(mark + TEMP_MARK.size());
    if (!AllDigits(pid)) return std::nullopt;
    const long long value = std::stoll(std::string(pid));
    // kill takes 0 and negative numbers as process groups, so they must not get as far as
    // IsRunning; a number beyond pid_t would change in the cast.
    if (value <= 0 || value > std::numeric_limits<pid_t>::max()) return std::nullopt;
    return static_cast<pid_t>(value);
}

// A process we may not signal still exists; only "no such process" says it is gone.
bool IsRunning(pid_t pid) {
    // Signal 0 delivers nothing and only asks whether the process is there. errno is looked at
    // only after kill has failed, so it is never a leftover value.
    return pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH;
}

bool WriteAll(int fd, std::string_view text, std::optional<std::size_t> failAfter) {
    std::size_t limit = failAfter ? std::min(*failAfter, text.size()) : text.size();
    std::size_t written = 0;
    while (written < limit) {
        // write may take fewer bytes than offered, so the loop carries on from the count so far.
        ssize_t n = ::write(fd, text.data() + written, limit - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<std::size_t>(n);
    }
    // A set limit fails even when the text is shorter: with 100 and a text of 20 bytes, all 20 are
    // written and ENOSPC is still reported.
    if (failAfter) {
        errno = ENOSPC;
        return false;
    }
    return true;
}

// Makes the rename itself durable; a folder that cannot be synced is not worth failing for.
void SyncFolder(const fs::path& folder) {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

void AtomicFile::FailNextWriteAfterBytes(std::size_t bytes) {
    FailAfter() = bytes;
}

bool AtomicFile::WriteText(const std::string& path, std::string_view text) {
    // Taken and cleared before the first early return, so a write refused for its path uses it up
    // too and cannot pass it on to a later one.
    std::optional<std::size_t> failAfter = FailAfter();
    FailAfter().reset();

    const fs::path target(path);
    if (target.filename().empty()) {
        Log::Error("[AtomicFile] - WriteText: no file name (Path: {0})", path);
        return false;
    }
    const fs::path folder = target.parent_path();
    std::error_code error;
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            Log::Error("[AtomicFile] - WriteText: cannot create folder (Path: {0}) - {1}", folder.string(),
                       error.message());
            return false;
        }
    }

    // It sits beside the target because rename cannot move a file across file systems.
    const std::string temp = TempPathFor(target);
    // Owner only: player files hold the login id and progress no other user of the machine may read.
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Log::Error("[AtomicFile] - WriteText: cannot open (Path: {0}) - {1}", temp, std::strerror(errno));
        return false;
    }
    // The flush has to come before the rename, or a crash could leave the target's name on content
    // that never reached the disk.
    const bool written = WriteAll(fd, text, failAfter) && ::fsync(fd) == 0;
    // close may overwrite errno, so the write's error is saved first; the message uses the saved
    // one unless only close failed.
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        Log::Error("[AtomicFile] - WriteText: write failed (Path: {0}) - {1}", path,
                   std::strerror(written ? errno : writeErrno));
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        Log::Error("[AtomicFile] - WriteText: cannot replace (Path: {0}) - {1}", path, std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

std::optional<std::string> AtomicFile::ReadText(const std::string& path) {
    std::error_code error;
    // A missing path, a folder or another special file gives nothing without a log entry; only a
    // regular file that cannot be opened or read is logged.
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Error("[AtomicFile] - ReadText: cannot open (Path: {0})", path);
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets failbit on content, not badbit on in, so it comes back as an empty string
    // and not as nothing.
    content << in.rdbuf();
    if (in.bad()) {
        Log::Error("[AtomicFile] - ReadText: read failed (Path: {0})", path);
        return std::nullopt;
    }
    return std::move(content).str();
}

std::size_t AtomicFile::RemoveStaleTemporaries(const std::string& folder) {
    std::size_t removed = 0;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    // Stepping with an error code ends the sweep at the first failure instead of throwing, and the
    // files removed so far stay counted.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code statusError;
        // is_regular_file follows links, so a link to a regular file passes it and needs the
        // second test.
        if (!it->is_regular_file(statusError) || it->is_symlink(statusError)) continue;
        const std::optional<pid_t> owner = TempOwner(it->path().filename().native());
        if (!owner || IsRunning(*owner)) continue;
        std::error_code removeError;
        // remove returns false without an error when the file has vanished meanwhile; that is
        // neither counted nor warned about.
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        } else if (removeError) {
            Log::Warning("[AtomicFile] - RemoveStaleTemporaries: cannot remove (Path: {0}) - {1}",
                         it->path().string(), removeError.message());
        }
    }
    if (error && error != std::errc::no_such_file_or_directory) {
        Log::Warning("[AtomicFile] - RemoveStaleTemporaries: cannot read (Path: {0}) - {1}", folder,
                     error.message());
    }
    if (removed > 0) {
        Log::Info("[AtomicFile] - RemoveStaleTemporaries: removed {0} left by interrupted writes (Path: {1})",
                  removed, folder);
    }
    return removed;
}

bool AtomicFile::Remove(const std::string& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) {
        Log::Error("[AtomicFile] - Remove: failed (Path: {0}) - {1}", path, error.message());
        return false;
    }
    return true;
}

}  // namespace Tessaly::Platform
