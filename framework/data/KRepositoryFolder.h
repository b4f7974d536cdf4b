#pragma once

namespace Tessaly::Data {

// The two folders every repository of the game lives in: player data (written to the
// persistent data folder) and configuration (shipped only, never written).
struct KRepositoryFolder {
    static constexpr const char* COMMON = "Data/Common/";
    static constexpr const char* CONFIG = "Data/Config/";
};

}  // namespace Tessaly::Data
