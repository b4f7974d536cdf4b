#pragma once

#include <string>
#include <vector>

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

// One statistic of a backend player: name, value and the statistic's period counter.
struct StatisticValue {
    std::string StatisticName;
    int Value = 0;
    unsigned Version = 0;
    TESSALY_JSON_FIELDS(StatisticName, Value, Version)
};

// One computer-controlled player as the backend describes it.
struct PlayerProfile {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<StatisticValue> Statistics;
    TESSALY_JSON_FIELDS(PlayerId, DisplayName, AvatarUrl, Statistics)
};

// The generated opponent profiles, in the order first received (player file "AI").
struct AIDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    std::vector<PlayerProfile> AIPlayerProfileList;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, AIPlayerProfileList)
};

class AIDataRepository : public Tessaly::Data::KRepositorySingle<AIDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Appends each profile whose PlayerId (exactly) is not in the list yet, in the given order;
    // a known profile keeps the data it first came with. Not saved here. Nothing (and an info
    // line) for an empty list or before the repository has loaded.
    void AddAIPlayerProfiles(const std::vector<PlayerProfile>& aiProfileList);

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
