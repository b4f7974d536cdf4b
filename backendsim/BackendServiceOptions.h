#pragma once

#include <string>
#include <vector>

namespace Tessaly::BackendSim {

// How a BackendService is set up. Empty texts take the defaults given.
struct BackendServiceOptions {
    // The SQLite file of the server's state. Default BackendService::DefaultDatabasePath():
    // beside the player's data folder, never inside it, so deleting the data folder is a
    // reinstall and not a new server.
    std::string databasePath;
    // The published content (title data, catalogues, stores, currencies). Default
    // BackendService::DefaultContentFolder(): "backend" in the shipped data folder.
    std::string contentFolder;
    // When set, logins naming another title are refused with InvalidTitleId.
    std::string titleId;
    // The country new accounts are seen in (two letters, e.g. "DE"); empty: no location.
    std::string countryCode;
    // Display names containing one of these (compared without case) are refused as profane.
    std::vector<std::string> profaneWords;
};

}  // namespace Tessaly::BackendSim
