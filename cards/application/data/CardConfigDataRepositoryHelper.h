#pragma once

#include <memory>
#include <vector>

#include "common/CardConfigData.h"
#include "framework/data/KJsonSerializerSettings.h"

namespace Tessaly::Swishvale::Data {

class CardConfigDataRepositoryHelper {
public:
    CardConfigDataRepositoryHelper() = delete;

    // Settings whose one converter reads and writes card configs as the class their "Id"
    // names (the card id's number or name). Cannot fail.
    static std::shared_ptr<Tessaly::Data::KJsonSerializerSettings> CreateSerializerSettings();

    // The copies of the configs, in order (each config's own Copy).
    static std::vector<std::unique_ptr<CardConfigData>> CopyCardConfigData(
        const std::vector<std::unique_ptr<CardConfigData>>& configs);
};

}  // namespace Tessaly::Swishvale::Data
