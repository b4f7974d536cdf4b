#include "backend/api/PFCommandLoginTags.h"

#include "platform/device/Device.h"

namespace Tessaly::Swishvale::Backend {

std::map<std::string, std::string> PFCommandLoginTags::Make() {
    using Platform::Device;
    return {{"OS", Device::OperatingSystem()},
            {"AppVersion", "v." + Device::AppVersion()},
            {"DeviceName", Device::DeviceName()},
            {"DeviceModel", Device::DeviceModel()}};
}

}  // namespace Tessaly::Swishvale::Backend
