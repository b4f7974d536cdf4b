#pragma once

#include <optional>
#include <string>

#include "platform/json/JsonCodec.h"

namespace Tessaly::Data {

// Base of every data collection. A derived collection adds its own fields and declares them
// with TESSALY_JSON_FIELDS_WITH_BASE(Data::KRepositoryDataCollection, ...); its member
// initialisers are the values a field absent from the file keeps.
struct KRepositoryDataCollection {
    // The data version, compared for exact equality only; two absent versions are equal.
    std::optional<std::string> Version;
    // Stamped on every load with the repository's key.
    std::optional<std::string> FileName;
    // Stamped on every load with the folder the collection was loaded from ("Data/Common/").
    std::optional<std::string> Path;

    TESSALY_JSON_FIELDS(Version, FileName, Path)
};

}  // namespace Tessaly::Data
