#pragma once

#include <memory>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "lobby/application/data/JsonMemberPresence.h"
#include "lobby/application/data/StatsData.h"

namespace Tessaly::Swishvale::Data {

// Career and recent statistics (player file "Stats").
struct StatsDataCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::StatsData StatsData;
    // Whether the file read held "StatsData"; read, never written.
    JsonMemberPresence HasStatsData;

    template <typename S, typename V>
    static void JsonFields(S& self, V& visit) {
        Tessaly::Data::KRepositoryDataCollection::JsonFields(self, visit);
        VisitNotingPresence(self, visit, "StatsData", self.StatsData, self.HasStatsData);
    }
};

class StatsDataRepository : public Tessaly::Data::KRepositorySingle<StatsDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

protected:
    // Another version: the player's statistics, with the records the file lacks (the career,
    // else only the court list; the recent streaks) taken from the shipped default; the
    // shipped default's version.
    std::shared_ptr<StatsDataCollection> OnUpdateDataCollection(
        std::shared_ptr<StatsDataCollection> local, std::shared_ptr<StatsDataCollection> persistent) override;
    // After every load: streaks the file did not hold start at 0; a count outside 0..int max
    // (a negative one is what a wrapped counter left) is clamped with a warning.
    void OnInjectDataCollection(StatsDataCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
