#pragma once

#include <map>
#include <string>
#include <vector>

#include "common/BallPoint.h"
#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"

namespace Tessaly::Swishvale::Data {

struct TutorialCurrencyRewardData {
    std::string VCType;
    int Amount = 0;
    TESSALY_JSON_FIELDS(VCType, Amount)
};

// What each shot of the tutorial scene pays.
struct SceneTutorialScoreRewardData {
    TutorialCurrencyRewardData CleanShotRewardData;
    // By ball value; the file keys it by name (OnePt, TwoPts, ThreePts).
    std::map<Common::BallPoint, TutorialCurrencyRewardData> BallPointRewardData;
    TESSALY_JSON_FIELDS(CleanShotRewardData, BallPointRewardData)
};

// Config "ConfigTutorial", replaced at every load by the title data "TutorialConfig".
struct TutorialConfigDataCollection : Tessaly::Data::KRepositoryDataCollection {
    // The scene-part rewards granted in the lobby.
    std::vector<TutorialCurrencyRewardData> CurrencyRewardDataList;
    Data::SceneTutorialScoreRewardData SceneTutorialScoreRewardData;
    TESSALY_JSON_FIELDS_WITH_BASE(Tessaly::Data::KRepositoryDataCollection, CurrencyRewardDataList,
                                  SceneTutorialScoreRewardData)
};

class TutorialConfigDataRepository : public Tessaly::Data::KRepositorySingle<TutorialConfigDataCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // The scene-part rewards granted in the lobby; empty while nothing is loaded.
    const std::vector<TutorialCurrencyRewardData>& GetCurrencyRewardDataList() const;

protected:
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::CONFIG; }
    void OnInjectDataCollection(TutorialConfigDataCollection& collection) override;
};

}  // namespace Tessaly::Swishvale::Data
