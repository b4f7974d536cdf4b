#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "matchmaking/application/data/BlacktopData.h"

namespace Tessaly::Swishvale::Data {

// Player file "Blacktop".
struct BlacktopDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::BlacktopData BlacktopData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, BlacktopData)
};

class BlacktopDataRepository : public Tessaly::Data::KRepositorySingle<BlacktopDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Merges a reply's user data into the local copy; does not save. None changes nothing.
    void InjectBlacktopUserData(const BlacktopUserData* reply);
    // The merge itself: the period's dates, then each court entry of both periods by CourtId
    // (copied over the first local entry of that id, or appended; entries are never removed),
    // then one court-information entry per configured court with OnlinePeopleCount 123123 (the
    // reply's own court information is not used).
    static void Merge(BlacktopData& data, const BlacktopUserData& reply);

    static constexpr int ONLINE_PEOPLE_COUNT = 123123;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
    // Links the configuration into the (possibly new) record.
    void OnInjectDataCollection(BlacktopDataRepositoryCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
