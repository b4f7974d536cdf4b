/*
 * Gives a test a private directory on disk for as long as one object lives: the constructor
 * creates it, the helpers resolve relative names below it, and the destructor deletes the tree.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace Tessaly::Platform::Testing {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "swishvale-test-XXXXXX").string();
        // mkdtemp writes the chosen name over the X characters in the string's own buffer, so
        // pattern holds the real path only after the call.
        _path = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    ~TempFolder() {
        // Taking an error_code keeps a failed removal from throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(_path, error);
    }
    // A copy would delete the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& Path() const { return _path; }
    std::string File(const std::string& relative) const { return _path + "/" + relative; }

    void Write(const std::string& relative, const std::string& text) const {
        // ofstream does not create missing parent folders.
        std::filesystem::create_directories(std::filesystem::path(File(relative)).parent_path());
        std::ofstream(File(relative), std::ios::binary) << text;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(File(relative), std::ios::binary);
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(File(relative)); }
    // Every entry directly in the folder, by name.
    int Count() const {
        int count = 0;
        for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(_path)) ++count;
        return count;
    }

private:
    std::string _path;
};

}  // namespace Tessaly::Platform::Testing
