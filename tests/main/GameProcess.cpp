#include "main/GameProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace Tessaly::Testing {
namespace {

const nlohmann::json* FindIn(const nlohmann::json& object, const std::string& path) {
    if (object.value("path", std::string()) == path) return &object;
    if (auto it = object.find("children"); it != object.end())
        for (const auto& child : *it)
            if (const nlohmann::json* found = FindIn(child, path)) return found;
    return nullptr;
}

}  // namespace

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

int GameRun::CountLogged(const std::string& text) const {
    int count = 0;
    for (std::size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size())) ++count;
    return count;
}

double GameRun::EndSeconds() const {
    const std::string marker = "Headless run ended (Frames: ";
    std::size_t at = log.rfind(marker);
    if (at == std::string::npos) return -1.0;
    std::size_t seconds = log.find("Seconds: ", at);
    return seconds == std::string::npos ? -1.0 : std::stod(log.substr(seconds + 9));
}

const nlohmann::json* GameRun::Object(const std::string& path) const {
    if (!tree.contains("scenes")) return nullptr;
    for (const auto& scene : tree["scenes"])
        if (scene.contains("objects"))
            for (const auto& root : scene["objects"])
                if (const nlohmann::json* found = FindIn(root, path)) return found;
    return nullptr;
}

bool GameRun::Shows(const std::string& path) const {
    const nlohmann::json* object = Object(path);
    return object && object->value("activeInHierarchy", false);
}

std::vector<std::string> GameRun::KeptRoots() const {
    std::vector<std::string> names;
    if (!tree.contains("scenes")) return names;
    for (const auto& scene : tree["scenes"])
        if (scene.value("name", std::string()) == "KeepAcrossLoads")
            for (const auto& root : scene.value("objects", nlohmann::json::array()))
                names.push_back(root.value("name", std::string()));
    return names;
}

GameProcess::GameProcess()
    : _dataDir(_folder.File("data")), _backendDb(_folder.File("backend.sqlite")) {}

std::string GameProcess::CopyBackendContent() {
    std::string content = _folder.File("content");
    std::filesystem::copy(std::string(SWISHVALE_DATA_DIR) + "/backend", content,
                          std::filesystem::copy_options::recursive);
    return content;
}

std::string GameProcess::Executable() { return SWISHVALE_EXECUTABLE; }

int GameProcess::Spawn(const std::vector<std::string>& args, const std::string& logFile) {
    std::vector<std::string> argv = {Executable()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, logFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = -1;
    int failed = posix_spawn(&pid, raw[0], &actions, nullptr, raw.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

int GameProcess::Wait(int pid) {
    if (pid <= 0) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

GameRun GameProcess::RunHeadless(const std::string& script, std::vector<std::string> args) {
    ++_runs;
    std::string scriptFile = _folder.File("input-" + std::to_string(_runs) + ".txt");
    std::string treeFile = _folder.File("tree-" + std::to_string(_runs) + ".json");
    std::string logFile = _folder.File("log-" + std::to_string(_runs) + ".txt");
    _folder.Write("input-" + std::to_string(_runs) + ".txt", script);
    std::vector<std::string> all = {"--headless",  "--data-dir",  _dataDir, "--backend-db", _backendDb,
                                    "--input",     scriptFile,    "--dump-tree", treeFile};
    all.insert(all.end(), args.begin(), args.end());

    GameRun run;
    run.status = Wait(Spawn(all, logFile));
    run.log = ReadFile(logFile);
    if (std::filesystem::exists(treeFile)) run.tree = nlohmann::json::parse(ReadFile(treeFile), nullptr, false);
    return run;
}

}  // namespace Tessaly::Testing
