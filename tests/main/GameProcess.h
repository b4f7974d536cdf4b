#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/storage/TempFolder.h"

namespace Tessaly::Testing {

// The whole file, or "" when it cannot be read.
std::string ReadFile(const std::string& path);

// What one run of the built game executable left behind.
struct GameRun {
    int status = -1;  // exit status; -1 when it did not exit by itself
    std::string log;  // standard output and error, interleaved
    nlohmann::json tree;  // --dump-tree, when the run wrote one

    bool Logged(const std::string& text) const { return log.find(text) != std::string::npos; }
    int CountLogged(const std::string& text) const;
    // The seconds of frame time the headless run reported at its end (-1 without the line).
    double EndSeconds() const;
    // The object with this path in the dumped tree (any scene), or nullptr.
    const nlohmann::json* Object(const std::string& path) const;
    // Whether the dump holds this path as an active object.
    bool Shows(const std::string& path) const;
    // The roots kept across scene loads, by name.
    std::vector<std::string> KeptRoots() const;
};

// Runs the real `swishvale` executable as a player would meet it: a fresh data folder and
// backend database of its own, an --input script, and the log, the scene tree and the data
// folder to look at afterwards. Runs are headless unless asked otherwise.
class GameProcess {
public:
    GameProcess();

    const std::string& DataDir() const { return _dataDir; }
    const std::string& BackendDb() const { return _backendDb; }
    Platform::Testing::TempFolder& Folder() { return _folder; }

    // Copies the shipped backend content into the run's own folder and returns its path, so
    // a test may publish something else (passed with --backend-content).
    std::string CopyBackendContent();

    // Runs headless with the script and the extra arguments; writes and reads the tree.
    GameRun RunHeadless(const std::string& script, std::vector<std::string> args = {});

    // The path of the executable under test.
    static std::string Executable();

    // Starts the executable with these arguments (stdout and stderr into `logFile`) and
    // returns its process id; the caller waits for it.
    static int Spawn(const std::vector<std::string>& args, const std::string& logFile);
    // Waits for the process and returns its exit status (-1 when a signal ended it).
    static int Wait(int pid);

private:
    Platform::Testing::TempFolder _folder;
    std::string _dataDir;
    std::string _backendDb;
    int _runs = 0;
};

}  // namespace Tessaly::Testing
