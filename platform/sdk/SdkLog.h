#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace Tessaly::Platform {

// The advert stand-ins' shared record: each call is one JSON line appended to a file of
// the data folder, "time" first. A line is written with one append, never by rewriting the
// file; an earlier line cut short (a crash in mid-write) gets its line break first.
class SdkLog {
public:
    // Appends {"time": now, ...fields} to `fileName` in the current data folder.
    static void Append(const std::string& fileName, const nlohmann::ordered_json& fields);
};

}  // namespace Tessaly::Platform
