#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"

namespace Tessaly::Platform {

// The command line of the game executable. Options the platform does not know are kept in
// `extra` for the game (for example "--backend-db FILE"), provided the game declared them.
struct RunOptions {
    bool help = false;
    bool headless = false;
    std::string dataDir;             // --data-dir DIR
    std::optional<std::uint64_t> seed;  // --seed N
    std::string clock;               // --clock ISO-8601
    float frameDt = 1.0f / 60.0f;    // --frame-dt S
    std::optional<std::int64_t> frames;  // --frames N
    std::optional<double> seconds;   // --seconds S
    std::string inputFile;           // --input FILE
    std::string dumpTree;            // --dump-tree FILE
    std::string screenshot;          // --screenshot FILE.png
    std::optional<RuntimePlatform> platform;  // --platform android|ios|macos (default android)
    std::map<std::string, std::string> extra;

    // An option the game adds, with its help line.
    struct Declared {
        std::string name;       // "--backend-db"
        std::string argument;   // "FILE" (empty for a switch)
        std::string help;
    };

    // Parses argv; on an error (an unknown option, a missing or empty value, a number out of
    // range) returns nothing and sets `error`.
    static std::optional<RunOptions> Parse(const std::vector<std::string>& args, std::string& error,
                                           const std::vector<Declared>& declared = {});
    static std::string Usage(const std::vector<Declared>& declared = {});
};

}  // namespace Tessaly::Platform
