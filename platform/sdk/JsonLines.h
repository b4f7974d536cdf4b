#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Tessaly::Platform {

// The SDK stand-ins' record of what they were asked: one JSON object per line, appended to a
// file of the data folder. A line is written with one append, never by rewriting the file,
// so earlier lines survive a crash; an earlier line cut short in mid-write gets its line
// break first, so it cannot swallow the next one. Main thread only.
class JsonLines {
public:
    // Appends `line` (one JSON text without line breaks) to `path`; a failure is logged.
    static void Append(const std::string& path, const std::string& line);
    // Appends {"time": <UTC now>, then the members of `members` in their order} to the file
    // `fileName` of the current data folder.
    static void AppendRecord(const std::string& fileName, const nlohmann::ordered_json& members);
};

}  // namespace Tessaly::Platform
