#pragma once

#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace Tessaly::Platform::Testing {

// The permission bits of a file or folder in octal ("600", "700"), or "missing".
inline std::string FileMode(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) return "missing";
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(status.st_mode & 07777));
    return text;
}

}  // namespace Tessaly::Platform::Testing
