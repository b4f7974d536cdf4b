#pragma once

#include <string>
#include <string_view>

#include "platform/json/Json.h"

namespace Tessaly::Data {

// Where the config repositories' inject hooks find the configuration the backend publishes
// as title data: one JSON value per title-data key ("BoxConfig_v4", "MatchmakingConfig_v2").
// The backend's title-data store plugs itself in here once it holds a reply; until then
// there is no source, every record counts as absent, and the hooks keep the shipped defaults.
class IKTitleDataSource {
public:
    virtual ~IKTitleDataSource() = default;
    // The value stored under the key, or nullptr when there is none. The pointer is valid
    // until the source next changes; readers copy what they take at once.
    virtual const Platform::Json* Find(std::string_view key) const = 0;
};

// The one slot the inject hooks read. Main thread only.
class KTitleData {
public:
    KTitleData() = delete;

    // The source to read from; nullptr for none. The source must outlive its use here.
    static void SetSource(const IKTitleDataSource* source);
    static const IKTitleDataSource* Source();
    // The record of a key, or nullptr when there is no source or no record.
    static const Platform::Json* Find(std::string_view key);
};

}  // namespace Tessaly::Data
