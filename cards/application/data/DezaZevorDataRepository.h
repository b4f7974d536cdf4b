#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "platform/time/DateTime.h"

namespace Tessaly::Swishvale::Data {

// Player file "DezaZevor".
struct DezaZevorDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    // The moment of the last free entry (UTC); the smallest date-time until one happens.
    Platform::DateTime LastFreeEntryDate;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, LastFreeEntryDate)
};

class DezaZevorDataRepository : public Tessaly::Data::KRepositorySingle<DezaZevorDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
