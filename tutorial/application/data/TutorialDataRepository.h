#pragma once

#include "framework/data/KRepositoryFolder.h"
#include "framework/data/KRepositorySingle.h"
#include "tutorial/application/data/TutorialData.h"

namespace Tessaly::Swishvale::Data {

// Player file "Tutorial".
struct TutorialDataRepositoryCollection : Tessaly::Data::KRepositoryDataCollection {
    Data::TutorialData TutorialData;
    // Absent in the shipped default and in files saved before the tutorial scene paid
    // anything; the repository adds it at every load.
    std::optional<Data::SceneTutorialRewardData> SceneTutorialRewardData;

    template <typename TSelf, typename TVisitor>
    static void JsonFields(TSelf& self, TVisitor& visit) {
        Tessaly::Data::KRepositoryDataCollection::JsonFields(self, visit);
        visit("TutorialData", self.TutorialData);
        TutorialJson::Present(visit, "SceneTutorialRewardData", self.SceneTutorialRewardData);
    }
};

// The tutorial's progress, "Data/Common/Tutorial.json", saved and mirrored with the other
// player files.
class TutorialDataRepository : public Tessaly::Data::KRepositorySingle<TutorialDataRepositoryCollection> {
public:
    using KRepositorySingle::KRepositorySingle;

    // Gives the held collection the scene's reward record, {not given, "GO" 0, "GM" 0}, when
    // it has none.
    void InitializeSceneTutorialRewardData();

protected:
    // A saved file of another version. Older versions are not carried over yet: the shipped
    // default is kept, as the framework does.
    std::shared_ptr<TutorialDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<TutorialDataRepositoryCollection> local,
        std::shared_ptr<TutorialDataRepositoryCollection> persistent) override;
    void OnInjectDataCollection(TutorialDataRepositoryCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
