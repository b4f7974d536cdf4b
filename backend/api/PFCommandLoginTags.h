#pragma once

#include <map>
#include <string>

namespace Tessaly::Swishvale::Backend {

// The tags every login sends with it, read from the device when a login record is made:
// "OS", "AppVersion" ("v." and the app's version), "DeviceName", "DeviceModel".
struct PFCommandLoginTags {
    PFCommandLoginTags() = delete;

    static std::map<std::string, std::string> Make();
};

}  // namespace Tessaly::Swishvale::Backend
