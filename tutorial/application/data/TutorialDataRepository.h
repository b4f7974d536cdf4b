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

    // A scene reward record of nothing collected: {not given, "GO" 0, "GM" 0}.
    static SceneTutorialRewardData NewSceneTutorialRewardData();
    // Gives the held collection the scene's reward record, {not given, "GO" 0, "GM" 0}, when
    // it has none.
    void InitializeSceneTutorialRewardData();

protected:
    // A saved file of another version: "1.0", "3.0" and "4.0" run their one migration, a file
    // without a version runs all three in that order and keeps the last result; any other
    // version ("2.0", or one newer than the default) is kept as it was saved. May throw, which
    // the framework reports as a failed load.
    std::shared_ptr<TutorialDataRepositoryCollection> OnUpdateDataCollection(
        std::shared_ptr<TutorialDataRepositoryCollection> local,
        std::shared_ptr<TutorialDataRepositoryCollection> persistent) override;
    // Each builds the collection to keep from the default (`local`, whose records it changes
    // in place) and the saved copy, and makes it the held collection. The first reads the old
    // file itself, "Data/Common/Tutorial.json" of the data folder, and throws when it is
    // missing or not a first-version file; it also marks "tutorial_begin" as sent.
    std::shared_ptr<TutorialDataRepositoryCollection> UpdateFromv1Tov3(
        const std::shared_ptr<TutorialDataRepositoryCollection>& local,
        const std::shared_ptr<TutorialDataRepositoryCollection>& persistent);
    std::shared_ptr<TutorialDataRepositoryCollection> UpdateFromv3Tov4(
        const std::shared_ptr<TutorialDataRepositoryCollection>& local,
        const std::shared_ptr<TutorialDataRepositoryCollection>& persistent);
    std::shared_ptr<TutorialDataRepositoryCollection> UpdateFromv4Tov5(
        const std::shared_ptr<TutorialDataRepositoryCollection>& local,
        const std::shared_ptr<TutorialDataRepositoryCollection>& persistent);
    // Adds the scene reward record where missing; an amount in it outside 0..int max is
    // clamped with a warning.
    void OnInjectDataCollection(TutorialDataRepositoryCollection& collection) override;
    std::string OnGetPath() const override { return Tessaly::Data::KRepositoryFolder::COMMON; }
};

}  // namespace Tessaly::Swishvale::Data
