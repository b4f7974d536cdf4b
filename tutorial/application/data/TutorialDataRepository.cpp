/*
 * Brings a saved tutorial file up to the current data version and sees that the held collection
 * has a scene reward record. OnUpdateDataCollection compares the saved version string and runs the
 * matching UpdateFrom methods; each leaves the record work to TutorialDataMigrations, then both
 * holds and returns the new collection. OnInjectDataCollection adds the reward record where there
 * is none and clamps its amounts.
 */
#include "tutorial/application/data/TutorialDataRepository.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/data/KCounterFields.h"
#include "platform/core/Log.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/SettingsStore.h"
#include "tutorial/application/TutorialManager.h"
#include "tutorial/application/data/TutorialDataMigrations.h"

namespace Tessaly::Swishvale::Data {

using Collection = TutorialDataRepositoryCollection;

SceneTutorialRewardData TutorialDataRepository::NewSceneTutorialRewardData() {
    SceneTutorialRewardData reward;
    reward.IsRewardGiven = false;
    reward.RewardPairs = {{"GO", 0}, {"GM", 0}};
    return reward;
}

void TutorialDataRepository::InitializeSceneTutorialRewardData() {
    Collection* collection = DataCollection();
    // A record already there is kept, so a given reward and its amounts survive repeated loads.
    if (collection == nullptr || collection->SceneTutorialRewardData) return;
    collection->SceneTutorialRewardData = NewSceneTutorialRewardData();
}

std::shared_ptr<Collection> TutorialDataRepository::OnUpdateDataCollection(
    std::shared_ptr<Collection> local, std::shared_ptr<Collection> persistent) {
    // A file without a version reads as "", which passes all three tests below.
    const std::string version = persistent->Version.value_or("");
    Platform::Log::Info("[{0}] - OnUpdateDataCollection: saved version \"{1}\", default \"{2}\"", ClassName(),
                        version, local->Version.value_or(""));
    // Each test reads the saved version; none starts from an earlier one's result.
    std::shared_ptr<Collection> result = persistent;
    // For a file without a version the last call's result is returned, but the earlier calls still
    // count: each has changed `local`, and the first has also set the preference. A throw in the
    // first leaves the other two unrun.
    if (version.empty() || version == "1.0") result = UpdateFromv1Tov3(local, persistent);
    if (version.empty() || version == "3.0") result = UpdateFromv3Tov4(local, persistent);
    if (version.empty() || version == "4.0") result = UpdateFromv4Tov5(local, persistent);
    return result;
}

std::shared_ptr<Collection> TutorialDataRepository::UpdateFromv1Tov3(
    const std::shared_ptr<Collection>& local, const std::shared_ptr<Collection>& persistent) {
    // The first version's file has a shape of its own: read it again as that.
    const std::string file = Platform::DataFolder::Path() + "/" + OnGetPath() + Config().Key() + ".json";
    const std::optional<std::string> text = Platform::AtomicFile::ReadText(file);
    // Both ways to fail, here and in ReadIsCompleted, come before the preference is set and the
    // held collection is replaced, so a failed read leaves both as they were.
    if (!text) throw std::runtime_error("UpdateFromv1Tov3: cannot read " + file);
    const bool isCompleted = TutorialDataMigrations::ReadIsCompleted(*text);
    Platform::SettingsStore::Shared().SetInt(Application::Managers::TutorialManager::TUTORIAL_BEGIN_PREFS_KEY,
                                             1);

    std::shared_ptr<Collection> result = TutorialDataMigrations::FromV1(*local, *persistent, isCompleted);
    SetDataCollection(result);
    return result;
}

std::shared_ptr<Collection> TutorialDataRepository::UpdateFromv3Tov4(
    const std::shared_ptr<Collection>& local, const std::shared_ptr<Collection>& persistent) {
    std::shared_ptr<Collection> result = TutorialDataMigrations::FromV3(*local, *persistent);
    SetDataCollection(result);
    return result;
}

std::shared_ptr<Collection> TutorialDataRepository::UpdateFromv4Tov5(
    const std::shared_ptr<Collection>& local, const std::shared_ptr<Collection>& persistent) {
    std::shared_ptr<Collection> result = TutorialDataMigrations::FromV4(*local, *persistent);
    SetDataCollection(result);
    return result;
}

void TutorialDataRepository::OnInjectDataCollection(Collection& collection) {
    // Works on the held collection, while the lines below look at the one passed in, hence their
    // own test for a record.
    InitializeSceneTutorialRewardData();
    if (collection.SceneTutorialRewardData)
        Tessaly::Data::KCounterFields::ClampLoaded(*collection.SceneTutorialRewardData, ClassName(),
                                                   "SceneTutorialRewardData");
}

}  // namespace Tessaly::Swishvale::Data
