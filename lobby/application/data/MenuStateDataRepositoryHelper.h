#pragma once

#include <memory>

#include "framework/data/KJsonSerializerSettings.h"

namespace Tessaly::Swishvale::Data {

class MenuStateDataRepositoryHelper {
public:
    MenuStateDataRepositoryHelper() = delete;

    // Settings whose one converter reads and writes menu-state entries as the kind their
    // "StateType" names: 0 an unlock entry, 1 a new entry. Cannot fail.
    static std::shared_ptr<Tessaly::Data::KJsonSerializerSettings> CreateSerializerSettings();
};

}  // namespace Tessaly::Swishvale::Data
